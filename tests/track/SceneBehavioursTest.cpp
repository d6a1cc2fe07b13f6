// The small scene behaviours of scenery and effect templates, headless on a fixed 1/60 s step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ConstantData.h"
#include "core/Timer.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "platform/DeviceInfo.h"
#include "support/TestSupport.h"
#include "track/SceneBehaviourComponents.h"
#include "track/SceneDelays.h"
#include "track/SceneMotions.h"
#include "track/SceneSurfaces.h"
#include "track/SceneTuning.h"

namespace e = engine;

namespace {

// Common ground for the behaviour tests. Registration comes before any template is read, since
// templates name the behaviours by their component names.
class SceneBehaviourTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneBehaviourComponents::Register();
    }
    // The component already exists, and has gone through its creation step, when the caller gets
    // to set its fields. Tests of behaviours that read their fields at creation use Template
    // instead, where the values come with the object.
    template <typename T>
    static T* Make(const char* name = "obj") {
        return e::GameObject::Create(name)->AddComponent<T>();
    }
    static e::GameObject* Child(e::GameObject* parent, const char* name) {
        e::GameObject* go = e::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static std::shared_ptr<e::GameObjectTemplate> Template(const std::string& json) {
        std::string error;
        auto t = e::GameObjectTemplate::FromText(json, "test", error);
        EXPECT_TRUE(t) << error;
        return t;
    }
};

using ABSwitchTest = SceneBehaviourTest;
using FollowTargetTest = SceneBehaviourTest;
using UVMoverTest = SceneBehaviourTest;
using MoverTest = SceneBehaviourTest;
using FOVScalerTest = SceneBehaviourTest;
using DelayTest = SceneBehaviourTest;
using RotatorTest = SceneBehaviourTest;
using CubepsRecyleTest = SceneBehaviourTest;
using RotateSimpleTest = SceneBehaviourTest;
using RotateControllerTest = SceneBehaviourTest;
using uvAnimationTest = SceneBehaviourTest;

// The choice hangs on the static ABSwitch::count, which all instances share: the first spawn shows
// A, the second B, the third A again. The template starts with A off and B on, so the first spawn
// has to flip both children. The final count of 3 also needs the counter to stand at 0 when the
// test begins.
TEST_F(ABSwitchTest, SuccessiveSpawnsAlternateBetweenAAndB) {
    auto t = Template(R"({"name": "Sign", "components": [{"component": "ABSwitch", "a": {"ref": "A"}, "b": {"ref": "B"}}],
        "children": [{"name": "A", "active": false}, {"name": "B"}]})");
    std::string shown;
    for (int i = 0; i < 3; ++i) {
        e::GameObject* go = t->Instantiate();
        Frames(1);
        const bool a = go->transform()->Find("A")->gameObject()->activeSelf();
        const bool b = go->transform()->Find("B")->gameObject()->activeSelf();
        EXPECT_NE(a, b);
        shown += a ? "a" : "b";
    }
    EXPECT_EQ(shown, "aba");
    EXPECT_EQ(ABSwitch::count, 3);
}

TEST_F(FollowTargetTest, PullsByTheSmoothFractionOfTheGapEachFrame) {
    struct Case {
        float smooth;
        double step;
        float after1, after2;  // x after one and two frames, from 0 towards 8
    };
    for (const Case& c : {Case{0.5f, 1.0 / 60, 4, 6}, Case{0.5f, 1.0 / 30, 4, 6}, Case{1, 1.0 / 60, 8, 8},
                          Case{3, 1.0 / 60, 8, 8}, Case{0, 1.0 / 60, 0, 0}, Case{0.25f, 1.0 / 60, 2, 3.5f}}) {
        SCOPED_TRACE(c.smooth);
        e::Loop::UseFixedStep(c.step);
        auto* follow = Make<FollowTarget>("follower");
        e::GameObject* target = e::GameObject::Create("target");
        target->transform()->SetPosition({8, 0, 0});
        follow->target = target->transform();
        follow->smooth = c.smooth;
        Frames(1);
        EXPECT_FLOAT_EQ(follow->transform()->position().x, c.after1);
        Frames(1);
        EXPECT_FLOAT_EQ(follow->transform()->position().x, c.after2);
        e::Object::Destroy(follow->gameObject());
        e::Object::Destroy(target);
        // Lets the destruction take effect before the next case creates its own pair.
        Frames(1);
    }
}

