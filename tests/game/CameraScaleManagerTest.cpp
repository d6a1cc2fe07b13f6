/*
 * Steps the camera part by hand in fixed frames and compares priority, field of view and follow
 * offset of its virtual cameras with values worked out from small settings files. The fixture
 * writes those settings and three camera prefabs, and MakeCameraPart builds the part on them, so
 * the files must be in place before it is called. Messages or direct calls start a zoom or a move
 * whose first step is already taken inside the call; later steps need engine::Loop::Step. The
 * screen size decides both the static fovOffest and the field of view at which the zoom ends.
 */
#include "game/CameraScaleManager.h"

#include <string>

#include "core/EMessageType.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "support/TestSupport.h"
#include "track/ISongContext.h"

namespace {

// A song whose runner stands at `angle`; the camera part reads nothing else of it.
class RunnerAt : public ISongContext {
public:
    // Member initialisers run before the constructor body, so mLife already holds its object here
    // although it is declared last.
    RunnerAt() { ISongContext::SetCurrent(this, mLife); }
    float angle = 270;
    float RunnerAngle() const override { return angle; }
    float PassedTime() const override { return 0; }
    float ReviveTime() const override { return 0; }
    bool IsShow(float) const override { return false; }
    float speedOrDis() const override { return 0; }
    bool IsShowblackplayer() const override { return false; }
    float RunnerDepth() const override { return 0; }
    RingData* WrongRingData() const override { return nullptr; }
    void SetWrongRingData(RingData*) override {}
    int m_SelectedSceneID() const override { return 0; }
    void SetSelectedSceneID(int) override {}
    engine::MaterialPtr colors(int) const override { return nullptr; }
    void ForceSwitchRing(const RingSkinData&) override {}
    void ShowBlackHole() override {}
    void HideBlackHole() override {}
    void TimeTunnelScene(const std::string&) override {}
    void SetSpeedCameraFollow(engine::Transform*) override {}
    void SetCameraScaling(bool) override {}

private:
    // Handed over when this song registers as the current one, and released together with it.
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

// Frames of 1/8 s (exact in binary), a zoom of 0.5 s and a blend of 0.25 s when the normal camera goes live;
// a linear camera curve, so the play-time depth is fovOffest x n.
class CameraScaleManagerTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        engine::Loop::UseFixedStep(0.125);
        // Both settings files have a key cameraTime. The 0.5 here appears as the brain's first
        // blend and as the zoom length, the 0.25 below as the blend after SetPriority(1), so
        // reading the wrong file would show.
        Write("Setting/ColorActionTime.json", R"({"cameraTime": 0.5, "IdleCameraFov": 50})");
        Write("Setting/DefineValueSetting.json",
              R"({"cameraTime": 0.25, "CameraCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                                             {"time": 1, "value": 1, "inTangent": 1}]}})");
        // The prefabs carry a bare VirtualCamera without values, so the field of view and offsets
        // checked later come from InitCam and the calls after it.
        for (const char* name : {"normalVCam", "speedVCam", "plotVCam"})
            Write(std::string("SceneObj/") + name + ".prefab",
                  std::string(R"({"name": ")") + name + R"(", "components": [{"component": "VirtualCamera"}]})");
        engine::Screen::SetResolution(1080, 2400);
    }

    // Sets the part up by calling InitCam directly and then runs one frame, so a test starts with
    // that frame already spent. The speed camera then stands at targetFlowOffest with a field of
    // view of 50.
    CameraScaleManager* MakeCameraPart() {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        CameraScaleManager* csm = go->AddComponent<CameraScaleManager>();
        csm->InitCam();
        engine::Loop::Step();
        return csm;
    }
    // Packs the live cameras into bits: 1 normal, 2 speed, 4 story. Live means a priority of
    // exactly 10, so comparing with 4 also proves that the other two are not live, and 0 means
    // none is.
    static int Live(CameraScaleManager* csm) {
        int live = 0;
        if (csm->normalCam->priority() == 10) live |= 1;
        if (csm->speedCam->priority() == 10) live |= 2;
        if (csm->plotVCam->priority() == 10) live |= 4;
        return live;
    }
    static float OffsetY(CameraScaleManager* csm) { return csm->speedCam->followOffset().y; }

    // Set by MakeCameraPart and null before it.
    engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraScaleManagerTest, InitCamMakesTheCamerasAndPutsTheStoryOrTheSpeedCameraLive) {
    CameraScaleManager* csm = MakeCameraPart();
    ASSERT_TRUE(csm->normalCam && csm->speedCam && csm->plotVCam);
    // -1025 is ~1024: every layer bit is set except bit 10.
    EXPECT_EQ(camera->cullingMask(), -1025);
    ASSERT_TRUE(csm->_brain);
    EXPECT_EQ(csm->_brain->gameObject(), csm->gameObject());
    EXPECT_FLOAT_EQ(csm->_brain->defaultBlend(), 0.5f);
    EXPECT_FLOAT_EQ(csm->speedCam->fieldOfView(), 50.0f);
    EXPECT_EQ(csm->speedCam->followOffset(), CameraScaleManager::targetFlowOffest);
    EXPECT_EQ(Live(csm), 4);  // the story intro is not finished

    DataManager::SetIsPlotGame(1);
    csm->InitCam();
    EXPECT_EQ(Live(csm), 2);
    // The second set-up replaced the cameras of the first.
    engine::Loop::Step();
    // Three rather than six. The count is taken after a frame, which gives the old cameras time to
    // go.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::VirtualCamera>().size(), 3u);
}

