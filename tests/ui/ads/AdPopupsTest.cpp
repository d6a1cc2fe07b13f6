// The three ad pop-ups with their shipped templates, driven through the ad facade as the game drives them:
// the waiting overlay on real time, the interstitial lead-in and the rewarded-interstitial offer. Headless on
// a fixed step, with the scripted ad network and a native-ad manager over a recording connector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UILocalization.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/AdsManager.h"
#include "game/AdsTestSupport.h"
#include "game/GlobalFunc.h"
#include "services/NativeSDKManager.h"
#include "support/TestSupport.h"
#include "ui/ads/AdWatingWnd.h"
#include "ui/ads/BeforeAdiWnd.h"
#include "ui/ads/ConfirmShowAdWnd.h"
#include "ui/ads/UIAdPopups.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;
using adstest::Fired;
using adstest::Requester;
using adstest::Tracked;

namespace {

// Accepts each call and does nothing, so no native ad ever arrives through it and prices are set
// by hand.
class SilentConnector : public platform::INativeAdConnector {
public:
    void InitMaxNativeAd() override {}
    void LoadNativeAd(const std::string&) override {}
    void ShowAd(const std::string&, int) override {}
};

// Puts the shipped templates in the content folder and gives the tests the facade with its
// scripted network, whose fill flags and show counters they set and read.
class AdPopupsFixture : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"AdWatingWnd", "BeforeAdiWnd", "ConfirmShowAdWnd"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        // Opened before any pop-up, since the waiting overlay adds its handler to this window's
        // back callbacks.
        BackWnd::Instance()->Open();
        UIAdPopups::Install();
        ads = AdsManager::Instance();
        // The answer is ignored; the query is made before mAdNetwork is read on the next line.
        ads->IsAdVideoAvailable();
        network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        ASSERT_NE(network, nullptr);
        // A scripted ad runs for 2 frames, so the tests' Frames(5) outlasts it.
        network->playFrames = 2;
    }
    // A priced mediation interstitial, so the price comparison picks it.
    void PriceTheInterstitial() {
        // The price has to carry the same unit id that the manager is created with.
        NativeSDKManager::Create(std::make_shared<SilentConnector>(), "inter-unit", "reward-unit")
            ->SetMaxInterPrice({"inter-unit", 0.01, "net"});
        network->interstitialFill = true;
    }
    void Click(e::GameObject* go) {
        // A null object fails the test but returns from this helper only; the caller goes on.
        ASSERT_NE(go, nullptr);
        e::PointerEventData data;
        // Calls the listener directly, so neither the button's position nor what covers it
        // matters.
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }

    AdsManager* ads = nullptr;
    ScriptedAdNetwork* network = nullptr;
};

class AdWatingWndTest : public AdPopupsFixture {};

TEST_F(AdWatingWndTest, TheWaitRunsOnRealTimeAndTheOverlayStaysUntilClosed) {
    // With scaled time standing still, the waits below can only end on real time.
    e::Time::SetTimeScale(0.0f);
    AdWatingWnd::Show(3);
    ASSERT_TRUE(AdWatingWnd::Exist());
    EXPECT_NE(WindowManager::ActiveWindow(), AdWatingWnd::Instance().get()) << "never the active window";
    EXPECT_EQ(AdWatingWnd::Instance()->CanvasLayer(), ECanvasLayer::MessageBox);
    Seconds(2);
    EXPECT_FALSE(AdWatingWnd::NeedClose());
    Seconds(2);
    EXPECT_TRUE(AdWatingWnd::NeedClose());
    EXPECT_TRUE(AdWatingWnd::Exist()) << "the time is up, the overlay stays";
    AdWatingWnd::SetClose();
    EXPECT_FALSE(AdWatingWnd::Exist());
    // NeedClose is also true when no overlay is open, so a waiting caller does not hang on a
    // closed one.
    EXPECT_TRUE(AdWatingWnd::NeedClose());

    AdWatingWnd::ShowThenAutoClose(1);
    Seconds(0.9f);
    EXPECT_TRUE(AdWatingWnd::Exist());
    Seconds(0.2f);
    EXPECT_FALSE(AdWatingWnd::Exist());
}