// A gap of 4e-6 is too small to act on, so the follower stays at exactly 0, where halving the gap
// would have moved it in the first frame. A gap of 2e-5 is large enough again, and half of it is
// covered.
TEST_F(FollowTargetTest, RestsWhenTheTargetIsWithinATinyGapOrMissing) {
    auto* follow = Make<FollowTarget>();
    follow->smooth = 0.5f;
    Frames(1);  // no target: nothing happens
    EXPECT_EQ(follow->transform()->position(), e::Vector3::zero());
    e::GameObject* target = e::GameObject::Create("target");
    target->transform()->SetPosition({4e-6f, 0, 0});
    follow->target = target->transform();
    Frames(3);
    EXPECT_EQ(follow->transform()->position().x, 0.0f);
    target->transform()->SetPosition({2e-5f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(follow->transform()->position().x, 1e-5f);
}

// The vertical speed counts double: 0.005 over 10 frames gives 0.1, the same as 0.01 horizontally.
// Speeds are per frame and not per second, so the higher frame rate below adds the same 0.1 for
// its 10 frames.
TEST_F(UVMoverTest, ScrollsAFixedStepPerFrameTwiceAsFastUpwards) {
    auto mat = std::make_shared<e::Material>("Particles/Additive");
    auto* mover = Make<UVMover>();
    mover->materials = {mat};
    mover->horizontalSpeed = 0.01f;
    mover->verticalSpeed = 0.005f;
    Frames(10);
    const e::Vector2 ten = mat->GetTextureOffset("_MainTex");
    EXPECT_NEAR(ten.x, 0.1f, 1e-5f);
    EXPECT_NEAR(ten.y, 0.1f, 1e-5f);  // 10 frames x 0.005 x 2
    // The same frames at twice the frame rate: twice the frames in the same time, twice the scroll.
    e::Loop::UseFixedStep(1.0 / 120);
    Frames(10);
    EXPECT_NEAR(mat->GetTextureOffset("_MainTex").x, 0.2f, 1e-5f);
}

TEST_F(UVMoverTest, WrapsItsOffsetEveryFiveSecondsKeepingTheSign) {
    auto up = std::make_shared<e::Material>("Particles/Additive");
    auto down = std::make_shared<e::Material>("Particles/Additive");
    auto* rising = Make<UVMover>("rising");
    rising->materials = {up};
    rising->horizontalSpeed = 0.01f;
    auto* falling = Make<UVMover>("falling");
    falling->materials = {down};
    falling->horizontalSpeed = -0.01f;
    Frames(294);  // 4.9 s: not wrapped since the start
    EXPECT_NEAR(rising->currentOffset.x, 2.94f, 0.02f);
    Frames(18);   // the wrap at 5 s
    EXPECT_GT(rising->currentOffset.x, 0.0f);
    EXPECT_LT(rising->currentOffset.x, 0.2f);
    EXPECT_LT(falling->currentOffset.x, 0.0f);
    EXPECT_GT(falling->currentOffset.x, -0.2f);
    Frames(282);  // 9.9 s
    EXPECT_GT(rising->currentOffset.x, 2.8f);
    Frames(18);
    EXPECT_LT(rising->currentOffset.x, 0.2f);
    // Disabled, the mover no longer wraps nor scrolls; enabled again it does both.
    rising->SetEnabled(false);
    // Each enabled mover holds one timer event for its wrap. Disabling must remove it and enabling
    // must add exactly one, or events would pile up on reuse.
    EXPECT_EQ(Timer::Instance()->TimeEventCount(), 1);
    const float held = rising->currentOffset.x;
    Frames(10);
    EXPECT_EQ(rising->currentOffset.x, held);
    rising->SetEnabled(true);
    EXPECT_EQ(Timer::Instance()->TimeEventCount(), 2);
}

// Rates are per second: half a second at 0.6 and -1.2 gives 0.3 and -0.6. The scroll goes to the
// renderer's own copy of the material in slot 1, so the shared one stays at zero. While the
// renderer is off the offset keeps counting to 0.6, but the material holds at 0.3.
TEST_F(uvAnimationTest, ScrollsItsRenderersOwnMaterialPerSecondWhileTheRendererIsOn) {
    auto shared = std::make_shared<e::Material>("Custom/SimpleLit");
    auto* anim = Make<uvAnimation>();
    auto* r = anim->gameObject()->AddComponent<e::MeshRenderer>();
    r->SetSharedMaterials({shared, shared});
    anim->materialIndex = 1;
    anim->uvAnimationRate = {0.6f, -1.2f};
    Frames(30);
    EXPECT_NEAR(anim->uvOffset.x, 0.3f, 1e-4f);
    EXPECT_NEAR(r->materials()[1]->GetTextureOffset("_MainTex").y, -0.6f, 1e-4f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), e::Vector2::zero());
    r->SetEnabled(false);
    Frames(30);
    EXPECT_NEAR(anim->uvOffset.x, 0.6f, 1e-4f);  // still counting
    EXPECT_NEAR(r->materials()[1]->GetTextureOffset("_MainTex").x, 0.3f, 1e-4f);
}

// With no song the mover stops itself, and Move(true) is what sets it going. Half a second at
// speed 6 covers 3 units. A speed of 0 then holds the position without stopping the mover by its
// flag.
TEST_F(MoverTest, StaysPutWithoutASongUntilMoveTrue) {
    auto* mover = Make<Mover>();
    mover->speed = 6;
    Frames(30);
    EXPECT_TRUE(mover->isStop);
    EXPECT_EQ(mover->transform()->position(), e::Vector3::zero());
    mover->transform()->SetLocalEulerAngles({0, 90, 0});  // along its own axes: forward is world +x
    mover->Move(true);
    Frames(30);
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->position().z, 0.0f, 1e-3f);
    mover->SetSpeed(0);
    Frames(5);
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 1e-3f);
}

