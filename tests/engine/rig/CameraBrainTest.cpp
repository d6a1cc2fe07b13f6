/*
 * Tests how a brain on the main camera picks one virtual camera and drives the real camera from
 * it. The fixture builds the camera, the brain and a follow target; tests add virtual cameras,
 * change priorities or targets, and then run frames, since the results are read after the brain
 * has had a frame to act. Most expected positions are simply target plus offset, or a point on the
 * blend between two such places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

class CameraBrain : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(e::Camera::kMainCameraTag);
        cam = go->AddComponent<e::Camera>();
        brain = go->AddComponent<e::CameraBrain>();
        // Linear over one second makes the seconds elapsed equal to the fraction blended.
        brain->SetBlendStyle(e::CameraBlendStyle::Linear);
        brain->SetDefaultBlend(1.0f);
        target = GameObject::Create("target")->transform();
        // With the target at z = 10, an offset of z = -10 puts the camera at z = 0.
        target->SetPosition({0, 0, 10});
    }

    e::VirtualCamera* MakeVcam(const std::string& name, int priority, Vector3 offset, float fov = 60,
                               float farClip = 1000) {
        auto* v = GameObject::Create(name)->AddComponent<e::VirtualCamera>();
        v->SetPriority(priority);
        v->SetFollow(target);
        v->SetFollowOffset(offset);
        v->SetFieldOfView(fov);
        v->SetFarClipPlane(farClip);
        return v;
    }

    // The frame in which the live camera changes.
    void Frame() { e::Loop::StepWithDelta(0.05); }
    // Frames of at most 0.05 s (one long frame would be cut to the engine's maximum step).
    void Step(double seconds) {
        // Step(0.12) runs frames of 0.05, 0.05 and about 0.02 s. Repeated subtraction can leave a
        // tiny remainder, and the 1e-9 limit keeps that from running as an extra frame.
        for (; seconds > 1e-9; seconds -= 0.05) e::Loop::StepWithDelta(seconds < 0.05 ? seconds : 0.05);
    }

    e::Camera* cam = nullptr;
    e::CameraBrain* brain = nullptr;
    e::Transform* target = nullptr;
};

TEST_F(CameraBrain, ChoosesTheHighestPriorityAndTiesGoToTheLatestSet) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sets;  // (camera index, priority), in order
        int disabled;                           // camera index disabled before the step, or -1
        int expected;                           // live camera index, or -1 for none
    };
    // In the second row camera 0 is given the priority it already has, and that still counts as
    // the latest set, so it beats camera 2. Priorities of zero and below never go live, even with
    // no rival.
    const Case cases[] = {
        {"highest wins", {{0, 5}, {1, 12}, {2, 3}}, -1, 1},
        {"tie to the one set last", {{1, 10}, {0, 10}, {2, 10}, {0, 10}}, -1, 0},
        {"a lower later set does not win", {{0, 10}, {1, 9}}, -1, 0},
        {"a disabled camera never wins", {{0, 10}, {1, 20}}, 1, 0},
        {"all 0: none live", {{0, 0}, {1, 0}, {2, 0}}, -1, -1},
        {"negative never live", {{0, -5}, {1, 0}, {2, 0}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<e::VirtualCamera*> v;
        // All three start at priority 0, so a row's own sets decide the outcome.
        for (int i = 0; i < 3; ++i) v.push_back(MakeVcam("v" + std::to_string(i), 0, {0, 0, float(-i - 1)}));
        for (auto [index, priority] : c.sets) v[index]->SetPriority(priority);
        if (c.disabled >= 0) v[c.disabled]->SetEnabled(false);
        Step(0.1);
        EXPECT_EQ(brain->activeVirtualCamera(), c.expected < 0 ? nullptr : v[c.expected]);
        // Removed at once, so that this row's cameras don't compete in the next one.
        for (auto* x : v) e::Object::DestroyImmediate(x->gameObject());
    }
}

TEST_F(CameraBrain, AllPrioritiesZeroHoldsTheCameraWhereItIs) {
    auto* a = MakeVcam("a", 10, {0, 1, -5});
    Step(0.1);
    // The first camera to go live is not blended in: 0.1 s into a one-second blend the camera
    // would still be far from here.
    ExpectNear(cam->transform()->position(), {0, 1, 5});
    a->SetPriority(0);
    // Following would now put the camera at (3, 1, 35), so a camera that fails to hold shows up
    // clearly.
    target->SetPosition({3, 0, 40});
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    ExpectNear(cam->transform()->position(), {0, 1, 5});
    // Going live again after nothing was live takes over at once.
    a->SetPriority(10);
    Step(0.1);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cam->transform()->position(), {3, 1, 35});
}

TEST_F(CameraBrain, BlendsPositionAndLensOverTheDefaultBlendTime) {
    struct Case {
        e::CameraBlendStyle style;
        double elapsed;  // seconds of a 1 s blend
        float expected;  // fraction of the way from the old state to the new
    };
    // EaseInOut at a quarter is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. A blend of 1.5 s stays at its
    // end instead of overshooting, and Cut is complete in the very frame of the change.
    const Case cases[] = {
        {e::CameraBlendStyle::Linear, 0.5, 0.5f},    {e::CameraBlendStyle::Linear, 0.25, 0.25f},
        {e::CameraBlendStyle::EaseInOut, 0.5, 0.5f}, {e::CameraBlendStyle::EaseInOut, 0.25, 0.15625f},
        {e::CameraBlendStyle::Linear, 1.5, 1.0f},    {e::CameraBlendStyle::Cut, 0.0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << " at " << c.elapsed);
        brain->SetBlendStyle(c.style);
        auto* a = MakeVcam("a", 10, {0, 0, -10}, 60, 1000);
        auto* b = MakeVcam("b", 0, {0, 4, -10}, 40, 300);
        Step(0.1);
        ASSERT_EQ(brain->activeVirtualCamera(), a);
        b->SetPriority(20);
        // This frame uses up none of the blend time: after a further 0.5 s the fraction must be
        // 0.5, not 0.55.
        Frame();  // the change: the blend starts from where a left the camera
        EXPECT_EQ(brain->activeVirtualCamera(), b);
        if (c.elapsed > 0) Step(c.elapsed);
        // The same fraction drives position and lens. At 0.15625 y is 0.625, the field of view
        // 56.875 and the far plane 890.625.
        ExpectNear(cam->transform()->position(), {0, 4 * c.expected, 0});
        EXPECT_NEAR(cam->fieldOfView(), 60 - 20 * c.expected, 1e-3);
        EXPECT_NEAR(cam->farClipPlane(), 1000 - 700 * c.expected, 1e-2);
        e::Object::DestroyImmediate(a->gameObject());
        e::Object::DestroyImmediate(b->gameObject());
        // Frames with no live camera between rows let the next row's first camera take over at
        // once. Without them it would blend from this row's last state, and the row would start
        // from the wrong place.
        Step(0.1);
    }
}

TEST_F(CameraBrain, AChangeMidBlendStartsFromWhereTheCameraHasGot) {
    auto* a = MakeVcam("a", 10, {0, 0, -10});
    auto* b = MakeVcam("b", 0, {0, 4, -10});
    Step(0.1);
    b->SetPriority(20);
    Frame();
    Step(0.5);  // halfway: y = 2
    a->SetPriority(30);
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    // The new blend starts at y = 2, where the camera stands, and not at 4, where the unfinished
    // blend was heading.
    ExpectNear(cam->transform()->position(), {0, 2, 0});
    Step(0.5);
    // Half of a fresh one-second blend from y = 2 to y = 0.
    ExpectNear(cam->transform()->position(), {0, 1, 0});
}

TEST_F(CameraBrain, FollowOffsetIsInWorldSpaceAndFollowNoneHolds) {
    target->SetEulerAngles({0, 90, 0});  // the target's turn does not turn the offset
    auto* a = MakeVcam("a", 10, {0, 1, -5});
    Step(0.1);
    // An offset turned by the target's 90 degrees would have moved the camera along x instead of
    // z.
    ExpectNear(cam->transform()->position(), {0, 1, 5});
    // Offsets and targets can change every frame.
    a->SetFollowOffset({2, 0, 0});
    target->SetPosition({1, 1, 1});
    Step(0.1);
    ExpectNear(cam->transform()->position(), {3, 1, 1});
    // With nothing to follow the camera keeps its last place, although the target moves away on
    // the next line.
    a->SetFollow(nullptr);
    target->SetPosition({50, 50, 50});
    Step(0.1);
    ExpectNear(cam->transform()->position(), {3, 1, 1});
    // A destroyed target counts as none.
    a->SetFollow(target);
    Step(0.1);
    ExpectNear(cam->transform()->position(), {52, 50, 50});
    // `a` still has this transform as its follow target, and the next frame must cope with its
    // being gone. The fixture's `target` must not be used after this line.
    e::Object::DestroyImmediate(target->gameObject());
    Step(0.1);
    ExpectNear(cam->transform()->position(), {52, 50, 50});
}

TEST_F(CameraBrain, LookAtTurnsTheLiveCameraTowardsItsTarget) {
    auto* a = MakeVcam("a", 10, {0, 0, -10});
    GameObject* spot = GameObject::Create("spot");
    spot->transform()->SetPosition({10, 0, 0});
    a->SetLookAt(spot->transform());
    Step(0.1);
    // The camera stands at the origin, target z = 10 plus offset z = -10, so the direction to the
    // spot is along +x.
    ExpectNear(cam->transform()->forward(), Vector3{10, 0, 0}.normalized());
}

TEST_F(CameraBrain, CopiesKeepTheirFollowTargetInsideTheCopiedTree) {
    GameObject* root = GameObject::Create("rig");
    GameObject* follow = GameObject::Create("point", root->transform());
    follow->transform()->SetLocalPosition({0, 0, 3});
    auto* v = GameObject::Create("vcam", root->transform())->AddComponent<e::VirtualCamera>();
    v->SetFollow(follow->transform());
    v->SetFollowOffset({0, 2, 0});
    v->SetPriority(7);
    v->SetFarClipPlane(300);
    // No frame is run after the copy, so the checks below see the copied settings themselves and
    // not anything the brain did.
    GameObject* copy = e::Object::Instantiate(root, Vector3{100, 0, 0}, e::Quaternion::identity());
    auto* cv = copy->GetComponentInChildren<e::VirtualCamera>();
    ASSERT_NE(cv, nullptr);
    // The follow target lies inside the copied tree, so the copy must refer to its own "point". If
    // it kept the original reference, the copied rig would follow the first rig's point.
    EXPECT_EQ(cv->follow(), copy->transform()->Find("point"));
    EXPECT_EQ(cv->priority(), 7);
    EXPECT_EQ(cv->farClipPlane(), 300);
    EXPECT_EQ(cv->followOffset(), (Vector3{0, 2, 0}));
}
