// AnalyticHelper's events through the services' sender: the common parameters, what the analytics platform
// and the attribution service each receive, and when.
#include "services/AnalyticEventSender.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace {

using platform::AnalyticsParams;

// Sends events through AnalyticHelper and compares what arrives in the sink under "platform" and
// "attribution". The fixture brings the platform to READY and empties the sink, so each test sees
// its own events; one test fires before that on purpose. FireEvent's last two arguments choose
// whether the page is added and whether attribution gets a copy.
class AnalyticEventSenderTest : public testsupport::AnalyticsTest {
protected:
    // The frames let the dependency answer take effect, and the status is checked because platform
    // events are not sent before READY. The tracking child is not activated here.
    void MakePlatformReady() {
        MakeMain();
        Frames(2);
        ASSERT_EQ(FirebaseSDK::Status(), FirebaseStatus::READY);
        sink->records.clear();
    }
    // Searches from the newest record back. A record without parameters gives a null value, which
    // differs from an empty object; finding no record fails the test.
    nlohmann::ordered_json LastParams(const std::string& service) {
        for (auto it = sink->records.rbegin(); it != sink->records.rend(); ++it)
            if (it->service == service) return it->params.value_or(nlohmann::ordered_json());
        ADD_FAILURE() << "nothing for " << service;
        return {};
    }
};

TEST_F(AnalyticEventSenderTest, CommonParametersByTypeAndByName) {
    MakePlatformReady();
    AnalyticHelper::SetUseType(1);
    struct Case {
        const char* what;
        bool byType;
        std::string location;
        bool paged;
        std::optional<AnalyticsParams> given;
        nlohmann::ordered_json sent;
    };
    // The user type 1 is sent as "u" = "1". A caller's own "u" of 7 survives by type and is
    // replaced by name. The page is the location in lower case, SongList becoming songlist, and is
    // left out when the location is empty. Key order counts in the comparison, so the caller's "p"
    // must precede the added "u".
    const Case cases[] = {
        {"no map: \"u\" alone", true, "", true, std::nullopt, {{"u", "1"}}},
        {"by type keeps the caller's \"u\"", true, "", true, AnalyticsParams{{"u", 7}}, {{"u", "7"}}},
        {"by name overwrites it", false, "", true, AnalyticsParams{{"u", 7}}, {{"u", "1"}}},
        {"a page with paged", true, "SongList", true, AnalyticsParams{}, {{"u", "1"}, {"p", "songlist"}}},
        {"not paged: no page", true, "SongList", false, AnalyticsParams{}, {{"u", "1"}}},
        {"the caller's \"p\" stays", false, "SongList", true, AnalyticsParams{{"p", std::string("mine")}},
         {{"p", "mine"}, {"u", "1"}}},
    };
    for (const Case& c : cases) {
        AnalyticHelper::SetCurrentLocation(c.location);
        // FireEvent takes a pointer to a map it could change, so each case passes its own copy; a
        // null pointer stands for no map.
        std::optional<AnalyticsParams> params = c.given;
        AnalyticsParams* data = params ? &*params : nullptr;
        if (c.byType) AnalyticHelper::FireEvent(Event_Type::gt_open, data, c.paged, false);
        else AnalyticHelper::FireEvent("gt_open", data, c.paged, false);
        EXPECT_EQ(sink->records.back().name, "gt_open") << c.what;
        EXPECT_EQ(LastParams("platform"), c.sent) << c.what;
    }
}

TEST_F(AnalyticEventSenderTest, ThePlatformGetsNumbersOrTextsAndTheAttributionTexts) {
    MakePlatformReady();
    // The literals' C++ types matter: for the platform a double and an int64 stay numbers, while
    // int, bool, float and string go out as text. The value 1 << 40 does not fit 32 bits, so a
    // narrowing would show.
    AnalyticsParams params{{"d", 0.25},          {"l", int64_t{1} << 40}, {"i", 0},
                           {"b", true},          {"f", 0.25f},            {"s", std::string("x")}};
    AnalyticHelper::FireEvent("typed", &params, true, true);
    const nlohmann::ordered_json toPlatform = LastParams("platform");
    EXPECT_TRUE(toPlatform["d"].is_number_float());
    EXPECT_EQ(toPlatform["d"], 0.25);
    EXPECT_TRUE(toPlatform["l"].is_number_integer());
    EXPECT_EQ(toPlatform["l"], int64_t{1} << 40);
    EXPECT_EQ(toPlatform["i"], "0");
    EXPECT_EQ(toPlatform["b"], "True");
    EXPECT_EQ(toPlatform["f"], "0.25");
    EXPECT_EQ(toPlatform["s"], "x");
    const nlohmann::ordered_json toAttribution = LastParams("attribution");
    EXPECT_EQ(toAttribution["d"], "0.25");
    EXPECT_EQ(toAttribution["l"], "1099511627776");
    EXPECT_EQ(toAttribution["b"], "True");
    // No "u" was given and the user type was not set here, so the added value is 0.
    EXPECT_EQ(toAttribution["u"], "0");
}

TEST_F(AnalyticEventSenderTest, BeforeReadyOnlyTheAskedAttributionCopyGoesOut) {
    AnalyticHelper::FireEvent("early", nullptr, true, true);
    AnalyticHelper::FireEvent("quiet", nullptr, true, false);
    EXPECT_TRUE(Names("platform").empty()) << "not sent and not kept";
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"early"}));
    // Empties the sink as well, so the final check for attribution concerns "late" alone.
    MakePlatformReady();
    AnalyticHelper::FireEvent("late", nullptr, true, false);
    EXPECT_EQ(Names("platform"), (std::vector<std::string>{"late"}));
    EXPECT_TRUE(Names("attribution").empty());
}

TEST_F(AnalyticEventSenderTest, PlatformOnlyAndAttributionOnlyForms) {
    MakePlatformReady();
    AnalyticHelper::FirstShowWndEvnet("SongListWnd");
    ASSERT_EQ(sink->records.size(), 1u);
    EXPECT_EQ(sink->records[0].service, "platform");
    EXPECT_EQ(sink->records[0].name, "show_SongListWnd_first");
    // This form sends no parameters at all, not even the common "u".
    EXPECT_FALSE(sink->records[0].params.has_value());

    AnalyticsParams values{{"level", 3}, {"won", false}};
    AnalyticHelper::FireEventToAF("af_level", &values);
    AnalyticHelper::FireEventToAF2("af_none", nullptr);
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"af_level", "af_none"}));
    // A null map reaches attribution as an empty object, not as missing parameters.
    EXPECT_EQ(LastParams("attribution"), nlohmann::ordered_json::object());
    EXPECT_EQ(sink->Find("attribution", "af_level")[0].params, (nlohmann::ordered_json{{"level", "3"}, {"won", "False"}}));
    EXPECT_EQ(Names("platform").size(), 1u) << "the attribution-only forms skip the platform";
}

}  // namespace