// The view is scaled so that the design width still fits. At 1080x2340 the screen ratio 2.167 is
// 1.219 times the design's 1.778, which widens 60 degrees to about 70.3. At 1536x2048 the factor
// is 0.75 and would narrow it to about 46.8, but this happens only with lowAspectSupport set;
// without it the angle stays at 60.
TEST_F(FOVScalerTest, FitsTheDesignWidthToTheScreen) {
    struct Case {
        int w, h;
        bool lowAspect;
        float expected;  // degrees, from 60
    };
    const auto fov = [](float ratio) {  // 60 degrees with its half-height tangent scaled by `ratio`
        return 2 * std::atan(std::tan(30 * e::Mathf::Deg2Rad) * ratio) * e::Mathf::Rad2Deg;
    };
    const float design = 1920.0f / 1080.0f;
    for (const Case& c : {Case{1080, 2340, true, fov(2340.0f / 1080 / design)},
                          Case{1080, 2340, false, fov(2340.0f / 1080 / design)},
                          Case{1536, 2048, true, fov(2048.0f / 1536 / design)}, Case{1536, 2048, false, 60},
                          Case{1080, 1920, true, 60}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.lowAspect ? " low" : ""));
        ASSERT_TRUE(e::Screen::SetResolution(c.w, c.h));
        e::GameObject* go = e::GameObject::Create("cam");
        auto* cam = go->AddComponent<e::Camera>();
        cam->SetFieldOfView(60);
        auto* scaler = go->AddComponent<FOVScaler>();
        scaler->lowAspectSupport = c.lowAspect;
        Frames(1);
        EXPECT_NEAR(cam->fieldOfView(), c.expected, 1e-3f);
        e::Object::Destroy(go);
    }
    EXPECT_GT(fov(2340.0f / 1080 / design), 60);
    EXPECT_LT(fov(2048.0f / 1536 / design), 60);
}

// The distance d is 25 and l is the scaled half height of the view there: 25 * tan(30) = 14.43,
// times 1.219, about 17.6.
TEST_F(FOVScalerTest, MeasuresTheDistanceToItsTarget) {
    ASSERT_TRUE(e::Screen::SetResolution(1080, 2340));
    e::GameObject* go = e::GameObject::Create("cam");
    auto* cam = go->AddComponent<e::Camera>();
    cam->SetFieldOfView(60);
    e::GameObject* target = e::GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 25});
    auto* scaler = go->AddComponent<FOVScaler>();
    scaler->target = target->transform();
    Frames(1);
    EXPECT_FLOAT_EQ(scaler->d, 25);
    EXPECT_NEAR(scaler->l, 25 * std::tan(30 * e::Mathf::Deg2Rad) * (2340.0f / 1080) / (1920.0f / 1080), 1e-3f);
}

