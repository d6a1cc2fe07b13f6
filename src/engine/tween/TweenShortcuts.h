#pragma once
// Ready-made tweens of engine objects. Each sets the object as the tween's target (so Tween::KillTarget and
// DOKill find it, and its destruction kills the tween) and starts from the value the object has when the
// tween starts. Moves take a `snapping` flag that rounds to whole units.
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Image;
class Material;
class Rigidbody;
class Slider;

// Local scale.
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);  // uniform
Tween DOScaleX(Transform* t, float end, float duration);
Tween DOScaleY(Transform* t, float end, float duration);
Tween DOScaleZ(Transform* t, float end, float duration);

// World position, or one of its coordinates.
Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float end, float duration, bool snapping = false);
// Local position, or one of its coordinates.
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);

// A physics body's position, or one of its coordinates.
Tween DOMove(Rigidbody* body, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Rigidbody* body, float end, float duration, bool snapping = false);
Tween DOMoveY(Rigidbody* body, float end, float duration, bool snapping = false);
Tween DOMoveZ(Rigidbody* body, float end, float duration, bool snapping = false);

// World / local rotation to Euler angles in degrees: Fast takes the shortest way, FastBeyond360 turns through
// the angles as given (720 turns twice).
Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);

// Shakes the local position around where it is when the shake starts, and ends there: `vibrato` offsets per
// second, each turned up to `randomness` degrees from the opposite of the previous one, shrinking to nothing
// with `fadeOut`. Linear by default. Offsets come from engine::Random.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// The same for the local rotation: Euler offsets in degrees, up to `strength` about each axis, around the
// rotation the shake starts from, and back to it at the end.
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);

// Interface.
Tween DOColor(Graphic* g, Color end, float duration);
Tween DOFade(Graphic* g, float endAlpha, float duration);  // alpha only; red, green and blue follow the graphic
Tween DOFade(CanvasGroup* g, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float end, float duration);
Tween DOValue(Slider* slider, float end, float duration, bool snapping = false);
Tween DOAnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* rt, float end, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rt, float end, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rt, Vector2 end, float duration, bool snapping = false);

// A colour property of a material (held by the tween while it runs; its target for KillTarget).
Tween DOColor(const std::shared_ptr<Material>& material, Color end, float duration,
              std::string property = "_Color");

// Kills / completes the tweens whose target is `target`; answers how many.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target);

}  // namespace engine
