/*
 * Turns a screen point into a ray, meets that ray with the rect's plane and expresses the hit in
 * world or local space. The containment test builds on the local conversion and that on the world
 * one, so a failed plane hit passes up as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {
namespace {

Ray ScreenRay(const Camera* cam, Vector2 p) {
    if (cam) return cam->ScreenPointToRay({p.x, p.y, 0.0f});
    // Overlay: world units are pixels; look from in front of the canvas plane down +z.
    return {{p.x, p.y, -100.0f}, Vector3::forward()};
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    if (!rect) return false;
    const Ray ray = ScreenRay(cam, screenPoint);
    // Which way the normal points does not matter: its sign cancels in the division below.
    const Vector3 normal = rect->rotation() * Vector3::back();
    const float along = Vector3::Dot(ray.direction, normal);
    // Rejects a nearly parallel ray, whose distance would come from dividing by almost zero.
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect->position() - ray.origin, normal) / along;
    // A negative distance means the plane lies behind the ray's origin.
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    const Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on a border shared by two rects is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
