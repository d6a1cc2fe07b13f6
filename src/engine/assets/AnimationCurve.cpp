#include "engine/assets/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    mKeys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    size_t hi = 1;
    while (mKeys[hi].time < time) ++hi;
    const Keyframe& k0 = mKeys[hi - 1];
    const Keyframe& k1 = mKeys[hi];
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine

#include "engine/assets/JsonAsset.h"

namespace engine {

bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
    const Json* keys = &j;
    if (j.is_object()) {
        if (!j.contains("keys")) {
            error = "field 'keys': missing";
            return false;
        }
        keys = &j["keys"];
    }
    std::vector<Keyframe> frames;
    if (!ReadKeyArray(*keys, "keys", frames, error, [](JsonReader& r, Keyframe& k) {
            if (!r.Has("time")) r.Fail("time", "missing");
            else if (!r.Has("value")) r.Fail("value", "missing");
            r.Field("time", k.time).Field("value", k.value).Field("inTangent", k.inTangent).Field("outTangent", k.outTangent);
        }))
        return false;
    out.SetKeys(std::move(frames));
    return true;
}

}  // namespace engine
