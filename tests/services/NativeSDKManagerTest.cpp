// The native-ad manager over a recording connector, and the ad facade's interstitial road that asks it: the
// price comparison, the connector's answers, the closes that stand in for a rewarded video, and the pacing
// of interstitials and native-only ads. Headless on a fixed step with the scripted ad network.
#include "services/NativeSDKManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "game/AdsManager.h"
#include "game/AdsTestSupport.h"
#include "game/NativeAds.h"
#include "platform/NativeMessages.h"
#include "support/TestSupport.h"

using adstest::Fired;
using adstest::FiredText;
using adstest::LastTracked;
using adstest::Requester;
using adstest::Tracked;

namespace {

// Stands in for the platform side and only writes the calls down. It never answers on its own, so
// a test that needs a load, show or close answer has to call the manager's callback itself or post
// the message.
class RecordingConnector : public platform::INativeAdConnector {
public:
    void InitMaxNativeAd() override { ++inits; }
    void LoadNativeAd(const std::string& unit) override { loads.push_back(unit); }
    void ShowAd(const std::string& unit, int displayInterval) override { shows.emplace_back(unit, displayInterval); }
    int inits = 0;
    // Units in the order they were asked for. Tests compare the whole list, so both a surplus
    // request and a changed order fail; they clear it first when only later requests matter.
    std::vector<std::string> loads;
    std::vector<std::pair<std::string, int>> shows;
};

// The scripted network with the mediation layer's revenue reporting.
class ReportingNetwork : public ScriptedAdNetwork, public IAdRevenueReporter {
public:
    // Keeps the revenue as the number it was parsed to, next to its unit, so the show tests can
    // check the conversion from the answer's text as well as the number of reports.
    void ReportRevenue(double revenue, const std::string& adUnitId) override { reports.emplace_back(revenue, adUnitId); }
    std::vector<std::pair<double, std::string>> reports;
};

// Puts the ad facade, a scripted network and the native manager together for each test.
// AdsManagerTest derives from it, so the price slots and the recorded calls are at hand for the
// interstitial tests too.
class NativeSDKManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads = AdsManager::Instance();
        network = ads->gameObject()->AddComponent<ReportingNetwork>();
        // A scripted ad lasts two frames, so tests that step three or five frames have gone past
        // its end.
        network->playFrames = 2;
        ads->mAdNetwork = network;
        connector = std::make_shared<RecordingConnector>();
        manager = NativeSDKManager::Create(connector, "inter-unit", "reward-unit");
        // A fatal failure here leaves SetUp and keeps the test body from running, so the manager
        // is not dereferenced below when it is null.
        ASSERT_NE(manager, nullptr);
        Frames(1);  // both started
        // The order matters: units[0] has to be the unit of "native_1" and units[5] that of
        // "native_6", because Slot and the expected request lists index this vector by slot
        // number. Walking over pointers avoids copying the strings into the initializer list.
        for (const std::string* unit : {&manager->priceADUnitId_1, &manager->priceADUnitId_2, &manager->priceADUnitId_3,
                                        &manager->priceADUnitId_4, &manager->priceADUnitId_5, &manager->priceADUnitId_6})
            units.push_back(*unit);
    }
    // Finds a slot by its flag. For the natives the last character gives the index: "native_3"
    // ends in '3', '3' - '1' is 2, and units[2] is the third unit. The flag must be "max_inter",
    // "max_reward" or "native_1" to "native_6"; another digit would index past the six units.
    MaxPriceData& Slot(const std::string& flag) {
        if (flag == "max_inter") return manager->MaxInterPrice;
        if (flag == "max_reward") return manager->MaxRewardPrice;
        return *manager->NativeSlot(units[static_cast<size_t>(flag.back() - '1')]);
    }
    // Empties all eight slots. Tests that loop over cases call it first, since the manager lives
    // through the whole loop and a price left by one case would take part in the next.
    void ClearPrices() {
        for (const char* flag : {"max_inter", "max_reward", "native_1", "native_2", "native_3", "native_4", "native_5",
                                 "native_6"})
            Slot(flag).ResetPrice();
    }
    // The answer text of a connector method from its three fields.
    static std::string Answer(const std::string& a, const std::string& b, const std::string& c) {
        // What the fields mean depends on the method: a load answer is price, empty, unit; an
        // error is unit, code, message; a show is revenue, network, unit; a close has its unit in
        // the middle. A unit in the wrong place reads as an unknown or empty one.
        return a + "*" + b + "*" + c;
    }

    AdsManager* ads = nullptr;
    ReportingNetwork* network = nullptr;
    std::shared_ptr<RecordingConnector> connector;
    NativeSDKManager* manager = nullptr;
    std::vector<std::string> units;
};