// Every delayed activation and the Rotator's repeats wait on scaled time.
TEST_F(DelayTest, DelayedActivationsWaitTheirTimeAndStallAtTimeScaleZero) {
    auto t = Template(R"({"name": "Burst", "components": [{"component": "Delay", "delayTime": 0.5}],
        "children": [{"name": "Spark"}, {"name": "Ring"}]})");
    e::GameObject* burst = t->Instantiate();
    auto* anim = Make<DelayEnableAnim>("anim");
    e::GameObject* target = e::GameObject::Create("target");
    anim->target = target;
    anim->delay = 0.5f;
    // DelayEnableAnim hides its target at creation; this one was set after, so hide it as a template would.
    target->SetActive(false);
    // From here both objects are hidden, the burst by its own Delay. Its countdown still has to
    // run while it is inactive, so it cannot depend on the object being updated.
    Frames(1);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_FALSE(burst->transform()->Find("Spark")->gameObject()->activeSelf());
    EXPECT_FALSE(target->activeSelf());

    e::Time::SetTimeScale(0);
    // Two seconds of frames at time scale 0 would be four times the delay if real time counted.
    Frames(120);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    e::Time::SetTimeScale(1);
    // With the first frame this makes 26 frames, 0.43 seconds, still short of 0.5; the next 10
    // bring it to 0.6.
    Frames(25);
    EXPECT_FALSE(burst->activeSelf());
    Frames(10);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(burst->transform()->Find("Spark")->gameObject()->activeSelf());
    EXPECT_TRUE(burst->transform()->Find("Ring")->gameObject()->activeSelf());
    EXPECT_TRUE(target->activeSelf());
}

// The target must be known at creation to be hidden before the first frame, which is why this goes
// through a template. 14 frames are 0.233 seconds, just under the delay of 0.25, and 17 are 0.283.
TEST_F(DelayTest, DelayEnableAnimHidesItsTemplateTargetAtCreation) {
    auto t = Template(R"({"name": "Fx", "components": [{"component": "DelayEnableAnim", "delay": 0.25,
        "target": {"ref": "Glow"}}], "children": [{"name": "Glow"}]})");
    e::GameObject* fx = t->Instantiate();
    e::GameObject* glow = fx->transform()->Find("Glow")->gameObject();
    EXPECT_FALSE(glow->activeSelf());
    Frames(14);
    EXPECT_FALSE(glow->activeSelf());
    Frames(3);
    EXPECT_TRUE(glow->activeSelf());
}

// The pending event would otherwise fire later for an object that no longer exists.
TEST_F(DelayTest, ADestroyedDelayLeavesNoPendingActivation) {
    auto* delay = Make<Delay>();
    Frames(1);
    EXPECT_EQ(Timer::Instance()->TimeEventCount(), 1);
    e::Object::Destroy(delay->gameObject());
    Frames(1);
    EXPECT_EQ(Timer::Instance()->TimeEventCount(), 0);
}

// The speed is copied from x, y, z when the component is enabled. Make has already enabled it with
// the old values, so it is switched off and on after y is set. Ten repeats of 2 degrees give 20,
// and the tolerance allows one repeat more or less.
TEST_F(RotatorTest, TurnsEachRepeatAndStallsAtTimeScaleZero) {
    auto* rot = Make<Rotator>();
    rot->y = 2;
    rot->SetEnabled(false);
    rot->SetEnabled(true);  // takes (x, y, z) as its speed
    EXPECT_FLOAT_EQ(rot->rotateSpeed.y, 2);
    Frames(10);
    const float turned = rot->transform()->localEulerAngles().y;
    EXPECT_NEAR(turned, 20, 2.1f);  // one repeat per 1/60 s frame (0.0167 s), the first at once
    e::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(rot->transform()->localEulerAngles().y, turned);
    e::Time::SetTimeScale(1);
    rot->SetEnabled(false);
    Frames(10);
    EXPECT_FLOAT_EQ(rot->transform()->localEulerAngles().y, turned);
}

