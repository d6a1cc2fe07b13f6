#pragma once
// MusicAdjustmentBlock: the marker on the calibration track. Hit flashes it once per pass: the image goes out,
// the phone vibrates briefly (when the player's vibration switch is on) and the particle burst plays; later
// hits are ignored until Reshow, which the panel calls at the start of every pass. The image is hidden from
// the marker's first frame until the first pass starts.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class MusicAdjustmentBlock : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::ParticleSystem> m_effect;  // may be absent
    bool m_hited = false;

    void Hit();
    // Image on, not hit.
    void Reshow();

protected:
    void Start() override;
};
