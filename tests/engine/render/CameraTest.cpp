/*
 * Checks how cameras convert between world, viewport and screen space, how the main camera is
 * chosen and cameras are ordered, and how layer names and masks decide what is drawn. Conversions
 * are tested both as round trips and against coordinates worked out by hand. The helpers create a
 * camera on its own object and compare vectors within a tolerance, since the projections use
 * floating point.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::Vector3;

namespace {

// The tag is set before the camera is added, so the component already carries it when it joins the
// enabled cameras. With the default tag, main() passes it over.
e::Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<e::Camera>();
}

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

class Camera : public testsupport::EngineTest {};

TEST_F(Camera, ProjectionsRoundTripForPerspectiveAndOrthographic) {
    e::Camera* cam = MakeCamera("cam");
    cam->transform()->SetPosition({0, 1.653f, -6});
    cam->transform()->SetEulerAngles({10, 20, 0});
    cam->SetFieldOfView(73);
    // All four points lie in front of the rotated camera, at depths from a few units to about 300.
    const Vector3 points[] = {{0, 0, 10}, {3, -2, 40}, {-5, 4, 1}, {0.1f, 0.2f, 299}};
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        for (Vector3 p : points) {
            SCOPED_TRACE(testing::Message() << (ortho ? "orthographic " : "perspective ") << p.x << "," << p.y);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
            // The screen ray through the point's pixel passes through the point.
            e::Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
            // With a direction of unit length, this projection gives the distance to the ray's
            // nearest point to p, so the check holds wherever the ray starts.
            float along = Vector3::Dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f);
        }
    }
}

TEST_F(Camera, ViewportCornersFollowTheFieldOfViewAndTheScreen) {
    ASSERT_TRUE(e::Screen::SetResolution(1080, 1920));
    e::Camera* cam = MakeCamera("cam");
    cam->SetFieldOfView(90);  // half height = depth
    EXPECT_NEAR(cam->aspect(), 1080.0f / 1920.0f, 1e-6);
    // At depth 10 the half height is 10 and the half width is 10 * 0.5625 = 5.625, which is the
    // top right corner.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {10 * 1080.0f / 1920.0f, 10, 10});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {540, 960, 5});
    // A height of 5 at depth 5 touches the upper edge, so screen y grows upwards from the bottom.
    ExpectNear(cam->WorldToScreenPoint({0, 5, 5}), {540, 1920, 5});

    // A render texture replaces the screen as the target.
    cam->SetTargetTexture(std::make_shared<e::RenderTexture>(256, 256));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    ExpectNear(cam->WorldToScreenPoint({5, 5, 5}), {256, 256, 5});
    // A viewport rectangle draws into part of the target.
    cam->SetRect({0.5f, 0, 0.5f, 1});
    // The rectangle starts halfway across the 256 pixel target, so the viewport's left edge is at
    // 0.5 * 256 = 128.
    ExpectNear(cam->ViewportToScreenPoint({0, 0, 1}), {128, 0, 1});
}

TEST_F(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(e::Camera::main(), nullptr);
    e::Camera* ui = MakeCamera("ui");
    EXPECT_EQ(e::Camera::main(), nullptr);
    e::Camera* first = MakeCamera("first", "MainCamera");
    e::Camera* second = MakeCamera("second", "MainCamera");
    EXPECT_EQ(e::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(e::Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(e::Camera::main(), second);  // enabled again, now after the second
    // Deactivating the object takes its camera out of the running just as disabling the component
    // does.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(e::Camera::main(), first);
    e::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(e::Camera::main(), nullptr);

    ui->SetDepth(5);
    e::Camera* back = MakeCamera("back");
    back->SetDepth(-1);
    // Lower depth comes first, although ui was created earlier. The camera on the inactive object
    // is not listed.
    EXPECT_EQ(e::Camera::allCameras(), (std::vector<e::Camera*>{back, ui}));
}

class LayerMask : public testsupport::EngineTest {};

TEST_F(LayerMask, NamedTableAndTheMasksOfTheGame) {
    struct Row {
        const char* name;
        int layer;
    };
    for (Row r : {Row{"Default", 0}, Row{"UI", 5}, Row{"GUI", 8}, Row{"UIObject3D", 9}, Row{"Dimmed", 10},
                  Row{"NoSuchLayer", -1}, Row{"", -1}}) {
        EXPECT_EQ(e::LayerMask::NameToLayer(r.name), r.layer) << r.name;
        // Unknown names give -1, which has no name to look up in return.
        if (r.layer >= 0) {
            EXPECT_EQ(e::LayerMask::LayerToName(r.layer), r.name);
        }
    }
    EXPECT_NE(e::LayerMask::NameToLayer("GUI"), e::LayerMask::NameToLayer("UIObject3D"));
    // Layer 31 is the last bit of a 32-bit mask and 32 lies past it; the lookup answers for both.
    EXPECT_EQ(e::LayerMask::LayerToName(31), "");
    EXPECT_EQ(e::LayerMask::LayerToName(32), "");
    // The unknown name adds no bit, so the result is 32 + 256 = 288.
    EXPECT_EQ(e::LayerMask::GetMask({"UI", "GUI", "nothing"}), (1 << 5) | (1 << 8));

    // The main camera's mask leaves out layer 10 and only that.
    e::Camera* cam = MakeCamera("main", "MainCamera");
    // In two's complement -1025 is ~1024, so every bit is set except bit 10.
    cam->SetCullingMask(-1025);
    GameObject* window = GameObject::Create("window");
    for (int layer = 0; layer < 32; ++layer) {
        window->SetLayer(layer);
        EXPECT_EQ(cam->Draws(*window), layer != 10) << layer;
    }
}
