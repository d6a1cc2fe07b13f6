#pragma once
// Scene colour actions: components of a scenery that move its materials to the colours of a colour index.
// The scenery plays each of them with the player's index; an action's first play sets the colours at once,
// every later play fades from the index it shows (or was fading to) to the new one over `duration`.
//
// SceneRenderMatAction writes through renderer property blocks (one block shared by every instance), so the
// materials are never copied or changed. SceneColorMulMatAction changes its listed materials in place, can
// shape their alpha, and darkens its colours through a SceneColorMul on the same object.
//
// An index outside the gradient's colour keys changes no colour (the index is still stored).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GradientType.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

class SceneColorMul;

class ISceneAction {
public:
    virtual ~ISceneAction() = default;
    virtual void JustDoIt(bool isInit, int ColorIndex) = 0;
};

class SceneParams {
public:
    // The alpha (0..255) an initial-alpha fade rises towards and the one-shot pulse peaks at.
    static inline int faceAlpha = 50;
};

class SceneAction : public engine::Behaviour, public ISceneAction {
public:
    GradientType gradientType = GradientType::Gradient;
    engine::Gradient gradient;
    float duration = 0;

    void JustDoIt(bool isInit, int ColorIndex) override {}
    // Takes `gradient` from the colour settings unless `gradientType` is Custom.
    void UpdateGradient();

protected:
    void Start() override { UpdateGradient(); }
    // The key colour of `index` in the gradient in use; none outside its keys.
    std::optional<engine::Color> KeyColor(int index) const;

private:
    bool _hasGradient = true;
};

// What the two material actions share: the first-play / fade decision and the fade routine.
class SceneMatAction : public SceneAction {
public:
    int colorIndex = -1;

    void JustDoIt(bool isInit, int ColorIndex) override;
    // Fades from the index shown to itself.
    void RefreshColor() { JustDoIt(false, colorIndex); }
    bool IsFading() const { return _fade && IsRoutineRunning(*_fade); }

protected:
    virtual void BeforePlay() {}
    virtual void SetAtOnce() = 0;
    virtual void Blend(int from, int to, float progress) = 0;
    virtual bool HasTargets() const = 0;
    virtual float FrameTime() const;

private:
    engine::Routine Fade(int from, int to);
    std::optional<engine::RoutineHandle> _fade;
};

class SceneRenderMatAction : public SceneMatAction {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<int> renderersMatIndex;
    std::vector<std::string> rendererColoPropertyName;

    // The block every instance writes through; made on the first play of any instance.
    static engine::MaterialPropertyBlock* SharedBlock() { return _materialPropertyBlock.get(); }

protected:
    void BeforePlay() override;
    void SetAtOnce() override;
    void Blend(int from, int to, float progress) override;
    bool HasTargets() const override { return !renderers.empty(); }

private:
    int SlotOf(size_t i) const;
    // Writes `rgb` with each renderer's kept alpha into the slot of every listed renderer.
    void Write(engine::Color rgb, bool readSlotBlock);
    static inline std::unique_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
};

class SceneColorMulMatAction : public SceneMatAction {
public:
    bool useInitAlpha = false;
    int initAlpha = 6;
    bool customAlpha = false;
    std::map<int, int> alphaMid{{0, 81}, {1, 101}, {2, 101}, {3, 91}, {4, 81}};
    std::vector<engine::MaterialPtr> materials;
    std::vector<std::string> rendererColoPropertyName;

    int faceAlpha() const;

protected:
    void SetAtOnce() override;
    void Blend(int from, int to, float progress) override;
    bool HasTargets() const override { return !materials.empty(); }
    float FrameTime() const override;

private:
    // The key colour through the object's SceneColorMul, when it has one.
    std::optional<engine::Color> ColorOf(int index);
    // The alpha under a custom alpha table; the material's own when the index has no entry.
    float MidAlpha(int index, float current) const;
    engine::Ref<SceneColorMul> _sceneColorMul;
    bool _lookedUpMul = false;
};

// Records its material's alpha on start; plays change nothing.
class SceneColorAction : public SceneAction {
public:
    std::string colorKey = "_TintColor";
    float times = 1;
    engine::MaterialPtr mat;
    float colorA = 0;

protected:
    void Start() override;
};

class SceneAlphaAction : public engine::Behaviour, public ISceneAction {
public:
    void JustDoIt(bool isInit, int ColorIndex) override {}
};