TEST_F(AdWatingWndTest, ALoadedVideoOpensAndClosesTheOverlayInOneStep) {
    Requester requester;
    GlobalFunc::ShowRewardAd(AdType::UnlockEquip, {}, &requester, true);
    // The overlay is gone again by the time the call returns, so the event is the only trace that
    // it opened.
    EXPECT_EQ(Fired("show_AdWatingWnd"), 1) << "the overlay was opened";
    EXPECT_FALSE(AdWatingWnd::Exist());
    EXPECT_EQ(network->shows, 1);
    // The show has begun, but the reward comes only after the video has played its frames.
    Frames(5);
    EXPECT_EQ(requester.rewards, 1);
}

TEST_F(AdWatingWndTest, TheBackKeyEndsTheWaitAtTheNextCheck) {
    // No video ever loads, so the wait can end only through the back key or the time limit.
    network->fill = false;
    std::vector<std::string> failures;
    Requester requester;
    GlobalFunc::ShowRewardAd(AdType::UnlockEquip, [&](const std::string& why) { failures.push_back(why); },
                             &requester, true);
    ASSERT_TRUE(AdWatingWnd::Exist());
    // Counted while the overlay is open, so its own handler, the last one, is included.
    const size_t handlers = BackWnd::Instance()->BackCallbacks().size();
    Seconds(0.5f);
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(AdWatingWnd::Exist());
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), handlers - 1);
    // This makes 1.9 s in all: closing the overlay does not report the failure by itself, the next
    // check does.
    Seconds(1.4f);
    EXPECT_TRUE(failures.empty());
    Seconds(0.2f);  // the check at 2 s
    EXPECT_EQ(failures, std::vector<std::string>{"error"});
    EXPECT_EQ(requester.rewards, 0);
}

class BeforeAdiWndTest : public AdPopupsFixture {
protected:
    void SetUp() override {
        AdPopupsFixture::SetUp();
        PriceTheInterstitial();
        // The handler captures this fixture, so the token is kept and the listener removed first
        // in TearDown.
        mToken = e::Messenger::AddListener("ShowInterstitialVideoSuccess", [this](const std::any&) { ++successes; });
    }
    void TearDown() override {
        e::Messenger::RemoveListener("ShowInterstitialVideoSuccess", mToken);
        AdPopupsFixture::TearDown();
    }
    bool Request() {
        return ads->ShowInterstitialVideo(AdType::ShowInts, [this] { ++callbacks; }, true, true, false);
    }
    // Exist is asked first so that Instance is not used without a window. Both are needed, because
    // a hidden lead-in still exists.
    bool LeadInVisible() const { return BeforeAdiWnd::Exist() && BeforeAdiWnd::Instance()->Visible(); }

    int callbacks = 0;
    int successes = 0;
    int mToken = 0;
};

TEST_F(BeforeAdiWndTest, TheInterstitialFollowsTheLeadInASecondLater) {
    // A static flag, set here so that the check after the show does not depend on an earlier test.
    AdsManager::pauseByAd = false;
    ASSERT_TRUE(Request());
    // Reported as shown, and the callback run, as the lead-in opens.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Fired("adi_show_success"), 1);
    EXPECT_TRUE(LeadInVisible());
    EXPECT_TRUE(ads->isInInterAd);
    EXPECT_TRUE(ads->AdiAvailable());
    // The callback ran inside the request, but the message needs one more frame.
    Frames(1);
    EXPECT_EQ(successes, 1);
    Seconds(0.5f);
    // About half of the one-second countdown has passed, so the bar should be near 0.5.
    const float fill = BeforeAdiWnd::Instance()->m_progressImg->fillAmount();
    EXPECT_GT(fill, 0.4f);
    EXPECT_LT(fill, 0.6f);
    EXPECT_EQ(network->interstitialShows, 0);
    Seconds(0.6f);
    EXPECT_FALSE(LeadInVisible());
    EXPECT_TRUE(BeforeAdiWnd::Exist()) << "hidden, kept for the next interstitial";
    EXPECT_EQ(network->interstitialShows, 1);
    EXPECT_FALSE(AdsManager::pauseByAd);
    Frames(5);
    EXPECT_FALSE(ads->isInInterAd) << "the interstitial closed";

    // The next one shows the same window again; without a loaded interstitial at its hide the ad is over.
    ASSERT_TRUE(Request());
    EXPECT_TRUE(LeadInVisible());
    EXPECT_TRUE(ads->isInInterAd);
    // Taken away after the request was accepted, so the lead-in still runs its second and finds
    // nothing to show when it hides.
    network->interstitialFill = false;
    Seconds(1.1f);
    EXPECT_FALSE(LeadInVisible());
    EXPECT_FALSE(ads->isInInterAd);
    EXPECT_EQ(network->interstitialShows, 1);
}

