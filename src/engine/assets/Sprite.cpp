/*
 * Makes sprites over a shared texture and is where their arguments are checked. Create tests the
 * texture, the rectangle and the scale before it builds anything, so a refused call logs one error
 * and leaves no half-made sprite behind.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, uint32_t extrude, SpriteMeshType meshType,
                                       Vector4 border) {
    if (!texture) {
        Log::Error("Sprite.Create: no texture");
        return nullptr;
    }
    // A rectangle may touch the texture's edge: x 136 with width 120 ends at 256 and fits a
    // texture 256 wide.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
        Log::Error("Sprite.Create: the rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                   std::to_string(rect.width) + ", " + std::to_string(rect.height) + ") lies outside the texture '" +
                   texture->name() + "' of " + std::to_string(texture->width()) + "x" +
                   std::to_string(texture->height()));
        return nullptr;
    }
    // Written as a negation so that NaN is refused too; size() divides by this value.
    if (!(pixelsPerUnit > 0)) {
        Log::Error("Sprite.Create: pixels per unit must be positive");
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->mTexture = std::move(texture);
    // Read through mTexture because the parameter was moved from on the line above.
    s->mName = s->mTexture->name();
    s->mRect = rect;
    s->mPivot = pivot;
    s->mPixelsPerUnit = pixelsPerUnit;
    s->mExtrude = extrude;
    s->mMeshType = meshType;
    s->mBorder = border;
    return s;
}

}  // namespace engine
