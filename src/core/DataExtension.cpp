/*
 * Implements the number, text and angle helpers, mostly as small functions that build on each
 * other. Float-to-int conversions go through ToIntSaturated, the time texts are assembled from
 * ToD2, and the parsers turn failure into zero. BindTarget alone reaches outside, to the
 * UpdateManager instance.
 */
#include "core/DataExtension.h"

#include <climits>
#include <cmath>

#include "core/UpdateManager.h"
#include "core/log/TextFormat.h"

namespace {

// float -> int the way the game's conversions saturate: out-of-range values stick to the ends, NaN gives 0.
int ToIntSaturated(float f) {
    // Must come first: NaN fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(f)) return 0;
    // 2147483648 is 2^31, exact in a float, whereas INT_MAX is not; hence >= against the first
    // value that no longer fits.
    if (f >= 2147483648.0f) return INT_MAX;
    // -2^31 is itself a valid int, so only values strictly below it are cut off.
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

int DataExtension::Clamp(int val, int a, int b) {
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    return val < lo ? lo : (val > hi ? hi : val);
}

int DataExtension::Mod(int val, int len) {
    if (len < 1) return 0;
    int r = val % len;
    // The % operator keeps the sign of val: -1 % 5 is -1, and adding len gives 4.
    return r < 0 ? r + len : r;
}

float DataExtension::Pow(int val, float p) { return std::pow(static_cast<float>(val), p); }

int DataExtension::ToClosestPowerOfTwo(int val, int max) {
    // 64-bit, because doubling past 2^30 would overflow an int.
    long long lower = 1;
    while (lower * 2 <= val) lower *= 2;
    long long upper = lower * 2;
    // For 6, lower is 4 and upper 8; both are 2 away, so the tie gives 8, while 5 gives 4.
    long long nearest = (val <= 1) ? 1 : ((val - lower < upper - val) ? lower : upper);
    // A max that is not a power of two is returned as it stands: 100 with max 100 finds 128 and
    // answers 100.
    return static_cast<int>(nearest < max ? nearest : max);
}

std::string DataExtension::ToD2(int val) {
    if (val < 0) return "00";
    if (val < 10) return "0" + std::to_string(val);
    return std::to_string(val);
}

std::string DataExtension::ToMinute(int val) {
    // 3725 leaves 125 here, shown as "02:05"; ToHour puts "01:" in front.
    int r = val % 3600;
    return ToD2(r / 60) + ":" + ToD2(r % 60);
}

std::string DataExtension::ToHour(int val) { return ToD2(val / 3600) + ":" + ToMinute(val); }

std::string DataExtension::ToNO(int val) {
    switch (val) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(val) + "th";
    }
}

float DataExtension::Clamp(float val, float a, float b) {
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    // A NaN val fails both comparisons and comes back unchanged.
    return val < lo ? lo : (val > hi ? hi : val);
}

float DataExtension::Sqrt(float val) { return std::sqrt(val); }
float DataExtension::Abs(float val) { return std::fabs(val); }
float DataExtension::Pow(float val, float p) { return std::pow(val, p); }
int DataExtension::FloorToInt(float val) { return ToIntSaturated(std::floor(val)); }
int DataExtension::CeilToInt(float val) { return ToIntSaturated(std::ceil(val)); }

// Half to even, like the engine's Mathf.RoundToInt; nearbyint rounds the float itself, so no sum of
// val + 0.5 can round up first.
int DataExtension::RoundToInt(float val) { return ToIntSaturated(std::nearbyint(val)); }

int DataExtension::RoundToInt(float val, float limit) {
    int c = ToIntSaturated(std::ceil(val));
    // With val 2.25, c is 3 and the gap 0.75: limit 0.25 keeps 3, limit 0.5 steps down to 2.
    return (static_cast<float>(c) - val > 1.0f - limit) ? c - 1 : c;
}

int DataExtension::ToEven(float val) { return 2 * RoundToInt(val * 0.5f); }

int DataExtension::CeilToEven(float val) { return 2 * ToIntSaturated(std::ceil(val * 0.5f)); }

std::string DataExtension::ToF2(float val) { return TextFormat::Format("{0:F}", val); }

// Exact halves go to even here too: 0.125 gives "12%", 0.375 gives "38%".
std::string DataExtension::ToPercent(float val) { return std::to_string(RoundToInt(val * 100.0f)) + "%"; }

float DataExtension::ClampAngle180(float val) {
    // The remainder of an infinity would be NaN, so non-finite input is handed back as it came.
    if (!std::isfinite(val)) return val;
    if (val >= -180.0f && val <= 180.0f) return val;
    // The exact remainder lands in [-180, 180]; an odd multiple of 180 keeps the input's sign
    // (540 -> 180, -540 -> -180), and a whole turn gives +0.
    float r = std::remainder(val, 360.0f);
    // 540 / 360 is 1.5, which remainder rounds to the even 2, leaving 540 - 720 = -180.
    if (r == -180.0f && val > 0.0f) return 180.0f;
    if (r == 180.0f && val < 0.0f) return -180.0f;
    // The remainder of -720 is -0, which equals 0 and is replaced by +0.
    return r == 0.0f ? 0.0f : r;
}

int DataExtension::ParseInt(std::string_view val) {
    int out = 0;
    return (!val.empty() && TextFormat::TryParseInt(val, out)) ? out : 0;
}

float DataExtension::ParseFloat(std::string_view val) {
    float out = 0.0f;
    return (!val.empty() && TextFormat::TryParseFloat(val, out)) ? out : 0.0f;
}

// Text that does not parse as an int therefore reads as false.
bool DataExtension::ParseBool(std::string_view val) { return ParseInt(val) != 0; }

bool DataExtension::QuickEquals(std::string_view a, std::string_view b) { return a.size() == b.size() && a == b; }

bool DataExtension::QuickStartsWith(std::string_view a, std::string_view b) {
    return a.size() >= b.size() && a.compare(0, b.size(), b) == 0;
}

bool DataExtension::QuickEndsWidth(std::string_view a, std::string_view b) {
    // The size test has to run first: with b longer than a, the unsigned subtraction would wrap
    // and compare would throw.
    return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0;
}

bool DataExtension::QuickContains(std::string_view a, std::string_view b) {
    // Without this line an empty b would match at position 0 of a non-empty a.
    if (b.empty()) return a.empty();
    if (b.size() > a.size()) return false;
    for (size_t start = 0; start + b.size() <= a.size(); ++start)
        if (a.compare(start, b.size(), b) == 0) return true;
    return false;
}

engine::Quaternion DataExtension::ToQuaternion(engine::Vector3 v) { return engine::Quaternion::Euler(v); }

std::string DataExtension::BindTarget(const std::string& key, engine::GameObject* go) {
    // The outcome of the binding is not looked at; key is returned either way.
    UpdateManager::Instance()->TryBindTarget(key, go);
    return key;
}
