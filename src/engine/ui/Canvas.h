#pragma once
// Canvas: the surface interface graphics are drawn on, and the order they are drawn in.
//
// A root canvas (one with no enabled canvas above it) lays itself out over the screen: its rect is the
// screen size divided by its scale factor (set by a CanvasScaler, 1 without one).
//  - Overlay: drawn over everything, without a camera; its world units are screen pixels (the rect's centre
//    at the screen's centre, scaled by the scale factor).
//  - Camera: placed `planeDistance` in front of `worldCamera`, facing it and sized to fill its view; drawn by
//    that camera, only the layers of its culling mask. Without a camera it behaves as an overlay canvas.
//  - World: an ordinary object in the scene, laid out by its own RectTransform.
//
// Sorting: canvases draw by the index of their sorting layer (the project table SortingLayer), then by
// `sortingOrder`. A nested canvas draws with the canvas above it unless it overrides sorting; reading
// `sortingOrder` / `sortingLayerID` of a nested canvas gives what it draws with.
//
// Layout of root canvases is refreshed by ForceUpdateCanvases (each frame, and before the draw list is
// made); a CanvasScaler on a root canvas sets its scale factor there first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The project's sorting layers, in drawing order (lowest first).
class SortingLayer {
public:
    // "Default", "SubWindow", "Popup", "MessageBox", "Common", "Guide".
    static const std::vector<std::string>& layers();
    // The index of a layer name (exact match), -1 when it is not in the table.
    static int NameToIndex(std::string_view name);
    // The name at an index; empty outside the table.
    static std::string IndexToName(int index);
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return mRenderMode; }
    void SetRenderMode(RenderMode mode) { mRenderMode = mode; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return mPlaneDistance; }
    void SetPlaneDistance(float d) { mPlaneDistance = d; }

    // The sorting layer this canvas draws with (for a nested canvas without override: its parent's).
    std::string sortingLayerName() const;
    // An unknown name is refused with a warning and leaves the layer as it was.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const;
    int sortingOrder() const;
    void SetSortingOrder(int order) { mSortingOrder = order; }
    // The layer and order set on this canvas itself (what a copy carries), whatever it draws with.
    std::string ownSortingLayerName() const { return SortingLayer::IndexToName(mSortingLayer); }
    int ownSortingOrder() const { return mSortingOrder; }
    bool overrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool on) { mOverrideSorting = on; }

    // Root canvases only (nested ones scale with their root).
    float scaleFactor() const;
    void SetScaleFactor(float f) { mScaleFactor = f > 0.0f ? f : 1.0f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose order this one draws in: itself when root or overriding, else that of its parent.
    const Canvas* sortingCanvas() const;
    // The camera that draws this canvas: the world camera of a camera-mode (or world) root; null for an
    // overlay root and for a camera-mode root without a camera.
    Camera* drawingCamera() const;

    // The nearest enabled canvas on `go` or above it; null when there is none.
    static Canvas* NearestOf(const GameObject* go);
    // Every enabled root canvas, with its scaler applied and its rect laid over the screen.
    static void ForceUpdateCanvases();
    // The enabled canvases that draw in an order of their own (roots and overriding ones), sorted by
    // sorting-layer index, then order, then hierarchy order.
    static std::vector<Canvas*> SortedCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // A root canvas's rect and pose over the screen.
    void LayOut();

    RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> mWorldCamera;
    float mPlaneDistance = 100.0f;
    int mSortingLayer = 0;
    int mSortingOrder = 0;
    bool mOverrideSorting = false;
    float mScaleFactor = 1.0f;
};

}  // namespace engine
