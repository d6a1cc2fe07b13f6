// The in-song controller: pause and the app's pause, the chart switch, its decisions, the set-up of the
// runner and the windows it opens.
#include "game/Gamer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GamerTestSupport.h"
#include "core/AnalyticHelper.h"
#include "core/GoldFingerManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/pool/ObjectPool.h"
#include "engine/rig/VirtualCamera.h"
#include "game/CameraScaleManager.h"
#include "game/ScoreManager.h"
#include "player/Player.h"
#include "rhythm/RingData.h"
#include "track/ItemType.h"
#include "resources/SoundManager.h"
#include "track/ItemManager.h"

namespace e = engine;
using gamertest::Calls;

namespace {

using gamertest::GamerTest;

// ---- Pause, continue and the app's pause ----

TEST_F(GamerTest, PauseStopsClockAndMusicAndContinueRestartsThemAtTheSongTime) {
    // The note at 50 s lies far beyond the two seconds played here, so no hit or miss disturbs the
    // clock.
    MakeGamer({50});
    e::AudioSource* music = UseMusic(60);
    Ready();
    gamer->SetEndTime(60);
    gamer->musicDelay = -0.09f;
    gamer->m_gameChangeTime = 0.03f;
    StartClock();
    Frames(120);
    ASSERT_TRUE(gamer->isPlaying());
    gamer->GamePause();
    EXPECT_TRUE(Has("open:PauseWnd"));
    EXPECT_FALSE(music->isPlaying());
    // Pausing has to hold the song clock as well as the music, since the music restarts from this
    // value.
    const float paused = gamer->PassedTime();
    Frames(30);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), paused);

    e::Messenger::Send("GameContinue");
    EXPECT_TRUE(music->isPlaying());
    // The music is set to the song time on continue; a gap between the two would put the notes off
    // the beat for the rest of the song.
    EXPECT_NEAR(music->time(), paused, 1e-3);
    // At 60 frames a second the clock still waits after 5 frames (0.083 s) and runs again after 8
    // (0.133 s).
    Frames(5);  // the latency wait: the music runs, the clock waits
    EXPECT_FLOAT_EQ(gamer->PassedTime(), paused);
    Frames(3);
    EXPECT_TRUE(gamer->isPlaying());
    EXPECT_GT(gamer->PassedTime(), paused);
}

TEST_F(GamerTest, AppPauseWhilePlayingPausesAndTheResumeLeavesItPaused) {
    MakeGamer({50});
    gamer->SetEndTime(60);
    UseMusic(60);
    // With no delay the clock starts without a latency wait, so ten frames are enough to be in
    // play.
    gamer->musicDelay = 0;
    StartClock();
    Frames(10);
    e::World::SendApplicationPause(true);
    EXPECT_FALSE(gamer->isPlaying());
    EXPECT_EQ(CountOf("open:PauseWnd"), 1);
    // Coming back to the app does not continue the song by itself; in the test above GameContinue
    // did that.
    e::World::SendApplicationPause(false);
    Frames(10);
    EXPECT_FALSE(gamer->isPlaying());
    // Not playing: a second trip to the background opens nothing more.
    e::World::SendApplicationPause(true);
    EXPECT_EQ(CountOf("open:PauseWnd"), 1);
}

// ---- Chart switch ----