TEST_F(NativeSDKManagerTest, CreationNamesTheObjectStartsTheConnectorAndRequestsTheEmptySlots) {
    EXPECT_EQ(engine::GameObject::Find("NativeSDK"), manager->gameObject());
    EXPECT_EQ(connector->inits, 1);
    // The second call returns the first manager and drops its own arguments: the interstitial slot
    // still carries "inter-unit" below, not "x".
    EXPECT_EQ(NativeSDKManager::Create(connector, "x", "y"), manager) << "one manager per run";
    for (const std::string& unit : units) EXPECT_EQ(unit.size(), 16u) << unit;
    EXPECT_EQ(manager->MaxInterPrice.adUnitId, "inter-unit");
    EXPECT_FALSE(manager->MaxInterPrice.Native);
    EXPECT_TRUE(Slot("native_3").Native);
    EXPECT_FALSE(NativeAds::Get()->CanShowNative());

    // One priced native slot is enough to turn the answer of CanShowNative from false to true.
    Slot("native_2").Price = "0.01";
    EXPECT_TRUE(NativeAds::Get()->CanShowNative());
    manager->cacheNativeVideo();
    // units[1] is absent because "native_2" holds a price, so only the five empty slots are
    // requested. The five tracked requests also show that creating the manager had requested none.
    EXPECT_EQ(connector->loads, (std::vector<std::string>{units[0], units[2], units[3], units[4], units[5]}));
    EXPECT_EQ(Tracked("native_request"), 5);
}

