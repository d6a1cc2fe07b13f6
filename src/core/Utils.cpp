#include "core/Utils.h"

#include <ctime>
#include <regex>
#include <string>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceInfo.h"

namespace {

int MemoryTier(int megabytes, int highFrom) {
    if (megabytes < 2501) return 1;
    if (megabytes >= highFrom) return 3;
    return 2;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

}  // namespace

void Utils::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    engine::Engine::AddResetHook([] {
        phoneLevel = 2;
        lastGetTime = -100.0f;
    });
}

int Utils::GetPhoneLevel() {
    HookReset();
    float now = engine::Time::realtimeSinceStartup();
    if (now - lastGetTime < 1.0f) return phoneLevel;
    lastGetTime = now;
    int m = MemoryTier(platform::DeviceInfo::SystemMemorySize(), 4501);
    int tier = m;
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity()) {
        if (auto sdk = activity->CallInt("GetSDKInt")) {
            if (*sdk < 28) tier = 1;
            else if (*sdk == 28) tier = m == 3 ? 2 : 1;
            else tier = m;
        }
    }
    phoneLevel = tier;
    return tier;
}

int Utils::GetPhoneMemoryLevel() { return MemoryTier(platform::DeviceInfo::SystemMemorySize(), 4501); }

long long Utils::ConvertDateTimep(std::chrono::system_clock::time_point utc) {
    return std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count();
}

long long Utils::ConvertDateTimep(std::chrono::local_seconds local) {
    using namespace std::chrono;
    auto days = floor<std::chrono::days>(local);
    year_month_day ymd{days};
    hh_mm_ss hms{local - days};
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(hms.hours().count());
    tm.tm_min = static_cast<int>(hms.minutes().count());
    tm.tm_sec = static_cast<int>(hms.seconds().count());
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

engine::Color Utils::HexToColor(std::string_view hex) {
    static const std::regex pattern(hexRegex);
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) return {0, 0, 0, 0};
    size_t s = (!hex.empty() && hex[0] == '#') ? 1 : 0;
    size_t n = hex.size() + (s == 0 ? 1 : 0);
    auto two = [&](size_t at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]); };
    auto doubled = [&](size_t at) { return HexDigit(hex[at]) * 17; };
    int r, g, b, a = 255;
    if (n == 9) {
        r = two(s), g = two(s + 2), b = two(s + 4), a = two(s + 6);
    } else if (n == 7) {
        r = two(s), g = two(s + 2), b = two(s + 4);
    } else {
        r = doubled(s), g = doubled(s + 1), b = doubled(s + 2);
        if (n == 5) a = doubled(s + 3);
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Utils::SetLayerRecursively(engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}