TEST_F(GamerTest, ChartSwitchRebuildsTheTrackWithItsEndStarsAndEndingItem) {
    MakeGamer({1, 2, 3});
    // The star mark sits on the last note of the first chart, so a star value kept from that chart
    // would show after the switch.
    gamer->m_SceneData.noteDataList[2].partObjNames["RingStar"] = "s";
    gamer->InitRingItem();
    const float firstEnd = gamer->EndTime();
    // ChangeHardMode calls this to exchange the notes. It edits the controller's own list in
    // place, and the track, end time and star values must then be rebuilt from it.
    gamer->switchMode = [this] {
        auto& notes = gamer->m_SceneData.noteDataList;
        notes.clear();
        for (float t : {0.5f, 4.0f, 7.75f}) {
            RingData& n = notes.emplace_back();
            n.Type = static_cast<int>(ItemType::Diamond);
            n.Time = t;
        }
        notes[1].partObjNames["RingStar"] = "s";
    };
    gamer->ChangeHardMode();
    // The track ends with the end-of-level diamonds after the last note, then the ending item at EndTime.
    const auto& items = ItemManager::Instance()->Items();
    // Three notes, at least one end diamond and the ending item.
    ASSERT_GE(items.size(), 5u);
    const float end = gamer->EndTime();
    EXPECT_FLOAT_EQ(end, items[items.size() - 2]->CurTime() + 0.25f);
    // The end lies beyond the last note plus 0.25 s, so at least one diamond was added after 7.75.
    EXPECT_GT(end, 7.75f + 0.25f);
    // The first chart ends its notes at 3.0, so the end moves by 4.75 s.
    EXPECT_FLOAT_EQ(end - firstEnd, 7.75f - 3.0f);  // the same diamond pattern after a later last note
    EXPECT_EQ(items.back()->RingDataGet()->Type, static_cast<int>(ItemType::EndingItem));
    EXPECT_FLOAT_EQ(items.back()->CurTime(), end);
    // Star values are fractions of the end time. The exact list also proves that the old chart's
    // star is gone.
    EXPECT_EQ(gamer->starValues, std::vector<float>{4.0f / end});
    // The rebuild starts the end animation over as well.
    EXPECT_EQ(gamer->endAnima().IsEnd, -1);
}

// ---- Decisions ----

TEST_F(GamerTest, InstanceIsNoneOnceTheControllerIsDestroyed) {
    MakeGamer({1});
    EXPECT_EQ(Gamer::Instance(), gamer);
    EXPECT_EQ(ISongContext::Current(), gamer);
    // Play is made to run first, so that the false at the end of the test means something.
    gamer->musicDelay = 0;
    StartClock();
    EXPECT_TRUE(ISongPlayState::IsPlaying());
    e::Object::Destroy(gamer->gameObject());
    // The object goes away with a frame after Destroy; the lookups must then give null instead of
    // a dangling pointer.
    Frames(1);
    EXPECT_EQ(Gamer::Instance(), nullptr);
    EXPECT_EQ(ISongContext::Current(), nullptr);
    EXPECT_EQ(IPlayerHost::Current(), nullptr);
    EXPECT_FALSE(ISongPlayState::IsPlaying());
}

TEST_F(GamerTest, EmptyChartNeverStartsPlay) {
    MakeGamer({});
    Ready();
    e::Messenger::Send("StartGame");
    // More than three seconds, enough for a delayed start to show.
    Frames(200);
    EXPECT_FALSE(gamer->isPlaying());
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 0.0f);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "no notes"));
}

// ---- Set-up and the runner ----

