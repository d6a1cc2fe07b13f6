/*
 * Tracks the enabled cameras and converts points between world space, the viewport and the
 * target's pixels. The pixel area comes first: the aspect follows from it, and the view's half
 * extents follow from the aspect. Viewport to world uses those extents, while world to viewport
 * goes through a CameraProjection built for the call, so single points and long runs of points
 * share one formula. Screen conversions pass through viewport space, and rays are built from
 * viewport points.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
    // Built on the first call. The pointers do not own the cameras; OnEnable and OnDisable keep
    // the list right.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// The texture clamps the size to what textures may have; the render texture keeps the clamped size.
RenderTexture::RenderTexture(int width, int height)
    : mTexture(Texture2D::Create(std::max(width, 1), std::max(height, 1))) {
    mWidth = std::max(mTexture->width(), 1);
    mHeight = std::max(mTexture->height(), 1);
}

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = Enabled();
    // Sorts a copy, because main() relies on the shared list keeping its enabling order. The sort
    // must be stable to hold that order among equal depths.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

// The limits keep the tangent of half the angle finite and above zero; at 180 degrees it would
// blow up and at 0 the view would have no height.
void Camera::SetFieldOfView(float degrees) { mFieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }

bool Camera::Draws(const GameObject& object) const { return LayerMask::Draws(mCullingMask, object); }

Rect Camera::pixelRect() const {
    float w = mTarget ? static_cast<float>(mTarget->width()) : static_cast<float>(Screen::width());
    float h = mTarget ? static_cast<float>(mTarget->height()) : static_cast<float>(Screen::height());
    // The viewport rectangle is clipped to the target.
    float x0 = Mathf::Clamp01(mRect.x), y0 = Mathf::Clamp01(mRect.y);
    // Both corners are clamped, not the size: x -0.25 with width 0.5 on a target 800 wide gives
    // corners 0 and 0.25, so 200 pixels. A rectangle wholly outside ends up with no area.
    float x1 = Mathf::Clamp01(mRect.xMax()), y1 = Mathf::Clamp01(mRect.yMax());
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Vector2 Camera::HalfExtentAt(float z) const {
    // In perspective the half height grows with z: 60 degrees at z 10 gives tan(30) * 10, about
    // 5.77. An orthographic view has the same size at every distance.
    float halfHeight = mOrthographic ? mOrthographicSize : std::tan(mFieldOfView * 0.5f * Mathf::Deg2Rad) * z;
    return {halfHeight * aspect(), halfHeight};
}

CameraProjection::CameraProjection(const Camera& camera)
    : mPosition(camera.transform()->position()),
      mInverseRotation(Quaternion::Inverse(camera.transform()->rotation())),
      mPixels(camera.pixelRect()),
      mAspect(camera.aspect()),
      mHalfHeight(camera.mOrthographic ? camera.mOrthographicSize
                                       : std::tan(camera.mFieldOfView * 0.5f * Mathf::Deg2Rad)),
      mOrthographic(camera.mOrthographic) {}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    // Takes off the position before the rotation, the reverse of ViewportToWorldPoint, which
    // rotates and then adds the position.
    Vector3 local = mInverseRotation * (world - mPosition);
    // A point behind a perspective camera mirrors through the centre, as the projection does.
    const float halfHeight = mOrthographic ? mHalfHeight : mHalfHeight * local.z;
    const Vector2 half{halfHeight * mAspect, halfHeight};
    // A point level with a perspective camera (z 0) has no view size to divide by, so it is
    // reported at the centre.
    if (std::fabs(half.x) < 1e-12f || std::fabs(half.y) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {mPixels.x + v.x * mPixels.width, mPixels.y + v.y * mPixels.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return CameraProjection(*this).WorldToViewportPoint(world); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    Vector2 half = HalfExtentAt(v.z);
    // Moves 0..1 to -1..1 before scaling: x 0.75 lands half of the half width to the right of the
    // centre.
    Vector3 local{(v.x - 0.5f) * 2.0f * half.x, (v.y - 0.5f) * 2.0f * half.y, v.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    // An empty pixel area gives 0 on that axis instead of a division by zero.
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f, p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return CameraProjection(*this).WorldToScreenPoint(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, mNear});
    // Orthographic rays are parallel. In perspective, two points at the same viewport position,
    // one unit apart in depth, give the direction, which works even with a near plane of 0.
    Vector3 direction = mOrthographic ? transform()->forward()
                                      : (ViewportToWorldPoint({v.x, v.y, mNear + 1.0f}) - nearPoint).normalized();
    return {nearPoint, direction};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
