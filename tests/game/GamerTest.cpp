/*
 * Tests the in-song controller from its creation to the end of a song: speed, the start sequence,
 * the clock's lock to the music, the end and the star marks. The music starts first and the song
 * clock follows after the latency wait; from then on the time scale is nudged to hold the two
 * together. Past the end time the controller sends "GamePassed", plays the end animation and then
 * sends "GameOver" to itself. Times are set in whole frames of a fixed step, so the frame counts
 * in the tests are exact and change with the step. Several settings live in shared singletons,
 * which the tests put back themselves.
 */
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

// ---- Creation and the start of play ----

TEST_F(GamerTest, CreationHidesTheDevelopersListOfObjectsOnItsFirstFrame) {
    e::GameObject* decor = e::GameObject::Create("Decor");
    e::GameObject* kept = e::GameObject::Create("Kept");
    // "NotThere" matches no object, so a name without a counterpart must be skipped without harm.
    GoldFingerManager::Instance()->sceneHideObjs = {"Decor", "NotThere"};
    MakeGamer({1});
    // Creation alone hides nothing; the work is left to the first frame.
    EXPECT_TRUE(decor->activeSelf());
    Frames(1);
    EXPECT_FALSE(decor->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    // The list belongs to a singleton and would hide objects in later tests.
    GoldFingerManager::Instance()->sceneHideObjs.clear();
}

// An override of 0 means none, so the song's 15 counts: 15 x 1.5 = 22.5. With an override of 30
// the song's speed drops out, but the rate still applies: 30 x 0.5 = 15.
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
    // The flag and the clock are given stale values first, so that the reset by "StartGame" can be
    // seen.
    DataManager::IsEndAnima = true;
    gamer->SetPassedTime(3);
    e::Messenger::Send("StartGame");
    EXPECT_FALSE(DataManager::IsEndAnima);
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 0.0f);

    platform::RecordingAnalyticsClient* analytics = AnalyticHelper::RecordingClient();
    ASSERT_NE(analytics, nullptr);
    // Exactly one event is required before back() is read, which would be undefined on an empty
    // list.
    ASSERT_EQ(analytics->Count("gt_start_play"), 1);
    const auto& event = analytics->events().back();
    EXPECT_FALSE(event.toAttribution);
    // A missing parameter or one of another type gives "?", so the comparison fails with a
    // readable value instead of an exception.
    auto text = [&](const char* name) {
        const platform::AnalyticsValue* v = platform::AnalyticsParamsFind(event.params, name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string("?");
    };
    EXPECT_EQ(text("play_type"), "Normal");
    EXPECT_EQ(text("song_id"), "mysong");  // an own song
    const platform::AnalyticsValue* scene = platform::AnalyticsParamsFind(event.params, "scene_id");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::get<int32_t>(*scene), DataManager::SelectedScene());

    // 110 frames are 1.83 s, still inside the turn; the 15 after them make 2.08 s, just past it.
    // The music starts at that point, and ten more frames outlast the latency wait, after which
    // the clock runs too.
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
    // Both offsets are cleared, otherwise they would shift every d in the table.
    gamer->musicDelay = 0;
    gamer->m_gameChangeTime = 0;
    struct Case {
        float d, before, after;
    };
    // The limits 0.05 and -0.05 still belong to the band that returns the scale to 1, whatever it
    // was before. A clock further ahead slows to 0.9; one behind speeds up to 1.1, 1.2 or 1.3 as
    // the gap grows. nextafter gives the neighbouring float, which pins down that 0.05 and -0.5
    // fall on the milder side.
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
    // With music at 0 a clock at 2 s would be slowed to 0.9, so an unchanged 1.2 shows that no
    // correction ran.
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
        // 1920 frames at 48 kHz are 40 ms.
        int latencyFrames;  // at 48 kHz
        double clockRate;
    };
    const Case cases[] = {{"exact", 0, 1.0}, {"40 ms latency", 1920, 1.0}, {"0.5 % fast", 0, 1.005},
                          {"0.5 % slow", 0, 0.995}, {"lagging and fast", 1920, 1.005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamertest::GamerFixture::SetUp();  // a fresh engine for each device
        // The cast gives null if another device is active, and the settings below exist on the
        // headless one.
        auto* device = dynamic_cast<e::HeadlessAudioDevice*>(&e::AudioSettings::device());
        ASSERT_NE(device, nullptr);
        device->SetLatencyFrames(c.latencyFrames);
        device->SetClockRate(c.clockRate);
        // The diamond and the end time at 200 s lie beyond the 180 s played, so the run does not
        // end during the measurement. The 190 s of music also suffice for the fast device, which
        // plays about 180.9 s.
        MakeGamer({200});
        gamer->SetEndTime(200);
        e::AudioSource* music = UseMusic(190);
        gamer->musicDelay = static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f;
        gamer->m_gameChangeTime = DataManager::GameChangeTime();
        // The measurement below uses 0.06 as a literal, so changed default settings must stop the
        // test here.
        ASSERT_FLOAT_EQ(gamer->musicDelay + gamer->m_gameChangeTime, -0.06f);
        StartClock();
        float worst = 0;
        for (int frame = 0; frame < 180 * 60; ++frame) {
            Frames(1);
            if (frame < 5 * 60) continue;  // settling
            // Positive when the song clock is ahead of where the music says it should be.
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

// The clock soon runs far ahead of the music, which the usual correction would answer with 0.9. A
// constant scale on every frame shows that the correction stays out of a fast run, and "GameOver"
// must restore both the scale and damage.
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
    // The switch sits in a singleton and would turn later runs into fast ones.
    GoldFingerManager::Instance()->fastForwardTest = false;
}

// ---- The end of the song ----

TEST_F(GamerTest, EndIsTheFirstFramePastEndTime) {
    MakeGamer({0.75f});
    Ready();
    e::Loop::UseFixedStep(0.125);  // exact steps: the clock lands on EndTime
    gamer->SetEndTime(1.0f);
    Record({"GamePassed", "GameOver"});
    // Both values are shared and may not start at zero, so the test compares with what it finds.
    const int passes = DataManager::SettleThreedStarCount();
    const int diamondType = ItemManager::diamondType;
    // Without a delay the clock starts together with the call, which makes the frame counts below
    // exact.
    gamer->musicDelay = 0;
    StartClock();
    // 8 x 0.125 = 1.0, exactly the end time, and nothing happens yet: the end needs a clock
    // strictly past it, which the ninth frame brings at 1.125.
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
    // 1.125 + 12 x 0.125 = 2.625, which is exactly the animation's 1.5 s. This limit is strict as
    // well, so it takes one more frame to finish.
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 2.625f);
    EXPECT_EQ(gamer->endAnima().IsEnd, 0);
    Frames(1);
    EXPECT_EQ(gamer->endAnima().IsEnd, 1);
    EXPECT_EQ(CountOf("msg:GameOver:1"), 0);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"msg:GamePassed", "msg:GameOver:1"}));
    EXPECT_TRUE(DataManager::IsEndAnima);
    EXPECT_FALSE(gamer->isPlaying());  // the controller's own GameOver stopped the run
    // The clock stands past the end time, yet the pass must not be announced a second time.
    Frames(3);
    EXPECT_EQ(CountOf("msg:GamePassed"), 1);
}

