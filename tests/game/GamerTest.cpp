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

class GamerTest : public gamertest::GamerFixture {
protected:
    static bool Has(const std::string& call) { return std::ranges::find(Calls(), call) != Calls().end(); }
    static long CountOf(const std::string& call) { return std::ranges::count(Calls(), call); }
};

// ---- Creation and the start of play ----

TEST_F(GamerTest, CreationHidesTheDevelopersListOfObjectsOnItsFirstFrame) {
    e::GameObject* decor = e::GameObject::Create("Decor");
    e::GameObject* kept = e::GameObject::Create("Kept");
    GoldFingerManager::Instance()->sceneHideObjs = {"Decor", "NotThere"};
    MakeGamer({1});
    EXPECT_TRUE(decor->activeSelf());
    Frames(1);
    EXPECT_FALSE(decor->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    GoldFingerManager::Instance()->sceneHideObjs.clear();
}

TEST_F(GamerTest, SpeedIsTheSongsRunSpeedOrTheDeveloperOverrideTimesTheSpeedRate) {
    MakeGamer({1});
    song.RunSpeed = 15;
    gamer->m_SceneData.playSong = &song;
    struct Case {
        float override, rate, speed;
    };
    for (const Case& c : {Case{0, 1, 15}, Case{0, 1.5f, 22.5f}, Case{30, 1, 30}, Case{30, 0.5f, 15}}) {
        GoldFingerManager::Instance()->playerSpeed = c.override;
        DataManager::SetSpeedRate(c.rate);
        gamer->ResetSpeed(false);
        EXPECT_FLOAT_EQ(gamer->speedOrDis(), c.speed) << c.override << " x " << c.rate;
    }
    GoldFingerManager::Instance()->playerSpeed = 0;
}

TEST_F(GamerTest, StartGameResetsTurnsTheRunnerThenStartsMusicAndClock) {
    MakeGamer({5});
    e::AudioSource* music = UseMusic(30);
    Ready();
    Record({"CameraSmooth"});
    DataManager::IsEndAnima = true;
    gamer->SetPassedTime(3);
    e::Messenger::Send("StartGame");
    EXPECT_FALSE(DataManager::IsEndAnima);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 0.0f);

    platform::RecordingAnalyticsClient* analytics = AnalyticHelper::RecordingClient();
    ASSERT_NE(analytics, nullptr);
    ASSERT_EQ(analytics->Count("gt_start_play"), 1);
    const auto& event = analytics->events().back();
    EXPECT_FALSE(event.toAttribution);
    auto text = [&](const char* name) {
        const platform::AnalyticsValue* v = platform::AnalyticsParamsFind(event.params, name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string("?");
    };
    EXPECT_EQ(text("play_type"), "Normal");
    EXPECT_EQ(text("song_id"), "mysong");  // an own song
    const platform::AnalyticsValue* scene = platform::AnalyticsParamsFind(event.params, "scene_id");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::get<int32_t>(*scene), DataManager::SelectedScene());

    Frames(110);  // the runner turns around for the timing asset's 2 s
    EXPECT_FALSE(Has("msg:CameraSmooth"));
    EXPECT_FALSE(music->isPlaying());
    Frames(15);
    EXPECT_TRUE(Has("msg:CameraSmooth"));
    EXPECT_EQ(gamer->csm->speedCam->priority(), 10);
    EXPECT_TRUE(music->isPlaying());
    Frames(10);
    EXPECT_TRUE(gamer->isPlaying());
}

// ---- The clock correction ----