TEST_F(GamerTest, SetUpFillsTheTemplateTablesAndPlacesTheSelectedRunner) {
    // Both notes have colour 3, which the runner must take over from the first.
    MakeGamer({1, 2}, 3);
    song.SongId = 5;
    song.RunSpeed = 12;
    // The controller keeps a pointer to the fixture's song, so its speed is filled in before the
    // set-up reads it.
    gamer->m_SceneData.playSong = &song;
    DataManager::SetIsPlotGame(1);
    // The set-up is a coroutine and spreads over several frames.
    gamer->StartRoutine(gamer->InitializeScene());
    Frames(12);

    // One pooled copy per runner kind that ships, two per weapon.
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) {
        SCOPED_TRACE(row.Model);
        // The kind with the suffix is the mirrored runner's. Idle and spawned copies are added up
        // because the selected runner is in use by now while the others wait in their pools.
        for (std::string name : {row.Model, row.Model + "_BlackHole"}) {
            auto found = DataManager::allPlayers.find(name);
            ASSERT_NE(found, DataManager::allPlayers.end()) << name;
            const e::GameObject* prototype = found->second.get();
            EXPECT_EQ(e::ObjectPool::CountIdle(prototype) + e::ObjectPool::CountSpawned(prototype), 1) << name;
        }
    }
    ASSERT_FALSE(DataManager::allWeapons.empty());
    for (auto& [name, prototype] : DataManager::allWeapons)
        EXPECT_EQ(e::ObjectPool::CountIdle(prototype.get()) + e::ObjectPool::CountSpawned(prototype.get()), 2) << name;
    ASSERT_TRUE(DataManager::ExploreNormalPool);

    // The selected character runs from the first note's colour, at rest angle, at the song's speed.
    const ActorData* selected = ActorDataManager::Instance()->GetItem(DataManager::SelectedPlayerId());
    ASSERT_NE(selected, nullptr);
    Player* runner = gamer->player();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->name(), selected->Model);
    EXPECT_EQ(runner->playerInfo.colorIndex, 3);
    EXPECT_EQ(DataManager::LastPlayerColor(), 3);
    EXPECT_NEAR(runner->CurAngle(), 270.0f, 1e-3);
    EXPECT_FLOAT_EQ(gamer->speedOrDis(), 12.0f);
    EXPECT_FLOAT_EQ(runner->speed, 12.0f);
    EXPECT_EQ(runner->transform()->localPosition(), gamer->playerOriginalPos);
    EXPECT_TRUE(gamer->csm);
    // The stored delay is in milliseconds, the controller's in seconds.
    EXPECT_EQ(gamer->musicDelay, static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f);
    EXPECT_FALSE(gamer->isPlaying());

    // Loading another runner gives the first back to its pool.
    const e::GameObject* firstPrototype = DataManager::allPlayers[selected->Model].get();
    // Noted before the change, because the pool count and the old object are checked after another
    // runner has taken its place.
    e::GameObject* first = runner->gameObject();
    std::string other;
    // Picks a different model whose template is loaded; the last match wins.
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem())
        if (row.Model != selected->Model && DataManager::allPlayers.contains(row.Model)) other = row.Model;
    ASSERT_FALSE(other.empty());
    gamer->LoadPlayer(other, true);
    // The old runner goes back to its pool and is switched off rather than destroyed, so the
    // pointer can still be read.
    EXPECT_EQ(e::ObjectPool::CountSpawned(firstPrototype), 0);
    EXPECT_FALSE(first->activeSelf());
    ASSERT_NE(gamer->player(), nullptr);
    EXPECT_EQ(gamer->player()->gameObject()->name(), other);
}

// ---- Opening windows ----

TEST_F(GamerTest, InitUIReopensTheTabThePlayerCameBackTo) {
    struct Case {
        const char* name;
        bool loadBack, inSetting;
        int toggle;
        std::vector<std::string> calls;
        bool loadBackAfter, inSettingAfter;
    };
    // With both flags set, isLoadBack is used up first and isInSetting stays true for a later
    // opening. The settings tab opens without the main menu. Tab 1 has no window class, which is
    // logged, yet the menu is still shown.
    const Case cases[] = {
        {"planet map, settings tab", true, false, 3, {"open:SettingWnd"}, false, false},
        {"settings scene, songs tab", false, true, 0, {"open:SongListWnd", "MainMenu.SetToggle(0)", "MainMenu.Show"},
         false, false},
        {"both flags, shop tab", true, true, 2, {"open:ShopNewWnd", "MainMenu.SetToggle(2)", "MainMenu.Show"}, false,
         true},
        {"no planet window class", true, false, 1, {"MainMenu.Show"}, false, false},
        {"normal opening", false, false, 0,
         {"open:IngameWnd", "IngameWnd.Hide", "open:PrepareWnd", "PrepareWnd.FadeShow"}, false, false},
    };
    // The story counts as finished, otherwise the normal opening would lead into the intro.
    DataManager::SetIsPlotGame(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and gone at the end of it, so no window state carries over.
        gamertest::StandIns windows;
        MakeGamer({1});
        // Cleared after MakeGamer, so that calls made while building the controller do not count.
        Calls().clear();
        mLog.Clear();
        DataManager::isLoadBack = c.loadBack;
        DataManager::isInSetting = c.inSetting;
        IMainMenu::WindowToggle = c.toggle;
        gamer->InitUI();
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(DataManager::isLoadBack, c.loadBackAfter);
        EXPECT_EQ(DataManager::isInSetting, c.inSettingAfter);
        EXPECT_EQ(mLog.Count("LevelUpWnd"), c.toggle == 1 ? 1 : 0);
        // Destroyed at once, before the next case makes its own controller; a plain Destroy would
        // need a frame.
        e::Object::DestroyImmediate(gamer->gameObject());
    }
}