// ---- Stars ----

TEST_F(GamerTest, StarMarksAreTheStarNotesProgressWithoutDuplicates) {
    MakeGamer({1, 2, 2, 3, 3.75f});
    auto& notes = gamer->m_SceneData.noteDataList;
    // The star notes are those at 1, 2, 2 and 3 s; the last, at 3.75 s, has none and must add no
    // mark.
    for (int i : {0, 1, 2, 3}) notes[i].partObjNames["RingStar"] = "s";
    gamertest::StandIns windows;
    windows.ingame.open = true;
    // Marks are fractions of the end time, so it has to be set before they are computed: 1, 2 and
    // 3 s of 4 give 0.25, 0.5 and 0.75.
    gamer->SetEndTime(4);
    gamer->InitStarValue();
    EXPECT_EQ(gamer->starValues, (std::vector<float>{0.25f, 0.5f, 0.75f}));  // the two at 2 s give one mark
    EXPECT_EQ(windows.ingame.stars, gamer->starValues);
    // A mark counts as soon as it is reached: 1 s is progress 0.25 and gives a star, 0.99 s does
    // not. Past the end, at 4.5 s, the count stays at 3.
    const std::pair<float, int> progress[] = {{0, 0}, {0.99f, 0}, {1, 1}, {2.5f, 2}, {3, 3}, {4.5f, 3}};
    for (auto [time, stars] : progress) {
        gamer->SetPassedTime(time);
        EXPECT_EQ(gamer->GetCurStarNumber(), stars) << "at " << time;
    }
}

}  // namespace
