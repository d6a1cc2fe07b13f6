// The level built again in one process: the game camera outlives a level (its camera part keeps the object
// across scene loads), so a second "Game" load must take it back whole whatever the windows in between did
// to it; and the runner stays in the camera's view after a revive.
#include "SongRunFixture.h"

#include "data/tables/SongDataManager.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/ui/EventSystem.h"
#include "game/CameraScaleManager.h"
#include "player/Player.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/prepare/TutorialWnd.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/rewards/SkinADUnlockWnd.h"

using namespace songruntest;

namespace {

// A player's click on a shown control.
void Click(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->activeInHierarchy()) << target->name();
    engine::PointerEventData click;
    click.pointerPress = target;
    engine::ExecuteEvents::Execute(target, engine::EventKind::PointerClick, click);
}

// Empty when the runner is drawn by the main camera: in front of it and inside its viewport; else what is
// wrong.
std::string RunnerOutOfView() {
    Gamer* gamer = Gamer::Instance();
    Player* runner = gamer ? gamer->player() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!runner || !runner->gameObject()->activeInHierarchy()) return "no runner shown";
    if (!camera) return "no main camera";
    const engine::Vector3 p = camera->WorldToViewportPoint(runner->transform()->position());
    if (p.z <= camera->nearClipPlane()) return "the runner is behind the camera (depth " + std::to_string(p.z) + ")";
    if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1)
        return "the runner is outside the viewport at " + std::to_string(p.x) + ", " + std::to_string(p.y);
    return {};
}

// What makes the main camera draw the level: enabled, over the whole screen, its rig brain and camera part
// running, the play camera live. Empty when all hold.
std::string CameraNotWhole() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return "no enabled main camera";
    const engine::Rect r = camera->rect();
    if (r.x != 0 || r.y != 0 || r.width != 1 || r.height != 1)
        return "the camera draws only " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
               std::to_string(r.width) + "x" + std::to_string(r.height) + " of the screen";
    auto* brain = camera->gameObject()->GetComponent<engine::CameraBrain>();
    if (!brain || !brain->isActiveAndEnabled()) return "the camera's rig brain is off";
    auto* part = camera->gameObject()->GetComponent<CameraScaleManager>();
    if (!part || !part->isActiveAndEnabled()) return "the camera part is off";
    if (!part->speedCam || brain->activeVirtualCamera() != part->speedCam.get()) return "the play camera is not live";
    return {};
}

}  // namespace

class LevelReload : public SongRun, public ::testing::WithParamInterface<bool> {
protected:
    // Runs frames until `done` holds, at most `frames`; whether it held.
    static bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
};

