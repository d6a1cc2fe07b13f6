// The impression-revenue report of AdMax::ReportRevenue: its events on every leg of the analytics services, the
// running sums, the day's thresholds, and Voduzo's differences. Headless, with an injected clock and the
// analytics legs recorded.
#include "services/AdRevenue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "core/CryptoPrefs.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "game/GlobalFunc.h"
#include "services/AdMax.h"
#include "services/Voduzo.h"

namespace {

// Order matters: the tests index this list as the 0.005, 0.01 and 0.05 sums. The middle key has no
// suffix, although its event is named Total_Ads_Revenue_001.
const char* const kSumKeys[] = {"Total_Ads_Revenue_0005", "Total_Ads_Revenue", "Total_Ads_Revenue_005"};

// Sums are stored as text, so they are read with the reader of the revenue code itself. A key that
// was never written counts as 0.
double StoredNumber(const char* key) { return AdRevenue::ReadNumber(CryptoPrefs::GetString(key, "0")); }

// ---- the report on every leg ----

class AdMaxRevenueTest : public testsupport::AnalyticsTest {
protected:
    // The base fixture comes first because the clock, the sink and the main object rest on it. The
    // date is fixed near the year's end so that a test can move to the next day, and the records
    // are cleared last so that events from startup do not count.
    void SetUp() override {
        AnalyticsTest::SetUp();
        MakeReadyMain();
        SetLocalTime(2026, 12, 28);
        network = engine::GameObject::Create("Ads")->AddComponent<AdMax>();
        unit = network->adUnits.Reward_Android;
        GlobalFunc::Country = "FR";  // no daily thresholds unless a case asks
        social = StartupServices::SocialClient().DefaultService();
        social->initialized = true;
        sink->records.clear();
    }
    std::vector<std::string> Tracked() const { return Names("tracking"); }
    // The value parameter of the n-th record of a service and name.
    double Value(const std::string& service, const std::string& name, size_t n = 0) const {
        // A missing record throws at at(n) and fails the test. The parameter has to be a JSON
        // number: the tracking leg's impression value is a string, which is why that one is
        // compared directly instead.
        return (*sink->Find(service, name).at(n).params)["value"].get<double>();
    }

    // The game object owns the component; this is only a borrowed pointer.
    AdMax* network = nullptr;
    std::string unit;
    RecordingSocialAppClient* social = nullptr;
};

// The amount stays under the lowest running-sum threshold of 0.005, so only the impression's own
// events appear. Platform and attribution get the same two names in opposite order. The platform's
// value is a number, while the attribution and tracking values are text.
TEST_F(AdMaxRevenueTest, OneImpressionOnEveryLeg) {
    network->ReportRevenue(0.002, unit);
    EXPECT_EQ(Names("platform"), (std::vector<std::string>{"Ad_Impression_Revenue", "ad_impression"}));
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"ad_impression", "Ad_Impression_Revenue"}));
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"Ad_Impression_Revenue"}));
    const nlohmann::ordered_json af = *sink->Find("attribution", "Ad_Impression_Revenue").at(0).params;
    EXPECT_EQ(af["af_revenue"], "0.002");
    EXPECT_EQ(af["af_currency"], "USD");
    const nlohmann::ordered_json tracked = *sink->Find("tracking", "Ad_Impression_Revenue").at(0).params;
    EXPECT_EQ(tracked["value"], "0.002");
    EXPECT_EQ(tracked["ad_type"], "adv");
    EXPECT_EQ(tracked["currency"], "USD");
    EXPECT_EQ(Value("platform", "Ad_Impression_Revenue"), 0.002);

    // Without a ready platform its direct events are dropped, the others still go.
    sink->records.clear();
    FirebaseSDK::Instance->firebaseStatus = FirebaseStatus::INIT;
    // The 0.005 sum now stands at 0.004, still short of its threshold, so no further event mixes
    // in.
    network->ReportRevenue(0.002, unit);
    EXPECT_TRUE(Names("platform").empty());
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"ad_impression", "Ad_Impression_Revenue"}));
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"Ad_Impression_Revenue"}));
}

// At 10 dollars the impression itself is not reported: one "voduzo_error" is tracked, then one
// "tachi_error" for each of the three sums. The sums read 0 at the end, so the 10 dollars stay in
// none of them.
TEST_F(AdMaxRevenueTest, TenDollarsIsAnErrorAndNotANumberIsNothing) {
    network->ReportRevenue(10.0, unit);
    EXPECT_TRUE(Names("platform").empty());
    EXPECT_TRUE(Names("attribution").empty());
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"voduzo_error", "tachi_error", "tachi_error", "tachi_error"}));

    sink->records.clear();
    // NaN, both infinities, zero and negative amounts must stop before any event or sum; a NaN
    // added to a stored sum would stay there for good.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 0.0, -0.5})
        network->ReportRevenue(bad, unit);
    EXPECT_TRUE(sink->records.empty());
    for (const char* key : kSumKeys) EXPECT_EQ(StoredNumber(key), 0.0) << key;
}