TEST_F(GamerTest, StoryIntroStartsTheFirstSongOneSecondAfterTheStoryCloses) {
    for (bool withStar : {true, false}) {
        SCOPED_TRACE(withStar ? "with SceneStar" : "without SceneStar");
        // Run again for each pass, so the second one does not start from the played intro of the
        // first.
        gamertest::GamerFixture::SetUp();
        DataManager::SetIsPlotGame(0);
        gamertest::StandIns windows;
        e::GameObject* star = nullptr;
        if (withStar) {
            star = e::GameObject::Create("SceneStar");
            star->transform()->SetLocalPosition({0, 0, 12});
        }
        MakeGamer({1});
        // The cameras must exist before InitUI, which makes the story camera live.
        gamer->InitCam();
        CameraScaleManager* csm = gamer->csm.get();
        ASSERT_NE(csm, nullptr);
        // Puts the message into the call list as msg:StartGame.
        Record({"StartGame"});
        gamer->InitUI();
        EXPECT_EQ(csm->plotVCam->priority(), 10);
        EXPECT_EQ(csm->speedCam->priority(), 0);
        EXPECT_TRUE(Has("PlotWnd.RunPlot(1)"));
        if (star) {
            // The star is moved far out of the way while the story runs.
            EXPECT_FLOAT_EQ(star->transform()->localPosition().z, -3000.0f);
        }
        // Two seconds without a change: nothing but the flag below ends the story.
        Frames(120);  // the story runs as long as its window stays open
        EXPECT_NE(e::GameObject::Find("PlotSceneStar(Clone)"), nullptr);
        EXPECT_FALSE(Has("open:PrepareWnd"));

        DataManager::PlotRunningGame = false;  // the story window closes
        // One frame is enough to notice the closed story, remove its scenery and switch cameras.
        // The star is back and starts its glide near 30.
        Frames(1);
        EXPECT_EQ(e::GameObject::Find("PlotSceneStar(Clone)"), nullptr);
        EXPECT_EQ(csm->speedCam->priority(), 10);
        EXPECT_EQ(csm->plotVCam->priority(), 0);
        EXPECT_TRUE(Has("PrepareWnd.Hide"));
        EXPECT_TRUE(Has("IngameWnd.Hide"));
        if (star) {
            EXPECT_NEAR(star->transform()->localPosition().z, 30.0f, 0.5f);
        }
        // 59 frames after the story closed, just under a second, nothing has started; three more
        // pass the 60.
        Frames(58);
        EXPECT_FALSE(Has("msg:StartGame"));
        Frames(3);
        EXPECT_EQ(CountOf("PrepareWnd.StartGame"), 1);
        // Exactly once: a second start message would begin the song twice.
        EXPECT_EQ(CountOf("msg:StartGame"), 1);
        Frames(90);
        if (star) {
            // The glide ends at the depth the star had before the story.
            EXPECT_FLOAT_EQ(star->transform()->localPosition().z, 12.0f);
        }
    }
}

}  // namespace
