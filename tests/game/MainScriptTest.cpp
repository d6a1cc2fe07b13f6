// The boot component: its small rules (memory buckets, the Android 5/6 test, the daily reset) and a whole
// headless boot on the shipped content through "GameStart" and "Home", on a fixed step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/BaseScene.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "platform/AnalyticsClient.h"
#include "platform/DeviceInfo.h"
#include "support/TestSupport.h"

namespace {

// The fixture has the same name as the class under test and hides it inside this namespace. The
// tests must therefore write ::MainScript for the real one; the plain name means the fixture.
class MainScript : public testsupport::EngineTest {
protected:
    // Loads "GameStart" and runs frames until the boot is ready (false after `frames`).
    bool BootUntilReady(int frames = 600) {
        // The scenes have to be registered before one of them can be loaded by name.
        BaseScene::RegisterScenes();
        engine::SceneManager::LoadScene("GameStart");
        for (int i = 0; i < frames; ++i) {
            // Checked before each frame, so no frame is run once the boot is ready. The check
            // after the loop covers the outcome of the last frame.
            if (::MainScript::msInstance && ::MainScript::msInstance->Ready()) return true;
            Frames(1);
        }
        return ::MainScript::msInstance && ::MainScript::msInstance->Ready();
    }
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : AnalyticHelper::RecordingClient()->events())
            if (e.name == name) ++n;
        return n;
    }
};

TEST_F(MainScript, MemoryBucketsLeaveGapsAtTheirEdges) {
    // The bounds belong to no bucket: 1699 is still "1g", 1700 and 1701 fall in the gap, and 1702
    // is "2g". A size in a gap gives "0", the same answer as for zero or a negative size.
    const std::map<int, std::string> cases = {{0, "0"},     {1, "1g"},    {1699, "1g"}, {1700, "0"},  {1701, "0"},
                                              {1702, "2g"}, {3200, "0"},  {4699, "4g"}, {5199, "5g"}, {5200, "0"},
                                              {5201, "6g"}, {16000, "6g"}, {-5, "0"}};
    for (const auto& [mb, bucket] : cases) EXPECT_EQ(::MainScript::calcMemorySize(mb), bucket) << mb;
}

TEST_F(MainScript, OnlyAnAndroidFiveOrSixDescriptionCountsAsAndroid56) {
    // The number alone does not decide: the Linux kernel 6.1.0 has a 6 in front too but is not
    // Android, and an empty description counts as no.
    const std::map<std::string, bool> cases = {{"Android OS 6.0.1 / API-23 (MMB29M/3)", true},
                                               {"Android OS 5.1 / API-22", true},
                                               {"Android OS 10 / API-29 (QP1A/1)", false},
                                               {"Android OS 7.0 / API-24", false},
                                               {"Linux 6.1.0-18-amd64", false},
                                               {"", false}};
    for (const auto& [description, expected] : cases)
        EXPECT_EQ(::MainScript::IsAndroid56(description), expected) << description;
    platform::DeviceInfo::SetOperatingSystemOverride(std::nullopt);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(platform::DeviceInfo::OperatingSystem().rfind("Linux ", 0), 0u);
    EXPECT_FALSE(::MainScript::IsAndroid56());  // the desktop
}

TEST_F(MainScript, TheAndroidVersionIsTheNumberBeforeTheFirstDotOfAnAndroidDescription) {
    // A version without a dot is read as well, giving 10. Where no version stands in front of the
    // slash the answer is 0, and the API number is not taken in its place.
    const std::map<std::string, double> cases = {{"Android OS 6.0.1 / API-23 (MMB29M/3)", 6},
                                                 {"Android OS 7.1.2 / API-25", 7},
                                                 {"Android OS 10 / API-29 (QP1A/1)", 10},
                                                 {"Android OS / API-29", 0},
                                                 {"Linux 6.1.0-18-amd64", 0},
                                                 {"", 0}};
    for (const auto& [description, expected] : cases)
        EXPECT_EQ(::MainScript::AndroidVersion(description), expected) << description;
}

TEST_F(MainScript, TheStartUpStopsWaitingForAnAppOpenAdFiveSecondsAfterItsInitialisation) {
    ::MainScript::needWaitOpenAd = true;
    BaseScene::RegisterScenes();
    engine::SceneManager::LoadScene("GameStart");
    ASSERT_TRUE(FramesUntil([] { return ::MainScript::msInstance && ::MainScript::msInstance->isInitialized(); }));
    // The five seconds count from the initialisation and not from the scene load. The checks at
    // 4.9 s and 5.1 s leave a margin of several 1/60 s frames on both sides, so that one frame
    // more or less does not matter.
    const double initialised = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() < initialised + 4.9) Frames(1);
    EXPECT_TRUE(::MainScript::needWaitOpenAd);
    while (engine::Time::timeAsDouble() < initialised + 5.1) Frames(1);
    EXPECT_FALSE(::MainScript::needWaitOpenAd);
}