// Runs NativeSDKPriceHigh over tables of price texts. A null result means that no slot has a
// usable price, which callers have to expect even when both mediation slots are allowed in.
TEST_F(NativeSDKManagerTest, ThePriceComparison) {
    struct Case {
        const char* what;
        // Slots not listed stay empty. Among the unreadable texts "abc" is no number at all, while
        // "nan" and "inf" are accepted by the standard number parsers, so skipping them takes a
        // check for a finite value on top of the parsing.
        std::vector<std::pair<const char*, const char*>> prices;  // slot flag, price text
        // These let the two mediation slots take part. With both false, "max_inter" and
        // "max_reward" at 0.5 are passed over and "native_4" wins with 0.02.
        bool useInter, useReward;
        const char* winner;  // flag, or null for none
    } cases[] = {
        {"later candidates above the first reference: the last of them", {{"max_inter", "0.02"}, {"native_1", "0.05"}, {"native_2", "0.03"}},
         true, false, "native_2"},
        {"an equal later price keeps the first", {{"max_inter", "0.02"}, {"native_1", "0.02"}}, true, false, "max_inter"},
        {"natives only", {{"max_inter", "0.5"}, {"max_reward", "0.5"}, {"native_3", "0.01"}, {"native_4", "0.02"}}, false,
         false, "native_4"},
        {"the rewarded slot", {{"max_reward", "0.03"}, {"native_1", "0.01"}}, false, true, "max_reward"},
        {"unreadable prices are skipped", {{"native_1", "abc"}, {"native_2", "nan"}, {"native_3", "inf"}, {"native_4", "0.01"}},
         false, false, "native_4"},
        {"nothing readable", {{"native_1", "abc"}, {"native_2", "-inf"}}, false, false, nullptr},
        {"nothing priced", {}, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPrices();
        for (const auto& [flag, price] : c.prices) Slot(flag).Price = price;
        const MaxPriceData* winner = manager->NativeSDKPriceHigh(c.useInter, c.useReward);
        // Both sides fall back to "none", since a std::string must not be built from a null
        // pointer and the winner may be null as well.
        EXPECT_EQ(winner ? winner->Flag : std::string("none"), c.winner ? c.winner : "none");
        // The comparison also has a side effect: it notes whether only natives were allowed, and
        // the show and click answers later choose their reported position by that flag.
        EXPECT_EQ(manager->m_useOnlyNative, !c.useInter && !c.useReward);
    }
}

TEST_F(NativeSDKManagerTest, LoadAndErrorAnswers) {
    struct Case {
        const char* what;
        std::string text;
        // The event depends on the price field alone. "0.03" for an unknown unit, or with no unit
        // at all, is tracked once, while an empty price is not tracked even for a known unit.
        int tracked;             // "native_loaded" events
        const char* pricedSlot;  // the native slot priced, if any
    } cases[] = {
        {"a native unit", Answer("0.012", "", units[0]), 1, "native_1"},
        {"an empty price", Answer("", "", units[1]), 0, nullptr},
        {"a unit of none of the slots", Answer("0.03", "", "other-unit"), 1, nullptr},
        {"an empty text", "", 0, nullptr},
        {"a lone star", "*", 0, nullptr},
        {"a price without a unit", "0.03", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPrices();
        // The tracker keeps counting through all the cases, so each one is judged by the
        // difference.
        const int before = Tracked("native_loaded");
        manager->AdRequestLoadedCallBack(c.text);
        EXPECT_EQ(Tracked("native_loaded") - before, c.tracked);
        // Goes over all six slots rather than the expected one, so that a price landing in a wrong
        // slot fails too.
        for (const char* flag : {"native_1", "native_2", "native_3", "native_4", "native_5", "native_6"})
            EXPECT_EQ(Slot(flag).IsNullPrice(), !c.pricedSlot || std::string(c.pricedSlot) != flag) << flag;
    }
    // The latest tracked answer was "0.03" without any star; its missing unit is sent as an empty
    // text and the property is still present.
    EXPECT_EQ(std::get<std::string>(LastTracked("native_loaded").at("ad_unit_id")), "");

    // A load error empties the unit's slot and fails the play state; nothing is requested again.
    Slot("native_1").Price = "0.012";
    // Emptied so that any request made in reply to an error would be seen. A close, by contrast,
    // does request its unit again.
    connector->loads.clear();
    manager->AdRequestErrorCallBack(Answer(units[0], "204", "No fill"));
    EXPECT_TRUE(Slot("native_1").IsNullPrice());
    EXPECT_EQ(ads->mAdPlayState, AdPlayState::FAIL);
    EXPECT_TRUE(connector->loads.empty());
    // Texts with too few or empty fields name no unit, and must pass through the error path
    // without starting a request.
    for (const char* text : {"", "*", "**"}) manager->AdRequestErrorCallBack(text);
    EXPECT_TRUE(connector->loads.empty());
}

// The position reported depends on the two mode flags, and in the native-only mode the show and
// the click differ: the show says "native" and the click says "home", the page given to
// SetAdPosition.
TEST_F(NativeSDKManagerTest, ShowAndClickAnswers) {
    struct Case {
        bool onlyNative, insteadOfVideo;
        const char* shownAs;
        const char* clickedAs;
    } cases[] = {
        {true, false, "native", "home"},
        {false, true, "adv", "adv"},
        {false, false, "adi", "adi"},
    };
    ads->SetAdPosition("home", "native");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownAs);
        // Both flags are written directly, so each case has a known mode without a price
        // comparison or a request before it.
        manager->m_useOnlyNative = c.onlyNative;
        manager->m_useNativeInsteadAdv = c.insteadOfVideo;
        manager->AdShowCallBack(Answer("0.004", "NetA", units[2]));
        // at() throws for a missing key and std::get for a wrong type, so a property that is
        // dropped or changes its type fails the test as well.
        const AnalyticProperties shown = LastTracked("native_show");
        EXPECT_EQ(std::get<std::string>(shown.at("ad_position")), c.shownAs);
        EXPECT_EQ(std::get<std::string>(shown.at("page")), "home");
        EXPECT_EQ(std::get<std::string>(shown.at("network")), "NetA");
        EXPECT_EQ(std::get<std::string>(shown.at("ad_unit_id")), units[2]);
        EXPECT_EQ(std::get<bool>(shown.at("isNative")), true);
        manager->AdClickedCallBack(Answer("", "NetA", units[2]));
        EXPECT_EQ(std::get<std::string>(LastTracked("native_click").at("ad_position")), c.clickedAs);
    }
    // One per show answer; the three clicks in between do not count.
    EXPECT_EQ(manager->showCount, 3);
    EXPECT_EQ(DataManager::NetWorkName, "NetA");
    // A show raises this flag and the close answer lowers it again, so it stays up here because no
    // close was sent.
    EXPECT_TRUE(AdsManager::pauseByAd);
    ASSERT_EQ(network->reports.size(), 3u);
    EXPECT_DOUBLE_EQ(network->reports[0].first, 0.004);
    EXPECT_EQ(network->reports[0].second, units[2]);

    // A revenue that is not a finite number reports nothing; the rest of the answer runs.
    for (const char* revenue : {"inf", "nan", "", "1,5"}) manager->AdShowCallBack(Answer(revenue, "NetB", units[2]));
    // Still the three reports from the cases above. "1,5" shows that a number must fill the whole
    // text, since a parser that stops at the comma would report 1.
    EXPECT_EQ(network->reports.size(), 3u);
    // 3 + 4 = 7: an unreadable revenue drops the report but not the count or the network name.
    EXPECT_EQ(manager->showCount, 7);
    EXPECT_EQ(DataManager::NetWorkName, "NetB");
}

