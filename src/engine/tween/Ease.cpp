/*
 * Turns elapsed time into eased progress, and converts eases to and from their names. EaseEvaluate
 * picks a formula by enum value and hands the bounce and elastic curves to small helpers. It keeps
 * no state, so the same arguments give the same result. Time is not clamped here: Linear at t = 3
 * of d = 2 returns 1.5, so callers keep t within 0..d.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of the same steepness, each shifted to its own low point and raised. 7.5625 is
// 2.75 squared, so the first reaches 1 at t = 1/2.75. At t = d the last gives 7.5625 * 0.04545² +
// 0.984375 = 1.
float BounceOut(float t, float d) {
    if ((t /= d) < (1.0f / 2.75f)) return 7.5625f * t * t;
    if (t < (2.0f / 2.75f)) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < (2.5f / 2.75f)) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
// The out curve run backwards in time and flipped, so both bounces share one set of constants.
float BounceIn(float t, float d) { return 1.0f - BounceOut(d - t, d); }

// Elastic amplitude and phase from the settings.
void Elastic(float d, float& a, float& p, float& s, float defaultPeriodFactor) {
    // Changes the caller's a and p and fills in s. A period of 0 means the default: d = 2 with
    // factor 0.3 gives 0.6.
    if (p == 0.0f) p = d * defaultPeriodFactor;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // Chosen so that a * sin(s * kTwoPi / p) is 1, which makes the curves meet 0 and 1 at
        // their ends. The branch above does the same for a = 1, where a quarter period gives sine
        // 1.
        s = p / kTwoPi * std::asin(1.0f / a);
    }
}

// Indexed by the numeric value of Ease, so the order must match the enum exactly. A new ease needs
// its entry at the same position in both.
const char* const kNames[] = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",     "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

}  // namespace

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : nullptr;
}

bool EaseFromName(const char* name, Ease& out) {
    if (!name) return false;
    for (int i = 0; i < kCount; ++i)
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

float EaseEvaluate(Ease ease, float t, float d, float s, float p) {
    // Guards the divisions by d below.
    if (d <= 0.0f) return 1.0f;
    // The same argument serves as amplitude for the elastic curves and as overshoot for the back
    // curves.
    float a = s;
    switch (ease) {
        case Ease::Linear: return t / d;
        case Ease::InSine: return -std::cos(t / d * kHalfPi) + 1.0f;
        case Ease::OutSine: return std::sin(t / d * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t / d) - 1.0f);
        case Ease::InQuad: t /= d; return t * t;
        case Ease::OutQuad: t /= d; return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The InOut curves scale t to 0..2 and switch formula at 1. For t = 0.75, d = 1: t
            // becomes 1.5, then 0.5, and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: t /= d; return t * t * t;
        case Ease::OutCubic: t = t / d - 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: t /= d; return t * t * t * t;
        case Ease::OutQuart: t = t / d - 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: t /= d; return t * t * t * t * t;
        case Ease::OutQuint: t = t / d - 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        // The exact ends are special cases because the power never gets there: 2^-10 would leave
        // about 0.001 at the start.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
        case Ease::OutExpo: return t == d ? 1.0f : -std::pow(2.0f, -10.0f * t / d) + 1.0f;
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == d) return 1.0f;
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (-std::pow(2.0f, -10.0f * (t - 1.0f)) + 2.0f);
        // The max keeps the square root from returning NaN when t falls slightly outside the
        // range.
        case Ease::InCirc: t /= d; return -(std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
        case Ease::OutCirc: t = t / d - 1.0f; return std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::InOutCirc:
            if ((t /= d * 0.5f) < 1.0f) return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            if ((t /= d) == 1.0f) return 1.0f;
            float phase = 0.0f;
            Elastic(d, a, p, phase, 0.3f);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - phase) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            if ((t /= d) == 1.0f) return 1.0f;
            float phase = 0.0f;
            Elastic(d, a, p, phase, 0.3f);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - phase) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            if ((t /= d * 0.5f) == 2.0f) return 1.0f;
            float phase = 0.0f;
            Elastic(d, a, p, phase, 0.3f * 1.5f);
            t -= 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - phase) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - phase) * kTwoPi / p) * 0.5f + 1.0f;
        }
        // Goes below 0 first: with s = 1.70158 it dips to about -0.1 near t = 0.42.
        case Ease::InBack: t /= d; return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: t = t / d - 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            s *= 1.525f;
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InBounce: return BounceIn(t, d);
        case Ease::OutBounce: return BounceOut(t, d);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height.
            if (t < d * 0.5f) return BounceIn(t * 2.0f, d) * 0.5f;
            return BounceOut(t * 2.0f - d, d) * 0.5f + 0.5f;
    }
    // Reached for a value outside the enum, which then behaves as Linear.
    return t / d;
}

}  // namespace engine
