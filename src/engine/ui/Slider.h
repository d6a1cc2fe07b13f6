#pragma once
// Slider: a value between a minimum and a maximum, optionally whole numbers only. Changing the value raises
// onValueChanged (unless set "without notify") and moves the fill and handle rectangles along its direction.
// A press or drag on an interactable slider sets the value from where the pointer is along the handle's
// parent rect (else the fill's parent, else the slider's own), clamped to the ends.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Camera;

class Slider : public Behaviour, public IPointerDownHandler, public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return mMin; }
    void SetMinValue(float v);
    float maxValue() const { return mMax; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool on);

    float value() const { return mValue; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value mapped onto 0 .. 1 (0 when min equals max).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    Direction direction() const { return mDirection; }
    void SetDirection(Direction d);
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }

    // The filled part: its anchors span from the start edge to the value (or, when it holds a filled Image,
    // the image's fill amount follows the value).
    RectTransform* fillRect() const { return mFillRect.get(); }
    void SetFillRect(RectTransform* rt);
    // The handle: its anchors sit at the value.
    RectTransform* handleRect() const { return mHandleRect.get(); }
    void SetHandleRect(RectTransform* rt);

    Event<float>& onValueChanged() { return mOnValueChanged; }

    void OnPointerDown(PointerEventData& d) override { FollowPointer(d, d.pressEventCamera); }
    // Drags follow the pointer from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
    void OnDrag(PointerEventData& d) override { FollowPointer(d, d.pressEventCamera); }

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& d, const Camera* cam);

    float mMin = 0.0f;
    float mMax = 1.0f;
    bool mWholeNumbers = false;
    float mValue = 0.0f;
    Direction mDirection = Direction::LeftToRight;
    bool mInteractable = true;
    Ref<RectTransform> mFillRect;
    Ref<RectTransform> mHandleRect;
    Event<float> mOnValueChanged;
};

}  // namespace engine
