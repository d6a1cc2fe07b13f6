/*
 * Checks the gates a vibration request passes: the stored IsVibrate setting, then the optional
 * enabled predicate, then an initialisation that obtains the Android vibrator once. Results are
 * read from the bridge's activity, which keeps the durations played and counts how often the
 * vibrator was requested.
 */
#include "core/Vibration.h"

#include "core/CryptoPrefs.h"
#include "core/VibrationBehaviour.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {

class VibrationTest : public testsupport::EngineTest {
protected:
    // Goes through the current activity, so one must be set. The test without an activity looks at
    // the log instead.
    const std::vector<long long>& History() {
        return platform::AndroidBridge::currentActivity()->getSystemService("vibrator")->history();
    }
    int VibratorRequests() { return platform::AndroidBridge::currentActivity()->vibratorRequests(); }
};

}  // namespace

TEST_F(VibrationTest, SettingOffReturnsBeforeAskingAnything) {
    CryptoPrefs::SetInt("IsVibrate", 0);
    int asked = 0;
    Vibration::enabled = [&] { ++asked; return true; };
    Vibration::Vibrate(20);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(Vibration::inited());
    EXPECT_EQ(VibratorRequests(), 0);
    EXPECT_EQ(engine::GameObject::Find("VibrationBehaviour"), nullptr);
}

TEST_F(VibrationTest, FirstRequestInitialisesThenVibrates) {
    int asked = 0;
    Vibration::enabled = [&] { ++asked; return true; };
    Vibration::Vibrate(20);
    Vibration::Vibrate(80);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Vibration::inited());
    // Read before History() is called, since that helper asks for the service too.
    EXPECT_EQ(VibratorRequests(), 1);  // the service is obtained once, by Init
    EXPECT_EQ(History(), (std::vector<long long>{20, 80}));
    EXPECT_TRUE(mLog.Contains("vibrate 20 ms"));

    engine::GameObject* go = engine::GameObject::Find("VibrationBehaviour");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(Vibration::vb(), go->GetComponent<VibrationBehaviour>());
    Frames(1);
    EXPECT_EQ(go->sceneHandle(), -1);  // kept across scene loads once started
    Vibration::Init();
    EXPECT_EQ(engine::Object::FindObjectsOfType<VibrationBehaviour>().size(), 1u);
}

// A predicate answering false blocks the request both with no setting stored and with the setting
// explicitly on.
TEST_F(VibrationTest, PredicateAnsweringFalseStopsEveryRequest) {
    Vibration::enabled = [] { return false; };
    Vibration::Vibrate(20);
    CryptoPrefs::SetInt("IsVibrate", 1);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::inited());
    EXPECT_TRUE(History().empty());
}

TEST_F(VibrationTest, WithoutAPredicateRequestsPass) {
    // No setting has been stored at this point, so a missing value must count as on.
    Vibration::Vibrate(15);
    EXPECT_EQ(History(), std::vector<long long>{15});
    CryptoPrefs::SetInt("IsVibrate", 2);  // only 1 means on
    Vibration::Vibrate(15);
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(VibrationTest, NoActivityMeansNoVibrationAndNoFailure) {
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    Vibration::Vibrate(20);
    // Initialisation counts as done even though there was no activity to get a vibrator from.
    EXPECT_TRUE(Vibration::inited());
    EXPECT_FALSE(mLog.Contains("vibrate"));
}
