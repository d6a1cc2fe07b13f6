/*
 * Drives the simulated Android activity through methods called by name, and checks the answers,
 * the log and the messages sent to scene objects. A call with a result answers at once with an
 * optional value, which is empty for an unknown name. Ad results travel another way: they are
 * posted to an object found by its name and arrive in a later frame. So those tests register the
 * receiving methods, create the object, make the call and then run frames. The activity is shared
 * through AndroidBridge and keeps its settings until it is replaced.
 */
#include "platform/AndroidActivity.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/SendMessage.h"
#include "engine/core/Time.h"
#include "platform/NativeMessages.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {
class AndroidActivityTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(AndroidActivityTest, AnswersItsMethodsByName) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    ASSERT_NE(activity, nullptr);
    // The result is an optional, and an empty one never equals a number, so this comparison also
    // fails if the method isn't known.
    EXPECT_EQ(activity->CallInt("GetSDKInt"), 33);
    activity->SetSDKInt(27);
    EXPECT_EQ(activity->CallInt("GetSDKInt"), 27);
    // The real free space differs between machines, so only its sign is checked. Once the override
    // is set, the answer is exact.
    auto free = activity->CallLong("GetFreeDiskSpace");
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0);
    activity->SetFreeDiskSpaceOverride(5);
    EXPECT_EQ(activity->CallLong("GetFreeDiskSpace"), 5);

    EXPECT_EQ(activity->CallString("GetSimCountryCode"), "");  // a desktop has no SIM card
    activity->SetSimCountryCode("RU");
    EXPECT_EQ(activity->CallString("GetSimCountryCode"), "RU");
    // An unknown method gives no value and an error in the log, unlike the empty text above, which
    // is the answer of a known method with nothing to report.
    EXPECT_FALSE(activity->CallString("GetImei").has_value());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no string method GetImei"));

    EXPECT_EQ(activity->CallBool("HasNotch"), false);  // a desktop screen has no cut-out unless set
    // The height is 80 even while HasNotch is false, so the height alone doesn't tell whether
    // there is a notch.
    EXPECT_EQ(activity->CallInt("GetNotchHeight"), 80);
    activity->SetNotch(true, 96);
    EXPECT_EQ(activity->CallBool("HasNotch"), true);
    EXPECT_EQ(activity->CallInt("GetNotchHeight"), 96);

    EXPECT_FALSE(activity->CallInt("GetNothing").has_value());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no int method GetNothing"));
    // An unknown service is null, so callers have to check before they use one.
    EXPECT_EQ(activity->getSystemService("audio"), nullptr);
}

TEST_F(AndroidActivityTest, VibratorLogsWhatThePhoneWouldDo) {
    auto* vibrator = platform::AndroidBridge::currentActivity()->getSystemService("vibrator");
    ASSERT_NE(vibrator, nullptr);
    vibrator->vibrate(20);
    vibrator->vibrate(80);
    // The history keeps each duration in milliseconds, in the order of the calls.
    EXPECT_EQ(vibrator->history(), (std::vector<long long>{20, 80}));
    EXPECT_TRUE(mLog.Contains("vibrate 80 ms"));
}

TEST_F(AndroidActivityTest, ResetBringsBackAFreshStandIn) {
    // 21 differs from the default 33, so the last check can tell a new activity from the old one.
    platform::AndroidBridge::currentActivity()->SetSDKInt(21);
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    // Null stays null: asking for the activity doesn't create one, and it takes the reset below to
    // bring it back.
    EXPECT_EQ(platform::AndroidBridge::currentActivity(), nullptr);
    engine::Engine::Reset();
    ASSERT_NE(platform::AndroidBridge::currentActivity(), nullptr);
    EXPECT_EQ(platform::AndroidBridge::currentActivity()->CallInt("GetSDKInt"), 33);
}