// Each impression is added to all three sums. A sum that reaches its threshold sends its event and
// restarts at 0, and reaching it exactly is enough. Two of 0.03 show the three running apart: the
// 0.005 and 0.01 sums fire on both impressions, while the 0.05 sum holds 0.03 after the first and
// fires at 0.06. At five dollars "tachi_error" takes the place of the threshold events.
TEST_F(AdMaxRevenueTest, TheRunningSums) {
    struct Case {
        const char* what;
        std::vector<double> impressions;
        std::vector<std::string> events;  // tracked besides the impressions
        double sums[3];                   // 0.005, 0.01 and 0.05 sums afterwards
    } cases[] = {
        {"one of 0.004", {0.004}, {}, {0.004, 0.004, 0.004}},
        {"two of 0.004", {0.004, 0.004}, {"Total_Ads_Revenue_0005"}, {0, 0.008, 0.008}},
        {"exactly 0.005", {0.005}, {"Total_Ads_Revenue_0005"}, {0, 0.005, 0.005}},
        {"two of 0.03",
         {0.03, 0.03},
         {"Total_Ads_Revenue_0005", "Total_Ads_Revenue_001", "Total_Ads_Revenue_0005", "Total_Ads_Revenue_001",
          "Total_Ads_Revenue_005"},
         {0, 0, 0}},
        {"five dollars", {5.0}, {"tachi_error", "tachi_error", "tachi_error"}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sums live in the preferences and would otherwise carry over from one case to the
        // next.
        for (const char* key : kSumKeys) AdRevenue::ResetSum(key);
        sink->records.clear();
        for (double r : c.impressions) network->ReportRevenue(r, unit);
        // The impression's own event is left out, so a case lists only what the sums caused, in
        // order.
        std::vector<std::string> events;
        for (const std::string& name : Tracked())
            if (name != "Ad_Impression_Revenue") events.push_back(name);
        EXPECT_EQ(events, c.events);
        for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(StoredNumber(kSumKeys[i]), c.sums[i]) << kSumKeys[i];
    }

    // A threshold event on every leg with its sum; "tachi_error" carries each sum's own value.
    for (const char* key : kSumKeys) AdRevenue::ResetSum(key);
    sink->records.clear();
    network->ReportRevenue(0.004, unit);
    network->ReportRevenue(0.004, unit);
    // The event carries the whole sum, 0.004 + 0.004, and neither the threshold nor the last
    // impression.
    EXPECT_DOUBLE_EQ(Value("platform", "Total_Ads_Revenue_0005"), 0.008);
    EXPECT_DOUBLE_EQ(Value("tracking", "Total_Ads_Revenue_0005"), 0.008);
    EXPECT_EQ(sink->Find("attribution", "Total_Ads_Revenue_0005").size(), 1u);
    // Three different starting sums make it visible which one each "tachi_error" reports: 5 +
    // 0.001, 5 + 0.002 and 5 + 0.003.
    CryptoPrefs::SetString(kSumKeys[0], "0.001");
    CryptoPrefs::SetString(kSumKeys[1], "0,002");
    CryptoPrefs::SetString(kSumKeys[2], "0.003");
    sink->records.clear();
    network->ReportRevenue(5.0, unit);
    EXPECT_DOUBLE_EQ(Value("tracking", "tachi_error", 0), 5.001);
    EXPECT_DOUBLE_EQ(Value("tracking", "tachi_error", 1), 5.002) << "a decimal comma reads as a point";
    EXPECT_DOUBLE_EQ(Value("tracking", "tachi_error", 2), 5.003);
    EXPECT_EQ(Names("platform").size(), 2u) << "the impression itself is reported as usual";
}

// The index points at the next threshold to pass. It starts at 4, the lowest amount, and moves
// down by one each time an event fires; -1 means that all five are spent for the day.
TEST_F(AdMaxRevenueTest, TheDaysThresholdsFireOncePerDayAndOncePerInstall) {
    GlobalFunc::Country = "US";
    // The list runs from highest to lowest. Powers of two are exact in binary, so the "equal to
    // the lowest" step is a true equality and not a matter of rounding.
    network->revenueDic = {{"US", {0.25, 0.125, 0.0625, 0.03125, 0.015625}}};
    struct Step {
        const char* what;
        double revenue;
        std::vector<std::string> events;
        int index;  // afterwards
    } steps[] = {
        {"equal to the lowest", 0.015625, {}, 4},
        {"strictly above it", 0.0078125, {"AdLTV_OneDay_Top50Percent", "cpe_ad_top50Percent"}, 3},
        {"past two at once: the lower only", 0.0625, {"AdLTV_OneDay_Top40Percent", "cpe_ad_top40Percent"}, 2},
        {"the next whatever its amount", 0.0000001, {"AdLTV_OneDay_Top30Percent", "cpe_ad_top30Percent"}, 1},
        {"the second", 0.1, {"AdLTV_OneDay_Top20Percent", "cpe_ad_top20Percent"}, 0},
        {"the highest", 0.1, {"AdLTV_OneDay_Top10Percent", "cpe_ad_top10Percent"}, -1},
        {"past all", 1.0, {}, -1},
    };
    // The same impressions also move the running sums, so only the names with the two daily
    // prefixes are kept.
    auto daily = [this] {
        std::vector<std::string> names;
        for (const std::string& n : Names("platform"))
            if (n.rfind("AdLTV_", 0) == 0 || n.rfind("cpe_", 0) == 0) names.push_back(n);
        return names;
    };
    double day = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        sink->records.clear();
        network->ReportRevenue(s.revenue, unit);
        // The expected total is kept here separately, and it includes the steps that send nothing.
        day += s.revenue;
        EXPECT_EQ(daily(), s.events);
        EXPECT_EQ(AdRevenue::UpRevenueIndex(), s.index);
        if (!s.events.empty()) {
            EXPECT_DOUBLE_EQ(Value("platform", s.events[0]), day) << "the day's revenue";
        }
    }
    // Five and not ten: the "cpe_" events do not reach the social platform.
    EXPECT_EQ(social->events.size(), 5u) << "the social platform hears each daily event";
    EXPECT_EQ(social->events.front(), "AdLTV_OneDay_Top50Percent");

    // The next day starts again at the lowest threshold; the once-per-install events stay sent.
    SetLocalTime(2026, 12, 29, 0, 5);
    sink->records.clear();
    // 0.02 passes the lowest threshold by itself. Had the index stayed at -1 from the day before,
    // nothing would fire.
    network->ReportRevenue(0.02, unit);
    EXPECT_EQ(daily(), (std::vector<std::string>{"AdLTV_OneDay_Top50Percent"}));
    EXPECT_EQ(AdRevenue::UpRevenueIndex(), 3);
    EXPECT_DOUBLE_EQ(Value("platform", "AdLTV_OneDay_Top50Percent"), 0.02) << "the day's revenue started at 0";
    // The stored day is text in month/day/year order, and this test pins that format.
    EXPECT_EQ(CryptoPrefs::GetString(AdRevenue::kDayKey), "12/29/2026");
}

