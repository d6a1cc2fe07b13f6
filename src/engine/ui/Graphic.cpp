#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace engine {

void Graphic::Awake() {
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::SetColor(Color c) {
    if (c == mColor) return;
    mColor = c;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
    Color c = mColor;
    c.a = a;
    SetColor(c);
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m == mMaterial) return;
    mMaterial = std::move(m);
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    ++mDirtyVersion;
    if (!mVerticesDirty.Empty()) mVerticesDirty.Invoke();
}

void Graphic::SetLayoutDirty() {
    // Measurements (a text's preferred size) are cached by version: a layout listener must read the new size.
    ++mDirtyVersion;
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    if (!mLayoutDirty.Empty()) mLayoutDirty.Invoke();
}

void Graphic::SetAllDirty() {
    // One change, one version, taken before any listener runs: a layout listener measures the new size
    // (measurements are cached by version).
    ++mDirtyVersion;
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    if (!mLayoutDirty.Empty()) mLayoutDirty.Invoke();
    if (!mVerticesDirty.Empty()) mVerticesDirty.Invoke();
}

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

float Graphic::inheritedAlpha() const { return mColor.a * CanvasGroup::GroupAlpha(gameObject()); }

}  // namespace engine
