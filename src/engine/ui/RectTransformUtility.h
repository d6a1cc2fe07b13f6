#pragma once
// Conversions between screen points (pixels, origin bottom left) and interface rects, through the camera
// that draws the rect's canvas; a null camera stands for an overlay canvas, whose world units are pixels.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

class RectTransformUtility {
public:
    // Where the screen point meets the rect's plane, in world space; false (out untouched) when the ray
    // runs parallel to the plane or meets it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    // The same in the rect's local space (pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // A world point on the screen (x, y in pixels).
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
    // Whether the screen point falls inside the rect.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
};

}  // namespace engine
