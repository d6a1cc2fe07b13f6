/*
 * Decides whether a light applies by layer mask alone, without regard to distance or range.
 */
#include "engine/render/Light.h"

#include "engine/render/LayerMask.h"

namespace engine {

bool Light::Lights(const GameObject& object) const { return LayerMask::Draws(mCullingMask, object); }

}  // namespace engine
