#include <gtest/gtest.h>

#include "core/AnalyticHelper.h"
#include "support/TestSupport.h"

using platform::AnalyticsParams;

class AnalyticHelperTest : public testsupport::EngineTest {
protected:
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
    AnalyticHelper::FireEvent("bare", nullptr, true, false);
    EXPECT_EQ(Last().params, (AnalyticsParams{{"u", 1}, {"p", std::string("songlist")}}));
}

TEST_F(AnalyticHelperTest, FirstShowWndEvnetSendsNoParameters) {
    AnalyticHelper::FirstShowWndEvnet("SongListWnd");
    EXPECT_EQ(Last().name, "show_SongListWnd_first");
    EXPECT_FALSE(Last().hasParams);
    EXPECT_FALSE(Last().toAttribution);
}
