#pragma once
// UIModelView: an interface element that shows a 3D model. The view's own camera draws the model into a
// render texture that a raw image on the element shows, so the model sorts, masks and fades like any other
// graphic of its canvas.
//
//   auto* view = cell->AddComponent<engine::UIModelView>();  // cell: an interface object under a canvas
//   view->model = item->transform();                           // a model placed away from the scene's views
//   view->SetTargetRotation({0, 45, 0});
//
// After every frame's updates the view
//  - puts the model and everything below it (inactive parts included) on the layer "UIObject3D", the only
//    layer its camera draws (so place the model out of the scene cameras' view, or leave the layer out of
//    their masks, as the scenery's light does);
//  - turns the model to `targetRotation` (Euler degrees, local);
//  - places its camera `cameraDistance` in front of the model (on the model's -z, looking along +z);
//  - sizes the render texture to the element's rect in pixels (rect size times the canvas scale factor),
//    making a new one when that size changes.
// The camera lives on an object of its own at the scene root (so the canvas never lays it out) and draws
// only while the view is enabled and has a model; it goes with the view.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RawImage;
class RenderTexture;

class UIModelView : public Behaviour {
public:
    static constexpr const char* kLayerName = "UIObject3D";
    // Cameras with render targets draw before the screen's cameras, so the image is current in the frame.
    static constexpr float kCameraDepth = -100.0f;

    Ref<Transform> model;
    float cameraDistance = 10.0f;

    Vector3 targetRotation() const { return mTargetRotation; }
    void SetTargetRotation(Vector3 euler);

    // The view's camera, what it draws into and the image showing that (null before the view woke).
    Camera* camera() const { return mCamera.get(); }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return mTarget; }
    RawImage* image() const { return mImage.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Apply();
    void Sync();
    void FitTarget();

    Vector3 mTargetRotation{};
    Ref<Camera> mCamera;
    Ref<RawImage> mImage;
    std::shared_ptr<RenderTexture> mTarget;
    int mTargetWidth = 0;
    int mTargetHeight = 0;
};

}  // namespace engine
