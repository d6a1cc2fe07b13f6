#include "platform/AndroidActivity.h"

#include "engine/core/Loop.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {
class AndroidActivityTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(AndroidActivityTest, AnswersItsMethodsByName) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->CallInt("GetSDKInt"), 33);
    activity->SetSDKInt(27);
    EXPECT_EQ(activity->CallInt("GetSDKInt"), 27);
    auto free = activity->CallLong("GetFreeDiskSpace");
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0);
    activity->SetFreeDiskSpaceOverride(5);
    EXPECT_EQ(activity->CallLong("GetFreeDiskSpace"), 5);

    EXPECT_EQ(activity->CallString("GetSimCountryCode"), "");  // a desktop has no SIM card
    activity->SetSimCountryCode("RU");
    EXPECT_EQ(activity->CallString("GetSimCountryCode"), "RU");
    EXPECT_FALSE(activity->CallString("GetImei").has_value());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no string method GetImei"));

    EXPECT_EQ(activity->CallBool("HasNotch"), false);  // a desktop screen has no cut-out unless set
    EXPECT_EQ(activity->CallInt("GetNotchHeight"), 80);
    activity->SetNotch(true, 96);
    EXPECT_EQ(activity->CallBool("HasNotch"), true);
    EXPECT_EQ(activity->CallInt("GetNotchHeight"), 96);

    EXPECT_FALSE(activity->CallInt("GetNothing").has_value());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no int method GetNothing"));
    EXPECT_EQ(activity->getSystemService("audio"), nullptr);
}

TEST_F(AndroidActivityTest, VibratorLogsWhatThePhoneWouldDo) {
    auto* vibrator = platform::AndroidBridge::currentActivity()->getSystemService("vibrator");
    ASSERT_NE(vibrator, nullptr);
    vibrator->vibrate(20);
    vibrator->vibrate(80);
    EXPECT_EQ(vibrator->history(), (std::vector<long long>{20, 80}));
    EXPECT_TRUE(mLog.Contains("vibrate 80 ms"));
}

TEST_F(AndroidActivityTest, ResetBringsBackAFreshStandIn) {
    platform::AndroidBridge::currentActivity()->SetSDKInt(21);
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    EXPECT_EQ(platform::AndroidBridge::currentActivity(), nullptr);
    engine::Engine::Reset();
    ASSERT_NE(platform::AndroidBridge::currentActivity(), nullptr);
    EXPECT_EQ(platform::AndroidBridge::currentActivity()->CallInt("GetSDKInt"), 33);
}

TEST_F(AndroidActivityTest, AnswersTheFacadesPermissionColdStartAndMusicMethods) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    EXPECT_EQ(activity->CallInt("GetPermission"), 1);
    EXPECT_EQ(activity->CallBool("GetPermission1"), true);
    EXPECT_EQ(activity->CallBool("GetIsColdStart"), true);
    EXPECT_EQ(activity->CallBool("GetIsColdStart"), false);
    EXPECT_TRUE(activity->Call("OpenSetting"));
    EXPECT_EQ(activity->calls("OpenSetting"), 1);
    EXPECT_FALSE(activity->Call("NoSuchMethod"));

    testsupport::TempDir music;
    testsupport::WriteText(music.path() + "/b.flac", "x");
    testsupport::WriteText(music.path() + "/a/z.mp3", "x");
    testsupport::WriteText(music.path() + "/a/readme.md", "x");
    activity->SetMusicFolder(music.path());
    EXPECT_TRUE(activity->Call("newclip"));
    EXPECT_EQ(activity->CallInt("listcount"), 2);
    EXPECT_EQ(activity->CallString("getMusic", 0), music.path() + "/a/z.mp3");  // sorted by path
    EXPECT_EQ(activity->CallString("getMusic", 1), music.path() + "/b.flac");
    EXPECT_EQ(activity->CallString("getMusic", 2), "");

    testsupport::ScopedEnv xdg("XDG_MUSIC_DIR", "/srv/music");
    EXPECT_EQ(platform::AndroidActivity().musicFolder(), "/srv/music");
}
