#pragma once
// UIGradient: a mesh effect for the interface graphics on its object. It colours each graphic's corners from a
// gradient laid across the element (left to right, or bottom to top), shifted by `offset`: the corner at
// position p (0 or 1 along the direction) takes the gradient's colour at p + offset (clamped to 0 .. 1), times
// the graphic's own colour. The colours land in the draw list (UIDrawItem::vertexColors), so a drawing layer
// blends them across the quad and headless tests read them.
//
//   auto* fx = img->gameObject()->AddComponent<UIGradient>();
//   fx->SetGradient(ramp);
//   fx->SetOffset(-0.5f);   // the first half of the element shows the ramp's first colour
//
// Every change (gradient, offset, direction, enabling) marks the graphics of the object dirty.
#include "engine/assets/Gradient.h"
#include "engine/core/Object.h"

namespace engine {

struct UIDrawItem;

class UIGradient : public Behaviour {
public:
    enum class Direction { Horizontal, Vertical };

    const Gradient& gradient() const { return mGradient; }
    void SetGradient(Gradient gradient);
    float offset() const { return mOffset; }
    void SetOffset(float offset);
    Direction direction() const { return mDirection; }
    void SetDirection(Direction direction);

    // The gradient's colour at `position` (0 .. 1 across the element) after the offset.
    Color ColorAt(float position) const;
    // Sets the item's corner colours from its colour.
    void ModifyDrawItem(UIDrawItem& item) const;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty() const;
    Gradient mGradient;
    float mOffset = 0.0f;
    Direction mDirection = Direction::Horizontal;
};

}  // namespace engine