TEST_F(AdMaxRevenueTest, ACountryWithoutThresholdsKeepsNoDayRevenue) {
    GlobalFunc::Country = "FR";
    network->ReportRevenue(0.5, unit);
    EXPECT_EQ(AdRevenue::TotalRevenue(), 0.0);
    EXPECT_EQ(AdRevenue::UpRevenueIndex(), 4);
    GlobalFunc::Country = "VN";
    network->ReportRevenue(0.5, unit);
    EXPECT_EQ(AdRevenue::TotalRevenue(), 0.5);
    EXPECT_EQ(AdRevenue::UpRevenueIndex(), 3);
}

// ---- the older report ----

class VoduzoTest : public AdMaxRevenueTest {};

// This report shares the preference keys and the day's thresholds with the newer one but sends
// fewer events. 0.02 passes the 0.01 sum, which fires and returns to 0; the 0.005 sum is not
// touched at all.
TEST_F(VoduzoTest, ReportsWithoutTrackingErrorLimitsOrOncePerInstallEvents) {
    GlobalFunc::Country = "US";
    Voduzo* voduzo = Voduzo::Instance();
    voduzo->InitVoduzo("");
    voduzo->ImpressionSuccessEvent(0.02);
    EXPECT_EQ(Names("platform"), (std::vector<std::string>{"Ad_Impression_Revenue", "ad_impression",
                                                           "Ad_Impression_Revenue_IS", "Total_Ads_Revenue_001"}));
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"ad_impression"})) << "no copy of the _IS event";
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(StoredNumber("Total_Ads_Revenue"), 0.0);
    EXPECT_EQ(StoredNumber("Total_Ads_Revenue_0005"), 0.0) << "only the 0.01 sum is kept";

    // Five dollars: no error events; the daily thresholds fire without the once-per-install events.
    sink->records.clear();
    // The newer report answers this amount with three "tachi_error" events; here nothing is
    // tracked.
    voduzo->ImpressionSuccessEvent(5.0);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(sink->Find("platform", "AdLTV_OneDay_Top50Percent").size(), 1u);
    EXPECT_EQ(sink->Find("attribution", "AdLTV_OneDay_Top50Percent").size(), 1u);
    EXPECT_TRUE(sink->Find("platform", "cpe_ad_top50Percent").empty());

    // Not ready: no "ad_impression" (whose attribution copy would go regardless); a stored sum that does
    // not read is logged.
    sink->records.clear();
    FirebaseSDK::Instance->firebaseStatus = FirebaseStatus::INIT;
    // A country without thresholds keeps daily events out of this part.
    GlobalFunc::Country = "FR";
    CryptoPrefs::SetString("Total_Ads_Revenue", "n/a");
    // The amount is below 0.01, so no threshold event is due, and the unreadable stored sum shows
    // only in the log.
    voduzo->ImpressionSuccessEvent(0.001);
    EXPECT_TRUE(Names("platform").empty());
    EXPECT_TRUE(Names("attribution").empty());
    EXPECT_TRUE(mLog.Contains("'n/a' does not read"));
}

}  // namespace