// AxisAngle is the turn per repeat and the speed vector gives only the direction, so the length 5
// must not enter: the angle is a multiple of 3. At least 12 degrees means at least four repeats
// within the five frames.
TEST_F(RotatorTest, IsAxisTurnsAboutTheSpeedVector) {
    auto* rot = Make<Rotator>();
    rot->IsAxis = true;
    rot->AxisAngle = 3;
    rot->z = 5;  // the axis is +z whatever its length
    rot->SetEnabled(false);
    rot->SetEnabled(true);
    Frames(5);
    const e::Vector3 euler = rot->transform()->localEulerAngles();
    EXPECT_NEAR(euler.z, 3 * std::round(euler.z / 3), 1e-3f);
    EXPECT_GE(euler.z, 12);
    EXPECT_NEAR(euler.x, 0, 1e-3f);
}

// 175 frames are 2.92 seconds and 185 are 3.08, one on each side of the limit. In the second half
// the object is switched off and on after 100 frames. At the next check 250 frames have passed
// since the spawn but only 150 since the restart, so the old countdown must be gone for it to be
// still active.
TEST_F(CubepsRecyleTest, ReturnsToThePoolAfterThreeSecondsUnlessDisabledFirst) {
    e::GameObject* original = e::GameObject::Create("chunk");
    original->AddComponent<CubepsRecyle>();
    original->SetActive(false);
    e::ObjectPool::CreatePool(original, 0);
    e::GameObject* chunk = e::ObjectPool::Spawn(original);
    ASSERT_TRUE(chunk && chunk->activeSelf());
    Frames(175);
    EXPECT_TRUE(chunk->activeSelf());
    Frames(10);
    EXPECT_FALSE(chunk->activeSelf());  // back in the pool

    e::GameObject* again = e::ObjectPool::Spawn(original);
    EXPECT_EQ(again, chunk);  // a recycled object counts three seconds again
    Frames(100);
    again->SetActive(false);
    again->SetActive(true);  // a new countdown
    Frames(150);
    EXPECT_TRUE(again->activeSelf());
    Frames(40);
    EXPECT_FALSE(again->activeSelf());
}

// The short time takes the place of the three seconds: half a second is over after 35 frames. A
// time of 0 recycles within the call itself, with no frame run in between.
TEST_F(CubepsRecyleTest, AShortRecycleReplacesTheWait) {
    e::GameObject* original = e::GameObject::Create("chunk");
    original->AddComponent<CubepsRecyle>();
    original->SetActive(false);
    e::ObjectPool::CreatePool(original, 0);
    e::GameObject* a = e::ObjectPool::Spawn(original);
    a->GetComponent<CubepsRecyle>()->StartShorRecycleEvent(0.5f);
    Frames(35);
    EXPECT_FALSE(a->activeSelf());
    e::GameObject* b = e::ObjectPool::Spawn(original);
    b->GetComponent<CubepsRecyle>()->StartShorRecycleEvent(0);
    EXPECT_FALSE(b->activeSelf());
}

// The expected axis repeats the component's own draws: same seed, whole numbers from the same
// range, in the order x, y, z. Another draw, or another order inside the component, would break
// the match.
TEST_F(RotateSimpleTest, DrawsItsAxisFromTheSeededGeneratorAndTurnsAboutIt) {
    e::Random::InitState(1234);
    const float rx = static_cast<float>(e::Random::Range(-100, 100));
    const float ry = static_cast<float>(e::Random::Range(-100, 100));
    const float rz = static_cast<float>(e::Random::Range(-100, 100));
    const e::Vector3 expected = e::Vector3{rx, ry, rz}.normalized();
    e::Random::InitState(1234);
    auto* spin = Make<RotateSimple>();
    spin->randomizeAxisOnStart = true;
    spin->speed = 90;
    Frames(1);
    EXPECT_NEAR(spin->axis.x, expected.x, 1e-6f);
    EXPECT_NEAR(spin->axis.y, expected.y, 1e-6f);
    EXPECT_NEAR(spin->axis.z, expected.z, 1e-6f);
    EXPECT_NEAR(spin->axis.magnitude(), 1, 1e-5f);
    // The tolerance of 0.5 is smaller than the 1.5 degrees of a single frame, so the frame that
    // starts the component has to turn it as well.
    Frames(59);  // a second at 90 degrees per second: a quarter turn about the axis
    const e::Quaternion q = spin->transform()->localRotation();
    EXPECT_NEAR(e::Quaternion::Angle(q, e::Quaternion::identity()), 90, 0.5f);
    EXPECT_NEAR(e::Vector3::Dot(q * expected, expected), 1, 1e-4f);  // the axis stays put
}

