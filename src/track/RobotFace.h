#pragma once
// RobotFace: a face that cycles through its textures with a short glitch at each change.
//
// At start it shows the first texture with the glitch at rest. Every `duration` seconds (scaled frame time) a
// glitch runs: the shader floats "_ColorOffset", "_DistortScale" and "_NoiseStrenth" rise from 0 to
// `colorOffset`, `distortStrength` and `noiseStrength` over `inter` (quadratic ease-in), the next texture
// (wrapping, so a single texture glitches over itself) is shown, and they fall back over `inter` (ease-out).
// The first glitch starts `duration` - 2 x `inter` seconds after the start, so with the defaults the texture
// changes at 4.5 s, 9.5 s, ... in the middle of each 1 s glitch.
//
//   face->ChangeTex(true, 2);    // shows texture 2 at once
//   face->ChangeTex(false, -1);  // glitches to the next texture now
//   face->ChangeTex(false, 0);   // the next glitch shows texture 1
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
class Texture2D;
}

class RobotFace : public MonoSingleton<RobotFace> {
public:
    std::vector<std::shared_ptr<engine::Texture2D>> tex;
    engine::MaterialPtr mat;
    float inter = 0.5f;
    float duration = 5;
    float colorOffset = 0.03f;
    float distortStrength = 0.2f;
    float noiseStrength = 2;
    int index = 0;
    float time = 0;

    // isImmediate: shows texture `i` now (a negative `i` keeps the current one). Otherwise a negative `i`
    // runs a glitch now, and any other `i` only becomes the current index.
    void ChangeTex(bool isImmediate, int i);
    // The glitch's strength, 0 at rest and 1 at its peak.
    float GlitchValue() const { return mGlitch; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Glitch();
    void SetGlitch(float a);
    void ShowTexture();

    float mGlitch = 0;
    engine::Sequence mSequence;
};