TEST_F(GamerTest, CorrectionSetsTheTimeScaleByTheOffsetFromTheMusic) {
    MakeGamer({1});
    UseMusic(10);  // not playing: its position stays 0, so d is the clock itself
    gamer->musicDelay = 0;
    gamer->m_gameChangeTime = 0;
    struct Case {
        float d, before, after;
    };
    const Case cases[] = {
        {0.05f, 0.9f, 1.0f},     {-0.05f, 1.3f, 1.0f},  {0.0f, 1.2f, 1.0f},
        {std::nextafter(0.05f, 1.0f), 1.0f, 0.9f},      {0.3f, 1.0f, 0.9f},
        {-0.1f, 1.0f, 1.1f},     {-0.2f, 1.0f, 1.2f},   {-0.5f, 1.0f, 1.2f},
        {std::nextafter(-0.5f, -1.0f), 1.0f, 1.3f},     {-3.0f, 1.0f, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        gamer->SetPassedTime(c.d);
        e::Time::SetTimeScale(c.before);
        gamer->SpeedUp();
        EXPECT_FLOAT_EQ(e::Time::timeScale(), c.after);
    }
    // Without a music source nothing is corrected.
    SoundManager::Instance()->audioSource = nullptr;
    gamer->SetPassedTime(2);
    e::Time::SetTimeScale(1.2f);
    gamer->SpeedUp();
    EXPECT_FLOAT_EQ(e::Time::timeScale(), 1.2f);
}

// A 3-minute song played on the headless device: after a short settling the song clock stays within 0.05 s of
// the music position less the latency offsets (0.06 s with the default settings), also on a lagging device
// and on one whose clock runs 0.5 % fast or slow.
TEST_F(GamerTest, ClockStaysLockedToTheMusicForAWholeSong) {
    struct Case {
        const char* name;
        int latencyFrames;  // at 48 kHz
        double clockRate;
    };
    const Case cases[] = {{"exact", 0, 1.0}, {"40 ms latency", 1920, 1.0}, {"0.5 % fast", 0, 1.005},
                          {"0.5 % slow", 0, 0.995}, {"lagging and fast", 1920, 1.005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamertest::GamerFixture::SetUp();  // a fresh engine for each device
        auto* device = dynamic_cast<e::HeadlessAudioDevice*>(&e::AudioSettings::device());
        ASSERT_NE(device, nullptr);
        device->SetLatencyFrames(c.latencyFrames);
        device->SetClockRate(c.clockRate);
        MakeGamer({200});
        gamer->SetEndTime(200);
        e::AudioSource* music = UseMusic(190);
        gamer->musicDelay = static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f;
        gamer->m_gameChangeTime = DataManager::GameChangeTime();
        ASSERT_FLOAT_EQ(gamer->musicDelay + gamer->m_gameChangeTime, -0.06f);
        StartClock();
        float worst = 0;
        for (int frame = 0; frame < 180 * 60; ++frame) {
            Frames(1);
            if (frame < 5 * 60) continue;  // settling
            const float d = gamer->PassedTime() - (music->time() - 0.06f);
            worst = std::max(worst, std::abs(d));
        }
        EXPECT_LE(worst, 0.05f + 1.0f / 60.0f * 0.1f);  // the band, plus what one frame at 1.1 can overshoot
        EXPECT_TRUE(music->isPlaying());
    }
}

TEST_F(GamerTest, LatencySettingDecidesWhenTheClockStarts) {
    MakeGamer({5});
    gamer->SetEndTime(10);
    e::AudioSource* music = UseMusic(10);
    gamer->musicDelay = -0.09f;
    StartClock();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(gamer->isPlaying());
    Frames(5);  // 0.083 s
    EXPECT_FALSE(gamer->isPlaying());
    Frames(2);
    EXPECT_TRUE(gamer->isPlaying());

    gamer->GamePause();
    gamer->musicDelay = 0;
    StartClock();
    EXPECT_TRUE(gamer->isPlaying());  // no wait at all
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(GamerTest, FastRunHoldsItsTimeScaleAllSongUntilGameOver) {
    GoldFingerManager::Instance()->fastForwardTest = true;
    MakeGamer({100});
    UseMusic(100);
    Ready();
    gamer->SetEndTime(100);
    gamer->musicDelay = 0;
    StartClock();
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(e::Time::timeScale(), Gamer::kFastRunTimeScale) << "frame " << i;
    }
    EXPECT_TRUE(ScoreManager::Instance()->noDamage);
    EXPECT_GT(gamer->PassedTime(), 30.0f);  // 2 s of frames at 18 times the speed
    e::Messenger::Send("GameOver", 1);
    EXPECT_FLOAT_EQ(e::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ScoreManager::Instance()->noDamage);
    EXPECT_FALSE(gamer->isPlaying());
    GoldFingerManager::Instance()->fastForwardTest = false;
}

// ---- The end of the song ----

TEST_F(GamerTest, EndIsTheFirstFramePastEndTime) {
    MakeGamer({0.75f});
    Ready();
    e::Loop::UseFixedStep(0.125);  // exact steps: the clock lands on EndTime
    gamer->SetEndTime(1.0f);
    Record({"GamePassed", "GameOver"});
    const int passes = DataManager::SettleThreedStarCount();
    const int diamondType = ItemManager::diamondType;
    gamer->musicDelay = 0;
    StartClock();
    Frames(8);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 1.0f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(gamer->hasPassed);

    Frames(1);
    EXPECT_EQ(Calls(), std::vector<std::string>{"msg:GamePassed"});
    EXPECT_TRUE(gamer->hasPassed);
    EXPECT_EQ(DataManager::SettleThreedStarCount(), passes + 1);
    EXPECT_EQ(ItemManager::diamondType, diamondType + 1);
    EXPECT_EQ(gamer->endAnima().IsEnd, 0);  // started on the same frame
    EXPECT_GT(gamer->GetProgress(), 1.0f);

    // Started at 1.125: finished on the first frame past 2.625, "GameOver" 1 on the frame after.
    Frames(12);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 2.625f);
    EXPECT_EQ(gamer->endAnima().IsEnd, 0);
    Frames(1);
    EXPECT_EQ(gamer->endAnima().IsEnd, 1);
    EXPECT_EQ(CountOf("msg:GameOver:1"), 0);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"msg:GamePassed", "msg:GameOver:1"}));
    EXPECT_TRUE(DataManager::IsEndAnima);
    EXPECT_FALSE(gamer->isPlaying());  // the controller's own GameOver stopped the run
    Frames(3);
    EXPECT_EQ(CountOf("msg:GamePassed"), 1);
}

