/*
 * Evaluates a colour ramp and reads one from JSON. The constructor and SetKeys both leave each key
 * list non-empty and in time order, which Evaluate depends on when it searches a list or takes its
 * last key. Colour and alpha are looked up separately, so the two lists may differ in length and
 * times. FromJson gathers keys and mode in locals and changes the gradient only after its checks
 * have passed.
 */
#include "engine/assets/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the first key at or after t, and the interpolation factor from the key before it.
template <typename Key>
void Locate(const std::vector<Key>& keys, float t, size_t& hi, float& f) {
    // Needs keys sorted by time. With keys at 0, 0.5 and 1, t = 0.6 stops at hi = 2 with f = (0.6
    // - 0.5) / 0.5 = 0.2.
    hi = 0;
    while (hi < keys.size() && keys[hi].time < t) ++hi;
    // There is no pair to blend here. hi may equal the size, so callers must test for that before
    // indexing.
    if (hi == 0 || hi == keys.size()) {
        f = 0;
        return;
    }
    float span = keys[hi].time - keys[hi - 1].time;
    f = span > 0 ? (t - keys[hi - 1].time) / span : 1.0f;
}

}  // namespace

Gradient::Gradient() {
    mColorKeys = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    mAlphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep their given order, which decides the colour on each side
    // of a hard step. Sorting before the cut below means the latest keys are dropped, not the last
    // listed.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    if (colorKeys.size() > kMaxKeys) colorKeys.resize(kMaxKeys);
    if (alphaKeys.size() > kMaxKeys) alphaKeys.resize(kMaxKeys);
    if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0.0f});
    if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
    mColorKeys = std::move(colorKeys);
    mAlphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    float t = Mathf::Clamp01(time);
    size_t hi;
    float f;
    Color c;
    Locate(mColorKeys, t, hi, f);
    // Past the last key its colour holds. Fixed takes the key at or after t: with red at 0.5 and
    // blue at 1, 0.3 gives red and 0.7 gives blue.
    if (hi == mColorKeys.size()) c = mColorKeys.back().color;
    else if (hi == 0 || mMode == GradientMode::Fixed) c = mColorKeys[hi].color;
    else c = Color::Lerp(mColorKeys[hi - 1].color, mColorKeys[hi].color, f);

    float a;
    Locate(mAlphaKeys, t, hi, f);
    if (hi == mAlphaKeys.size()) a = mAlphaKeys.back().alpha;
    else if (hi == 0 || mMode == GradientMode::Fixed) a = mAlphaKeys[hi].alpha;
    else a = Mathf::Lerp(mAlphaKeys[hi - 1].alpha, mAlphaKeys[hi].alpha, f);
    return {c.r, c.g, c.b, a};
}

}  // namespace engine

#include "engine/assets/JsonAsset.h"

namespace engine {

bool FromJson(const nlohmann::json& j, Gradient& out, std::string& error) {
    JsonReader r(j);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    GradientMode mode = GradientMode::Blend;
    r.Enum("mode", mode, {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas{{1.0f, 0.0f}};
    std::string why;
    // Must precede the j["colorKeys"] lookup, since operator[] on a const object requires the key
    // to exist.
    if (r.ok() && !r.Has("colorKeys")) r.Fail("colorKeys", "missing");
    if (r.ok() && !ReadKeyArray(j["colorKeys"], "", colors, why, [](JsonReader& kr, GradientColorKey& k) {
            kr.Field("color", k.color).Field("time", k.time);
            if (!kr.Has("color")) kr.Fail("color", "missing");
            else if (!kr.Has("time")) kr.Fail("time", "missing");
        })) {
        r.Fail("colorKeys", why);
    }
    if (r.ok() && r.Has("alphaKeys")) {
        // ReadKeyArray appends, so the opaque default has to go first.
        alphas.clear();
        if (!ReadKeyArray(j["alphaKeys"], "", alphas, why, [](JsonReader& kr, GradientAlphaKey& k) {
                kr.Field("alpha", k.alpha).Field("time", k.time);
                if (!kr.Has("alpha")) kr.Fail("alpha", "missing");
                else if (!kr.Has("time")) kr.Fail("time", "missing");
            })) {
            r.Fail("alphaKeys", why);
        }
    }
    // The two arrays are read straight from j, not through the reader, so it still counts them as
    // unread.
    for (auto& k : r.UnreadKeys())
        if (k != "colorKeys" && k != "alphaKeys") r.Fail(k, "not a gradient field");
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out.SetKeys(std::move(colors), std::move(alphas));
    out.SetMode(mode);
    return true;
}

}  // namespace engine
