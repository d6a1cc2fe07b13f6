/*
 * Fires events through AnalyticHelper and inspects what the recording client received. The use
 * type and the current location are set once and then feed later events as the "u" and "p"
 * parameters, so each expectation depends on the setter calls before it. The entry points differ
 * in how they treat a "u" or "p" the caller already supplied, and most checks are about that.
 */
#include <gtest/gtest.h>

#include "core/AnalyticHelper.h"
#include "support/TestSupport.h"

using platform::AnalyticsParams;

class AnalyticHelperTest : public testsupport::EngineTest {
protected:
    // The newest recorded event; at least one must have been fired before the call.
    const platform::RecordingAnalyticsClient::Event& Last() { return AnalyticHelper::RecordingClient()->events().back(); }
};

TEST_F(AnalyticHelperTest, FireEventAddsTheUserTypeAndThePageWhenPaged) {
    struct Case {
        const char* what;
        std::string location;
        bool paged;
        AnalyticsParams given;
        AnalyticsParams sent;
    };
    // "u" and "p" follow opposite rules: a caller's "u" of 7 becomes the use type 1, while a
    // caller's "p" survives. An empty location adds no "p" even when paged.
    const Case cases[] = {
        {"no location: \"u\" alone", "", true, {{"a", 1}}, {{"a", 1}, {"u", 1}}},
        {"the caller's \"u\" is overwritten", "", true, {{"u", 7}}, {{"u", 1}}},
        {"paged, in lower case", "SongList", true, {}, {{"u", 1}, {"p", std::string("songlist")}}},
        {"not paged", "SongList", false, {}, {{"u", 1}}},
        {"the caller's \"p\" stays", "SongList", true, {{"p", std::string("mine")}}, {{"p", std::string("mine")}, {"u", 1}}},
    };
    AnalyticHelper::SetUseType(1);
    for (const Case& c : cases) {
        AnalyticHelper::SetCurrentLocation(c.location);
        AnalyticsParams params = c.given;
        AnalyticHelper::FireEvent("evt", &params, c.paged, true);
        EXPECT_EQ(Last().params, c.sent) << c.what;
        EXPECT_EQ(params, c.sent) << c.what;  // changed in place
        EXPECT_TRUE(Last().toAttribution);
    }
    // Null parameters are accepted and the added ones are still sent. The page comes from the
    // location the last case left behind.
    AnalyticHelper::FireEvent("bare", nullptr, true, false);
    EXPECT_EQ(Last().params, (AnalyticsParams{{"u", 1}, {"p", std::string("songlist")}}));
}

TEST_F(AnalyticHelperTest, FirstShowWndEvnetSendsNoParameters) {
    AnalyticHelper::FirstShowWndEvnet("SongListWnd");
    // The window name keeps its case here, unlike the page parameter.
    EXPECT_EQ(Last().name, "show_SongListWnd_first");
    EXPECT_FALSE(Last().hasParams);
    EXPECT_FALSE(Last().toAttribution);
}

TEST_F(AnalyticHelperTest, TheFormsByTypeAndTheirHelpers) {
    AnalyticHelper::SetUseType(1);
    AnalyticsParams keep{{"u", 0}};
    // The use type is 1, yet the 0 passed in stays; the text form above would overwrite it.
    AnalyticHelper::FireEvent(Event_Type::gt_open, &keep, true, false);
    EXPECT_EQ(Last().name, "gt_open");
    EXPECT_EQ(Last().params, (AnalyticsParams{{"u", 0}})) << "by type a caller's \"u\" stays";

    AnalyticHelper::SetCurrentLocation("Shop");
    AnalyticsParams given{{"x", 1}};
    AnalyticHelper::SongEvent(Event_Type::gt_button_play, 1001, &given, true);
    EXPECT_EQ(Last().name, "gt_button_play");
    // The song id joins the caller's parameters as the number "sid"; EquipEvent below sends its id
    // as text under "eid".
    EXPECT_EQ(Last().params, (AnalyticsParams{{"sid", 1001}, {"x", 1}, {"u", 1}, {"p", std::string("shop")}}));
    EXPECT_TRUE(Last().toAttribution);
    AnalyticHelper::EquipEvent(Event_Type::btn_main_shop, "4002");
    EXPECT_EQ(Last().params, (AnalyticsParams{{"eid", std::string("4002")}, {"u", 1}, {"p", std::string("shop")}}));
    EXPECT_FALSE(Last().toAttribution);

    AnalyticsParams wx{{"u", 5}};
    AnalyticHelper::WXFireEvent("ad_revenue", &wx, true, false);
    // This form does not look for an existing "u": the caller's 5 stays and the use type 1 follows
    // it.
    EXPECT_EQ(Last().params, (AnalyticsParams{{"u", 5}, {"u", 1}, {"p", std::string("shop")}})) << "appended unseen";

    AnalyticHelper::SetLocaltion("SongList");
    // Setting the location this way also fires an event, and the event's name, not "SongList",
    // becomes the current location.
    EXPECT_EQ(Last().name, "show_songlist");
    EXPECT_FALSE(Last().hasParams);
    EXPECT_EQ(AnalyticHelper::CurrentLocation(), "show_songlist");
}

TEST_F(AnalyticHelperTest, AttributionOnlyEventsCarryTexts) {
    AnalyticsParams values{{"d", 0.25}, {"n", int64_t{-3}}, {"f", 1.5f}, {"b", false}, {"s", std::string("t")}};
    AnalyticHelper::FireEventToAF("af_x", &values);
    EXPECT_TRUE(Last().attributionOnly);
    // Each value is turned into text first, with booleans capitalised.
    EXPECT_EQ(Last().params, (AnalyticsParams{{"b", std::string("False")}, {"d", std::string("0.25")},
                                              {"f", std::string("1.5")}, {"n", std::string("-3")},
                                              {"s", std::string("t")}}));
    AnalyticHelper::FireEventToAF("af_empty", nullptr);
    EXPECT_TRUE(Last().attributionOnly);
    // Null parameters still produce an event, with an empty set.
    EXPECT_TRUE(Last().params.empty());
}

TEST_F(AnalyticHelperTest, ValueTextIsTheShortestExactForm) {
    // A float must be formatted as a float: 0.1f widened to double would print as
    // 0.10000000149011612. The shifted value needs more than 32 bits.
    const std::pair<platform::AnalyticsValue, std::string> cases[] = {
        {0, "0"},           {int64_t{1} << 40, "1099511627776"}, {true, "True"},     {false, "False"},
        {0.25, "0.25"},     {0.1f, "0.1"},                       {0.1, "0.1"},       {1e21, "1e+21"},
        {-2.5f, "-2.5"},    {std::string("x y"), "x y"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(AnalyticHelper::ValueText(value), text) << text;
}