// ---- Stars ----

TEST_F(GamerTest, StarMarksAreTheStarNotesProgressWithoutDuplicates) {
    MakeGamer({1, 2, 2, 3, 3.75f});
    auto& notes = gamer->m_SceneData.noteDataList;
    for (int i : {0, 1, 2, 3}) notes[i].partObjNames["RingStar"] = "s";
    gamertest::StandIns windows;
    windows.ingame.open = true;
    gamer->SetEndTime(4);
    gamer->InitStarValue();
    EXPECT_EQ(gamer->starValues, (std::vector<float>{0.25f, 0.5f, 0.75f}));  // the two at 2 s give one mark
    EXPECT_EQ(windows.ingame.stars, gamer->starValues);
    const std::pair<float, int> progress[] = {{0, 0}, {0.99f, 0}, {1, 1}, {2.5f, 2}, {3, 3}, {4.5f, 3}};
    for (auto [time, stars] : progress) {
        gamer->SetPassedTime(time);
        EXPECT_EQ(gamer->GetCurStarNumber(), stars) << "at " << time;
    }
}

// ---- Pause, continue and the app's pause ----

TEST_F(GamerTest, PauseStopsClockAndMusicAndContinueRestartsThemAtTheSongTime) {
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
    const float paused = gamer->PassedTime();
    Frames(30);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), paused);

    e::Messenger::Send("GameContinue");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), paused, 1e-3);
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
    gamer->musicDelay = 0;
    StartClock();
    Frames(10);
    e::World::SendApplicationPause(true);
    EXPECT_FALSE(gamer->isPlaying());
    EXPECT_EQ(CountOf("open:PauseWnd"), 1);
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
    gamer->m_SceneData.noteDataList[2].partObjNames["RingStar"] = "s";
    gamer->InitRingItem();
    const float firstEnd = gamer->EndTime();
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
    ASSERT_GE(items.size(), 5u);
    const float end = gamer->EndTime();
    EXPECT_FLOAT_EQ(end, items[items.size() - 2]->CurTime() + 0.25f);
    EXPECT_GT(end, 7.75f + 0.25f);
    EXPECT_FLOAT_EQ(end - firstEnd, 7.75f - 3.0f);  // the same diamond pattern after a later last note
    EXPECT_EQ(items.back()->RingDataGet()->Type, static_cast<int>(ItemType::EndingItem));
    EXPECT_FLOAT_EQ(items.back()->CurTime(), end);
    EXPECT_EQ(gamer->starValues, std::vector<float>{4.0f / end});
    EXPECT_EQ(gamer->endAnima().IsEnd, -1);
}

