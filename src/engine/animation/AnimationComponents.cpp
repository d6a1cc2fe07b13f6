// Registration of the animation components (Animator, Animation), so templates can name them and copies carry
// their fields; the loaders of clips (.anim) and controllers (.controller); and the animation pass's place in
// the frame.
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationPass.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/animation/Library.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::Add<Animator>("Animator")
        .Field("controller", &Animator::runtimeAnimatorController, &Animator::SetRuntimeAnimatorController)
        .Field("speed", &Animator::speed, &Animator::SetSpeed);
    ComponentRegistry::Add<Animation>("Animation")
        .Field("clip", &Animation::clip, &Animation::SetClip)
        .Field("clips", &Animation::clips, &Animation::SetClips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Enum("wrapMode", &Animation::wrapMode,
              {{"Default", WrapMode::Default},
               {"Once", WrapMode::Once},
               {"Loop", WrapMode::Loop},
               {"PingPong", WrapMode::PingPong},
               {"ClampForever", WrapMode::ClampForever}});
}


const bool kLoaders = [] {
    Resources::RegisterLoader<AnimationClip>("AnimationClip", {".anim"}, [](const AssetSource& src, std::string& error) {
        Json j;
        if (!ReadJsonObject(src, j, error)) return std::shared_ptr<AnimationClip>();
        return AnimationClip::FromJson(j, src.name, error);
    });
    Resources::RegisterLoader<AnimatorController>(
        "AnimatorController", {".controller"}, [](const AssetSource& src, std::string& error) {
            Json j;
            if (!ReadJsonObject(src, j, error)) return std::shared_ptr<AnimatorController>();
            return AnimatorController::FromJson(j, src.name, error);
        });
    return true;
}();

// ---- frame slot of the animation pass ----
// Animators step once per frame right after the Update callbacks (and before routines, tweens and LateUpdate),
// so LateUpdate sees this frame's pose. This hook is the pass's only place in the frame.
const int kAnimationPass = Loop::AddToSlot(EngineSlot::AnimatorPass, detail::RunAnimationPass);

}  // namespace
}  // namespace engine

void library::engine_animation::Register() {
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_animation_components() {}
