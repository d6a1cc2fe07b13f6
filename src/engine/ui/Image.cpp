/*
 * Setters ignore an unchanged value, so only real changes bump the dirty version and reach
 * listeners. A new sprite marks both layout and vertices dirty, because the natural size may
 * differ, while the other setters mark vertices only. FillDrawItem then hands the sprite, its
 * texture and its UV rectangle to the draw list.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UIDrawList.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == mSprite) return;
    mSprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == mType) return;
    mType = t;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == mFillMethod) return;
    mFillMethod = m;
    // An origin means a different edge or corner under each method, so the old one is dropped. Set
    // the method first, then the origin.
    mFillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so passing 1.5 to a full image changes nothing.
    amount = Mathf::Clamp01(amount);
    if (amount == mFillAmount) return;
    mFillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == mFillClockwise) return;
    mFillClockwise = on;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == mFillOrigin) return;
    mFillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == mPreserveAspect) return;
    mPreserveAspect = on;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    return mSprite ? mSprite->pixelsPerUnit() / kReferencePixelsPerUnit : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!mSprite || !rt) return;
    float ppu = pixelsPerUnit();
    Rect r = mSprite->rect();
    // Anchors collapse onto their minimum so the size is the size delta itself.
    rt->SetAnchorMax(rt->anchorMin());
    // A 200-pixel-wide sprite at 200 pixels per unit has ratio 2 and becomes 100 wide.
    rt->SetSizeDelta({r.width / ppu, r.height / ppu});
    SetVerticesDirty();
}

void Image::FillDrawItem(UIDrawItem& item, const Rect&) const {
    item.sprite = mSprite;
    if (!mSprite || !mSprite->texture()) return;
    item.texture = mSprite->texture();
    const Rect sr = mSprite->rect();
    const float tw = static_cast<float>(item.texture->width());
    const float th = static_cast<float>(item.texture->height());
    // Pixels become texture fractions: x 64, width 32 in a 256-wide texture gives 0.25 and 0.125.
    if (tw > 0 && th > 0) item.uvRect = {sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
}

}  // namespace engine
