#pragma once
// The placements a native ad is shown for; the placement's name becomes the current ad position.
#include <string_view>

enum class NativeAdShowType : int {
    home = 0,
    planet = 1,
    play = 2,
    maintab = 3,
    ui = 4,
    character = 5,
    pause = 6,
};

constexpr std::string_view NativeAdShowTypeName(NativeAdShowType type) {
    switch (type) {
        case NativeAdShowType::home: return "home";
        case NativeAdShowType::planet: return "planet";
        case NativeAdShowType::play: return "play";
        case NativeAdShowType::maintab: return "maintab";
        case NativeAdShowType::ui: return "ui";
        case NativeAdShowType::character: return "character";
        case NativeAdShowType::pause: return "pause";
    }
    return "unknown";
}