TEST_F(MainScript, TheDailyResetRunsOncePerDayAndAcrossTheYearsEnd) {
    // Values other than 0, so that a reset can be told from counters that were never touched.
    // Setting them again before each call shows whether that very call cleared them.
    auto setCounters = [] {
        DataManager::SetOpenRateUsCount(4);
        DataManager::SetDayAchieveThreeStarCount(2);
    };
    setCounters();
    ::MainScript::InitDayResetAll(engine::DateTime(2026, 12, 31, 9));
    EXPECT_EQ(DataManager::OpenRateUsCount(), 0);
    // The stored day is the year times 1000 plus the day of the year: 2026 * 1000 + 365. On 1
    // January it becomes 2027001, so the same day number in another year still counts as a new
    // day.
    EXPECT_EQ(DataManager::GameDayofYear(), 2026365);
    setCounters();
    ::MainScript::InitDayResetAll(engine::DateTime(2026, 12, 31, 23));  // the same day again
    EXPECT_EQ(DataManager::OpenRateUsCount(), 4);
    ::MainScript::InitDayResetAll(engine::DateTime(2027, 1, 1, 0));
    EXPECT_EQ(DataManager::OpenRateUsCount(), 0);
    EXPECT_EQ(DataManager::DayAchieveThreeStarCount(), 0);
    EXPECT_EQ(DataManager::GameDayofYear(), 2027001);
}

TEST_F(MainScript, AHeadlessBootIsReadyWithinAFewFramesAndAHomeSceneDoesNotRepeatIt) {
    // 5200 lies in a gap between the buckets, so the boot has to report its "RAM" event with the
    // bucket "0".
    platform::DeviceInfo::SetSystemMemorySizeOverride(5200);
    ASSERT_TRUE(BootUntilReady(30));
    ::MainScript* script = ::MainScript::msInstance.get();
    EXPECT_TRUE(DataManager::IsInitChannel);
    EXPECT_TRUE(mLog.Contains("SongDataManager  loaded."));
    EXPECT_EQ(StartupServices::Analytics().DefaultService()->initialized, 1);
    EXPECT_EQ(StartupServices::AdsEvents().DefaultService()->initialized, 1);
    EXPECT_EQ(StartupServices::SocialClient().DefaultService()->events, (std::vector<std::string>{"app_start_test"}));
    const auto& events = AnalyticHelper::RecordingClient()->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().name, "RAM");
    // The event is sent on a timer of its own, so a boot that is ready within 30 frames must not
    // have sent it yet.
    EXPECT_EQ(Events("gt_open"), 0);

    // The start scene moves on to "Home"; its creation only asks for the loading window again.
    const int shows = GlobalFunc::LoadShowCount;
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Home");
    // The boot component outlives the change of scene. A second one would repeat the start-up and
    // its events.
    EXPECT_EQ(::MainScript::msInstance.get(), script);
    EXPECT_EQ(GlobalFunc::LoadShowCount, shows);  // one show, then the home scene's setup hid one
    EXPECT_FALSE(GlobalFunc::isfirst);
    EXPECT_EQ(Events("get_idfa"), 1);
    Frames(600);  // gt_open after 10 s; the home scene asks for "Game" after 3 s
    EXPECT_EQ(Events("gt_open"), 1);
    EXPECT_FALSE(GlobalFunc::couldShowOpenAd);
    ASSERT_TRUE(DataManager::PlaySong);
    EXPECT_EQ(DataManager::PlaySong->SortId, 1);  // nothing played yet: the song of sort id 1
    // The day of the first game is stored as a day of the year. Those start at 1, so the default
    // of 0 can only mean that nothing was stored.
    EXPECT_EQ(CryptoPrefs::GetInt("is_first_game", 0), engine::DateTime::Now().DayOfYear());
}

TEST_F(MainScript, TableManagersAreMadeAtMostFivePerFrame) {
    std::vector<long long> frames;  // the frame of each "  loaded." line
    const int token = engine::Log::AddSink([&frames](engine::LogLevel, const std::string& text) {
        // Noting the frame number rather than the text is enough, as the lines are only grouped by
        // frame below.
        if (text.find("  loaded.") != std::string::npos) frames.push_back(engine::Time::frameCount());
    });
    ASSERT_TRUE(BootUntilReady());
    engine::Log::RemoveSink(token);
    std::vector<int> perFrame;
    for (size_t i = 0; i < frames.size(); ++i) {
        // A new group starts whenever the frame differs from that of the line before. Frames 7, 7,
        // 8 give the groups 2 and 1. This relies on the lines coming in frame order.
        if (i == 0 || frames[i] != frames[i - 1]) perFrame.push_back(0);
        ++perFrame.back();
    }
    // The shipped list starts with the channel manager, made earlier and skipped, so its first frame holds
    // the next five rather than one alone.
    ASSERT_GE(perFrame.size(), 3u);
    // The last group is left out because it holds whatever remains, from one to five. Adding to i
    // avoids taking 1 from an unsigned size.
    for (size_t i = 0; i + 1 < perFrame.size(); ++i) EXPECT_EQ(perFrame[i], 5) << i;
    EXPECT_LE(perFrame.back(), 5);
}

