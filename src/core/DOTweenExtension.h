#pragma once
// Tween shortcuts that first put the target at a start value, then tween it from there to an end value.
// "Linked" shortcuts tie the tween to the target's scene object, so destroying the object ends the tween
// quietly; the others are ended by the engine too when their target goes, with a warning. Every shortcut
// returns its tween for further settings. Moves do not snap to whole units.
#include <ranges>

#include "core/IListExtension.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

class DOTweenExtension {
public:
    using Tween = engine::Tween;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // ---- scale ----
    static Tween DOScaleNew(engine::Transform* trans, float start, float end, float duration);          // linked
    static Tween DOScaleNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration);      // linked
    // From 0.5 (or `start`) to 1, out-back.
    static Tween DOScaleBig(engine::Transform* trans, float duration);                                  // linked
    static Tween DOScaleBig(engine::Transform* trans, float start, float duration);                     // linked
    // From 0 to 1, out-back with overshoot 1.1.
    static Tween DOScaleButton(engine::Transform* trans, float duration);                               // linked
    // From 0 to 1; the delay is set only when above 0.
    static Tween DOScaleOpen(engine::Transform* trans, float duration, float delay = 0,
                             engine::Ease ease = engine::Ease::OutBack);                                // linked
    // From the current scale to 0.
    static Tween DOScaleClose(engine::Transform* trans, float duration, float delay = 0,
                              engine::Ease ease = engine::Ease::InBack);

    // ---- moves (not linked) ----
    static Tween DOLocalMoveNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration);
    // x and y from start to end; the local z the transform has now.
    static Tween DOLocalMoveXYNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration);
    static Tween DOLocalMoveXNew(engine::Transform* trans, float start, float end, float duration);
    static Tween DOLocalMoveYNew(engine::Transform* trans, float start, float end, float duration);
    static Tween DOLocalMoveZNew(engine::Transform* trans, float start, float end, float duration);
    static Tween DOMoveNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration);
    static Tween DOMoveXNew(engine::Transform* trans, float start, float end, float duration);
    static Tween DOMoveYNew(engine::Transform* trans, float start, float end, float duration);
    static Tween DOMoveZNew(engine::Transform* trans, float start, float end, float duration);

    // ---- endless offsets (not linked): with p the current world position, jump to p + offset and swing
    // to p - offset and back without end; linear, or in-out quadratic ----
    static Tween DOOffsetLoop(engine::Transform* trans, Vector3 offset, float duration, bool isLinear = false);
    static Tween DOOffsetXLoop(engine::Transform* trans, float offset, float duration, bool isLinear = false);
    static Tween DOOffsetYLoop(engine::Transform* trans, float offset, float duration, bool isLinear = false);
    static Tween DOOffsetZLoop(engine::Transform* trans, float offset, float duration, bool isLinear = false);
    static Tween DOOffsetLoop(engine::Rigidbody* body, Vector3 offset, float duration, bool isLinear = false);
    static Tween DOOffsetXLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear = false);
    static Tween DOOffsetYLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear = false);
    static Tween DOOffsetZLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear = false);

    // ---- interface ----
    static Tween DoAlpha(engine::Graphic* g, float start, float end, float duration);                   // linked
    static Tween DoColor(engine::Graphic* g, engine::Color start, engine::Color end, float duration);
    // An integer counter from start to end, shown in the text after every update of the tween (the text is
    // not written before the first update).
    static Tween DoNumber(engine::Text* t, int start, int end, float duration);                        // linked, linear
    static Tween DOFill(engine::Image* image, float start, float end, float duration);                 // linked, linear
    static Tween DOValue(engine::Slider* slider, float start, float end, float duration);              // linked, linear
    // The end's x and y only.
    static Tween DOAnchorPosNew(engine::RectTransform* rt, Vector2 start, Vector3 end, float duration); // linked
    static Tween DOAnchorPosXNew(engine::RectTransform* rt, float start, float end, float duration);
    static Tween DOAnchorPosYNew(engine::RectTransform* rt, float start, float end, float duration);   // linked

    // ---- other ----
    // Kills every tween whose target is an element's transform, completing each first when `complete`.
    template <std::ranges::range List>
    static void DOKill(const List& list, bool complete = false) {
        for (const auto& e : list)
            if (engine::GameObject* go = IListExtension::GO(e)) Tween::KillTarget(go->transform(), complete);
    }
    // In-out quadratic, `loops` yoyo loops (endless by default).
    static Tween& SetYoyo(Tween& tweener, int loops = -1);
    static Tween SetYoyo(Tween&& tweener, int loops = -1);

private:
    static Tween Linked(Tween t, const engine::Component* target);
    static Tween Looping(Tween t, bool isLinear);
};
