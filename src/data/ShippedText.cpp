#include "data/ShippedText.h"

#include "core/FileUtility.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

std::optional<std::string> ShippedText::Load(std::string_view resourcePath) {
    auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) return std::nullopt;
    return std::string(FileUtility::SkipBom(asset->text()));
}
