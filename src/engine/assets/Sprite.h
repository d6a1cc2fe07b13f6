#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and an optional nine-slice border.
// Rectangles are in texture pixels with the origin at the texture's bottom-left corner.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/assets/Texture2D.h"

namespace engine {

enum class SpriteMeshType { FullRect, Tight };

class Sprite {
public:
    // Empty (with an error logged) when the texture is missing, the rectangle leaves it or ppu is not positive.
    // `pivot` is relative to the rectangle (0.5, 0.5 = centre); `border` is left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, uint32_t extrude = 0,
                                          SpriteMeshType meshType = SpriteMeshType::Tight, Vector4 border = {});

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
    Rect rect() const { return mRect; }
    // Pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {mPivot.x * mRect.width, mPivot.y * mRect.height}; }
    Vector2 normalizedPivot() const { return mPivot; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    Vector4 border() const { return mBorder; }
    uint32_t extrude() const { return mExtrude; }
    SpriteMeshType meshType() const { return mMeshType; }
    // Size in world units (rectangle size / pixels per unit).
    Vector2 size() const { return {mRect.width / mPixelsPerUnit, mRect.height / mPixelsPerUnit}; }

private:
    std::string mName;
    std::shared_ptr<Texture2D> mTexture;
    Rect mRect;
    Vector2 mPivot{0.5f, 0.5f};
    float mPixelsPerUnit = 100.0f;
    uint32_t mExtrude = 0;
    SpriteMeshType mMeshType = SpriteMeshType::Tight;
    Vector4 mBorder;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
