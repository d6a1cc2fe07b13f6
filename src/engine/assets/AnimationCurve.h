#pragma once
// AnimationCurve: a curve through keyframes (time, value, in and out tangents), evaluated by cubic Hermite
// interpolation between neighbouring keys and held at the end values outside the keys. A curve without keys
// evaluates to 0.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return mKeys; }
    // Keys are kept in time order.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(mKeys.size()); }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> mKeys;
};

// A curve in setting assets and templates: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
// ...]} or the bare array of keys; tangents default to 0.
bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);

}  // namespace engine