TEST_F(BeforeAdiWndTest, HidingEarlyShowsAtOnceAndStopsTheCountdown) {
    ASSERT_TRUE(Request());
    Seconds(0.3f);
    BeforeAdiWnd::Instance()->Hide();
    EXPECT_EQ(network->interstitialShows, 1);
    // Well past the end of the original second: a countdown still running would have shown a
    // second interstitial.
    Seconds(2);
    EXPECT_EQ(network->interstitialShows, 1);
    EXPECT_FALSE(LeadInVisible());
}

TEST_F(BeforeAdiWndTest, WithoutItsBarTheLeadInHidesAtOnce) {
    // Replaces the shipped template before the first request, which is what builds the window.
    Write("BeforeAdiWnd.prefab", chrometest::TappableWindowTemplate("BeforeAdiWnd"));
    ASSERT_TRUE(Request());
    // One frame is enough here, where the normal lead-in takes a second.
    Frames(1);
    EXPECT_FALSE(LeadInVisible());
    EXPECT_EQ(network->interstitialShows, 1);
}

class ConfirmShowAdWndTest : public AdPopupsFixture {
protected:
    // Marks the ad as loaded before opening the offer. A failed assert returns from this helper
    // only.
    void Offer(AdType type) {
        ads->SetInterRewardLoaded(std::string());
        ads->showRewardedInterstitialVideoUI(type);
        ASSERT_TRUE(ConfirmShowAdWnd::Exist());
    }
    // A lacking text gives a fixed word, so the comparison fails with a readable message instead
    // of crashing.
    static std::string Shown(e::Text* text) { return text ? text->text() : "<none>"; }
    // Valid only while the window exists; callers that let time pass ask Exist first.
    static ConfirmShowAdWnd& Wnd() { return *ConfirmShowAdWnd::Instance(); }
};

TEST_F(ConfirmShowAdWndTest, LeftAloneItPlaysTheAdAfterTheCountdown) {
    Offer(AdType::Continue);
    EXPECT_EQ(Shown(Wnd().TitleTxt()), UILocalization::Name("rwd_adi_revive1"));
    EXPECT_EQ(Shown(Wnd().InfoTxt()), UILocalization::Name("rwd_adi_revive2"));
    EXPECT_EQ(Shown(Wnd().ShowTxt()), UILocalization::Name("video_start"));
    EXPECT_EQ(Shown(Wnd().CloseTxt()), UILocalization::Name("no_thanks"));
    EXPECT_EQ(Tracked("show_rwd_adi_pop"), 1);
    std::vector<std::string> countdown{Shown(Wnd().m_TimingTxt.get())};
    for (int i = 0; i < 3; ++i) {
        Seconds(1);
        // The third second closes the window, so only the texts 3, 2 and 1 are collected.
        if (ConfirmShowAdWnd::Exist()) countdown.push_back(Shown(Wnd().m_TimingTxt.get()));
    }
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(ConfirmShowAdWnd::Exist()) << "0 plays the ad and closes";
    EXPECT_EQ(Tracked("rwd_adi_request"), 1);
    // Declining would set FAIL; letting the countdown run out must not.
    EXPECT_NE(ads->mAdPlayState, AdPlayState::FAIL);
}

TEST_F(ConfirmShowAdWndTest, DecliningOrAnAdGoneByPlayTimeFails) {
    struct Case {
        const char* what;
        bool stillLoaded;
        const char* button;
    } cases[] = {{"declined", true, "CloseBtn"}, {"gone when played", false, "ShowAdBtn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offer(AdType::SettlementWndNew);
        EXPECT_EQ(Shown(Wnd().TitleTxt()), UILocalization::Name("rwd_adi_result1"));
        // Set after Offer, which marks the ad as loaded: the second case loses it while the window
        // is open.
        ads->m_interRewardLoaded = c.stillLoaded;
        Click(Wnd().Control(c.button));
        EXPECT_FALSE(ConfirmShowAdWnd::Exist());
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
        // Longer than the 3 s countdown, so one left running would have requested the ad by now.
        Seconds(4);
        EXPECT_EQ(Tracked("rwd_adi_request"), 0) << "closing stopped the countdown";
    }
}

}  // namespace
