/*
 * Builds clips from JSON and turns play time into clip time. FromJson reads the length before the
 * events, because event times are checked against it; ReadCurve handles one curve, and AddEvent
 * sorts events however the file lists them. The first failure ends the read with a null clip and
 * the reason in the error string, so a half-read clip is not handed out.
 */
#include "engine/animation/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/animation/AnimationJson.h"

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places the event after others of the same time, so events with equal times fire
    // in the order they were added.
    auto at = std::upper_bound(mEvents.begin(), mEvents.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    mEvents.insert(at, std::move(event));
}

float AnimationClip::ClipTime(double t, bool loop) const {
    if (t <= 0) return 0.0f;
    // For a length of 1.5, play time 4 gives 1.5 when held and 1.0 when looping; a looping clip at
    // exactly 1.5 is back at 0.
    if (!loop) return t >= mLength ? mLength : static_cast<float>(t);
    double wrapped = std::fmod(t, static_cast<double>(mLength));
    return static_cast<float>(wrapped);
}

namespace {

bool ReadCurve(const Json& j, const std::string& where, ClipCurve& out, std::string& error) {
    detail::AnimJsonReader r(j, where, error);
    if (!r.IsObject() || !r.OnlyKeys({"path", "property", "x", "y", "z"})) return false;
    if (!r.Read("path", out.path)) return false;
    const Json* prop = r.Find("property");
    if (!prop) return r.Fail("property", "missing");
    static const std::pair<const char*, ClipProperty> kNames[] = {{"localPosition", ClipProperty::LocalPosition},
                                                                   {"localRotation", ClipProperty::LocalRotation},
                                                                   {"localScale", ClipProperty::LocalScale}};
    std::string why;
    if (!EnumFromJson(*prop, kNames, out.property, why)) return r.Fail("property", why);
    static const char* kAxes[] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
        const Json* curve = r.Find(kAxes[a]);
        // A missing axis is fine on its own and leaves hasAxis false; the check after the loop
        // asks for at least one.
        if (!curve) continue;
        if (!engine::FromJson(*curve, out.axes[a], why)) return r.Fail(kAxes[a], why);
        out.hasAxis[a] = true;
    }
    if (!out.hasAxis[0] && !out.hasAxis[1] && !out.hasAxis[2]) return r.Fail("x", "a curve needs at least one axis");
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, std::string name, std::string& error) {
    detail::AnimJsonReader r(j, "", error);
    if (!r.IsObject() || !r.OnlyKeys({"length", "loop", "curves", "events"})) return nullptr;
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    float length = 0;
    if (!r.Read("length", length, true)) return nullptr;
    // Written as a negated comparison so that NaN fails too. The length is a divisor when play
    // time is wrapped, so zero must not get through.
    if (!(length > 0) || !std::isfinite(length)) {
        r.Fail("length", "must be a number above 0");
        return nullptr;
    }
    clip->mLength = length;
    if (!r.Read("loop", clip->mLoop)) return nullptr;
    if (const Json* curves = r.Find("curves")) {
        if (!curves->is_array()) {
            r.Fail("curves", "expected an array, found " + JsonKind(*curves));
            return nullptr;
        }
        for (size_t i = 0; i < curves->size(); ++i) {
            ClipCurve c;
            if (!ReadCurve((*curves)[i], r.PathOf("curves", i), c, error)) return nullptr;
            clip->mCurves.push_back(std::move(c));
        }
    }
    if (const Json* events = r.Find("events")) {
        if (!events->is_array()) {
            r.Fail("events", "expected an array, found " + JsonKind(*events));
            return nullptr;
        }
        for (size_t i = 0; i < events->size(); ++i) {
            detail::AnimJsonReader er((*events)[i], r.PathOf("events", i), error);
            AnimationEvent e;
            if (!er.IsObject() || !er.OnlyKeys({"time", "name", "int"}) || !er.Read("time", e.time, true) ||
                !er.Read("name", e.functionName, true) || !er.Read("int", e.intParameter))
                return nullptr;
            // The end itself is allowed: in a looping clip of length 1, an event at 1.0 fires at
            // play times 1, 2 and so on.
            if (e.time < 0 || e.time > length) {
                er.Fail("time", "must lie between 0 and the clip's length");
                return nullptr;
            }
            if (e.functionName.empty()) {
                er.Fail("name", "must not be empty");
                return nullptr;
            }
            clip->AddEvent(std::move(e));
        }
    }
    return clip;
}

}  // namespace engine
