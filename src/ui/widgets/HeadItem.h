#pragma once
// HeadItem: the player's head inside the frame of a player level, with the frame's effect around it. Used by
// the resource bar (the player's own level) and by the level cells and the preparation screen.
//
//   head->UpdateHead(level, 130, false);   // frame of `level`, the selected character's picture, the effect
//
// At most one effect object is shown: every UpdateHead first removes the previous one.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class HeadItem : public engine::Behaviour {
public:
    // The character picture (optional) and the level frame; set on the template.
    engine::Ref<engine::Image> head;
    engine::Ref<engine::Image> frame;
    // The frame's effect shown now, or none.
    engine::Ref<engine::GameObject> effect;

    // The frame of the head-frame row of `level` (sprite `Icon` of the atlas "HeadFrame"), the selected
    // character's picture (atlas "Head") when there is a head image, and the row's effect "Effect/<EffectName>"
    // as a child at scale `scale`, drawn at order 24 when `hide`, else one above the nearest canvas above.
    // A level without a row keeps the frame as it is and shows no effect.
    void UpdateHead(int level, float scale, bool hide);
    // Gives every enabled particle renderer and every sorting group of the effect (active objects only)
    // `order`; nothing without an effect.
    void Refresh(int order);
    // Destroys the effect, if any.
    void Release();
};
