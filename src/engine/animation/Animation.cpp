/*
 * Plays one clip at a time straight into transforms. Start looks up the target of each curve once,
 * Step advances the time, sends the events passed and poses through Sample, and a clip played Once
 * ends after its last pose. Enabled components sit in a shared list that StepLegacyAnimations
 * walks. mTargets is indexed like the curves of mPlaying, so the two are set and cleared together.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationPass.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
detail::PassList<Animation>& Live() {
    static detail::PassList<Animation> list;
    return list;
}
}  // namespace

// The list holds raw pointers, so a destroyed component has to leave it; if OnDisable already took
// it out, this does nothing.
Animation::~Animation() { Live().Remove(this); }

void Animation::OnEnable() {
    Live().Add(this);
    if (playAutomatically && mClip) Play();
}

// The playing clip and its time are kept, so enabling again goes on from there unless
// playAutomatically restarts the default clip.
void Animation::OnDisable() { Live().Remove(this); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) mClips.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    // The list comes before the default clip, and the first of several clips with one name wins.
    for (auto& c : mClips)
        if (c && c->name() == name) return c;
    if (mClip && mClip->name() == name) return mClip;
    return nullptr;
}

bool Animation::Play() {
    if (!mClip) return false;
    return Start(mClip);
}

bool Animation::Play(std::string_view clipName) {
    auto clip = GetClip(clipName);
    if (!clip) {
        Log::Warning("Animation on '" + name() + "': no clip named '" + std::string(clipName) + "'");
        return false;
    }
    return Start(std::move(clip));
}

bool Animation::Start(std::shared_ptr<AnimationClip> clip) {
    mPlaying = std::move(clip);
    mTime = 0;
    mTargets.clear();
    Transform* root = transform();
    // A path that finds nothing still takes an entry, which Sample skips; without it the later
    // targets would belong to the wrong curves.
    for (const ClipCurve& c : mPlaying->curves()) mTargets.emplace_back(c.path.empty() ? root : root->Find(c.path));
    Sample();
    return true;
}

void Animation::Stop() {
    mPlaying.reset();
    mTargets.clear();
    mTime = 0;
}

bool Animation::IsPlaying(std::string_view clipName) const { return mPlaying && mPlaying->name() == clipName; }

WrapMode Animation::EffectiveWrap() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return mPlaying && mPlaying->isLooping() ? WrapMode::Loop : WrapMode::Once;
}

void Animation::Sample() {
    if (!mPlaying) return;
    const WrapMode wrap = EffectiveWrap();
    const double len = mPlaying->length();
    float t;
    if (wrap == WrapMode::Loop) {
        t = mPlaying->ClipTime(mTime, true);
    } else if (wrap == WrapMode::PingPong) {
        // One round trip lasts twice the length: with length 2, a time of 3 gives phase 3 and
        // shows 4 - 3 = 1 on the way back.
        double phase = std::fmod(mTime, 2 * len);
        t = static_cast<float>(phase <= len ? phase : 2 * len - phase);
    } else {
        t = mPlaying->ClipTime(mTime, false);
    }
    const auto& curves = mPlaying->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Transform* target = mTargets[i].get();
        if (!target) continue;
        const ClipCurve& c = curves[i];
        // Starts from the present value, so axes the curve leaves out are written back as they
        // were.
        Vector3 v = c.property == ClipProperty::LocalPosition ? target->localPosition()
                    : c.property == ClipProperty::LocalScale  ? target->localScale()
                                                              : target->localEulerAngles();
        for (int a = 0; a < 3; ++a)
            if (c.hasAxis[a]) (a == 0 ? v.x : a == 1 ? v.y : v.z) = c.axes[a].Evaluate(t);
        switch (c.property) {
            case ClipProperty::LocalPosition: target->SetLocalPosition(v); break;
            case ClipProperty::LocalScale: target->SetLocalScale(v); break;
            case ClipProperty::LocalRotation: target->SetLocalEulerAngles(v); break;
        }
    }
}

void Animation::Step(double dt) {
    if (!mPlaying) return;
    // This copy keeps the clip and its event list alive while events run, even if one of them
    // stops playback.
    const std::shared_ptr<AnimationClip> clip = mPlaying;
    const WrapMode wrap = EffectiveWrap();
    const double prev = mTime;
    mTime += dt;
    if (wrap != WrapMode::PingPong) {
        clip->ForEachEventPassed(prev, mTime, wrap == WrapMode::Loop, [&](const AnimationEvent& e) {
            if (mPlaying == clip) detail::SendAnimationEvent(*this, e);
        });
        if (mPlaying != clip) return;  // an event started another clip or stopped this one
    }
    Sample();
    if (wrap == WrapMode::Once && mTime >= clip->length()) {
        mPlaying.reset();
        mTargets.clear();
    }
}

void detail::StepLegacyAnimations(float deltaTime) {
    Live().ForEach([deltaTime](Animation* a) {
        if (a->isActiveAndEnabled()) a->Step(deltaTime);
    });
}

}  // namespace engine
