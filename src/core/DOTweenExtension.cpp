/*
 * Each "New" style helper puts its target at a start value at once and returns a tween that runs
 * from there to the end value. The offset loops instead derive both ends from the current position
 * and swing for ever through Looping. Tweens that pass through Linked are tied to the target's
 * game object; the others are returned without a link. Targets are used without a null test, so
 * callers must pass live objects.
 */
#include "core/DOTweenExtension.h"

#include "core/RigidbodyExtension.h"
#include "core/TransformExtension.h"
#include "core/UIExtension.h"

#include <memory>

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

Tween DOTweenExtension::Linked(Tween t, const engine::Component* target) {
    // The target is dereferenced here, so it must be non-null. Any component will do, since the
    // link goes to the game object that owns it.
    t.SetLink(target->gameObject());
    return t;
}

Tween DOTweenExtension::Looping(Tween t, bool isLinear) {
    // A loop count of -1 means endless. Yoyo runs back and forth between the two ends, so the
    // motion does not jump at a turn.
    t.SetLoops(-1, LoopType::Yoyo).SetEase(isLinear ? Ease::Linear : Ease::InOutQuad);
    return t;
}

// ---- scale ----

Tween DOTweenExtension::DOScaleNew(engine::Transform* trans, float start, float end, float duration) {
    // The start scale is applied during this call, so the object already has it before the tween's
    // first step.
    trans->SetLocalScale({start, start, start});
    return Linked(engine::DOScale(trans, end, duration), trans);
}

Tween DOTweenExtension::DOScaleNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration) {
    trans->SetLocalScale(start);
    return Linked(engine::DOScale(trans, end, duration), trans);
}

// Grows from half size; the overload below takes another start.
Tween DOTweenExtension::DOScaleBig(engine::Transform* trans, float duration) { return DOScaleBig(trans, 0.5f, duration); }

Tween DOTweenExtension::DOScaleBig(engine::Transform* trans, float start, float duration) {
    trans->SetLocalScale({start, start, start});
    Tween t = engine::DOScale(trans, 1.0f, duration);
    // OutBack runs a little past the end value and then settles, which gives a small pop at full
    // size.
    t.SetEase(Ease::OutBack);
    return Linked(t, trans);
}

Tween DOTweenExtension::DOScaleButton(engine::Transform* trans, float duration) {
    // Grows from nothing, where DOScaleBig keeps a visible start size.
    trans->SetLocalScale(Vector3::zero());
    Tween t = engine::DOScale(trans, 1.0f, duration);
    t.SetEase(Ease::OutBack, 1.1f);
    return Linked(t, trans);
}

Tween DOTweenExtension::DOScaleOpen(engine::Transform* trans, float duration, float delay, Ease ease) {
    // Set before any delay, so the object stays at zero size while the tween waits.
    trans->SetLocalScale(Vector3::zero());
    Tween t = engine::DOScale(trans, 1.0f, duration);
    t.SetEase(ease);
    // A delay of 0 or less leaves the tween without one.
    if (delay > 0) t.SetDelay(delay);
    return Linked(t, trans);
}

Tween DOTweenExtension::DOScaleClose(engine::Transform* trans, float duration, float delay, Ease ease) {
    // Writes no start value: it shrinks from the scale the object has, so closing in the middle of
    // an opening does not jump.
    Tween t = engine::DOScale(trans, 0.0f, duration);
    t.SetEase(ease);
    if (delay > 0) t.SetDelay(delay);
    return t;
}

// ---- moves ----

Tween DOTweenExtension::DOLocalMoveNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration) {
    // Both ends are in the parent's space; DOMoveNew is the counterpart in world space.
    trans->SetLocalPosition(start);
    return engine::DOLocalMove(trans, end, duration);
}

