#pragma once
// Animation: the simple clip player. It holds clips by name and a default clip, plays one clip at a time
// straight into the transforms below its object (no state machine, no blending) and fires the clip's events
// the way an Animator does. The animation pass steps it with the scaled frame time.
//
//   anim->Play();            // the default clip from its start; false when there is none
//   anim->Play("open");      // a clip of the list by name; false (and a warning) when absent
//   anim->isPlaying();
//
// Wrap modes: Default follows the clip's own loop flag (Loop or Once); Once stops at the end, showing the last
// frame; Loop repeats; PingPong runs forwards and back (its events are not fired); ClampForever holds the last
// frame and keeps playing. `playAutomatically` plays the default clip whenever the component is enabled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

class Animation;
namespace detail {
// The animation pass's step of every playing Animation (see AnimationPass.cpp).
void StepLegacyAnimations(float deltaTime);
}  // namespace detail

class Animation : public Behaviour {
public:
    ~Animation() override;

    const std::shared_ptr<AnimationClip>& clip() const { return mClip; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { mClip = std::move(clip); }
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return mClips; }
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) { mClips = std::move(clips); }
    // Adds a clip to the list (it is found by its name).
    void AddClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;

    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return mPlaying != nullptr; }
    bool IsPlaying(std::string_view clipName) const;
    // Play time of the clip playing (seconds from its start, unwrapped).
    double time() const { return mTime; }
    // Poses the clip playing at its present time.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void detail::StepLegacyAnimations(float);
    bool Start(std::shared_ptr<AnimationClip> clip);
    void Step(double dt);
    WrapMode EffectiveWrap() const;
    std::shared_ptr<AnimationClip> mClip;
    std::vector<std::shared_ptr<AnimationClip>> mClips;
    std::shared_ptr<AnimationClip> mPlaying;
    std::vector<Ref<Transform>> mTargets;  // per curve of the clip playing
    double mTime = 0;
};

}  // namespace engine
