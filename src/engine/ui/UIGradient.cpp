/*
 * Tints the four corners of a quad from a gradient, leaving the blend between them to the drawing
 * layer. The setters store a value and mark the object's graphics dirty; ModifyDrawItem later
 * reads that state through ColorAt.
 */
#include "engine/ui/UIGradient.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

void UIGradient::SetGradient(Gradient gradient) {
    mGradient = std::move(gradient);
    MarkDirty();
}

void UIGradient::SetOffset(float offset) {
    mOffset = offset;
    MarkDirty();
}

void UIGradient::SetDirection(Direction direction) {
    mDirection = direction;
    MarkDirty();
}

// With an offset of -0.5, position 1 samples the gradient at 0.5, while position 0 gives -0.5 and
// is clamped to 0.
Color UIGradient::ColorAt(float position) const { return mGradient.Evaluate(std::clamp(position + mOffset, 0.0f, 1.0f)); }

void UIGradient::ModifyDrawItem(UIDrawItem& item) const {
    // Corners in quad order: bottom-left, top-left, top-right, bottom-right.
    const bool horizontal = mDirection == Direction::Horizontal;
    // Horizontal yields 0, 0, 1, 1 (left pair, then right pair); vertical yields 0, 1, 1, 0, so
    // both top corners take the far end.
    const float along[4] = {0.0f, horizontal ? 0.0f : 1.0f, 1.0f, horizontal ? 1.0f : 0.0f};
    for (int i = 0; i < 4; ++i) item.vertexColors[i] = item.color * ColorAt(along[i]);
    item.vertexColored = true;
}

void UIGradient::MarkDirty() const {
    if (!gameObject()) return;
    for (const auto& c : gameObject()->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->SetVerticesDirty();
}

}  // namespace engine
