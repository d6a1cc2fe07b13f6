#pragma once
// Colour modifiers: recolour one object's shared materials, own material instances, textures, particle systems
// and trails to a colour index in one call. Callers look them up by the base kind and call SetColor on each.
//
// ModifyColorrrrr takes its colours from a gradient (the settings asset's, or its own when Custom);
// ModifyColorrrrr2 from its own colour list. Shared materials are changed in place, so every object sharing
// them follows; the renderers of `notShareMaterials` get their own instances (made once per renderer).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GradientType.h"
#include "engine/assets/Gradient.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

class ModifyColor : public engine::Behaviour {
public:
    virtual void SetColor(int colorIndex) {}
};

// What the two gradient/list modifiers share: the targets and the steps that write a colour into them.
class ModifyColorTargets : public ModifyColor {
public:
    std::vector<engine::MaterialPtr> materials;
    std::vector<std::string> rendererColoPropertyName;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    std::vector<engine::Ref<engine::Renderer>> notShareMaterials;
    std::vector<std::string> notShareMaterialsPropertyName;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    std::vector<engine::MaterialPtr> colorMaterials;
    engine::Ref<engine::Renderer> colorRender;

protected:
    // Writes `c` (alpha included) for `index` into every target. `texturePropertyName` names the texture
    // property per material (none: always "_MainTex"); `textureIndex`, when set, puts that texture on the
    // non-shared renderers through `props`.
    void Apply(engine::Color c, int index, const std::vector<std::string>* texturePropertyName,
               std::optional<int> textureIndex);
    engine::MaterialPropertyBlock props;

private:
    const std::shared_ptr<engine::Texture2D>* TextureAt(int index) const;
};

class ModifyColorrrrr : public ModifyColorTargets {
public:
    bool useCustomAlpha = false;
    int alpha = 6;
    bool ModifyAlpha = false;
    GradientType gradientType = GradientType::Custom;
    engine::Gradient gradient;
    std::vector<std::string> rendererTexturePropertyName;
    int curIndex = -1;

    void SetColor(int index) override;
    // Refreshes and returns the gradient in use; nullptr when `gradientType` names none.
    const engine::Gradient* GetGradient();
    void RefreshColor() { SetColor(curIndex); }
};

class ModifyColorrrrr2 : public ModifyColorTargets {
public:
    bool ModifyAlpha = false;  // authored, not read
    std::vector<engine::Color> colorLst;

    void SetColor(int index) override;
};

// A brightness factor for the colours of a scene action and of the UV colour modifier on the same object.
class SceneColorMul : public engine::Behaviour {
public:
    float mul = -1;
    // Red, green and blue times `mul` when it is above 0, else times 0.5; alpha kept.
    engine::Color GetMulColor(engine::Color c) const;
};

// Drives the scenery's two-colour wipe shader: "_Color0" is shown, "_Color1" comes in as "_UVYValue" moves
// from `startValue` to `endValue`. A material with another shader is left alone.
class ModifyUVColor : public engine::Behaviour {
public:
    static constexpr const char* kShader = "Unlit/TexturetWithModifyColor";

    GradientType gradientType = GradientType::Custom;
    engine::Gradient gradient;
    float startValue = 0;
    float endValue = 1;
    int times = 0;
    engine::MaterialPtr mat;
    bool inited = false;

    // t = -1 sets the colour at once; any other t wipes it in over t frame steps (`times` when t < 1). Wipes
    // are not stopped by later ones; the last to commit decides "_Color0".
    void ModifyColor(int colorIndex, int t);
    void Init();

protected:
    void Start() override { Init(); }
#if RINGBEAT_EDITOR
    void Update() override;

public:
    // The developer key (S on the keyboard): while it answers true in a frame, a random index 0 to 3 is set at
    // once. Tests may point it elsewhere.
    static bool KeyboardS();
    static inline bool (*debugKeyPressed)() = &KeyboardS;
#endif

private:
    bool hasGradient = true;
    engine::Routine Wipe(engine::Color c, int steps);
};
