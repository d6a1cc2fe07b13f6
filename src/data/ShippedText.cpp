/*
 * Returns an owned copy of the asset's text, so the result stays valid once the local asset handle
 * is gone.
 */
#include "data/ShippedText.h"

#include "core/FileUtility.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

std::optional<std::string> ShippedText::Load(std::string_view resourcePath) {
    auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) return std::nullopt;
    return std::string(FileUtility::SkipBom(asset->text()));
}
