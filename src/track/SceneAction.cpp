/*
 * Turns a colour index into colours on renderers or materials, at once or as a fade. JustDoIt
 * decides which: it calls SetAtOnce, or starts the Fade routine, which calls Blend once a frame.
 * Both ways look their colours up through KeyColor in the gradient that UpdateGradient last
 * refreshed. An index without a key colour ends the write early and leaves the targets as they
 * were.
 */
#include "track/SceneAction.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "track/ColorIndex.h"
#include "track/ModifyColor.h"

namespace {
// Blends red, green and blue only and keeps the alpha of `a`; the callers overwrite that alpha
// with their own.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

void SceneAction::UpdateGradient() {
    // A Custom gradient stays as authored, and the flag keeps its initial true.
    if (gradientType != GradientType::Custom) _hasGradient = ColorIndex::Refresh(gradientType, gradient) != nullptr;
}

std::optional<engine::Color> SceneAction::KeyColor(int index) const {
    return ColorIndex::KeyColor(_hasGradient ? &gradient : nullptr, index);
}

void SceneMatAction::JustDoIt(bool, int ColorIndex) {
    BeforePlay();
    // -1 means that nothing has played yet, so there is no colour to fade from.
    if (colorIndex == -1) {
        UpdateGradient();
        // Stored before SetAtOnce, which reads the index from this field and not from a parameter.
        colorIndex = ColorIndex;
        SetAtOnce();
        return;
    }
    // Stops the running fade first, otherwise two routines would write the same targets in one
    // frame.
    if (_fade) StopRoutine(*_fade);
    _fade.reset();
    if (!gameObject()->activeInHierarchy()) {
        // A hidden part (inside a tunnel, say) cannot run a fade: it takes the colour at once, so it shows the
        // player's colour when it comes back.
        UpdateGradient();
        colorIndex = ColorIndex;
        if (HasTargets()) SetAtOnce();
        return;
    }
    _fade = StartRoutine(Fade(colorIndex, ColorIndex));
}

float SceneMatAction::FrameTime() const { return engine::Time::deltaTime(); }

engine::Routine SceneMatAction::Fade(int from, int to) {
    UpdateGradient();
    // Stored at the start of the fade, not at its end: a new play during a fade from 1 to 3
    // therefore starts from the full colour of 3, not from the mixture on screen.
    colorIndex = to;
    float remaining = duration;
    // Needs a positive duration, because the colours are written only inside this loop.
    while (remaining > 0) {
        // The clamp at 0 makes the last step land exactly on progress 1: with a duration of 0.5
        // and frames of 0.2 the steps are 0.4, 0.8 and 1.
        remaining = std::max(remaining - FrameTime(), 0.0f);
        if (HasTargets()) Blend(from, to, (duration - remaining) / duration);
        co_await engine::NextFrame{};
    }
    _fade.reset();
}

void SceneRenderMatAction::BeforePlay() {
    if (!_materialPropertyBlock) _materialPropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
}

// A slot list shorter than the renderer list is allowed; the renderers past its end use slot 0.
int SceneRenderMatAction::SlotOf(size_t i) const { return i < renderersMatIndex.size() ? renderersMatIndex[i] : 0; }

namespace {
// The alpha a renderer slot shows under `name`: the block's when it holds the colour, else what the slot
// draws with (its material's), so a renderer without a block keeps its authored alpha.
float AlphaIn(const engine::MaterialPropertyBlock& block, const engine::Renderer& r, int slot,
              const std::string& name) {
    if (block.HasProperty(name)) return block.GetColor(name).a;
    return r.ResolvedColor(slot, name).a;
}
}  // namespace

void SceneRenderMatAction::SetAtOnce() {
    if (renderers.empty()) return;
    if (auto c = KeyColor(colorIndex)) Write(*c, true);
}

void SceneRenderMatAction::Blend(int from, int to, float progress) {
    auto s = KeyColor(from);
    auto e = KeyColor(to);
    if (s && e) Write(Lerp(*s, *e, std::clamp(progress, 0.0f, 1.0f)), false);
}

void SceneRenderMatAction::Write(engine::Color rgb, bool readSlotBlock) {
    // Relies on BeforePlay having made the block, which JustDoIt calls before either way of
    // writing.
    engine::MaterialPropertyBlock& block = *_materialPropertyBlock;
    // Renderers and property names are paired by position, so entries beyond the shorter list are
    // ignored.
    const size_t n = std::min(renderers.size(), rendererColoPropertyName.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Renderer* r = renderers[i].get();
        if (!r) continue;
        const int slot = SlotOf(i);
        // Setting at once reads the slot's block; a fade step reads the renderer's (not slot-specific) one.
        if (readSlotBlock)
            r->GetPropertyBlock(block, slot);
        else
            r->GetPropertyBlock(block);
        engine::Color c = rgb;
        // Read after the block was loaded from this renderer and before the new colour goes in,
        // since the block is shared and AlphaIn looks there first.
        c.a = AlphaIn(block, *r, slot, rendererColoPropertyName[i]);
        block.SetColor(rendererColoPropertyName[i], c);
        r->SetPropertyBlock(block, slot);
    }
}

int SceneColorMulMatAction::faceAlpha() const { return SceneParams::faceAlpha; }

// Follows DataManager::TimeRate as well: at a rate of 2 the fade takes half its duration.
float SceneColorMulMatAction::FrameTime() const { return engine::Time::deltaTime() * DataManager::TimeRate; }

std::optional<engine::Color> SceneColorMulMatAction::ColorOf(int index) {
    auto c = KeyColor(index);
    if (!c) return c;
    if (!_lookedUpMul) {
        // Set even when the lookup finds nothing, so the component search runs once per action.
        _lookedUpMul = true;
        _sceneColorMul = GetComponent<SceneColorMul>();
    }
    if (SceneColorMul* mul = _sceneColorMul.get()) return mul->GetMulColor(*c);
    return c;
}

float SceneColorMulMatAction::MidAlpha(int index, float current) const {
    auto it = alphaMid.find(index);
    return it != alphaMid.end() ? static_cast<float>(it->second) / 255.0f : current;
}

void SceneColorMulMatAction::SetAtOnce() {
    if (materials.empty()) return;
    auto c = ColorOf(colorIndex);
    if (!c) return;
    const size_t n = std::min(materials.size(), rendererColoPropertyName.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Material* m = materials[i].get();
        if (!m) continue;
        float alpha = m->GetColor(rendererColoPropertyName[i]).a;
        if (useInitAlpha) alpha = static_cast<float>(initAlpha) / 255.0f;
        // Applied last, so a table entry wins over the initial alpha; an index without an entry
        // keeps the alpha worked out so far.
        if (customAlpha) alpha = MidAlpha(colorIndex, alpha);
        m->SetColor(rendererColoPropertyName[i], {c->r, c->g, c->b, alpha});
    }
}

void SceneColorMulMatAction::Blend(int from, int to, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    auto e = ColorOf(to);
    auto s = ColorOf(from);
    if (!s || !e) return;
    const float a0 = static_cast<float>(initAlpha) / 255.0f;
    const float f = static_cast<float>(faceAlpha()) / 255.0f;
    auto lerp = [](float a, float b, float u) { return a + (b - a) * u; };
    const size_t n = std::min(materials.size(), rendererColoPropertyName.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Material* m = materials[i].get();
        if (!m) continue;
        float alpha = m->GetColor(rendererColoPropertyName[i]).a;
        // Equals a0 + (f - a0) * 2t(1 - t), a pulse that starts and ends at a0 and peaks halfway
        // up to f. With 6 and 50 (of 255) it gives 6 at t = 0, 28 at t = 0.5 and 6 again at t = 1.
        if (useInitAlpha) alpha = lerp(lerp(a0, f, t), lerp(f, a0, t), t);
        if (customAlpha) alpha = MidAlpha(to, alpha);
        engine::Color c = Lerp(*s, *e, t);
        c.a = alpha;
        m->SetColor(rendererColoPropertyName[i], c);
    }
}

void SceneColorAction::Start() {
    // Without a renderer on the object, a material set beforehand is kept.
    if (auto* r = GetComponent<engine::Renderer>()) mat = r->sharedMaterial();
    // Called here because this override replaces the base Start, which would otherwise do it.
    UpdateGradient();
    if (mat) colorA = mat->GetColor(colorKey).a;
}