Tween DOTweenExtension::DOLocalMoveXYNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration) {
    // The object's own z is used for both ends, and start.z and end.z are ignored. With z = 5, a
    // move from (1, 2, 9) to (3, 4, 9) runs from (1, 2, 5) to (3, 4, 5).
    float z = trans->localPosition().z;
    trans->SetLocalPosition({start.x, start.y, z});
    return engine::DOLocalMove(trans, {end.x, end.y, z}, duration);
}

Tween DOTweenExtension::DOLocalMoveXNew(engine::Transform* trans, float start, float end, float duration) {
    // Only this axis is set and tweened, so it can run beside a tween on another axis.
    TransformExtension::SetLocalPosX(trans, start);
    return engine::DOLocalMoveX(trans, end, duration);
}

Tween DOTweenExtension::DOLocalMoveYNew(engine::Transform* trans, float start, float end, float duration) {
    TransformExtension::SetLocalPosY(trans, start);
    return engine::DOLocalMoveY(trans, end, duration);
}

Tween DOTweenExtension::DOLocalMoveZNew(engine::Transform* trans, float start, float end, float duration) {
    TransformExtension::SetLocalPosZ(trans, start);
    return engine::DOLocalMoveZ(trans, end, duration);
}

Tween DOTweenExtension::DOMoveNew(engine::Transform* trans, Vector3 start, Vector3 end, float duration) {
    // World space: the ends do not depend on where the parent stands.
    trans->SetPosition(start);
    return engine::DOMove(trans, end, duration);
}

Tween DOTweenExtension::DOMoveXNew(engine::Transform* trans, float start, float end, float duration) {
    TransformExtension::SetPosX(trans, start);
    return engine::DOMoveX(trans, end, duration);
}

Tween DOTweenExtension::DOMoveYNew(engine::Transform* trans, float start, float end, float duration) {
    TransformExtension::SetPosY(trans, start);
    return engine::DOMoveY(trans, end, duration);
}

Tween DOTweenExtension::DOMoveZNew(engine::Transform* trans, float start, float end, float duration) {
    TransformExtension::SetPosZ(trans, start);
    return engine::DOMoveZ(trans, end, duration);
}

// ---- endless offsets ----

