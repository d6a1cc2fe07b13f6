#pragma once
// Animator: runs an AnimatorController on a scene object and writes its clips into the transforms below it.
//
// The animation pass steps every enabled animator on an active object once per frame, right after the Update
// callbacks, by the scaled frame time times `speed`; headless runs do the same. A step advances the current
// state (and, during a transition, its target), fires the clip events playback passed, starts a transition
// whose conditions hold (consuming its triggers), calls the state behaviours and writes the pose: each layer's
// state, cross-faded with the target over the transition's duration. Properties no state of the base layer
// animates return to the pose the transforms had when the animator first bound them.
//
//   auto* a = go->AddComponent<Animator>();
//   a->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Anim/Runner"));
//   a->SetTrigger("attack");                     // or SetTrigger(Animator::StringToHash("attack"))
//   a->Play("Run");                              // a jump: cancels any transition
//   a->Update(0);                                // poses the first frame now
//   a->GetCurrentAnimatorStateInfo(0).IsName("Run");
//
// Rules of use:
//  - A controller is applied lazily (first step, Play or state query): its parameters take their defaults when
//    it is set, and the default state of each layer is entered when it is first applied. Setting another
//    controller restarts at its default states (the old states' behaviours are dropped without exit calls).
//  - normalizedTime grows past 1 while a state loops (2.5 after two and a half loops); speed 0 or a disabled
//    animator does not advance. A manual Update(dt) steps by dt * speed whether or not the animator is enabled.
//  - Events call engine::SendMessage on the animator's object with the event's int as data (std::any holding
//    an int), once each time playback passes their time; a name no component takes is logged once.
//  - A transition runs to its end: no other transition starts while one runs. Exit times below 1 are checked on
//    every loop, from 1 on once reached. An unknown parameter or state is logged once per name, and ignored.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
namespace detail {
// The animation pass's step of every enabled animator on an active object (see AnimationPass.cpp).
void StepAnimators(float deltaTime);
}  // namespace detail

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;  // grows past 1 while the state loops
    float length = 0;          // seconds of the state's clip
    float speed = 1;           // the state's own speed
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return mController; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    // Parameters, by name or by hash.
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Whether a trigger is set (waiting for a transition).
    bool IsTriggerSet(std::string_view name) const;
    bool IsTriggerSet(int hash) const;
    bool HasParameter(int hash) const;

    // Jumps to a state of the layer at a normalized time: the old state (and a running transition's target)
    // is left and the new one entered at once. An unknown state is logged and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0) {
        PlayImpl(StringToHash(stateName), layer, normalizedTime, stateName);
    }
    void Play(int stateHash, int layer = 0, float normalizedTime = 0) { PlayImpl(stateHash, layer, normalizedTime, {}); }
    // Starts a cross-fade of `seconds` to a state, as a transition without conditions would.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = 0, float normalizedTime = 0);

    // Steps by deltaTime * speed and writes the pose (0 poses the present time).
    void Update(float deltaTime);

    int layerCount() const;
    bool IsInTransition(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The transition's target; an empty info (hash 0) when no transition runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Looks the curves' child paths up again (after the hierarchy changed); the rest pose is kept.
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Impl;
    void PlayImpl(int stateHash, int layer, float normalizedTime, std::string_view nameForLog);
    std::unique_ptr<Impl> mImpl;
    std::shared_ptr<AnimatorController> mController;
    float mSpeed = 1;
    friend void detail::StepAnimators(float);
};

}  // namespace engine