TEST_F(AndroidActivityTest, AnswersTheFacadesPermissionColdStartAndMusicMethods) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    EXPECT_EQ(activity->CallInt("GetPermission"), 1);
    EXPECT_EQ(activity->CallBool("GetPermission1"), true);
    // Asking changes the answer: the first call gets true and the next one false. Code that needs
    // the value twice has to keep it.
    EXPECT_EQ(activity->CallBool("GetIsColdStart"), true);
    EXPECT_EQ(activity->CallBool("GetIsColdStart"), false);
    // The result of Call says whether the method is known, not what it achieved.
    EXPECT_TRUE(activity->Call("OpenSetting"));
    EXPECT_EQ(activity->calls("OpenSetting"), 1);
    EXPECT_FALSE(activity->Call("NoSuchMethod"));

    testsupport::TempDir music;
    testsupport::WriteText(music.path() + "/b.flac", "x");
    // Subfolders are searched as well, and readme.md isn't counted as music, which leaves two of
    // the three files.
    testsupport::WriteText(music.path() + "/a/z.mp3", "x");
    testsupport::WriteText(music.path() + "/a/readme.md", "x");
    activity->SetMusicFolder(music.path());
    // The order matters for a caller: set the folder, call newclip, then read the count and the
    // entries from index 0.
    EXPECT_TRUE(activity->Call("newclip"));
    EXPECT_EQ(activity->CallInt("listcount"), 2);
    EXPECT_EQ(activity->CallString("getMusic", 0), music.path() + "/a/z.mp3");  // sorted by path
    EXPECT_EQ(activity->CallString("getMusic", 1), music.path() + "/b.flac");
    // One past the last index gives an empty text, not an empty optional.
    EXPECT_EQ(activity->CallString("getMusic", 2), "");

    testsupport::ScopedEnv xdg("XDG_MUSIC_DIR", "/srv/music");
    // A new activity is asked here, as the shared one had its folder set by hand above.
    EXPECT_EQ(platform::AndroidActivity().musicFolder(), "/srv/music");
}

namespace {

// The scene object the activity's ad messages are addressed to, writing down what reaches it.
class MessageInbox : public engine::Behaviour {
public:
    static void RegisterMethods(const std::vector<std::string>& methods) {
        // All the names lead to the one Receive, so an inbox registered for several methods can't
        // tell which of them was called.
        for (const std::string& method : methods)
            engine::ComponentMessages::Register<MessageInbox>(method, &MessageInbox::Receive);
    }
    void Receive(const std::any& text) {
        // Each entry is "frame text", which lets a test check when a message came. The cast throws
        // if the payload is anything but a std::string.
        got.push_back(std::to_string(engine::Time::frameCount()) + " " + std::any_cast<std::string>(text));
    }
    std::vector<std::string> got;
};

// Notifications the activity hands on.
class NotificationLog : public platform::IActivityNotifications {
public:
    void Show(int id, const std::string& title, const std::string& text, int64_t delayMs) override {
        shown.push_back(std::to_string(id) + " " + title + " " + text + " " + std::to_string(delayMs));
    }
    void ClearAll() override { ++cleared; }
    // Without such an object the activity answers true, so a false from HasNotifyPermission shows
    // that this one was asked.
    bool HasPermission() const override { return false; }
    std::vector<std::string> shown;
    int cleared = 0;
};

}  // namespace

TEST_F(AndroidActivityTest, AnAnswerReachesTheNamedObjectsMethodAtTheNextFrame) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    MessageInbox::RegisterMethods({"OnInterRewardFailedToShowFullScreen"});
    MessageInbox* inbox = engine::GameObject::Create("AdsManager")->AddComponent<MessageInbox>();
    const long long asked = engine::Time::frameCount();
    // True only means that the method exists. That no ad was loaded is reported by the message,
    // one frame later.
    ASSERT_TRUE(activity->Call("ShowInterRewardAd"));  // nothing loaded yet
    EXPECT_TRUE(inbox->got.empty()) << "never inside the call";
    Frames(1);
    EXPECT_EQ(inbox->got, std::vector<std::string>{std::to_string(asked + 1) + " no ad loaded"});

    // Destroyed at once, so the object is already gone when the next message is delivered. A
    // message without a receiver ends as a warning in the log.
    engine::Object::DestroyImmediate(inbox->gameObject());
    platform::NativeMessages::Post("AdsManager", "OnInterRewardShowed", "");
    Frames(1);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "no object 'AdsManager' for OnInterRewardShowed"));
}