TEST_F(CameraScaleManagerTest, SetPriorityChoosesTheLiveCamera) {
    CameraScaleManager* csm = MakeCameraPart();
    struct Case {
        int type, live;
    } cases[] = {{99, 4}, {1, 1}, {-1, 2}, {5, 0}, {0, 0}};
    // The order matters for the blend check below: type 1 comes second, and the three types after
    // it must leave its 0.25 in place of the 0.5 from InitCam.
    for (const Case& c : cases) {
        csm->SetPriority(c.type);
        EXPECT_EQ(Live(csm), c.live) << c.type;
    }
    EXPECT_FLOAT_EQ(csm->_brain->defaultBlend(), 0.25f);  // set by type 1

    // The last case left no camera live, so the 4 can only come from this event, which takes its
    // type as an int inside std::any.
    csm->CamMotionEvent(std::any(99));
    EXPECT_EQ(Live(csm), 4);
}

TEST_F(CameraScaleManagerTest, TheStartOfPlayZoomEndsOnTheFrameAfterItsTime) {
    CameraScaleManager* csm = MakeCameraPart();
    // The message computes fovOffest and endFov from the current screen. For 1080 x 2400 the ratio
    // is 2.2222, and ((2.2222 - 1.8333) x -0.1 + 1) x 73 gives 70.161.
    engine::Messenger::Send(EMessageType::CameraSmooth);
    EXPECT_FLOAT_EQ(CameraScaleManager::fovOffest, -1.2f);  // -0.1 x 1080 / 90
    EXPECT_NEAR(csm->endFov, 70.161f, 0.01f);
    // One frame is 0.125 of 0.5 s, a quarter of the way: 50 + 20.161 x 0.25 = 55.04.
    EXPECT_NEAR(csm->speedCam->fieldOfView(), 50 + (csm->endFov - 50) * 0.25f, 1e-4f);  // first step at once
    engine::Loop::Step();
    engine::Loop::Step();
    engine::Loop::Step();  // 0.5 s
    EXPECT_FLOAT_EQ(csm->speedCam->fieldOfView(), csm->endFov);
    EXPECT_EQ(csm->speedCam->followOffset(), (engine::Vector3{0, 0, 0.15f}));
    EXPECT_FALSE(csm->useBattleMode);
    // The step that reaches the end value does not yet turn on useBattleMode; that takes one more
    // frame.
    engine::Loop::Step();
    EXPECT_TRUE(csm->useBattleMode);
    EXPECT_EQ(csm->currentOffest, (engine::Vector3{0, 0, 0.15f}));

    csm->ResetCamera();
    EXPECT_FALSE(csm->useBattleMode);
    EXPECT_FLOAT_EQ(csm->speedCam->fieldOfView(), 50.0f);
    EXPECT_EQ(csm->speedCam->followOffset(), CameraScaleManager::targetFlowOffest);
}

