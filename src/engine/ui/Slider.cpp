/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Pointer input enters through FollowPointer, which turns a screen position into a
 * share from 0 to 1; SetNormalizedValue maps that onto the range, and Set clamps, stores, redraws
 * and notifies. UpdateVisuals works the other way, from the stored value back to a share, and both
 * apply the direction in the same manner.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The minimum may be larger than the maximum, so the bounds are sorted for clamping.
    float lo = std::min(mMin, mMax), hi = std::max(mMin, mMax);
    v = Mathf::Clamp(v, lo, hi);
    if (mWholeNumbers) v = Mathf::Round(v);  // half to even
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping and rounding, so writing 5 to a slider already at its maximum of 1
    // raises nothing.
    if (v == mValue) return;
    mValue = v;
    UpdateVisuals();
    if (notify) mOnValueChanged.Invoke(mValue);
}

void Slider::SetMinValue(float v) {
    if (v == mMin) return;
    mMin = v;
    Set(mValue, true);
    // The share can change while the value does not: 5 moves from 0.5 to 0.25 when the maximum
    // goes from 10 to 20, and Set returns early then.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == mMax) return;
    mMax = v;
    Set(mValue, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (on == mWholeNumbers) return;
    mWholeNumbers = on;
    Set(mValue, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (mMin == mMax) return 0.0f;
    return Mathf::InverseLerp(mMin, mMax, mValue);
}

// With a range of 10 to 20, 0.25 gives 12.5, which Set rounds to 12 when only whole numbers are
// allowed.
void Slider::SetNormalizedValue(float t) { SetValue(mMin + (mMax - mMin) * Mathf::Clamp01(t)); }

void Slider::SetDirection(Direction d) {
    if (d == mDirection) return;
    mDirection = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    mFillRect.Reset(rt);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    mHandleRect.Reset(rt);
    UpdateVisuals();
}

void Slider::FollowPointer(const PointerEventData& d, const Camera* cam) {
    if (!isActiveAndEnabled() || !mInteractable || !CanvasGroup::GroupInteractable(gameObject()) || d.button != 0) return;
    RectTransform* area = nullptr;
    if (RectTransform* h = mHandleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = mFillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, d.position, cam, local)) return;
    const Rect r = area->rect();
    const bool vertical = mDirection == Direction::BottomToTop || mDirection == Direction::TopToBottom;
    const bool reversed = mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    // An area without extent gives no position and would divide by zero.
    if (size <= 0.0f) return;
    // Measured from the rect's own edge, since local coordinates need not start there: edge -100,
    // size 200 and pointer at 50 give 0.75, or 0.25 when reversed.
    float t = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical = mDirection == Direction::BottomToTop || mDirection == Direction::TopToBottom;
    const bool reversed = mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // Writes only the component along the slider, leaving the anchors across it as they were.
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };

    if (RectTransform* fill = mFillRect.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        Image* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(t);
            // The image crops itself by its fill amount, so its rectangle spans the whole length.
            setAxis(amin, 0.0f);
            setAxis(amax, 1.0f);
        } else if (reversed) {
            // A reversed fill grows from the far end: a share of 0.3 spans 0.7 to 1.
            setAxis(amin, 1.0f - t);
            setAxis(amax, 1.0f);
        } else {
            setAxis(amin, 0.0f);
            setAxis(amax, t);
        }
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = mHandleRect.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        float at = reversed ? 1.0f - t : t;
        // Both anchors meet at one point, so the handle moves along the axis without stretching
        // with its parent.
        setAxis(amin, at);
        setAxis(amax, at);
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

}  // namespace engine
