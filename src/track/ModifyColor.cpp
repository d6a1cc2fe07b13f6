/*
 * Picks a colour by index and writes it into materials, particles and trails, at once or as a wipe
 * over several frames. The gradient and list modifiers differ in where the colour comes from and
 * then share Apply, which treats each group of targets independently, so empty lists are skipped.
 * ModifyUVColor works on a single material instead: it prepares itself on first use, scales the
 * colour by a SceneColorMul on the same object, and runs the wipe as a routine.
 */
#include "track/ModifyColor.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "track/ColorIndex.h"

namespace {
// Bounds a walk over two parallel lists, so that an entry without a partner in the other list is
// left alone.
template <typename T>
size_t Shorter(const std::vector<T>& a, size_t b) {
    return std::min(a.size(), b);
}
}  // namespace

const std::shared_ptr<engine::Texture2D>* ModifyColorTargets::TextureAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= textures.size()) return nullptr;
    return &textures[static_cast<size_t>(index)];
}

void ModifyColorTargets::Apply(engine::Color c, int index, const std::vector<std::string>* texturePropertyName,
                               std::optional<int> textureIndex) {
    if (!materials.empty()) {
        for (size_t i = 0; i < Shorter(materials, rendererColoPropertyName.size()); ++i)
            if (materials[i]) materials[i]->SetColor(rendererColoPropertyName[i], c);
        // An index with no texture still recolours the materials and leaves their textures as they
        // are.
        if (const auto* texture = TextureAt(index)) {
            for (size_t i = 0; i < materials.size(); ++i) {
                if (!materials[i]) continue;
                // A missing or blank name falls back to "_MainTex" for that material alone.
                const bool named = texturePropertyName && i < texturePropertyName->size() &&
                                   !(*texturePropertyName)[i].empty();
                materials[i]->SetTexture(named ? (*texturePropertyName)[i] : std::string("_MainTex"), *texture);
            }
        }
    }
    if (index < static_cast<int>(colorMaterials.size()) && colorRender)
        colorRender->SetMaterial(colorMaterials[static_cast<size_t>(index)]);
    if (!notShareMaterials.empty()) {
        for (size_t i = 0; i < Shorter(notShareMaterials, notShareMaterialsPropertyName.size()); ++i)
            if (engine::Renderer* r = notShareMaterials[i].get())
                if (engine::MaterialPtr own = r->material()) own->SetColor(notShareMaterialsPropertyName[i], c);
        if (textureIndex) {
            if (const auto* texture = TextureAt(*textureIndex)) {
                for (auto& ref : notShareMaterials) {
                    engine::Renderer* r = ref.get();
                    if (!r) continue;
                    // The texture goes through a property block, not into the material, and one
                    // block serves all these renderers in turn.
                    props.SetTexture("_MainTex", *texture);
                    r->SetPropertyBlock(props);
                }
            }
        }
    }
    for (auto& ref : particleSystems) {
        if (engine::ParticleSystem* ps = ref.get())
            ps->main.startColor = c;
        else
            engine::Log::Info("Modifycolor Is Null Parent Name is " + gameObject()->name());
    }
    for (auto& ref : trailRenderers) {
        if (engine::TrailRenderer* trail = ref.get()) {
            trail->SetStartColor(c);
            // The tail end keeps the hue at alpha 0, so the trail fades out along its length.
            trail->SetEndColor({c.r, c.g, c.b, 0});
        }
    }
}

// The gradient is refreshed on each call, where ModifyUVColor does it once in Init.
const engine::Gradient* ModifyColorrrrr::GetGradient() { return ColorIndex::Refresh(gradientType, gradient); }

void ModifyColorrrrr::SetColor(int index) {
    const engine::Gradient* g = GetGradient();
    // Stored before the key is looked up, so RefreshColor repeats the last index asked for even if
    // it gave no colour.
    curIndex = index;
    auto key = ColorIndex::KeyColor(g, index);
    if (!key) return;
    engine::Color c = *key;
    // `alpha` is on a 0 to 255 scale: the default 6 becomes about 0.024.
    if (useCustomAlpha) c.a = static_cast<float>(alpha) / 255.0f;
    // Comes second, so with both flags set the gradient's first alpha key wins over the custom
    // alpha.
    if (ModifyAlpha && !g->alphaKeys().empty()) c.a = g->alphaKeys().front().alpha;
    Apply(c, index, &rendererTexturePropertyName, curIndex);
}

void ModifyColorrrrr2::SetColor(int index) {
    if (index < 0 || static_cast<size_t>(index) >= colorLst.size()) return;
    Apply(colorLst[static_cast<size_t>(index)], index, nullptr, std::nullopt);
}

engine::Color SceneColorMul::GetMulColor(engine::Color c) const {
    // The default of -1 therefore halves the colour: a red of 0.8 becomes 0.4.
    const float f = mul > 0 ? mul : 0.5f;
    return {c.r * f, c.g * f, c.b * f, c.a};
}

void ModifyUVColor::Init() {
    // Reached from Start and from ModifyColor, whichever runs first; the flag makes the second
    // call do nothing.
    if (inited) return;
    inited = true;
    if (auto* r = GetComponent<engine::Renderer>()) mat = r->sharedMaterial();
    // A value naming none of the settings asset's gradients leaves none: every index then changes nothing.
    if (gradientType != GradientType::Custom) hasGradient = ColorIndex::Refresh(gradientType, gradient) != nullptr;
}

void ModifyUVColor::ModifyColor(int colorIndex, int t) {
    Init();
    auto key = ColorIndex::KeyColor(hasGradient ? &gradient : nullptr, colorIndex);
    if (!key) return;
    engine::Color c = *key;
    if (auto* mul = GetComponent<SceneColorMul>()) c = mul->GetMulColor(c);
    if (!mat || mat->shaderName() != kShader) return;
    // Both colours are set along with the end value, so the material is in the same state a
    // finished wipe leaves.
    if (t == -1) {
        mat->SetColor("_Color1", c);
        mat->SetColor("_Color0", c);
        mat->SetFloat("_UVYValue", endValue);
        return;
    }
    // With `times` at 30, t = 0 wipes over 30 steps and t = 8 over 8.
    StartRoutine(Wipe(c, t >= 1 ? t : times));
}

engine::Routine ModifyUVColor::Wipe(engine::Color c, int steps) {
    // From 0 to 1 in 4 steps the value moves 0.25 a frame. Zero steps skip the loop, and the
    // colour is committed at once.
    const float delta = steps != 0 ? (endValue - startValue) / static_cast<float>(steps) : 0.0f;
    float value = startValue;
    mat->SetColor("_Color1", c);
    for (int left = steps; left > 0; --left) {
        value += delta;
        mat->SetFloat("_UVYValue", value);
        co_await engine::NextFrame{};
    }
    // A material dropped during the wipe leaves nothing to commit.
    if (!mat) co_return;
    mat->SetColor("_Color0", c);
    // Set outright because the added steps can miss `endValue` by a rounding error.
    mat->SetFloat("_UVYValue", endValue);
}

#if RINGBEAT_EDITOR
bool ModifyUVColor::KeyboardS() { return engine::Input::GetKey(engine::KeyCode::S); }

void ModifyUVColor::Update() {
    if (debugKeyPressed && debugKeyPressed()) ModifyColor(engine::Random::Range(0, 4), -1);
}
#endif