// Without randomizing, the axis stays the zero vector, which has no direction to turn about; the
// rotation must remain exactly the identity.
TEST_F(RotateSimpleTest, AZeroAxisLeavesTheObjectAlone) {
    auto* spin = Make<RotateSimple>();
    Frames(10);
    EXPECT_EQ(spin->transform()->localRotation(), e::Quaternion::identity());
}

// Roate takes a fraction of a full turn and scales it by the rate, read anew on each call: 0.125 *
// 360 * 0.5 = 22.5, then 0.125 * 360 * 2 = 90 more makes 112.5. The lock holds back Roate, which
// would have added 180 here, but not SetRoate.
TEST_F(RotateControllerTest, TakesAChangedSensitivityAndHonoursItsLock) {
    auto* rc = Make<RotateController>();
    rc->rotateAxis = {0, 0, 1};
    ConstantData::SetRoateRate(0.5f);
    rc->Roate(0.125f);  // an eighth of a turn at half sensitivity
    EXPECT_FLOAT_EQ(rc->rate, 0.5f);
    EXPECT_NEAR(rc->CurAngle, 22.5f, 1e-3f);
    ConstantData::SetRoateRate(2);
    rc->Roate(0.125f);
    EXPECT_FLOAT_EQ(rc->rate, 2);
    EXPECT_NEAR(rc->CurAngle, 112.5f, 1e-3f);
    rc->IsLock = true;
    rc->Roate(0.25f);
    EXPECT_NEAR(rc->CurAngle, 112.5f, 1e-3f);
    rc->SetRoate(40);  // not locked out: sets the angle outright
    EXPECT_NEAR(rc->transform()->localEulerAngles().z, 40, 1e-3f);
}

// The shader swap is for tiers 1 and 2 only.
class ChangeMatTest : public SceneBehaviourTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// The memory size is overridden before the prop is created, since that is when the swap is
// decided. The inactive holder delays the creation step until the material is in place; otherwise
// the swap would not find this material. The shader changes on the given material itself, not on a
// copy.
TEST_P(ChangeMatTest, SwapsTheShaderOnWeakerPhonesOnly) {
    const auto [megabytes, swapped] = GetParam();
    platform::DeviceInfo::SetSystemMemorySizeOverride(megabytes);
    auto t = Template(R"({"name": "Prop", "components": [{"component": "MeshRenderer"},
        {"component": "ChangeMat", "changeShader": "Unlit/Transparent"}]})");
    auto mat = std::make_shared<e::Material>("Custom/SimpleLit");
    e::GameObject* holder = e::GameObject::Create("holder");
    holder->SetActive(false);
    e::GameObject* prop = t->Instantiate(holder->transform());
    prop->GetComponent<e::MeshRenderer>()->SetSharedMaterial(mat);
    holder->SetActive(true);  // created (awake) with its material in place
    EXPECT_EQ(mat->shaderName(), swapped ? "Unlit/Transparent" : "Custom/SimpleLit");
}

// Each pair is a memory size in megabytes and whether the shader is swapped; the change from
// swapping to not lies between 3500 and 6000.
INSTANTIATE_TEST_SUITE_P(Tiers, ChangeMatTest,
                         ::testing::Values(std::pair{2000, true}, std::pair{3500, true}, std::pair{6000, false}));

TEST_F(SceneBehaviourTest, RenderTweaksApplyAtCreationAndStart) {
    auto queued = std::make_shared<e::Material>("Custom/SimpleLit");
    auto* q = Make<TextMeshQueue>("label");
    q->gameObject()->AddComponent<e::MeshRenderer>()->SetSharedMaterial(queued);
    // The queue is set at the start, not at creation: the renderer is added after the component
    // and a frame has to run first. The sorting orders below are there right after Instantiate,
    // without any frame.
    Frames(1);
    EXPECT_EQ(queued->renderQueue(), 2002);

    auto t = Template(R"({"name": "Sword", "components": [{"component": "Sower0", "renderer": {"ref": "A"},
        "renderer2": {"ref": "B"}}], "children": [{"name": "A", "components": [{"component": "MeshRenderer"}]},
        {"name": "B", "components": [{"component": "MeshRenderer"}]}]})");
    e::GameObject* sword = t->Instantiate();
    for (const char* part : {"A", "B"})
        EXPECT_EQ(sword->transform()->Find(part)->GetComponent<e::MeshRenderer>()->sortingOrder(), 2500);
}

}  // namespace
