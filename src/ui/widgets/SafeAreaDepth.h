#pragma once
// Fitting the interface to the usable screen, and sorting nested canvases and effects above their canvas.
//  - SetCanvasBounds (on a canvas): anchors the child "SafeArea" to the screen's safe area with the bottom inset
//    given back to the interface and, on a phone with a cut-out (asked of the Android activity once at start),
//    the top lowered by the cut-out's height. It re-anchors only when that rectangle changes; the first frame
//    always applies.
//  - CanvasAutoSet: its own canvas takes the sorting layer and order of the nearest canvas above (+1 with
//    NeedAdd).
//  - ParticleSystemDepth: its particle renderer draws in `layer` at `sortingOrder`, set on every enable.
//  - ParticleSystemDepthAuto (at start) and UIParticleDepth (on every enable, enabled parts only): the particle
//    renderers and sorting groups at and below the object draw one above the canvas holding it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The interface's sorting layers; a member's name is the layer's name.
enum class ESortingLayer : int { Default = 0, SubWindow, Popup, MessageBox, Common, Guide };
const char* SortingLayerName(ESortingLayer layer);

class SetCanvasBounds : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> panel;
    engine::Rect lastSafeArea;
    bool hasNotch = false;
    int notchHeight = 80;

    // The rectangle the panel should cover now, in screen pixels.
    engine::Rect UsableArea() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Apply(const engine::Rect& r);
};

class CanvasAutoSet : public engine::Behaviour {
public:
    bool NeedAdd = false;

protected:
    void Start() override;
};

class ParticleSystemDepth : public engine::Behaviour {
public:
    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
};

// Puts every particle renderer and sorting group at and below `root` (active ones; with `enabledOnly` only
// enabled ones too) one above the canvas holding `root`; nothing without a canvas.
void SortAboveCanvas(engine::GameObject* root, bool enabledOnly);

class ParticleSystemDepthAuto : public engine::Behaviour {
protected:
    void Start() override { SortAboveCanvas(gameObject(), false); }
};

class UIParticleDepth : public engine::Behaviour {
protected:
    void OnEnable() override { SortAboveCanvas(gameObject(), true); }
};
