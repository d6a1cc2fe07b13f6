#pragma once
// Utils::RegisterSetting, kept apart from Utils.h because the loaders it installs read JSON: only the sources
// that register a setting type pay for the JSON library.
#include <type_traits>

#include "core/TypeName.h"
#include "core/Utils.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"

template <typename T>
void Utils::RegisterSetting() {
    if constexpr (std::is_base_of_v<engine::ScriptableAsset, T>)
        engine::Resources::RegisterScriptable<T>(TypeName::Of<T>());
    else
        engine::Resources::RegisterJsonObject<T>(TypeName::Of<T>());
}
