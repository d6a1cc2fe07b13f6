#pragma once
// ScrollRect: a viewport over a larger content rect, moved by drags, the mouse wheel and code.
//
//   auto* scroll = view->AddComponent<ScrollRect>();
//   scroll->SetContent(list->rectTransform());      // the viewport is the view's own rect unless set
//   scroll->SetHorizontal(false);
//   scroll->onValueChanged.Add([](Vector2 normalized) { ... });
//
// Movement: unrestricted, elastic (the content may be pulled past an end and springs back, `elasticity`
// seconds to settle) or clamped (it never leaves the viewport's ends). Released with speed, it keeps moving
// with inertia, losing speed by `decelerationRate` per second (0.135: to 13.5 % after a second) until it
// falls under 1 px/s. Inertia and the elastic return run on unscaled frame time, so lists keep moving while
// the game is slowed or paused.
//
// Normalized position per axis: x 0 = left end shown, 1 = right end; y 0 = bottom, 1 = top. When the content
// is no larger than the viewport, it reads 0 or 1 by which side of the viewport the content sticks out of.
//
// onValueChanged is raised in the late update of every frame in which the content's position or size (or the
// viewport's) changed since the last raise, whatever moved it.
//
// The drag handlers are public so an owner on another object can forward the drags it gets.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return mContent.get(); }
    void SetContent(RectTransform* content) { mContent = content; }
    // The viewport; its own rect when none is set.
    RectTransform* viewport() const { return mViewport.get(); }
    void SetViewport(RectTransform* viewport) { mViewport = viewport; }
    RectTransform* viewRect() const;

    bool horizontal() const { return mHorizontal; }
    void SetHorizontal(bool on) { mHorizontal = on; }
    bool vertical() const { return mVertical; }
    void SetVertical(bool on) { mVertical = on; }
    MovementType movementType() const { return mMovementType; }
    void SetMovementType(MovementType t) { mMovementType = t; }
    float elasticity() const { return mElasticity; }
    void SetElasticity(float seconds) { mElasticity = seconds; }
    bool inertia() const { return mInertia; }
    void SetInertia(bool on) { mInertia = on; }
    float decelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float rate) { mDecelerationRate = Mathf::Clamp01(rate); }
    float scrollSensitivity() const { return mScrollSensitivity; }
    void SetScrollSensitivity(float s) { mScrollSensitivity = s; }

    // Pixels per second (content local units); a written velocity carries the content on from the next frame.
    Vector2 velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = {}; }
    bool dragging() const { return mDragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    Event<Vector2> onValueChanged{"ScrollRect.onValueChanged"};

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
        bool operator==(const Bounds2&) const = default;
    };
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    // The viewport's rect and the content's box in the viewport's space (the content grown to the viewport's
    // size where it is smaller, around its pivot).
    void UpdateBounds();
    Bounds2 ContentBounds() const;
    Bounds2 ViewBounds() const;
    // How far the content must move so no gap shows at an end, were it moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 1.0f;

    Vector2 mVelocity;
    bool mDragging = false;
    Vector2 mPointerStartLocalCursor;
    Vector2 mContentStartPosition;
    Bounds2 mViewBounds;
    Bounds2 mContentBounds;
    Bounds2 mPrevViewBounds;
    Bounds2 mPrevContentBounds;
    Vector2 mPrevPosition;
    bool mHasPrev = false;
};

}  // namespace engine