// Song 1 to its results, then a second level by the results' next button, or by their home button and a
// song picked in the song list (which frames the camera in the upper part of the screen with its rig off);
// two seconds into the second song the camera is whole and the runner in its view.
TEST_P(LevelReload, TheSecondLevelDrawsWithTheWholeCameraAndTheRunnerInView) {
    REQUIRE_LEVEL_SCENE();
    const bool throughSongList = GetParam();
    chartset::Overlay overlay;
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    const auto first = Play(o);
    ASSERT_TRUE(first.settlementReached) << app::FormatResults(first);
    ASSERT_TRUE(SettlementWndNew2::Exist());
    auto results = SettlementWndNew2::Instance();
    // The results' star sequence, then their buttons take taps (a skin offer over them is declined).
    ASSERT_TRUE(StepUntil([&] { return !results->backDisable && !UIRoot::Instance()->IsRoutineRunning(results->starAniCor); },
                          60 * 60));
    if (SkinADUnlockWnd::Exist()) SkinADUnlockWnd::Instance()->OnReturnClick();
    ASSERT_FALSE(results->levelRoadTaken) << "the test chart's stars do not reach a planet";

    const engine::Ref<Gamer> played(Gamer::Instance());
    if (throughSongList) {
        Click(results->backBtn.get());
        ASSERT_TRUE(StepUntil([] { return SongListWnd::Exist() && SongListWnd::Instance()->WndObject(); }, 120));
        for (int i = 0; i < 60; ++i) Step();
        ASSERT_NE(CameraNotWhole(), "") << "the song list frames the camera for itself";
        SongListWnd::Instance()->EnterGame(SongDataManager::Instance()->GetItem(chartset::SongIdOf("color_rings")));
    } else {
        engine::GameObject* next = nullptr;
        for (engine::GameObject* b : {results->nextBtn.get(), results->adNextBtn.get(), results->btn_bonus.get()})
            if (!next && b && b->activeInHierarchy()) next = b;
        Click(next);
    }
    ASSERT_TRUE(StepUntil([&] { return !played && Gamer::Instance() && Gamer::Instance()->EndTime() > 0; }, 60 * 60));

    // The player starts it: past a tutorial card the preparation window may show, then its tap to play.
    ASSERT_TRUE(StepUntil(
        [] {
            if (TutorialWnd::Exist() && TutorialWnd::Instance()->WndObject()) {
                if (ButtonItem* go = TutorialWnd::Instance()->buttonItem.get()) go->Click();
            } else if (IPrepareWnd* prepare = GameWindows::Prepare.Existing(); prepare && !prepare->WindowLoading()) {
                prepare->StartGame();
            }
            return Gamer::Instance()->isPlaying();
        },
        60 * 60));
    ASSERT_TRUE(StepUntil([] { return Gamer::Instance()->PassedTime() > 2.0f; }, 60 * 5));
    EXPECT_EQ(CameraNotWhole(), "");
    EXPECT_EQ(RunnerOutOfView(), "");
    EXPECT_EQ(engine::Camera::main()->cullingMask(), CameraScaleManager::kMainCameraCullingMask);
}

INSTANTIATE_TEST_SUITE_P(SongRun, LevelReload, ::testing::Bool(),
                         [](const auto& road) { return road.param ? "ThroughTheSongList" : "ByTheNextButton"; });

// Health losses shake the camera's follow point; after the failure and a revive the runner plays on in the
// camera's view, with the follow point back where the runner's template rests it.
TEST_F(SongRun, AfterAReviveTheRunnerIsOnTheTrackAndInView) {
    REQUIRE_LEVEL_SCENE();
    chartset::Overlay overlay;
    DataManager::SetMaxHp(1);  // the first miss fails the run
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("wide_turns");
    o.autoSteer = false;  // nobody steers: rings are missed
    o.maxFrames = 60 * 12;
    long long revivedAt = -1;
    std::string atRevive, later;
    engine::Vector3 rest, follow;
    float runnerX = 0;
    o.afterFrame = [&](long long frame) {
        IReviveWnd* offer = GameWindows::Revive.Existing();
        if (revivedAt < 0 && offer && offer->Visible() && ReviveWnd::Exist()) {
            ReviveWnd::Instance()->reviveByAdBtn->Click();
            revivedAt = frame;
        }
        if (revivedAt < 0 || frame != revivedAt + 120 || !Gamer::Instance()) return;
        later = RunnerOutOfView();
        Player* runner = Gamer::Instance()->player();
        rest = runner->followRest();
        follow = runner->followRoot()->localPosition();
        runnerX = runner->transform()->position().x;
    };
    const auto r = Play(o);
    ASSERT_TRUE(r.built) << r.failure;
    ASSERT_GE(revivedAt, 0) << "the run did not fail: " << app::FormatResults(r);
    EXPECT_EQ(r.revives, 1) << app::FormatResults(r);
    EXPECT_EQ(later, "");
    EXPECT_EQ(follow, rest);
    EXPECT_LT(rest.z, 0.0f) << "the camera follows a point behind the runner";
    EXPECT_FLOAT_EQ(runnerX, 0.0f) << "the runner runs on the track's axis";
}