TEST_F(CameraScaleManagerTest, DuringPlayTheDepthFollowsTheRunnerRoundTheRing) {
    CameraScaleManager* csm = MakeCameraPart();
    RunnerAt song;
    engine::Messenger::Send(EMessageType::CameraSmooth);
    // The send took the first eighth of a second, three frames complete the 0.5 s, and the fourth
    // turns on useBattleMode, without which the depth would not follow the runner.
    for (int i = 0; i < 4; ++i) engine::Loop::Step();
    ASSERT_TRUE(csm->useBattleMode);
    // n is the shortest way round from 270 degrees divided by 180. For 45 the difference of 225
    // becomes 135 the short way, so n is 0.75 and the depth 0.15 - 1.2 x 0.75 = -0.75. The angles
    // -90 and 630 are 270 one turn away and must give 0 as well.
    struct Case {
        float angle, n;
    } cases[] = {{270, 0}, {90, 1}, {0, 0.5f}, {180, 0.5f}, {-90, 0}, {45, 0.75f}, {315, 0.25f}, {630, 0}};
    for (const Case& c : cases) {
        song.angle = c.angle;
        // The offset is worked out per frame, so a changed angle shows after a step.
        engine::Loop::Step();
        engine::Vector3 expected{0, 0, 0.15f + CameraScaleManager::fovOffest * c.n};
        EXPECT_EQ(csm->speedCam->followOffset(), expected) << c.angle;
    }
}

TEST_F(CameraScaleManagerTest, TheDepthRangeFollowsTheScreenWidth) {
    struct Case {
        int width, height;
        float fovOffest;
    } cases[] = {{1080, 2400, -1.2f}, {1536, 2048, -0.1f * 1536 / 720}, {720, 1280, -0.1f}};
    // One part serves every case, so each message must work the range out afresh from the new
    // resolution. 1536 wide gives -0.2133.
    CameraScaleManager* csm = MakeCameraPart();
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Messenger::Send(EMessageType::CameraSmooth);
        EXPECT_NEAR(CameraScaleManager::fovOffest, c.fovOffest, 1e-5f) << c.width;
    }
    EXPECT_NEAR(CameraScaleManager::fovOffest, -0.1f, 1e-6f);
    // A screen less tall than the ratio 1.8333 widens the view beyond 73: 1280 / 720 is 1.7778,
    // which gives 73.41.
    EXPECT_NEAR(csm->endFov, ((1280.0f / 720 - 1.8333334f) * -0.1f + 1) * 73, 1e-4f);
}

TEST_F(CameraScaleManagerTest, ANewMoveStartsFromWhereTheOffsetHasGotTo) {
    CameraScaleManager* csm = MakeCameraPart();
    // The text holds the camera type and a distance down, split by a semicolon. It is wrapped as
    // std::string because std::any would otherwise store a char pointer, a different type.
    csm->CamMotionEventPlayer(std::any(std::string("-1;0.5")));
    EXPECT_EQ(Live(csm), 2);
    // 0.5 x 0.5 / 1.13 s; the first eighth of a second is taken at once.
    float duration = 0.5f * 0.5f / 1.13f;
    // The move goes from -0.63 to -1.13 and lasts 0.2212 s, so one frame covers 0.565 of it and y
    // becomes -0.9125.
    float y = -0.63f - 0.5f * (0.125f / duration);
    EXPECT_NEAR(OffsetY(csm), y, 1e-5f);

    csm->CamMotionEventPlayer(std::any(std::string("-1;0")));
    // The way back is measured from the interrupted height: 0.2825 to go at 0.5 / 0.63 s per unit
    // makes 0.2242 s. Starting from -1.13 instead would make the camera jump.
    float back = 0.5f * (-0.63f - y) / 0.63f;
    EXPECT_NEAR(OffsetY(csm), y + (-0.63f - y) * (0.125f / back), 1e-5f);
    engine::Loop::Step();
    engine::Loop::Step();
    EXPECT_NEAR(OffsetY(csm), -0.63f, 1e-6f);
    EXPECT_FALSE(csm->IsRoutineRunning(csm->prepareTween));
}