// A close has two meanings, and the flag set by UseNativeInsteadAdVideo picks between them: with
// it the close pays a reward, without it the close ends an interstitial.
TEST_F(NativeSDKManagerTest, ACloseStandingInForAVideoGrantsTheRequestThatWon) {
    Requester earlier, winner;
    ads->mRewardType = AdType::UnlockSong;  // an earlier rewarded request
    ads->mFromSource = &earlier;
    // The facade holds a single reward type and source, so this pair replaces the earlier one and
    // only the latest requester can be paid.
    ads->mRewardType = AdType::UnlockEquip;  // the request the native ad won
    ads->mFromSource = &winner;
    NativeAds::Get()->UseNativeInsteadAdVideo();
    Slot("native_1").Price = "0.02";
    connector->loads.clear();
    const engine::DateTime before = engine::DateTime::Now();

    // No frame is stepped before the checks that follow, so they pin what the close does inside
    // the call itself.
    manager->AdCloseCallBack(Answer("", units[0], ""));
    EXPECT_EQ(winner.rewards, 1);
    EXPECT_EQ(earlier.rewards, 0);
    EXPECT_EQ(FiredText("gt_ad_show_end", "result "), "skip") << "told of the close first";
    // Lowered by the close, otherwise the close of a later interstitial would be taken for another
    // rewarded one.
    EXPECT_FALSE(manager->m_useNativeInsteadAdv);
    EXPECT_TRUE(Slot("native_1").IsNullPrice());
    // The used unit is emptied and requested again in the same call, which keeps the slot from
    // staying without an ad.
    EXPECT_EQ(connector->loads, std::vector<std::string>{units[0]});
    // Bounded from below by a time read before the close. This is the moment the native interval
    // is counted from in the pacing rules.
    EXPECT_GE(DataManager::LastNativeShowTime, before);
    EXPECT_FLOAT_EQ(DataManager::lastShowAdTime, engine::Time::realtimeSinceStartup());
    EXPECT_FALSE(AdsManager::pauseByAd);
    Frames(3);
    // The frames give the facade's own frame step a chance to pay as well; the reward must still
    // have been given once.
    EXPECT_EQ(winner.rewards, 1);
}

