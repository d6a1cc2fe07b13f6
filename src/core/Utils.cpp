/*
 * Loads and keeps the setting assets, grades the device and converts times, colours and layers.
 * The asset getters share one template slot, which installs a loader if needed, loads on demand
 * and drops its asset on an engine reset. The device tier is cached separately in static members,
 * with a reset hook of its own. The remaining functions hold no changing state.
 */
#include "core/Utils.h"

#include <regex>
#include <string>

#include "core/ColorActionTime.h"
#include "core/DefineGradientSetting.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/SettingRegistration.h"
#include "core/UtilsColorSO.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceInfo.h"

namespace {

// One cached setting asset, cleared by Engine::Reset.
template <typename T>
struct AssetSlot {
    std::shared_ptr<T> asset;
    bool hooked = false;

    std::shared_ptr<T> Get(const char* path, void (*registerLoader)()) {
        if (!hooked) {
            hooked = true;
            // The hook keeps a pointer to this slot, so the slot must not be destroyed before it;
            // the getters below hold theirs as function-local statics.
            engine::Engine::AddResetHook([this] { asset.reset(); });
        }
        if (!asset) {
            // The loader has to be in place before Load runs; asking first leaves an installed one
            // alone.
            if (!engine::Resources::HasLoader<T>()) registerLoader();
            asset = engine::Resources::Load<T>(path);
        }
        return asset;
    }
};

}  // namespace

void Utils::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    engine::Engine::AddResetHook([] {
        phoneLevel = 2;
        // Start-up time counts from about zero, so -100 makes the next GetPhoneLevel call measure
        // instead of returning the cached tier.
        lastGetTime = -100.0f;
    });
}

int Utils::GetPhoneLevel() {
    HookReset();
    float now = engine::Time::realtimeSinceStartup();
    if (now - lastGetTime < 1.0f) return phoneLevel;
    lastGetTime = now;
    int m = GetPhoneMemoryLevel();
    int tier = m;
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity()) {
        if (auto sdk = activity->CallInt("GetSDKInt")) {
            // Below SDK 28 the tier is 1 whatever the memory. At 28 memory level 3 gives 2 and the
            // others give 1. Above 28, or when no SDK level is obtained, the memory level stands.
            if (*sdk < 28) tier = 1;
            else if (*sdk == 28) tier = m == 3 ? 2 : 1;
            else tier = m;
        }
    }
    phoneLevel = tier;
    return tier;
}

int Utils::GetPhoneMemoryLevel() {
    int megabytes = platform::DeviceInfo::SystemMemorySize();
    if (megabytes < 2501) return 1;
    if (megabytes >= 4501) return 3;
    return 2;
}

long long Utils::ConvertDateTimep(engine::DateTime time) {
    engine::DateTime utc = time.Kind() == engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    // Integer division drops the fraction: half a second before the epoch gives 0, not -1.
    return (utc.Ticks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond;
}

engine::Color Utils::HexToColor(std::string_view hex) {
    static const std::regex pattern(hexRegex);
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) return {0, 0, 0, 0};
    size_t s = (!hex.empty() && hex[0] == '#') ? 1 : 0;
    // The length as if a "#" were present, so "FF8000" and "#FF8000" both give 7.
    size_t n = hex.size() + (s == 0 ? 1 : 0);
    auto two = [&](size_t at) { return engine::AsciiHexDigit(hex[at]) * 16 + engine::AsciiHexDigit(hex[at + 1]); };
    // One digit stands for a doubled pair, and d * 16 + d is d * 17: "8" gives 136, the same as
    // "88".
    auto doubled = [&](size_t at) { return engine::AsciiHexDigit(hex[at]) * 17; };
    int r, g, b, a = 255;
    if (n == 9) {
        r = two(s), g = two(s + 2), b = two(s + 4), a = two(s + 6);
    } else if (n == 7) {
        r = two(s), g = two(s + 2), b = two(s + 4);
    } else {
        r = doubled(s), g = doubled(s + 1), b = doubled(s + 2);
        if (n == 5) a = doubled(s + 3);
    }
    auto unit = [](int v) { return static_cast<float>(v) / 255.0f; };
    return {unit(r), unit(g), unit(b), unit(a)};
}

engine::Vector3 Utils::GetInputPos() {
    if (engine::Input::touchCount() == 0) return {};
    engine::Vector2 p = engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0.0f};
}

void Utils::SetLayerRecursively(engine::GameObject* go, int layer) {
    // Ends quietly for a null object, so callers need no check of their own.
    if (!go) return;
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

std::shared_ptr<UtilsColorSO> Utils::ColorTools() {
    static AssetSlot<UtilsColorSO> slot;
    return slot.Get("Setting/ColorSO", &RegisterSetting<UtilsColorSO>);
}

std::shared_ptr<ColorActionTime> Utils::ColorActionTimeTools() {
    static AssetSlot<ColorActionTime> slot;
    return slot.Get("Setting/ColorActionTime", &RegisterSetting<ColorActionTime>);
}

std::shared_ptr<DefineValueSetting> Utils::DefineValueTools() {
    static AssetSlot<DefineValueSetting> slot;
    return slot.Get("Setting/DefineValueSetting", &RegisterSetting<DefineValueSetting>);
}

std::shared_ptr<::DefineGradientSetting> Utils::DefineGradientSetting() {
    static AssetSlot<::DefineGradientSetting> slot;
    return slot.Get("Setting/DefineGradientSetting", &RegisterSetting<::DefineGradientSetting>);
}

std::shared_ptr<::MeshGeneratorSetting> Utils::MeshGeneratorSetting() {
    static AssetSlot<::MeshGeneratorSetting> slot;
    return slot.Get("Setting/MeshGeneratorSetting", &RegisterSetting<::MeshGeneratorSetting>);
}
