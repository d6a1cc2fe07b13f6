#pragma once
// Light: a directional light (parallel rays along the object's forward) or a point light (from the object's
// position out to `range`), with a colour, an intensity and the layers it lights.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
public:
    LightType type() const { return mType; }
    void SetType(LightType t) { mType = t; }
    Color color() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    float intensity() const { return mIntensity; }
    void SetIntensity(float v) { mIntensity = v < 0.0f ? 0.0f : v; }
    // Reach of a point light in world units.
    float range() const { return mRange; }
    void SetRange(float r) { mRange = r < 0.0f ? 0.0f : r; }
    int cullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }
    // Whether this light lights the object (its layer is in the mask).
    bool Lights(const GameObject& object) const;

private:
    LightType mType = LightType::Directional;
    Color mColor = Color::white();
    float mIntensity = 1.0f;
    float mRange = 10.0f;
    int mCullingMask = -1;
};

}  // namespace engine
