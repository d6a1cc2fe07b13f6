#pragma once
// Clipping masks. Nothing of the subtree below a mask shows, or takes a pointer hit, outside the mask's rect
// on the screen (for a rotated rect: its screen bounding box). Masks nest: a graphic is clipped to every
// mask above it, up to its canvas (a nested canvas that sorts on its own starts unclipped). The draw list
// carries the clip of each item (UIDrawItem::clipped, clipRect).
//  - RectMask2D: clips to its object's rect, graphics on the object itself included.
//  - Mask: clips the children to the rect of the graphic on its object; without an enabled graphic it
//    clips nothing. The graphic itself is not clipped by it; with `showMaskGraphic` off it is listed fully
//    transparent (it still takes pointer hits).
#include "engine/core/Object.h"

namespace engine {

class Graphic;

class RectMask2D : public Behaviour {
protected:
    void Awake() override;
};

class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return mShowMaskGraphic; }
    void SetShowMaskGraphic(bool on) { mShowMaskGraphic = on; }
    // The graphic it clips to; null when the object has no enabled one (the mask is then off).
    const Graphic* graphic() const;
    bool MaskEnabled() const { return isActiveAndEnabled() && graphic(); }

protected:
    void Awake() override;

private:
    bool mShowMaskGraphic = true;
};

}  // namespace engine