// ---- Decisions ----

TEST_F(GamerTest, InstanceIsNoneOnceTheControllerIsDestroyed) {
    MakeGamer({1});
    EXPECT_EQ(Gamer::Instance(), gamer);
    EXPECT_EQ(ISongContext::Current(), gamer);
    gamer->musicDelay = 0;
    StartClock();
    EXPECT_TRUE(ISongPlayState::IsPlaying());
    e::Object::Destroy(gamer->gameObject());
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
    Frames(200);
    EXPECT_FALSE(gamer->isPlaying());
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 0.0f);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "no notes"));
}

// ---- Set-up and the runner ----

TEST_F(GamerTest, SetUpFillsTheTemplateTablesAndPlacesTheSelectedRunner) {
    MakeGamer({1, 2}, 3);
    song.SongId = 5;
    song.RunSpeed = 12;
    gamer->m_SceneData.playSong = &song;
    DataManager::SetIsPlotGame(1);
    gamer->StartRoutine(gamer->InitializeScene());
    Frames(12);

    // One pooled copy per runner kind that ships, two per weapon.
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) {
        SCOPED_TRACE(row.Model);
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
    EXPECT_EQ(gamer->musicDelay, static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f);
    EXPECT_FALSE(gamer->isPlaying());

    // Loading another runner gives the first back to its pool.
    const e::GameObject* firstPrototype = DataManager::allPlayers[selected->Model].get();
    e::GameObject* first = runner->gameObject();
    std::string other;
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem())
        if (row.Model != selected->Model && DataManager::allPlayers.contains(row.Model)) other = row.Model;
    ASSERT_FALSE(other.empty());
    gamer->LoadPlayer(other, true);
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
    DataManager::SetIsPlotGame(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamertest::StandIns windows;
        MakeGamer({1});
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
        e::Object::DestroyImmediate(gamer->gameObject());
    }
}

TEST_F(GamerTest, StoryIntroStartsTheFirstSongOneSecondAfterTheStoryCloses) {
    for (bool withStar : {true, false}) {
        SCOPED_TRACE(withStar ? "with SceneStar" : "without SceneStar");
        gamertest::GamerFixture::SetUp();
        DataManager::SetIsPlotGame(0);
        gamertest::StandIns windows;
        e::GameObject* star = nullptr;
        if (withStar) {
            star = e::GameObject::Create("SceneStar");
            star->transform()->SetLocalPosition({0, 0, 12});
        }
        MakeGamer({1});
        gamer->InitCam();
        CameraScaleManager* csm = gamer->csm.get();
        ASSERT_NE(csm, nullptr);
        Record({"StartGame"});
        gamer->InitUI();
        EXPECT_EQ(csm->plotVCam->priority(), 10);
        EXPECT_EQ(csm->speedCam->priority(), 0);
        EXPECT_TRUE(Has("PlotWnd.RunPlot(1)"));
        if (star) {
            EXPECT_FLOAT_EQ(star->transform()->localPosition().z, -3000.0f);
        }
        Frames(120);  // the story runs as long as its window stays open
        EXPECT_NE(e::GameObject::Find("PlotSceneStar(Clone)"), nullptr);
        EXPECT_FALSE(Has("open:PrepareWnd"));

        DataManager::PlotRunningGame = false;  // the story window closes
        Frames(1);
        EXPECT_EQ(e::GameObject::Find("PlotSceneStar(Clone)"), nullptr);
        EXPECT_EQ(csm->speedCam->priority(), 10);
        EXPECT_EQ(csm->plotVCam->priority(), 0);
        EXPECT_TRUE(Has("PrepareWnd.Hide"));
        EXPECT_TRUE(Has("IngameWnd.Hide"));
        if (star) {
            EXPECT_NEAR(star->transform()->localPosition().z, 30.0f, 0.5f);
        }
        Frames(58);
        EXPECT_FALSE(Has("msg:StartGame"));
        Frames(3);
        EXPECT_EQ(CountOf("PrepareWnd.StartGame"), 1);
        EXPECT_EQ(CountOf("msg:StartGame"), 1);
        Frames(90);
        if (star) {
            EXPECT_FLOAT_EQ(star->transform()->localPosition().z, 12.0f);
        }
    }
}

}  // namespace
