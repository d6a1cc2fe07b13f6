/*
 * Keeps a camera, a render texture and a raw image in step with a 3D model. Awake builds the image
 * and the camera; Sync, run on enabling and in LateUpdate, then turns the model, moves the camera
 * and refits the texture.
 */
#include "engine/ui/UIModelView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace engine {
namespace {

// Runs again on each Sync with a model, so parts attached to the model later reach the layer too.
void SetLayerBelow(Transform* t, int layer) {
    t->gameObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) SetLayerBelow(t->GetChild(i), layer);
}

}  // namespace

void UIModelView::Awake() {
    mImage = GetComponent<RawImage>();
    if (!mImage) mImage = gameObject()->AddComponent<RawImage>();
    GameObject* holder = GameObject::Create(gameObject()->name() + " Camera");
    Camera* cam = holder->AddComponent<Camera>();
    cam->SetCullingMask(LayerMask::Bit(LayerMask::kUIObject3D));
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0, 0, 0, 0));
    cam->SetDepth(kCameraDepth);
    // Stays off until Sync finds a model; the target texture is not set before FitTarget has run.
    cam->SetEnabled(false);
    mCamera = cam;
}

void UIModelView::OnEnable() { Sync(); }

void UIModelView::OnDisable() {
    if (Camera* cam = mCamera.get()) cam->SetEnabled(false);
}

void UIModelView::OnDestroy() {
    // The camera's object is not a child of the view, so it has to be destroyed explicitly.
    if (Camera* cam = mCamera.get()) Object::Destroy(cam->gameObject());
    mCamera = nullptr;
}

void UIModelView::SetTargetRotation(Vector3 euler) {
    mTargetRotation = euler;
    Apply();
}

void UIModelView::LateUpdate() { Sync(); }

void UIModelView::Apply() {
    if (Transform* t = model.get()) t->SetLocalEulerAngles(mTargetRotation);
}

void UIModelView::Sync() {
    Apply();
    Camera* cam = mCamera.get();
    if (!cam) return;
    Transform* m = model.get();
    // Comes before the early return, so clearing the model also switches the camera off.
    cam->SetEnabled(m != nullptr && isActiveAndEnabled());
    if (!m) return;
    SetLayerBelow(m, LayerMask::kUIObject3D);
    // A model at z = 3 with a distance of 10 puts the camera at z = -7.
    cam->transform()->SetPositionAndRotation(m->position() - Vector3(0, 0, cameraDistance), Quaternion::identity());
    FitTarget();
}

void UIModelView::FitTarget() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    const Canvas* canvas = Canvas::NearestOf(gameObject());
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    const Rect r = rt->rect();
    // A 200 x 100 rect at scale 1.5 asks for 300 x 150 pixels; an empty rect still gets one pixel
    // each way.
    const int width = std::max(1, static_cast<int>(std::lround(r.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(r.height * scale)));
    // Compared with the size asked for: the texture clamps a size beyond its largest.
    if (!mTarget || width != mTargetWidth || height != mTargetHeight) {
        mTarget = std::make_shared<RenderTexture>(width, height);
        mTargetWidth = width;
        mTargetHeight = height;
        mCamera->SetTargetTexture(mTarget);
    }
    // Assigned on every pass and not just after a resize, so an image whose texture was changed
    // elsewhere shows the view again.
    if (RawImage* img = mImage.get()) img->SetTexture(mTarget->texture());
}

}  // namespace engine
