/*
 * Holds the texture and uv rect that a draw item receives, and marks the graphic dirty only when
 * either value really changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UIDrawList.h"

#include <cmath>

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == mTexture) return;
    mTexture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (r == mUvRect) return;
    mUvRect = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!mTexture || !rt) return;
    const float w = std::round(static_cast<float>(mTexture->width()) * mUvRect.width);
    const float h = std::round(static_cast<float>(mTexture->height()) * mUvRect.height);
    // With both anchors at one point the size delta is the full size: a texture 200 wide with uv
    // width 0.5 gives 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({w, h});
    SetVerticesDirty();
}

void RawImage::FillDrawItem(UIDrawItem& item, const Rect&) const {
    item.texture = mTexture;
    item.uvRect = mUvRect;
}

}  // namespace engine