// The play state is shared by consecutive requests. A reward recorded there after its video has
// ended would still be waiting when the next request is closed by a native ad, so the facade has
// to refuse it.
TEST_F(NativeSDKManagerTest, ALateRewardOfAnEndedVideoIsNotPaidOutByTheNativeAdThatStandsInForTheNext) {
    struct Case {
        const char* what;
        bool failed;  // how the first video ended: it failed to display, else it closed
    } cases[] = {{"closed", false}, {"failed to display", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Requester skipped, next;
        ads->mRewardType = AdType::UnlockSong;
        ads->mFromSource = &skipped;
        ads->RewardedVideoAdDidOpen("video");
        if (c.failed) ads->RewardedVideoAdShowFailedEvent("video");
        else ads->RewardedVideoAdDidClose();
        Frames(2);  // the frame step ends the ad
        // The order is the point: the two frames above have already ended the ad, so this reward
        // has no running video to belong to.
        ads->RewardedVideoAdDidGiven("video");  // its reward arrives late
        EXPECT_EQ(ads->mAdPlayState, AdPlayState::NONE) << "not granted leaves nothing to pay out";

        ads->mRewardType = AdType::UnlockEquip;  // the next request, won by a native ad
        ads->mFromSource = &next;
        NativeAds::Get()->UseNativeInsteadAdVideo();
        manager->AdCloseCallBack(Answer("", units[0], ""));
        Frames(3);
        EXPECT_EQ(next.rewards, 1);
        // Checked after the native close has paid, so the late reward reaches neither the skipped
        // requester nor the next one as a second payment.
        EXPECT_EQ(skipped.rewards, 0);
    }
    EXPECT_TRUE(mLog.Contains("after the ad had ended: not granted"));
}

TEST_F(NativeSDKManagerTest, AnyOtherCloseEndsAnInterstitial) {
    int ended = 0;
    ads->isInInterAd = true;
    AdsManager::pauseOnOther = true;
    ads->mADIEndCallBack = [&] { ++ended; };
    // Goes by object and method name, the way the platform side answers, and needs the frame below
    // to be delivered.
    platform::NativeMessages::Post("NativeSDK", "AdCloseCallBack", Answer("", "other-unit", ""));
    Frames(1);
    EXPECT_FALSE(ads->isInInterAd);
    EXPECT_FALSE(AdsManager::pauseOnOther);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(connector->loads.empty()) << "no slot for that unit";
    // The network's own close event may follow the native close, so the end callback has to be
    // used up by whichever comes first.
    ads->InterstitialAdClosedEvent();
    EXPECT_EQ(ended, 1) << "the end callback runs once";
}

TEST_F(NativeSDKManagerTest, AnswersArriveByTheObjectsNameAndMediationPricesFillTheirSlots) {
    platform::NativeMessages::Post("NativeSDK", "AdRequestLoadedCallBack", Answer("0.05", "", units[3]));
    Frames(1);
    EXPECT_EQ(Slot("native_4").Price, "0.05");

    // The number becomes text and has to keep its decimals, because the slots compare texts read
    // back as numbers; cut to two decimals, 0.0125 would tie with 0.01.
    manager->SetMaxInterPrice({"inter-unit", 0.0125, "net"});
    manager->SetMaxRewardPrice({"some-other-unit", 0.5, "net"});
    EXPECT_EQ(manager->MaxInterPrice.Price, "0.0125");
    EXPECT_TRUE(manager->MaxRewardPrice.IsNullPrice());
    manager->SetMaxRewardPrice({"reward-unit", 0.5, "net"});
    // A close is matched by its unit alone. The interstitial slot ignores the rewarded unit and
    // keeps its price until its own unit is closed.
    manager->SetMaxInterClosed({"reward-unit", 0, ""});
    EXPECT_EQ(manager->MaxInterPrice.Price, "0.0125") << "another unit's close";
    manager->SetMaxInterClosed({"inter-unit", 0, ""});
    manager->SetMaxRewardClosed({"reward-unit", 0, ""});
    EXPECT_TRUE(manager->MaxInterPrice.IsNullPrice());
    EXPECT_TRUE(manager->MaxRewardPrice.IsNullPrice());
}

// ---- the facade's interstitial road over the price slots ----

class AdsManagerTest : public NativeSDKManagerTest {};

TEST_F(AdsManagerTest, InterstitialRequestsUnderThePacingRules) {
    struct Case {
        const char* what;
        // Run after the loop has reset all pacing values, so a case sets only what differs from no
        // cool-down, no interval, no price and no loaded interstitial.
        std::function<void()> setup;
        bool onlyNative;
        bool shown;
        int nativeShows;
        int interstitialShows;
    } cases[] = {
        {"within the global cool-down",
         [this] {
             DataManager::SetGlobalAdCd(100);
             DataManager::UpdateShowAdTime();
             Slot("native_1").Price = "0.02";
         },
         true, false, 0, 0},
        {"native only, within the native interval",
         [this] {
             DataManager::SetNativeShowCD(60);
             // Ten seconds into an interval of 60, so the request is refused although a unit is
             // priced.
             DataManager::LastNativeShowTime = engine::DateTime::Now().AddSeconds(-10);
             Slot("native_1").Price = "0.02";
         },
         true, false, 0, 0},
        {"native only, no native closed yet in the run",
         [this] {
             // The loop has put the last native time back to its minimum value, so the 60 second
             // interval has nothing to hold back.
             DataManager::SetNativeShowCD(60);
             Slot("native_1").Price = "0.02";
         },
         true, true, 1, 0},
        {"native only, no priced unit", [this] { Slot("max_inter").Price = "0.5"; }, true, false,
         0, 0},
        {"native only, an unreadable price", [this] { Slot("native_2").Price = "n/a"; }, true,
         false, 0, 0},
        {"a native unit above the interstitial",
         [this] {
             Slot("max_inter").Price = "0.01";
             Slot("native_1").Price = "0.02";
             // An interstitial is loaded as well, so the native ad has to win by 0.02 against 0.01
             // and not for want of another ad.
             network->interstitialFill = true;
         },
         false, true, 1, 0},
        {"the interstitial wins but none is loaded", [this] { Slot("max_inter").Price = "0.01"; },
         false, false, 0, 0},
        {"the interstitial wins and is loaded",
         [this] {
             Slot("max_inter").Price = "0.01";
             network->interstitialFill = true;
         },
         false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPrices();
        DataManager::SetGlobalAdCd(0);
        DataManager::SetNativeShowCD(0);
        DataManager::LastNativeShowTime = engine::DateTime::MinValue();
        network->interstitialFill = false;
        connector->shows.clear();
        // The network's counters run on through all cases, so their values are noted before the
        // request and compared as differences.
        const int interstitials = network->interstitialShows;
        const int loads = network->interstitialCacheRequests;
        c.setup();
        int callbacks = 0;
        ads->SetAdPosition("home", "native");
        EXPECT_EQ(ads->ShowInterstitialVideo(AdType::ShowInts, [&] { ++callbacks; }, true, false, c.onlyNative), c.shown);
        // The callback has already run when the call returns, before any frame; a refused request
        // does not run it.
        EXPECT_EQ(callbacks, c.shown ? 1 : 0);
        EXPECT_EQ(static_cast<int>(connector->shows.size()), c.nativeShows);
        if (!connector->shows.empty()) {
            EXPECT_EQ(connector->shows[0].second, DataManager::NativeDisplayCD());
        }
        EXPECT_EQ(network->interstitialShows - interstitials, c.interstitialShows);
        // The flag is raised by a native-only show or a real interstitial. A native ad that beats
        // the interstitial on price is shown without it, so that case expects false.
        EXPECT_EQ(ads->isInInterAd, c.shown && (c.onlyNative || c.interstitialShows > 0));
        if (std::string(c.what) == "the interstitial wins but none is loaded") {
            EXPECT_EQ(network->interstitialCacheRequests, loads + 1) << "a load starts";
        }
        Frames(5);  // a shown interstitial ends
        // A native show gets no close from the recording connector, so the flag is lowered by hand
        // before the next case.
        ads->isInInterAd = false;
    }
    // These are totals over all eight cases, two of which show a native ad, so the events do not
    // count native shows one for one.
    EXPECT_EQ(Tracked("native_ready"), 1);
    EXPECT_EQ(Tracked("native_shouldshow"), 1) << "asked only past the native interval";
}

}  // namespace
