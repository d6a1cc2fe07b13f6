/*
 * Works out a sprite's drawn size and local rectangle, taking the size from the sprite in Simple
 * mode and from the stored value otherwise.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    mSprite = std::move(sprite);
    if (mDrawMode == SpriteDrawMode::Simple) mSize = mSprite ? mSprite->size() : Vector2{};
}

Vector2 SpriteRenderer::size() const {
    if (mDrawMode == SpriteDrawMode::Simple) return mSprite ? mSprite->size() : Vector2{};
    return mSize;
}

Rect SpriteRenderer::localBounds() const {
    if (!mSprite) return {};
    Vector2 s = size();
    Vector2 pivot = mSprite->normalizedPivot();
    float left = -pivot.x * s.x;
    float bottom = -pivot.y * s.y;
    // A flip mirrors the drawing about the pivot.
    if (mFlipX) left = -(left + s.x);
    // With height 4 and pivot 0.25 the span is -1..3; flipped, bottom becomes -3 and the span
    // -3..1.
    if (mFlipY) bottom = -(bottom + s.y);
    return {left, bottom, s.x, s.y};
}

}  // namespace engine
