/*
 * Runs the scene state machine with a runner object and checks when the planet state's star
 * appears, moves, hides and goes away. SetUp hands the runner to the host as its follow node and
 * preloads the machine; each test then starts a state, moves the runner along z and updates the
 * machine by hand. Tunnel changes arrive through the host and song list changes through a message,
 * so both links must be dropped when the state ends.
 */
#include "track/SceneStates.h"

#include <gtest/gtest.h>

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "SceneryFixture.h"

namespace e = engine;

namespace {

class PlanetStateTest : public sceneryfixture::SceneryFolderTest {
protected:
    void SetUp() override {
        SceneryFolderTest::SetUp();
        runner = e::GameObject::Create("runner");
        SceneModel::Instance()->SetFollowNode(runner->transform());
        machine = SceneStates::PreloadSceneState();
        // The preload is a routine and needs a behaviour to run on; the fixture's toggle serves as
        // that host.
        auto* host = e::GameObject::Create("level")->AddComponent<sceneryfixture::FakeToggle>();
        host->StartRoutine(machine->PreloadAll());
        Frames(1);
    }
    void TearDown() override {
        // Clear drops the tunnel callback and the message listener, so it comes before the base
        // teardown.
        machine->Clear();
        SceneryFolderTest::TearDown();
    }
    // Gives null when no state runs or when the running one is of another kind, so check it before
    // use where that can happen.
    PlanetState* Planet() { return dynamic_cast<PlanetState*>(machine->RunState().get()); }
    // Moves the runner and lets the running state look.
    void RunTo(float z) {
        runner->transform()->SetPosition({0, 0, z});
        machine->Update();
    }
    // Needs a planet state with a star; Star() is null inside a tunnel and after the state ends.
    float StarZ() { return Planet()->Star()->transform()->position().z; }
    e::GameObject* runner = nullptr;
    std::unique_ptr<SceneStates::Machine> machine;
};

TEST_F(PlanetStateTest, PreloadingPoolsOneStarAndTakesAFrame) {
    auto fresh = SceneStates::PreloadSceneState();
    auto* host = e::GameObject::Create("level2")->AddComponent<sceneryfixture::FakeToggle>();
    const e::RoutineHandle h = host->StartRoutine(fresh->PreloadAll());
    EXPECT_TRUE(host->IsRoutineRunning(h));
    Frames(1);
    EXPECT_FALSE(host->IsRoutineRunning(h));
    auto star = e::Resources::Load<e::GameObjectTemplate>("SceneObj/SceneStar");
    // SetUp has already preloaded another machine, yet the pool holds one idle star, so a repeated
    // preload adds none.
    EXPECT_EQ(e::ObjectPool::CountIdle(star), 1);
}

TEST_F(PlanetStateTest, StarsStandEveryCheckPointPlusTheOffsetAndComeOneAtATime) {
    machine->Start("Test_Planet");
    ASSERT_NE(Planet(), nullptr);
    ASSERT_NE(Planet()->Star(), nullptr);
    EXPECT_EQ(Planet()->Star()->name(), "SceneStar");
    EXPECT_TRUE(Planet()->Star()->activeSelf());
    EXPECT_FLOAT_EQ(StarZ(), 0);
    // The next star stands 290 beyond the last and comes when the runner is about 240 past the
    // current one. At 239 the star stays at 0 and at 240.5 it is at 290; 529 is 239 past that, so
    // nothing changes, and 531 brings 580.
    struct Step {
        float runner, star;
    } steps[] = {{239, 0}, {240.5f, 290}, {529, 290}, {531, 580}};
    for (const Step& s : steps) {
        RunTo(s.runner);
        EXPECT_FLOAT_EQ(StarZ(), s.star) << "runner at " << s.runner;
    }
    auto star = e::Resources::Load<e::GameObjectTemplate>("SceneObj/SceneStar");
    // Three stars have been shown, but one is spawned: the old one goes back as the next arrives.
    EXPECT_EQ(e::ObjectPool::CountSpawned(star), 1);

    // A later entry (the end of a tunnel) starts at its track position.
    machine->ChangeState("Test_A");
    EXPECT_EQ(e::ObjectPool::CountSpawned(star), 0);
    // The last argument is the track position where the first star stands. Counting restarts
    // there, so a runner at 1241 is 241 past it and brings the star at 1290.
    machine->ChangeState("Test_Planet", false, 1000);
    EXPECT_FLOAT_EQ(StarZ(), 1000);
    RunTo(1241);
    EXPECT_FLOAT_EQ(StarZ(), 1290);
}

TEST_F(PlanetStateTest, AnUnknownStateLeavesNoneRunning) {
    machine->Start("Test_Planet");
    // Kept so that the state can still be asked for its star after the machine has let it go.
    auto planet = machine->RunState();
    machine->ChangeState("Nowhere", false, 10);
    EXPECT_EQ(machine->RunState(), nullptr);
    EXPECT_EQ(static_cast<PlanetState*>(planet.get())->Star(), nullptr);
    RunTo(500);  // nothing runs
    EXPECT_EQ(static_cast<PlanetState*>(planet.get())->Star(), nullptr);
}

TEST_F(PlanetStateTest, EnteringATunnelRemovesTheStarAndLeavingBringsNoneBack) {
    machine->Start("Test_Planet");
    SceneModel* host = SceneModel::Instance();
    // False is the value for entering a tunnel and true for leaving it.
    host->SetBlackHoleScene(false);
    EXPECT_EQ(Planet()->Star(), nullptr);
    EXPECT_TRUE(Planet()->isEnterTimeTunnel);
    host->SetBlackHoleScene(true);
    EXPECT_EQ(Planet()->Star(), nullptr);
    // Removing the star does not reset the count: the next one still comes at 290, as if the star
    // at 0 had stayed.
    RunTo(241);
    ASSERT_NE(Planet()->Star(), nullptr);
    EXPECT_FLOAT_EQ(StarZ(), 290);
}

TEST_F(PlanetStateTest, TheSongListHidesTheCurrentStarOnce) {
    machine->Start("Test_Planet");
    // The flag holds the active state that the next message gives the star. False hides it and
    // flips the flag back to true, so the second message shows it again.
    DataManager::CacheStarState = false;
    e::Messenger::Send("SetStarActive");
    EXPECT_FALSE(Planet()->Star()->activeSelf());
    EXPECT_TRUE(DataManager::CacheStarState);
    e::Messenger::Send("SetStarActive");
    EXPECT_TRUE(Planet()->Star()->activeSelf());
    RunTo(241);
    EXPECT_TRUE(Planet()->Star()->activeSelf());

    // Entering with the cached state off shows the first star hidden.
    machine->ChangeState("Test_A");
    DataManager::CacheStarState = false;
    machine->ChangeState("Test_Planet", true, 0);
    EXPECT_FALSE(Planet()->Star()->activeSelf());
    EXPECT_TRUE(DataManager::CacheStarState);
}

// Covers the three ways a star could show: on entry, through the message and when the next one
// arrives at 290.
TEST_F(PlanetStateTest, TheTutorialKeepsEveryStarHidden) {
    Utils::DefineValueTools()->GuideMode = true;
    machine->Start("Test_Planet");
    EXPECT_FALSE(Planet()->Star()->activeSelf());
    e::Messenger::Send("SetStarActive");
    EXPECT_FALSE(Planet()->Star()->activeSelf());
    RunTo(241);
    EXPECT_FALSE(Planet()->Star()->activeSelf());
    Utils::DefineValueTools()->GuideMode = false;
}

TEST_F(PlanetStateTest, ExitAndClearDropTheTunnelCallbackAndTheListener) {
    auto star = e::Resources::Load<e::GameObjectTemplate>("SceneObj/SceneStar");
    // Leaving by ChangeState comes first because it returns the star and the count falls to 0.
    // Clear only forgets its star, which stays counted as spawned and would spoil that 0 if the
    // order were reversed.
    for (bool clear : {false, true}) {
        machine->Start("Test_Planet");
        EXPECT_TRUE(DataManager::TimeStateChangeEvent);
        EXPECT_TRUE(e::Messenger::HasListener("SetStarActive"));
        auto planet = machine->RunState();
        if (clear) {
            machine->Clear();
            EXPECT_EQ(e::ObjectPool::CountSpawned(star), 1);  // forgotten, not recycled
        } else {
            machine->ChangeState("Test_A");
            EXPECT_EQ(e::ObjectPool::CountSpawned(star), 0);
        }
        EXPECT_FALSE(DataManager::TimeStateChangeEvent) << clear;
        EXPECT_FALSE(e::Messenger::HasListener("SetStarActive")) << clear;
        EXPECT_EQ(static_cast<PlanetState*>(planet.get())->Star(), nullptr);
    }
}

}  // namespace
