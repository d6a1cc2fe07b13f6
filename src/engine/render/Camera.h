#pragma once
// Camera: draws the layers of its culling mask as seen from its object, looking down its local +z with +y up.
// Perspective by a vertical field of view (degrees) or orthographic by a half height; near and far clip
// planes; what it clears the target to; a depth (cameras draw in rising depth); an optional render texture
// (a 3D view shown inside the interface), else the screen.
//
// Coordinates:
//  - viewport: (0, 0) bottom left to (1, 1) top right of the camera's view, z = distance along its forward;
//  - screen: pixels of the target, (0, 0) bottom left, z as above.
// The projections ignore the camera object's scale.
//
// `Camera::main()` is the first enabled camera, in the order they were enabled, whose object is tagged
// "MainCamera"; nullptr when none is.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// What a camera draws into instead of the screen: a size in pixels (at least 1, at most a texture's largest)
// and the pixels a backend fills.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // The drawn image (the drawing backend writes it; headless it stays the clear colour).
    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }

private:
    std::shared_ptr<Texture2D> mTexture;
    int mWidth = 1;
    int mHeight = 1;
};

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    static Camera* main();
    // The enabled cameras in drawing order (rising depth; equal depths in the order they were enabled).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return mFieldOfView; }
    // Clamped to 1..179 degrees.
    void SetFieldOfView(float degrees);
    bool orthographic() const { return mOrthographic; }
    void SetOrthographic(bool on) { mOrthographic = on; }
    float orthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float halfHeight) { mOrthographicSize = halfHeight; }
    float nearClipPlane() const { return mNear; }
    void SetNearClipPlane(float d) { mNear = d; }
    float farClipPlane() const { return mFar; }
    void SetFarClipPlane(float d) { mFar = d; }

    int cullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }
    // Whether this camera draws the object's layer.
    bool Draws(const GameObject& object) const;

    CameraClearFlags clearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags f) { mClearFlags = f; }
    Color backgroundColor() const { return mBackground; }
    void SetBackgroundColor(Color c) { mBackground = c; }
    float depth() const { return mDepth; }
    void SetDepth(float d) { mDepth = d; }

    // The part of the target drawn, in viewport units of the target (default the whole of it).
    Rect rect() const { return mRect; }
    void SetRect(Rect r) { mRect = r; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return mTarget; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { mTarget = std::move(t); }

    // The drawn area in pixels of the target (the screen or the render texture).
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (z ignored), away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraProjection;

    // Half width and half height of the view at distance z from the camera.
    Vector2 HalfExtentAt(float z) const;

    float mFieldOfView = 60.0f;
    bool mOrthographic = false;
    float mOrthographicSize = 5.0f;
    float mNear = 0.3f;
    float mFar = 1000.0f;
    int mCullingMask = -1;
    CameraClearFlags mClearFlags = CameraClearFlags::Skybox;
    Color mBackground{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float mDepth = 0.0f;
    Rect mRect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> mTarget;
};

// A camera's world-to-viewport and world-to-screen mapping as it stands now, for mapping many points in a
// row (the interface walk maps four corners of every graphic) without working out the camera's pose for
// each. It does not follow later changes to the camera.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    Vector3 mPosition;
    Quaternion mInverseRotation;
    Rect mPixels;
    float mAspect = 1.0f;
    float mHalfHeight = 1.0f;  // orthographic: the half height; perspective: the half height at distance 1
    bool mOrthographic = false;
};

}  // namespace engine
