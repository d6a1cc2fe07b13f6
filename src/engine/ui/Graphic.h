#pragma once
// Graphic: the base of every drawn interface element (images, texts). It holds the colour (with its alpha),
// the material slot and whether pointer events stop at it. A graphic lives on a RectTransform: adding one to
// an object with a plain Transform turns that transform into a RectTransform when the graphic wakes.
//
// Derived graphics that override Awake must call Graphic::Awake. Every visual change (colour, material,
// and whatever a derived class reports through SetVerticesDirty) bumps `dirtyVersion` and raises the
// vertices notification, so a drawing layer can tell when to rebuild; a change of the graphic's preferred
// size (text, font, sprite) raises the layout notification as well. Listeners register by token:
//
//   int token = text->RegisterDirtyLayoutCallback([&] { fitter.Refit(); });
//   ...
//   text->UnregisterDirtyLayoutCallback(token);
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material;  // defined by the drawing layer
struct UIDrawItem;

class Graphic : public Behaviour {
public:
    Color color() const { return mColor; }
    void SetColor(Color c);
    float alpha() const { return mColor.a; }
    void SetAlpha(float a);

    bool raycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool on) { mRaycastTarget = on; }

    // The material slot; empty means the default interface material.
    const std::shared_ptr<Material>& material() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> m);

    RectTransform* rectTransform() const;
    // The colour's alpha times the alpha of every CanvasGroup above (see CanvasGroup::GroupAlpha).
    float inheritedAlpha() const;

    // Sizes the rectangle to the graphic's natural size; graphics without one leave it alone.
    virtual void SetNativeSize() {}
    // Adds what this kind of graphic draws (sprite, texture, text runs) to its draw-list entry; `rect` is its
    // current local rect.
    virtual void FillDrawItem(UIDrawItem& item, const Rect& rect) const {}

    void SetVerticesDirty();
    void SetLayoutDirty();
    // Both: the look and the preferred size changed.
    void SetAllDirty();
    long long dirtyVersion() const { return mDirtyVersion; }

    int RegisterDirtyVerticesCallback(std::function<void()> callback) { return mVerticesDirty.Add(std::move(callback)); }
    void UnregisterDirtyVerticesCallback(int token) { mVerticesDirty.Remove(token); }
    int RegisterDirtyLayoutCallback(std::function<void()> callback) { return mLayoutDirty.Add(std::move(callback)); }
    void UnregisterDirtyLayoutCallback(int token) { mLayoutDirty.Remove(token); }

protected:
    void Awake() override;

private:
    Color mColor = Color::white();
    bool mRaycastTarget = true;
    std::shared_ptr<Material> mMaterial;
    long long mDirtyVersion = 0;
    Event<> mVerticesDirty;
    Event<> mLayoutDirty;
};

}  // namespace engine