// Writes down, in order, which of the activity's ad messages reach it.
class AdMessageLog : public engine::Behaviour {
public:
    // The macro takes the registered text and the method from the same word, so the two can't
    // drift apart. A further message needs both a method below and a line here.
    static void RegisterMethods() {
#define RINGBEAT_TEST_METHOD(name) \
    engine::ComponentMessages::Register<AdMessageLog>(#name, &AdMessageLog::name)
        RINGBEAT_TEST_METHOD(SetInterRewardLoaded);
        RINGBEAT_TEST_METHOD(OnInterRewardLoadFail);
        RINGBEAT_TEST_METHOD(OnInterRewardShowed);
        RINGBEAT_TEST_METHOD(OnUserEarnedReward);
        RINGBEAT_TEST_METHOD(OnDismissedFullScreenContent);
        RINGBEAT_TEST_METHOD(OnInterRewardFailedToShowFullScreen);
        RINGBEAT_TEST_METHOD(OpenAdLoad);
        RINGBEAT_TEST_METHOD(OpenAdLoadSuccess);
        RINGBEAT_TEST_METHOD(OpenAdLoadFailed);
        RINGBEAT_TEST_METHOD(OpenAdShowFailed);
        RINGBEAT_TEST_METHOD(OpenAdCallBack);
        RINGBEAT_TEST_METHOD(OpenAdDismiss);
        RINGBEAT_TEST_METHOD(ShouldShowOpenAdHot);
#undef RINGBEAT_TEST_METHOD
    }
    // Not owned, and to be set before the first message arrives. Two logs may share one list.
    std::vector<std::string>* heard = nullptr;
    void SetInterRewardLoaded(const std::any&) { heard->push_back("SetInterRewardLoaded"); }
    void OnInterRewardLoadFail(const std::any&) { heard->push_back("OnInterRewardLoadFail"); }
    void OnInterRewardShowed(const std::any&) { heard->push_back("OnInterRewardShowed"); }
    void OnUserEarnedReward(const std::any&) { heard->push_back("OnUserEarnedReward"); }
    void OnDismissedFullScreenContent(const std::any&) { heard->push_back("OnDismissedFullScreenContent"); }
    void OnInterRewardFailedToShowFullScreen(const std::any&) { heard->push_back("OnInterRewardFailedToShowFullScreen"); }
    void OpenAdLoad(const std::any&) { heard->push_back("OpenAdLoad"); }
    void OpenAdLoadSuccess(const std::any&) { heard->push_back("OpenAdLoadSuccess"); }
    void OpenAdLoadFailed(const std::any&) { heard->push_back("OpenAdLoadFailed"); }
    void OpenAdShowFailed(const std::any&) { heard->push_back("OpenAdShowFailed"); }
    void OpenAdCallBack(const std::any&) { heard->push_back("OpenAdCallBack"); }
    void OpenAdDismiss(const std::any&) { heard->push_back("OpenAdDismiss"); }
    void ShouldShowOpenAdHot(const std::any&) { heard->push_back("ShouldShowOpenAdHot"); }
};

TEST_F(AndroidActivityTest, TheRewardedInterstitialAndTheAppOpenAdReportByMessages) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    AdMessageLog::RegisterMethods();
    std::vector<std::string> heard;
    // Both objects write to one list, which gives a single order across the two receivers but
    // doesn't show which of them was addressed.
    engine::GameObject::Create("AdsManager")->AddComponent<AdMessageLog>()->heard = &heard;
    engine::GameObject::Create("OpenAdEventer")->AddComponent<AdMessageLog>()->heard = &heard;
    platform::AdSimulation& ads = activity->adSimulation();
    // 0.05 s is 3 frames at a 1/60 s step, so each run of 10 frames below has room for a load, or
    // for a show and the load that follows it.
    ads.SetUnit("activity-inter-reward", {.latencySeconds = 0.05, .secondsOnScreen = 0.05});
    ads.SetUnit("activity-app-open", {.latencySeconds = 0.05, .secondsOnScreen = 0.05});

