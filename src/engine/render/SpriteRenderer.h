#pragma once
// SpriteRenderer: draws a sprite in the scene at the object's transform. The sprite's size in world units is
// its pixel rectangle over its pixels per unit; Sliced and Tiled draw modes stretch it to `size` using the
// sprite's nine-slice border.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/assets/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    // In Simple mode `size` follows the new sprite; in the other modes it stays.
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Color color() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    bool flipX() const { return mFlipX; }
    void SetFlipX(bool on) { mFlipX = on; }
    bool flipY() const { return mFlipY; }
    void SetFlipY(bool on) { mFlipY = on; }

    SpriteDrawMode drawMode() const { return mDrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { mDrawMode = mode; }
    // World-unit size drawn: the sprite's size in Simple mode, the set size otherwise.
    Vector2 size() const;
    void SetSize(Vector2 s) { mSize = s; }

    // The drawn rectangle in the object's local space (the sprite's pivot at the origin, flips applied);
    // empty (all zero) without a sprite.
    Rect localBounds() const;

private:
    std::shared_ptr<Sprite> mSprite;
    Color mColor = Color::white();
    bool mFlipX = false;
    bool mFlipY = false;
    SpriteDrawMode mDrawMode = SpriteDrawMode::Simple;
    Vector2 mSize;
};

}  // namespace engine
