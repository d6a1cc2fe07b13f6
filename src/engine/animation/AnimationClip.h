#pragma once
// AnimationClip: keyed curves of the local position, rotation and scale of transforms below an animated object,
// each addressed by its child path, and events at given times. Clips are resources: JSON files with the
// extension ".anim" (format in assets/README.md), loaded with Resources::Load<AnimationClip>("Anim/run").
//
// Play time runs from 0; a looping clip repeats every `length` seconds, any other clip holds its last pose.
// Rotations are keyed as Euler degrees per axis; an axis a curve leaves out keeps the transform's rest value.
//
//   auto clip = Resources::Load<AnimationClip>("Anim/run");
//   clip->ForEachEventPassed(0.0, 0.5, [](const AnimationEvent& e) { ... });   // events in [0, 0.5)
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/JsonValue.h"

namespace engine {

enum class ClipProperty { LocalPosition, LocalRotation, LocalScale };

struct ClipCurve {
    std::string path;  // below the animated object, "a/b"; "" is the object itself
    ClipProperty property = ClipProperty::LocalPosition;
    std::array<AnimationCurve, 3> axes;  // x, y, z (Euler degrees for rotations)
    std::array<bool, 3> hasAxis{false, false, false};
};

// An event calls the operation `functionName` on the animated object's components (engine::SendMessage) with
// `intParameter` as its data when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : mName(std::move(name)) {}

    // Reads the JSON form; empty with the reason (naming the field) in `error`.
    static std::shared_ptr<AnimationClip> FromJson(const Json& j, std::string name, std::string& error);

    const std::string& name() const { return mName; }
    float length() const { return mLength; }
    void SetLength(float seconds) { mLength = seconds > 0 ? seconds : mLength; }
    bool isLooping() const { return mLoop; }
    void SetLooping(bool loop) { mLoop = loop; }
    const std::vector<ClipCurve>& curves() const { return mCurves; }
    void AddCurve(ClipCurve curve) { mCurves.push_back(std::move(curve)); }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return mEvents; }
    void AddEvent(AnimationEvent event);

    // The clip time shown at play time `t`: wrapped while looping, held in 0..length otherwise.
    float ClipTime(double t, bool loop) const;
    float ClipTime(double t) const { return ClipTime(t, mLoop); }

    // Calls `fire(event)` for every event that playback passes going from play time `from` to `to`: an event
    // at time e fires when from <= e + k * length < to (k = 0 only, unless `loop`), in time order, once per
    // loop. A frame that jumps over several loops fires each loop's events.
    template <typename F>
    void ForEachEventPassed(double from, double to, bool loop, F&& fire) const {
        if (mEvents.empty() || !(to > from)) return;
        if (!loop) {
            for (const AnimationEvent& e : mEvents)
                if (e.time >= from && e.time < to) fire(e);
            return;
        }
        const double len = mLength;
        long long first = static_cast<long long>(std::floor(from / len)) - 1;
        if (first < 0) first = 0;
        for (long long k = first;; ++k) {
            const double base = static_cast<double>(k) * len;
            if (base >= to) break;
            for (const AnimationEvent& e : mEvents) {
                const double at = base + e.time;
                if (at >= from && at < to) fire(e);
            }
        }
    }

private:
    std::string mName;
    float mLength = 1.0f;
    bool mLoop = false;
    std::vector<ClipCurve> mCurves;
    std::vector<AnimationEvent> mEvents;
};

}  // namespace engine