    activity->Call("ShowInterRewardAd");  // nothing loaded: fails, and the load starts
    Frames(10);
    // The ad loaded since the failed call is shown now. When it is dismissed the next load starts
    // by itself, which gives the last SetInterRewardLoaded without another call.
    activity->Call("ShowInterRewardAd");
    Frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnInterRewardFailedToShowFullScreen", "SetInterRewardLoaded",
                                               "OnInterRewardShowed", "OnUserEarnedReward",
                                               "OnDismissedFullScreenContent", "SetInterRewardLoaded"}));
    heard.clear();

    // Unlike the rewarded ad, an app-open ad that isn't allowed stays silent and sends no failure
    // message.
    activity->Call("ShowOpenAds");  // not allowed yet
    Frames(2);
    EXPECT_TRUE(heard.empty());
    // Allowing the ad also starts its load, so it is ready when ShowOpenAds is called after the 10
    // frames.
    ASSERT_TRUE(activity->Call("SetNeedShowOpenAd", {true}));
    Frames(10);
    activity->Call("ShowOpenAds");
    Frames(10);
    // Coming back to the foreground sends ShouldShowOpenAdHot and doesn't show the loaded ad in
    // that frame.
    activity->ReturnToForeground();
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"OpenAdLoad", "OpenAdLoadSuccess", "OpenAdCallBack", "OpenAdDismiss",
                                               "OpenAdLoad", "OpenAdLoadSuccess", "ShouldShowOpenAdHot"}));
}

TEST_F(AndroidActivityTest, TheStartLoadsTheRewardedInterstitialAndAFailedLoadIsTriedAgainLater) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    AdMessageLog::RegisterMethods();
    std::vector<std::string> heard;
    engine::GameObject::Create("AdsManager")->AddComponent<AdMessageLog>()->heard = &heard;
    platform::AdSimulation& ads = activity->adSimulation();
    // A fill of 0 makes the load fail for certain, after about 3 frames.
    ads.SetUnit("activity-inter-reward", {.fill = 0, .latencySeconds = 0.05});
    activity->StartAds();
    Frames(10);
    EXPECT_EQ(heard, std::vector<std::string>{"OnInterRewardLoadFail"});
    // The running simulation takes the new setting, and the retry then uses it.
    ads.SetUnit("activity-inter-reward", {.fill = 1, .latencySeconds = 0.05});
    // The failure comes around frame 3, so the retry is due around frame 603. This run ends at
    // frame 590, just before it, and the 40 frames after it reach 630, enough for the retry and
    // its latency.
    Frames(10 * 60 - 20);  // a failed load is tried again 10 s later
    EXPECT_EQ(heard.size(), 1u) << "not before the retry's time";
    Frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnInterRewardLoadFail", "SetInterRewardLoaded"}));
    // 15 s is longer than the 10 s retry delay, so a retry still pending after the success would
    // show up as a third entry.
    Frames(60 * 15);
    EXPECT_EQ(heard.size(), 2u) << "a loaded ad is not loaded again";
}

TEST_F(AndroidActivityTest, CallsWithArgumentsAndTheLoggedOnes) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    EXPECT_EQ(activity->CallBool("HasNotifyPermission"), true);
    auto notifications = std::make_shared<NotificationLog>();
    activity->SetNotifications(notifications);
    // The arguments carry their exact types, as the call checks them: the texts are std::string
    // rather than literals, and the delay is a 64-bit int.
    EXPECT_TRUE(activity->Call("showNotification", {7, std::string("title"), std::string("text"), int64_t{60000}}));
    // With two arguments too few the call is refused and nothing is handed on, which is why
    // `shown` has just one entry below.
    EXPECT_FALSE(activity->Call("showNotification", {7, std::string("title")}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "showNotification takes (int, text, text, 64-bit int)"));
    EXPECT_TRUE(activity->Call("clearNotification"));
    EXPECT_EQ(notifications->shown, std::vector<std::string>{"7 title text 60000"});
    EXPECT_EQ(notifications->cleared, 1);
    EXPECT_EQ(activity->CallBool("HasNotifyPermission"), false);

    EXPECT_TRUE(activity->Call("SetFirstShowOpenAd", {true}));
    EXPECT_TRUE(activity->firstShowOpenAd());
    // The number 1 isn't accepted for a bool: the call returns false and the flag keeps its value.
    EXPECT_FALSE(activity->Call("SetNeedShowOpenAd", {1}));
    EXPECT_FALSE(activity->needShowOpenAd());
    // Both are known methods, so they answer false instead of giving an empty optional.
    for (const char* located : {"HaveSimtogetIP", "DeviceTogetIP"}) EXPECT_EQ(activity->CallBool(located), false);
    for (const char* logged : {"creatShortCut", "RequestNetworkSet"}) {
        EXPECT_TRUE(activity->Call(logged));
        EXPECT_EQ(activity->calls(logged), 1);
    }
    EXPECT_FALSE(activity->Call("noSuchMethod", {1}));
}
