#include "data/ShippedText.h"

#include "engine/Resources.h"
#include "engine/TextAsset.h"

std::optional<std::string> ShippedText::Load(std::string_view resourcePath) {
    auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) return std::nullopt;
    std::string_view text = asset->text();
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);  // UTF-8 byte-order mark
    return std::string(text);
}
