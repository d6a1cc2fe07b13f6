#pragma once
// Shared by the animation tests: a state behaviour that records its calls, a component that records the
// events it is sent, and a builder of small clips.
#include <any>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/SendMessage.h"

namespace animtest {

// Every call of every Recorder, as "enter A", "update A", "exit A" (A: the recorder's tag).
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The calls with runs of equal lines folded into one (updates repeat every frame).
inline std::vector<std::string> FoldedCalls() {
    std::vector<std::string> out;
    for (const std::string& c : Calls())
        if (out.empty() || out.back() != c) out.push_back(c);
    return out;
}

// The visit count of the recorder at each enter, in call order.
inline std::vector<int>& Visits() {
    static std::vector<int> visits;
    return visits;
}

class Recorder : public engine::StateMachineBehaviour {
public:
    std::string tag;
    int visits = 0;  // per instance: grows on every enter
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Calls().push_back("enter " + tag);
        Visits().push_back(++visits);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Calls().push_back("update " + tag);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        Calls().push_back("exit " + tag);
    }
};

inline void RegisterRecorder() {
    engine::StateMachineBehaviours::Add<Recorder>("Recorder").Field("tag", &Recorder::tag);
}

// Takes the animation event "OnHit" and keeps its ints.
class EventSink : public engine::Behaviour {
public:
    std::vector<int> hits;
    void OnHit(const std::any& data) { hits.push_back(std::any_cast<int>(data)); }
};

inline void RegisterEventSink() {
    static const bool once = [] {
        engine::ComponentMessages::Register<EventSink>("OnHit", &EventSink::OnHit);
        return true;
    }();
    (void)once;
}

// A clip that moves `path` along x linearly from `from` to `to` over `length` seconds.
inline std::shared_ptr<engine::AnimationClip> MoveX(std::string name, std::string path, float from, float to,
                                                    float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    clip->SetLength(length);
    clip->SetLooping(loop);
    engine::ClipCurve c;
    c.path = std::move(path);
    c.property = engine::ClipProperty::LocalPosition;
    c.axes[0] = engine::AnimationCurve::Linear(0, from, length, to);
    c.hasAxis[0] = true;
    clip->AddCurve(std::move(c));
    return clip;
}

}  // namespace animtest
