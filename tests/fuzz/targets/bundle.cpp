// The asset-bundle opener, and the loads of its text and image entries.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(bundle) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(data, size, "fuzz", &error);
    if (!bundle) return 0;
    for (const auto& name : bundle->GetAllAssetNames()) {
        bundle->LoadAsset<engine::TextAsset>(name);
        bundle->LoadAsset<engine::Texture2D>(name);
    }
    return 0;
}