Tween DOTweenExtension::DOOffsetLoop(engine::Transform* trans, Vector3 offset, float duration, bool isLinear) {
    // The centre must be read before the object is moved, or the swing would be centred on the
    // shifted place. From x = 10 with offset 3 the object jumps to 13, moves to 7 and returns to
    // 13, so it covers twice the offset in each leg.
    Vector3 p = trans->position();
    trans->SetPosition(p + offset);
    return Looping(engine::DOMove(trans, p - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetXLoop(engine::Transform* trans, float offset, float duration, bool isLinear) {
    // The swing is around the x held at the time of the call. A second call in mid-swing would
    // take the momentary x as its new centre.
    float c = trans->position().x;
    TransformExtension::SetPosX(trans, c + offset);
    return Looping(engine::DOMoveX(trans, c - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetYLoop(engine::Transform* trans, float offset, float duration, bool isLinear) {
    float c = trans->position().y;
    TransformExtension::SetPosY(trans, c + offset);
    return Looping(engine::DOMoveY(trans, c - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetZLoop(engine::Transform* trans, float offset, float duration, bool isLinear) {
    float c = trans->position().z;
    TransformExtension::SetPosZ(trans, c + offset);
    return Looping(engine::DOMoveZ(trans, c - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetLoop(engine::Rigidbody* body, Vector3 offset, float duration, bool isLinear) {
    // The same swing as for a Transform, but position is read and written through the body, so the
    // body and not the transform is what the tween drives.
    Vector3 p = body->position();
    body->SetPosition(p + offset);
    return Looping(engine::DOMove(body, p - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetXLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear) {
    // A negative offset only swaps the ends: from 10 with -3 the body starts at 7 and moves to 13.
    float c = body->position().x;
    RigidbodyExtension::SetPosX(body, c + offset);
    return Looping(engine::DOMoveX(body, c - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetYLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear) {
    float c = body->position().y;
    RigidbodyExtension::SetPosY(body, c + offset);
    return Looping(engine::DOMoveY(body, c - offset, duration), isLinear);
}

Tween DOTweenExtension::DOOffsetZLoop(engine::Rigidbody* body, float offset, float duration, bool isLinear) {
    float c = body->position().z;
    RigidbodyExtension::SetPosZ(body, c + offset);
    return Looping(engine::DOMoveZ(body, c - offset, duration), isLinear);
}

// ---- interface ----

Tween DOTweenExtension::DoAlpha(engine::Graphic* g, float start, float end, float duration) {
    // The colour is read first so that only its alpha changes; red, green and blue keep their
    // values.
    engine::Color c = g->color();
    c.a = start;
    g->SetColor(c);
    return Linked(engine::DOFade(g, end, duration), g);
}

Tween DOTweenExtension::DoColor(engine::Graphic* g, engine::Color start, engine::Color end, float duration) {
    // Sets all four channels, so the alpha of `start` replaces the present one, unlike DoAlpha.
    g->SetColor(start);
    return engine::DOColor(g, end, duration);
}

Tween DOTweenExtension::DoNumber(engine::Text* t, int start, int end, float duration) {
    // The count lives on the heap because the getter, setter and update callbacks outlast this
    // call and must share one value.
    auto counter = std::make_shared<int>(start);
    // A checked reference rather than the raw pointer: the update callback can then see that the
    // text is gone and skip it.
    engine::Ref<engine::Text> text = t;
    Tween tween = Tween::To([counter] { return *counter; }, [counter](int v) { *counter = v; }, end, duration);
    // The label is written only in this callback, so `start` is not shown before the tween's first
    // update.
    tween.SetEase(Ease::Linear).SetTarget(t).OnUpdate([counter, text] {
        if (text) UIExtension::SetText(text.get(), *counter);
    });
    return Linked(tween, t);
}

Tween DOTweenExtension::DOFill(engine::Image* image, float start, float end, float duration) {
    image->SetFillAmount(start);
    Tween t = engine::DOFillAmount(image, end, duration);
    // Linear, so the bar fills at an even rate, as a progress or countdown display needs.
    t.SetEase(Ease::Linear);
    return Linked(t, image);
}

Tween DOTweenExtension::DOValue(engine::Slider* slider, float start, float end, float duration) {
    slider->SetValue(start);
    Tween t = engine::DOValue(slider, end, duration);
    t.SetEase(Ease::Linear);
    return Linked(t, slider);
}

Tween DOTweenExtension::DOAnchorPosNew(engine::RectTransform* rt, Vector2 start, Vector3 end, float duration) {
    rt->SetAnchoredPosition(start);
    // Only x and y of `end` count; its z is dropped, since an anchored position has two axes.
    return Linked(engine::DOAnchorPos(rt, {end.x, end.y}, duration), rt);
}

Tween DOTweenExtension::DOAnchorPosXNew(engine::RectTransform* rt, float start, float end, float duration) {
    TransformExtension::SetAnchoredPosX(rt, start);
    return engine::DOAnchorPosX(rt, end, duration);
}

Tween DOTweenExtension::DOAnchorPosYNew(engine::RectTransform* rt, float start, float end, float duration) {
    TransformExtension::SetAnchoredPosY(rt, start);
    return Linked(engine::DOAnchorPosY(rt, end, duration), rt);
}

// ---- other ----

Tween& DOTweenExtension::SetYoyo(Tween& tweener, int loops) {
    // Changes the caller's tween in place and returns the same reference for chaining. It replaces
    // an ease set earlier.
    tweener.SetEase(Ease::InOutQuad).SetLoops(loops, LoopType::Yoyo);
    return tweener;
}

Tween DOTweenExtension::SetYoyo(Tween&& tweener, int loops) {
    // Takes temporaries and returns by value, so the caller is not left with a reference to an
    // expired one. The named `t` is an lvalue, so the next call picks the overload above and does
    // not recurse.
    Tween t = tweener;
    SetYoyo(t, loops);
    return t;
}