TEST_F(CameraScaleManagerTest, AMoveEndingAtTheZoomsHeightCompletesAtOnce) {
    CameraScaleManager* csm = MakeCameraPart();
    // The camera starts at height -1, away from the target, while currentOffest already has the
    // target's height -0.63. The call must put the offset in place itself and leave no routine
    // running.
    csm->speedCam->SetFollowOffset({0, -1, 1.2f});
    csm->currentOffest = {0, -0.63f, 0.15f};
    csm->SetCamera(0);
    EXPECT_EQ(csm->speedCam->followOffset(), CameraScaleManager::targetFlowOffest);
    EXPECT_FALSE(csm->IsRoutineRunning(csm->prepareTween));
}

TEST_F(CameraScaleManagerTest, BadMotionTextIsLoggedAndChangesNothing) {
    CameraScaleManager* csm = MakeCameraPart();
    // In turn: a missing part, a type that is no number, an empty distance, one part too many, and
    // a distance that parses as a float but is not a number.
    for (const char* text : {"-1", "x;0.5", "-1;", "-1;0.5;2", "-1;nan"}) {
        csm->CamMotionEventPlayer(std::any(std::string(text)));
        // A type of -1 would make the speed camera live, so the unchanged 4 shows that the whole
        // text is checked before the priority is touched.
        EXPECT_EQ(Live(csm), 4) << text;
        EXPECT_EQ(csm->speedCam->followOffset(), CameraScaleManager::targetFlowOffest) << text;
    }
    EXPECT_EQ(mLog.Count("\"CamMotionPlayer\" expects"), 5);
}

TEST_F(CameraScaleManagerTest, FarClipResetReachesEveryCamera) {
    CameraScaleManager* csm = MakeCameraPart();
    // Moves the offset off its set-up value; otherwise the reset of the offset could not be seen.
    csm->speedCam->SetFollowOffset({1, 2, 3});
    csm->ResetCamFarClip();
    for (auto* cam : {csm->normalCam.get(), csm->speedCam.get(), csm->plotVCam.get()})
        EXPECT_FLOAT_EQ(cam->farClipPlane(), 300.0f);
    EXPECT_EQ(csm->speedCam->followOffset(), CameraScaleManager::targetFlowOffest);
}

TEST_F(CameraScaleManagerTest, TheShippedTemplatesMakeALiveRig) {
    UseShippedAssets();
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("Camera");
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* go = engine::Object::Instantiate(tmpl);
    ASSERT_EQ(engine::Camera::main(), go->GetComponent<engine::Camera>());
    CameraScaleManager* csm = go->AddComponent<CameraScaleManager>();
    csm->InitCam();
    // The template already has a brain, and InitCam must take that one over.
    EXPECT_EQ(csm->_brain.get(), go->GetComponent<engine::CameraBrain>());
    ASSERT_TRUE(csm->normalCam && csm->speedCam && csm->plotVCam);
    // The brain picks its active camera during a frame. It is the story camera, as the intro is
    // not finished.
    engine::Loop::Step();
    EXPECT_EQ(csm->_brain->activeVirtualCamera(), csm->plotVCam.get());
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Error, ""));
}