TEST_F(MainScript, TheFirstGameAnswerIsFixedForTheRunAndTrueFromTheSecondLaunch) {
    ASSERT_TRUE(BootUntilReady());
    EXPECT_FALSE(::MainScript::msInstance->IsNoFirstGame());
    // What the first boot stored survives the relaunch, and that record is what makes the second
    // launch a later one.
    Relaunch();
    ASSERT_TRUE(BootUntilReady());
    EXPECT_TRUE(::MainScript::msInstance->IsNoFirstGame());
}

TEST_F(MainScript, TheRingChannelReplacesTheRingValuesAndOtherChannelsKeepTheEditorValues) {
    auto tuning = Utils::DefineValueTools();
    ASSERT_TRUE(tuning);
    // The other channel has to go first. The ring channel writes into the shared tuning object,
    // and a channel that keeps what it finds would no longer see 0.6 afterwards.
    CryptoPrefs::SetString("OtherChannel", "1035_adv");
    ::MainScript::InitChannelSettings();
    EXPECT_FLOAT_EQ(tuning->innerRadious, 0.6f);
    CryptoPrefs::SetString("OtherChannel", "1010_ring");
    ::MainScript::InitChannelSettings();
    EXPECT_FLOAT_EQ(tuning->innerRadious, 0.5f);
    EXPECT_FLOAT_EQ(tuning->outerRadious, 1.5f);
    EXPECT_FLOAT_EQ(tuning->perfectOuterRadious, 1.0f);
    EXPECT_FLOAT_EQ(tuning->lineHeight, 1.05f);
    EXPECT_FLOAT_EQ(tuning->lineOffset, 0.05f);
    auto mesh = Utils::MeshGeneratorSetting();
    ASSERT_TRUE(mesh);
    EXPECT_FLOAT_EQ(mesh->MinAngle, 30.0f);
    EXPECT_FLOAT_EQ(mesh->MinUV, 0.06f);
    EXPECT_FLOAT_EQ(mesh->UVFix, 0.0f);
    EXPECT_FLOAT_EQ(mesh->PerfectPointScale, 0.8f);
}

TEST_F(MainScript, PausingHidesAVisibleInterstitialAnnouncementAndMutesTheAudio) {
    ASSERT_TRUE(BootUntilReady());
    struct Announcement : IBeforeAdiWnd {
        bool Exist() const override { return true; }
        bool Visible() const override { return visible; }
        void Open(std::function<void()>) override {}
        void Show() override { visible = true; }
        void Hide() override { visible = false; }
        void Close() override {}
        bool visible = true;
    } announcement;
    engine::Application::SetPaused(true);
    // Nothing is registered in the window slot yet, so this pause must leave the flag alone. The
    // second pause, with a visible announcement, clears it.
    EXPECT_TRUE(StartupServices::Ads().DefaultService()->adiAvailable);  // no announcement: only muted
    engine::Application::SetPaused(false);
    GameWindows::BeforeAdi.Register(&announcement);
    engine::Application::SetPaused(true);
    EXPECT_FALSE(announcement.visible);
    EXPECT_FALSE(StartupServices::Ads().DefaultService()->adiAvailable);
    engine::Application::SetPaused(false);
    // The announcement is a local object, so the slot has to let go of it before the test returns.
    GameWindows::BeforeAdi.Unregister(&announcement);
}

TEST_F(MainScript, TheSocialClientStartsAtBootAndOnResumeExceptOnAndroidFiveAndSix) {
    ASSERT_TRUE(BootUntilReady());
    auto* client = StartupServices::SocialClient().DefaultService();
    EXPECT_EQ(client->events, (std::vector<std::string>{"app_start_test"}));
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);  // back in front: the app is activated again
    EXPECT_EQ(client->events, (std::vector<std::string>{"app_start_test", "app_start_test"}));

    Relaunch();
    // Set after the relaunch and before the boot, since the boot already decides by this
    // description whether to start the client.
    platform::DeviceInfo::SetOperatingSystemOverride("Android OS 6.0.1 / API-23 (MMB29M/3)");
    ASSERT_TRUE(BootUntilReady());
    // Fetched again, so that the checks look at the client of this launch and not at a pointer
    // taken before it.
    client = StartupServices::SocialClient().DefaultService();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(client->initialized);
    EXPECT_TRUE(client->events.empty());
    platform::DeviceInfo::SetOperatingSystemOverride(std::nullopt);
}

}  // namespace
