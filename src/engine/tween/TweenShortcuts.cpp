/*
 * Builds ready-made tweens for transforms, rigid bodies, interface elements and materials. A null
 * target gives a logged error and an empty handle. Otherwise a shortcut wraps the property in a
 * getter and a setter, stores them with the end value in a track and hands that to Tween::Make;
 * the property is first touched when the tween starts, or earlier if From is called. Plain values
 * run on ValueTrack, quaternion turns on RotationTrack, and shakes on ShakeTrack, which replays
 * offsets rolled at startup. The animated object is set as the target, which is how DOKill and
 * DOComplete find its tweens.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// A dead tween for a missing target: every call on it is ignored.
Tween Missing(const char* what) {
    Log::Error(std::string("Tween: ") + what + " has no target");
    return Tween();
}

// Common path for plain values. Only the end is stored here: the track reads the start through
// `get` when the tween starts, so a value changed during the delay is still picked up. `snapping`
// rounds what is written, not the stored start and end, so progress underneath stays smooth.
template <typename V, typename G, typename S>
Tween Value(const Object* target, G get, S set, V end, float duration, bool snapping = false) {
    auto track = std::make_unique<detail::ValueTrack<V>>();
    track->get = get;
    track->set = set;
    track->end = end;
    track->snapping = snapping;
    // The getters and setters passed in capture raw pointers. The target ties the tween to that
    // object, so its destruction ends the tween; without it they would go on being called with a
    // dangling pointer.
    return Tween::Make(std::move(track), duration).SetTarget(target);
}

float Snapped(float v, bool snap) { return snap ? std::nearbyint(v) : v; }

// Interpolates orientations by slerp and composes changes by multiplication, where ValueTrack adds
// and subtracts. It is not a ValueTrack, so Tween::From with a value finds no matching type, logs
// an error and changes nothing; From without a value works, through FromCurrent.
struct RotationTrack : detail::TweenTrack {
    std::function<Quaternion()> get;
    std::function<void(Quaternion)> set;
    Quaternion start, end;
    bool startFixed = false;
    void Startup(bool relative) override {
        // A start fixed by FromCurrent already has its relative part worked in. Going on would
        // read the start again and could multiply `end` a second time.
        if (startFixed) return;
        start = get();
        // Quaternion products do not commute: start * end turns about the axes of the start
        // orientation, while end * start would turn about the outer ones.
        if (relative) end = start * end;
        startFixed = true;
    }
    void Apply(float eased, int loop) override {
        Quaternion from = start;
        // The turn that leads from start to end, so start * step equals end. Incremental loops
        // stack it: from 0 to 90 degrees about one axis, loop 2 runs from 180 to 270. The slerp
        // below is unclamped so that eases such as OutBack can swing past the end.
        Quaternion step = Quaternion::Inverse(start) * end;
        for (int i = 0; i < loop; ++i) from = from * step;
        set(Quaternion::SlerpUnclamped(from, from * step, eased));
    }
    void FromCurrent(bool relative) override {
        Quaternion now = get();
        // Must come before `end` is overwritten, since it needs the end that was given. At 30
        // degrees with an end of 90 about the same axis, the tween runs from 90 to 30, or from 120
        // to 30 when relative.
        Quaternion from = relative ? now * end : end;
        end = now;
        start = from;
        startFixed = true;
        set(start);
    }
};

// `t` serves only as the target here; the getter and setter decide between world and local space.
Tween Rotation(Transform* t, std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
               float duration) {
    auto track = std::make_unique<RotationTrack>();
    track->get = std::move(get);
    track->set = std::move(set);
    track->end = end;
    return Tween::Make(std::move(track), duration).SetTarget(t);
}

// Shakes the local position, or the local rotation by Euler offsets in degrees.
struct ShakeTrack : detail::TweenTrack {
    Transform* t = nullptr;
    bool rotation = false;
    // Largest offset on each axis, in position units or degrees. A zero component keeps that axis
    // out of the shake.
    Vector3 strength;
    // Number of equal stretches the shake is cut into; `offsets` holds one entry more. Below 2
    // there would be no entry between the two zero ends, and nothing would move.
    int points = 2;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    Vector3 origin;
    Quaternion originRotation;
    std::vector<Vector3> offsets;  // offsets[0] = 0, last = 0
    bool started = false;

    void Startup(bool) override {
        // Rolled once per tween: a later call keeps the origin and offsets, so a replay repeats
        // the same shake and never takes a displaced pose as its rest pose.
        if (started) return;
        started = true;
        origin = t->localPosition();
        originRotation = t->localRotation();
        offsets.assign(static_cast<size_t>(points) + 1, Vector3::zero());
        Vector3 dir = Random::onUnitSphere();
        // The first and last entries keep the zero from assign, so the shake leaves from and
        // returns to its origin even without fadeOut.
        for (int i = 1; i < points; ++i) {
            // Away from the previous offset, turned by up to `randomness` degrees.
            Vector3 axis = Vector3::Cross(dir, Random::onUnitSphere()).normalized();
            // Parallel directions have a zero cross product, which cannot serve as a rotation
            // axis.
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up();
            float angle = Random::Range(-randomness, randomness);
            dir = Quaternion::AngleAxis(angle, axis) * (-dir);
            // Falls in a straight line: with 4 points the three inner offsets are scaled by 0.75,
            // 0.5 and 0.25.
            float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
            offsets[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * decay;
        }
    }
    // The loop index is ignored, so Incremental loops shake around the same origin instead of
    // drifting.
    void Apply(float eased, int) override {
        // Clamped because an overshooting ease would index outside `offsets`. With 4 points, eased
        // 0.6 gives f = 2.4, which is 40% of the way from entry 2 to entry 3.
        float f = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points);
        // At eased 1, f equals `points` and i + 1 would run past the last entry. Holding i at
        // points - 1 makes the fraction 1, which lands on the final zero offset.
        int i = std::min(static_cast<int>(f), points - 1);
        Vector3 off = Vector3::LerpUnclamped(offsets[static_cast<size_t>(i)], offsets[static_cast<size_t>(i) + 1],
                                             f - static_cast<float>(i));
        // Both branches build on the stored origin, not the current pose, so offsets do not pile
        // up. Other changes to the same property during the shake are overwritten.
        if (rotation) {
            t->SetLocalRotation(originRotation * Quaternion::Euler(off));
            return;
        }
        Vector3 p = origin + off;
        if (snapping) p = {std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)};
        t->SetLocalPosition(p);
    }
    void FromCurrent(bool) override { Log::Warning("Tween: a shake has no From"); }
};

Tween Shake(Transform* t, bool rotation, float duration, Vector3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    auto track = std::make_unique<ShakeTrack>();
    track->t = t;
    track->rotation = rotation;
    track->strength = strength;
    // `vibrato` counts stretches per second: 10 over 0.5 seconds gives 5 points. Negative values
    // count as 0, and very short shakes are raised to 2 points, which leaves one offset in the
    // middle.
    track->points = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(0, vibrato)) * duration)));
    track->randomness = std::clamp(randomness, 0.0f, 180.0f);
    track->snapping = snapping;
    track->fadeOut = fadeOut;
    // Linear gives each stretch the same time; the default ease would bunch them unevenly. A
    // caller can still chain another SetEase.
    return Tween::Make(std::move(track), duration).SetTarget(t).SetEase(Ease::Linear);
}

}  // namespace

// ---------------------------------------------------------------- transforms

Tween DOScale(Transform* t, Vector3 end, float duration) {
    if (!t) return Missing("DOScale");
    return Value<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
Tween DOScaleX(Transform* t, float end, float duration) {
    if (!t) return Missing("DOScaleX");
    return Value<float>(
        t, [t] { return t->localScale().x; },
        [t](float v) {
            // Reads the scale afresh at each step and replaces one component, so tweens of
            // different axes can run side by side.
            Vector3 s = t->localScale();
            t->SetLocalScale({v, s.y, s.z});
        },
        end, duration);
}
Tween DOScaleY(Transform* t, float end, float duration) {
    if (!t) return Missing("DOScaleY");
    return Value<float>(
        t, [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            t->SetLocalScale({s.x, v, s.z});
        },
        end, duration);
}
Tween DOScaleZ(Transform* t, float end, float duration) {
    if (!t) return Missing("DOScaleZ");
    return Value<float>(
        t, [t] { return t->localScale().z; },
        [t](float v) {
            Vector3 s = t->localScale();
            t->SetLocalScale({s.x, s.y, v});
        },
        end, duration);
}

// The end is a world position: it stays put if the parent moves, whereas that of DOLocalMove moves
// along with the parent.
Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!t) return Missing("DOMove");
    return Value<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration,
                          snapping);
}

namespace {
// One coordinate of a vector property (of a transform or a body), the others left as they are at each step.
template <typename Target, typename Get, typename Set>
Tween Axis(Target* t, int axis, Get get, Set set, float end, float duration, bool snapping) {
    // Any axis other than 0 or 1 means z. Rounding is done in the setter, so it touches this
    // coordinate alone and Value's own snapping stays off.
    return Value<float>(
        t, [t, axis, get] { Vector3 v = get(t); return axis == 0 ? v.x : axis == 1 ? v.y : v.z; },
        [t, axis, get, set, snapping](float value) {
            Vector3 v = get(t);
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = Snapped(value, snapping);
            set(t, v);
        },
        end, duration);
}
// Plain functions with a common shape, so that Axis can serve world positions, local positions and
// rigid bodies alike.
Vector3 WorldPos(Transform* t) { return t->position(); }
void SetWorldPos(Transform* t, Vector3 v) { t->SetPosition(v); }
Vector3 LocalPos(Transform* t) { return t->localPosition(); }
void SetLocalPos(Transform* t, Vector3 v) { t->SetLocalPosition(v); }
}  // namespace

Tween DOMoveX(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOMoveX");
    return Axis(t, 0, WorldPos, SetWorldPos, end, duration, snapping);
}
Tween DOMoveY(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOMoveY");
    return Axis(t, 1, WorldPos, SetWorldPos, end, duration, snapping);
}
Tween DOMoveZ(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOMoveZ");
    return Axis(t, 2, WorldPos, SetWorldPos, end, duration, snapping);
}
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!t) return Missing("DOLocalMove");
    return Value<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                          duration, snapping);
}
Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOLocalMoveX");
    return Axis(t, 0, LocalPos, SetLocalPos, end, duration, snapping);
}
Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOLocalMoveY");
    return Axis(t, 1, LocalPos, SetLocalPos, end, duration, snapping);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration, bool snapping) {
    if (!t) return Missing("DOLocalMoveZ");
    return Axis(t, 2, LocalPos, SetLocalPos, end, duration, snapping);
}

namespace {
Vector3 BodyPos(Rigidbody* b) { return b->position(); }
void SetBodyPos(Rigidbody* b, Vector3 v) { b->SetPosition(v); }
}  // namespace

// The target is the body, not its transform, so DOKill needs the same Rigidbody pointer to find
// this tween.
Tween DOMove(Rigidbody* b, Vector3 end, float duration, bool snapping) {
    if (!b) return Missing("DOMove");
    return Value<Vector3>(b, [b] { return b->position(); }, [b](Vector3 v) { b->SetPosition(v); }, end, duration,
                          snapping);
}
Tween DOMoveX(Rigidbody* b, float end, float duration, bool snapping) {
    if (!b) return Missing("DOMoveX");
    return Axis(b, 0, BodyPos, SetBodyPos, end, duration, snapping);
}
Tween DOMoveY(Rigidbody* b, float end, float duration, bool snapping) {
    if (!b) return Missing("DOMoveY");
    return Axis(b, 1, BodyPos, SetBodyPos, end, duration, snapping);
}
Tween DOMoveZ(Rigidbody* b, float end, float duration, bool snapping) {
    if (!b) return Missing("DOMoveZ");
    return Axis(b, 2, BodyPos, SetBodyPos, end, duration, snapping);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return Missing("DORotate");
    // Euler angles are interpolated as plain numbers, so going from 0 to 720 makes two full turns.
    // As a quaternion, 720 is the same orientation as 0 and the turns would be lost. Relative ends
    // are added as angles here, but composed as rotations in the other mode.
    if (mode == RotateMode::FastBeyond360)
        return Value<Vector3>(t, [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, endEuler,
                              duration);
    return Rotation(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                    Quaternion::Euler(endEuler), duration);
}
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return Missing("DOLocalRotate");
    if (mode == RotateMode::FastBeyond360)
        return Value<Vector3>(t, [t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); },
                              endEuler, duration);
    return Rotation(t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                    Quaternion::Euler(endEuler), duration);
}
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration) {
    if (!t) return Missing("DORotateQuaternion");
    return Rotation(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end, duration);
}
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    if (!t) return Missing("DOLocalRotateQuaternion");
    return Rotation(t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, end,
                    duration);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    if (!t) return Missing("DOShakePosition");
    return Shake(t, false, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
// Shakes all three axes alike; pass a Vector3 to leave one out.
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return Missing("DOShakeRotation");
    return Shake(t, true, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// ---------------------------------------------------------------- interface

Tween DOColor(Graphic* g, Color end, float duration) {
    if (!g) return Missing("DOColor");
    return Value<Color>(g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}
Tween DOFade(Graphic* g, float endAlpha, float duration) {
    if (!g) return Missing("DOFade");
    return Value<float>(g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}
Tween DOFade(CanvasGroup* g, float endAlpha, float duration) {
    if (!g) return Missing("DOFade");
    return Value<float>(g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}
// Nothing is clamped on this side: an ease that overshoots, such as OutBack from 0 to 1, passes
// values above 1 to SetFillAmount.
Tween DOFillAmount(Image* image, float end, float duration) {
    if (!image) return Missing("DOFillAmount");
    return Value<float>(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end, duration);
}
Tween DOValue(Slider* slider, float end, float duration, bool snapping) {
    if (!slider) return Missing("DOValue");
    return Value<float>(
        slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, end, duration,
        snapping);
}
Tween DOAnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    if (!rt) return Missing("DOAnchorPos");
    return Value<Vector2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); },
                          end, duration, snapping);
}
// The y written back is the current one, so this can run alongside DOAnchorPosY.
Tween DOAnchorPosX(RectTransform* rt, float end, float duration, bool snapping) {
    if (!rt) return Missing("DOAnchorPosX");
    return Value<float>(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt, snapping](float x) { rt->SetAnchoredPosition({Snapped(x, snapping), rt->anchoredPosition().y}); }, end,
        duration);
}
Tween DOAnchorPosY(RectTransform* rt, float end, float duration, bool snapping) {
    if (!rt) return Missing("DOAnchorPosY");
    return Value<float>(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt, snapping](float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, Snapped(y, snapping)}); }, end,
        duration);
}
Tween DOSizeDelta(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    if (!rt) return Missing("DOSizeDelta");
    return Value<Vector2>(rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); }, end,
                          duration, snapping);
}

Tween DOColor(const std::shared_ptr<Material>& material, Color end, float duration, std::string property) {
    if (!material) return Missing("DOColor");
    auto track = std::make_unique<detail::ValueTrack<Color>>();
    // Both lambdas hold a shared_ptr copy, so the material lives at least as long as the track and
    // needs no link to an owner.
    track->get = [material, property] { return material->GetColor(property); };
    track->set = [material, property](Color c) { material->SetColor(property, c); };
    track->end = end;
    // The target is the material's raw address, to be passed to Tween::KillTarget as a plain
    // pointer.
    return Tween::Make(std::move(track), duration).SetTarget(static_cast<const void*>(material.get()));
}

// Matches the exact object given to the shortcut: a fade on a Graphic is not found through its
// RectTransform. The shortcuts do not call this themselves, so kill a running tween first when a
// new one should replace it.
int DOKill(const Object* target, bool complete) { return Tween::KillTarget(target, complete); }
int DOComplete(const Object* target) { return Tween::CompleteTarget(target); }

}  // namespace engine
