// The desktop mediation client over the ad simulation: the callbacks of each format in order, banners, the
// consent region and the debugger. Headless, fixed step.
#include "platform/DesktopMediationClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace {

using platform::MediationAdInfo;
using platform::MediationError;

// Turns callbacks into lines of text in `heard`, so that one comparison checks their order, their
// number and the absence of others. The lambdas hold `this`; the fixture outlives the clients,
// which are locals of the test bodies.
class DesktopMediationClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The inner lambda takes the unit and ignores whatever follows it, so one form fits
        // callbacks with different parameters. `what` is captured by value because the returned
        // lambda outlives this call.
        auto said = [this](std::string what) { return [this, what](const std::string& unit, const auto&...) { heard.push_back(what + " " + unit); }; };
        listener.OnInitialized = [this] { heard.push_back("initialised"); };
        listener.OnRewardedLoaded = said("rewarded loaded");
        listener.OnRewardedLoadFailed = [this](const std::string& unit, const MediationError& e) {
            // The code's name goes into the line, which lets the tests tell NoFill from
            // FullscreenAdNotReady.
            heard.push_back("rewarded load failed " + unit + " " + std::string(platform::MediationErrorCodeName(e.code)));
        };
        listener.OnRewardedDisplayed = said("rewarded displayed");
        listener.OnRewardedRevenuePaid = [this](const std::string& unit, const MediationAdInfo& info) {
            heard.push_back("rewarded paid " + unit + " " + info.networkName);
        };
        listener.OnRewardedReceived = [this](const std::string& unit, const std::string&, int, const MediationAdInfo&) {
            heard.push_back("reward " + unit);
        };
        listener.OnRewardedHidden = said("rewarded hidden");
        listener.OnRewardedDisplayFailed = [this](const std::string& unit, const MediationError& e, const MediationAdInfo&) {
            heard.push_back("rewarded display failed " + unit + " " + std::string(platform::MediationErrorCodeName(e.code)));
        };
        listener.OnInterstitialLoaded = said("interstitial loaded");
        listener.OnInterstitialDisplayed = said("interstitial displayed");
        listener.OnInterstitialHidden = said("interstitial hidden");
        listener.OnBannerLoaded = said("banner loaded");
        listener.OnBannerRevenuePaid = said("banner paid");
    }
    platform::MediationListener listener;
    std::vector<std::string> heard;
};

TEST_F(DesktopMediationClientTest, EachFormatAnswersInTheOrderOfARealClient) {
    // The latency and the time on screen are short, so loads and whole shows complete within the
    // blocks of ten frames below. The unit "empty" has a fill of 0 and fails with code 204, heard
    // as NoFill.
    platform::DesktopMediationClient client(nlohmann::json::parse(R"({"seed": 5,
        "default": {"latency": 0.05, "secondsOnScreen": 0.05, "network": "FakeNet"},
        "units": {"empty": {"fill": 0, "failureCode": 204}}})"));
    client.SetListener(&listener);
    client.SetSdkKey("fake-sdk-key");
    client.Initialize();
    // Initialize answers on a later frame, so the client is not ready when the call returns.
    EXPECT_FALSE(client.IsInitialized());
    Frames(1);
    EXPECT_TRUE(client.IsInitialized());

    // The four requests are made together and, as the list below shows, answered in the order they
    // were made, the failed one included.
    client.LoadRewardedAd("rv");
    client.LoadRewardedAd("empty");
    client.LoadInterstitial("is");
    client.CreateBanner("bn", platform::BannerPosition::BottomCenter);
    Frames(10);
    EXPECT_TRUE(client.IsRewardedAdReady("rv"));
    EXPECT_FALSE(client.IsRewardedAdReady("empty"));
    client.ShowRewardedAd("rv", "", "");
    // Long enough for the ad to be displayed, paid, rewarded and hidden, so the next show meets an
    // ad that is gone.
    Frames(10);
    // One load serves one display. With no new load in between, this show ends in a display
    // failure, heard ahead of the interstitial's display.
    client.ShowRewardedAd("rv", "", "");  // used up
    client.ShowInterstitial("is");
    client.ShowBanner("bn");              // already shown since its creation: no new impression
    client.HideBanner("bn");
    client.ShowBanner("bn");
    Frames(10);
    // The single banner payment falls after the show, hide and show calls, between the
    // interstitial's display and its end.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "initialised", "rewarded loaded rv", "rewarded load failed empty NoFill",
                         "interstitial loaded is", "banner loaded bn", "rewarded displayed rv",
                         "rewarded paid rv FakeNet", "reward rv", "rewarded hidden rv",
                         "rewarded display failed rv FullscreenAdNotReady", "interstitial displayed is",
                         "banner paid bn", "interstitial hidden is"}));
    // Asserted, since the next line goes through the pointer.
    ASSERT_NE(client.banner("bn"), nullptr);
    EXPECT_TRUE(client.banner("bn")->visible);
}

TEST_F(DesktopMediationClientTest, ConsentRegionAndDebuggerComeFromTheSetting) {
    testsupport::WriteText(mData.path() + "/DesktopAds.json", R"({"consentRegion": true})");
    // Built without a setting, the client takes it from DesktopAds.json in the data folder, so the
    // file has to be written first.
    platform::DesktopMediationClient fromFile;
    EXPECT_TRUE(fromFile.ConsentFlowApplies());
    bool closed = false;
    fromFile.ShowConsentFormForExistingUser([&] { closed = true; });
    // The form's end is reported a frame later, even though nobody has to close anything here.
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);

    testsupport::WriteText(mData.path() + "/DesktopAds.json", "{not json");
    // Text that cannot be parsed does not stop the client from being built: it logs a warning and
    // goes on as if there were no consent region.
    platform::DesktopMediationClient broken;
    EXPECT_FALSE(broken.ConsentFlowApplies());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "is no JSON object"));
    broken.ShowMediationDebugger();
    // This client was never initialised, and its broken setting gives "no" for the region.
    EXPECT_TRUE(mLog.Contains("debugger: not initialised, consent region no"));
}

}  // namespace
