/*
 * Scrolls a content rect by changing its anchored position, after measuring content and viewport
 * as boxes in the viewport's local space. Drags place the content relative to where they began,
 * while the wheel and the normalized setters shift it from where it is. The late update then adds
 * the elastic return and inertia, samples the speed of a running drag and raises onValueChanged.
 * CalculateOffset reads the cached boxes, so UpdateBounds has to run before it whenever something
 * may have moved or resized.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `overStretching` past an end shows: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, a pull of 100 shows as about 35 and one of 200 as about 52; the result
    // approaches viewSize but does not pass it.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target` (the elastic return); `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x and stays between 0 and 1 for any x from 0 up, so a long frame cannot blow
    // the spring up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const { return mViewport ? mViewport.get() : gameObject()->rectTransform(); }

void ScrollRect::OnEnable() {
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
    // Makes the next late update record a fresh baseline without raising onValueChanged.
    mHasPrev = false;
}

void ScrollRect::OnDisable() {
    // Ends the drag here, so later OnDrag calls are ignored until a new OnBeginDrag.
    mDragging = false;
    mVelocity = {};
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    if (!mContent || !view) return {};
    Vector3 corners[4];
    // Going through world corners takes the content's own scale and rotation into account; the
    // result is the box around the turned rect.
    mContent->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Bounds2 b{lo, hi};
    // Content smaller than the viewport counts as the viewport's size, grown around the content's pivot.
    const Bounds2 v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Example: content 100 high in a view of 300 has an excess of 200. With pivot y 1 the
        // minimum drops by 200 and the maximum stays, so a short list rests against the top.
        const float excess = At(v.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        const float pivot = At(mContent->pivot(), axis);
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1.0f - pivot);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    mViewBounds = ViewBounds();
    mContentBounds = ContentBounds();
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovementType == MovementType::Unrestricted) return offset;
    const bool moves[2] = {mHorizontal, mVertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        const float min = At(mContentBounds.min, axis) + At(delta, axis);
        const float max = At(mContentBounds.max, axis) + At(delta, axis);
        // Example: view 0..100, content -50..150, delta 60. The moved minimum is 10, a gap of 10,
        // so the offset is -10. Content is grown to at least the view's size, so a gap opens at
        // one end at most.
        if (min > At(mViewBounds.min, axis)) At(offset, axis) = At(mViewBounds.min, axis) - min;
        else if (max < At(mViewBounds.max, axis)) At(offset, axis) = At(mViewBounds.max, axis) - max;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!mContent) return;
    const Vector2 now = mContent->anchoredPosition();
    // An axis switched off keeps its present position, whatever the caller worked out for it.
    if (!mHorizontal) position.x = now.x;
    if (!mVertical) position.y = now.y;
    if (position == now) return;
    mContent->SetAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    // Uses the camera of the press, so the start point and later cursor positions are measured the
    // same way.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Stops gliding content before a drag starts.
    if (data.button == 0) mVelocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !mContent) return;
    UpdateBounds();
    // The drag flag is set last, so OnDrag runs only with a valid start cursor and start position.
    if (!LocalCursor(data, mPointerStartLocalCursor)) return;
    mContentStartPosition = mContent->anchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!mDragging || data.button != 0 || !isActiveAndEnabled() || !mContent) return;
    Vector2 cursor;
    if (!LocalCursor(data, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so the grabbed point
    // meets the cursor again after a pull past an end.
    Vector2 position{mContentStartPosition.x + cursor.x - mPointerStartLocalCursor.x,
                     mContentStartPosition.y + cursor.y - mPointerStartLocalCursor.y};
    const Vector2 now = mContent->anchoredPosition();
    const Vector2 offset = CalculateOffset({position.x - now.x, position.y - now.y});
    position = {position.x + offset.x, position.y + offset.y};
    if (mMovementType == MovementType::Elastic) {
        const Vector2 view = mViewBounds.size();
        // The offset has already put the content back at its end; subtracting the damped offset,
        // which points against the pull, lets part of it show. Pulled 100 too far in a view of
        // 100, the offset is -100 and the content ends about 35 past the end.
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view, axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 0) mDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !mContent) return;
    // Pending layout changes can resize the content, so they are applied before it is measured.
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    // Wheel up shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (mVertical && !mHorizontal) {
        // With one axis enabled, the stronger wheel direction drives it: a delta of (5, -2)
        // scrolls a vertical list by 5.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (mHorizontal && !mVertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    const Vector2 now = mContent->anchoredPosition();
    Vector2 position{now.x + delta.x * mScrollSensitivity, now.y + delta.y * mScrollSensitivity};
    // Only clamped movement is limited here; elastic content may pass its end and is drawn back by
    // the late update.
    if (mMovementType == MovementType::Clamped) {
        const Vector2 offset = CalculateOffset({position.x - now.x, position.y - now.y});
        position = {position.x + offset.x, position.y + offset.y};
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!mContent) return;
    UIDrawList::Prepare();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content already lies past an end.
    const Vector2 offset = CalculateOffset({});
    if (!mDragging && (offset.x != 0 || offset.y != 0 || mVelocity.x != 0 || mVelocity.y != 0) && dt > 0) {
        Vector2 position = mContent->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: the spring takes over while the axis is past its end, otherwise
            // inertia moves it.
            if (mMovementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(mVelocity, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, mElasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(mVelocity, axis) = speed;
            } else if (mInertia) {
                // The power makes the loss independent of frame rate: at 0.135, a speed of 1000
                // falls to about 367 after half a second and 135 after one.
                At(mVelocity, axis) *= std::pow(mDecelerationRate, dt);
                if (std::fabs(At(mVelocity, axis)) < 1) At(mVelocity, axis) = 0;
                At(position, axis) += At(mVelocity, axis) * dt;
            } else {
                At(mVelocity, axis) = 0;
            }
        }
        // Holds back inertia at the ends, and also closes a gap left by a resize when inertia is
        // off.
        if (mMovementType == MovementType::Clamped) {
            const Vector2 now = mContent->anchoredPosition();
            const Vector2 o = CalculateOffset({position.x - now.x, position.y - now.y});
            position = {position.x + o.x, position.y + o.y};
        }
        SetContentAnchoredPosition(position);
    }
    if (mDragging && mInertia && dt > 0) {
        const Vector2 now = mContent->anchoredPosition();
        const Vector2 fresh{(now.x - mPrevPosition.x) / dt, (now.y - mPrevPosition.y) / dt};
        // Blends the new speed in gradually, so one uneven frame does not decide the release
        // speed: a 0.02 s frame counts for 20 %, one of 0.1 s or longer replaces the old value.
        // Needs mPrevPosition from the previous late update, hence before UpdatePrevData.
        const float t = std::min(1.0f, dt * 10.0f);
        mVelocity = {mVelocity.x + (fresh.x - mVelocity.x) * t, mVelocity.y + (fresh.y - mVelocity.y) * t};
    }
    if (!mHasPrev || mViewBounds != mPrevViewBounds || mContentBounds != mPrevContentBounds ||
        mContent->anchoredPosition() != mPrevPosition) {
        const bool first = !mHasPrev;
        // Stored before the handlers run, so content moved by a handler counts as a new change in
        // the next late update.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    mPrevPosition = mContent ? mContent->anchoredPosition() : Vector2{};
    mPrevViewBounds = mViewBounds;
    mPrevContentBounds = mContentBounds;
    mHasPrev = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds2 c = ContentBounds(), v = ViewBounds();
    const float hidden = c.size().x - v.size().x;
    // Without hidden length there is nothing to divide by, so the answer is one of the two ends.
    if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return v.min.x > c.min.x ? 1.0f : 0.0f;
    // Example: view 0..100 and content -150..250 hide 300, and 150 / 300 reads 0.5.
    return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds2 c = ContentBounds(), v = ViewBounds();
    const float hidden = c.size().y - v.size().y;
    if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return v.min.y > c.min.y ? 1.0f : 0.0f;
    return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!mContent) return;
    UIDrawList::Prepare();
    UpdateBounds();
    const float hidden = At(mContentBounds.size(), axis) - At(mViewBounds.size(), axis);
    // Inverts the normalized getters: with view 0..100, content -400..100 and value 0.5, the
    // content's minimum should lie at -200, so it moves by 200. The value is not clamped here.
    const float wantedMin = At(mViewBounds.min, axis) - value * hidden;
    Vector2 position = mContent->anchoredPosition();
    const float next = At(position, axis) + wantedMin - At(mContentBounds.min, axis);
    // Differences up to 0.01 leave both the position and the velocity as they are.
    if (std::fabs(At(position, axis) - next) > 0.01f) {
        At(position, axis) = next;
        // Written directly rather than through SetContentAnchoredPosition, so code can also place
        // an axis that is switched off for scrolling.
        mContent->SetAnchoredPosition(position);
        // Otherwise leftover inertia would carry the content away from the position just set.
        At(mVelocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
