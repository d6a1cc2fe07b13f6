#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "data/DateText.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/home/settings/IDFAWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/widgets/ComToggle.h"

namespace e = engine;

namespace {

class RateUsWndTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        GlobalFunc::StoreAddress = "https://store.example";
        e::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    RateUsWnd& Open(bool rateButton = false) {
        if (rateButton) RateUsWnd::ShowRateBtn();
        GlobalFunc::OpenWnd("RateUsWnd");
        EXPECT_TRUE(RateUsWnd::Exist());
        return *RateUsWnd::Instance();
    }
    static std::vector<bool> Stars(RateUsWnd& wnd) {
        std::vector<bool> on;
        for (const auto& star : wnd.stars) on.push_back(star->IsAtive());
        return on;
    }
    static void TapStar(RateUsWnd& wnd, int i) { Click(wnd.Control("Star" + std::to_string(i))); }
    static float Y(RateUsWnd& wnd, const char* name) {
        return wnd.Control(name)->GetComponent<e::RectTransform>()->anchoredPosition().y;
    }
    static std::string Info(RateUsWnd& wnd) { return wnd.Control("InfoTxt")->GetComponent<e::Text>()->text(); }
    std::vector<std::string> opened;
};

TEST_F(RateUsWndTest, PlainModeRatesWithTheTappedStarsFourTenthsOfASecondLater) {
    RateUsWnd& wnd = Open();
    EXPECT_EQ(Y(wnd, "frame"), RateUsWnd::kFramePlain);
    EXPECT_EQ(Info(wnd), "Rate us");
    EXPECT_EQ(Stars(wnd), std::vector<bool>(5, false));
    EXPECT_FALSE(wnd.Control("Close")->activeSelf());
    EXPECT_FALSE(wnd.Control("CommonBtnItem")->activeSelf());
    TapStar(wnd, 1);
    EXPECT_EQ(Stars(wnd), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Info(wnd), "Thanks");
    Seconds(0.3f);
    EXPECT_TRUE(RateUsWnd::Exist());
    EXPECT_TRUE(opened.empty());
    Seconds(0.15f);
    EXPECT_FALSE(RateUsWnd::Exist());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/store/apps/details?id=com.ringbeat.game"});
    EXPECT_EQ(DataManager::RateUsIsAlready(), 1);
    ASSERT_EQ(Sent("btn_rate"), 1);
    EXPECT_EQ(*Param("btn_rate", "score"), platform::AnalyticsValue(int32_t{2}));
    EXPECT_FALSE(Events().events().back().toAttribution);
}

TEST_F(RateUsWndTest, AClosingBeforeTheDelayRatesNothing) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        RateUsWnd& wnd = Open();
        TapStar(wnd, 4);
        Seconds(0.2f);
        if (byKey)
            BackKey();
        else
            Click(wnd.Control("CloseRaycast"));
        EXPECT_FALSE(RateUsWnd::Exist());
        Seconds(1.0f);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(DataManager::RateUsIsAlready(), 0);
        EXPECT_EQ(Sent("btn_rate"), 0);
    }
}

TEST_F(RateUsWndTest, RateButtonModeFixesTheFirstTapAndOffersRatingOnlyForFourOrFiveStars) {
    struct Case {
        int star;
        float closeY;
        bool rateButton;
    };
    for (const Case c : {Case{0, RateUsWnd::kCloseLowStars, false}, Case{2, RateUsWnd::kCloseLowStars, false},
                         Case{3, RateUsWnd::kCloseHighStars, true}, Case{4, RateUsWnd::kCloseHighStars, true}}) {
        SCOPED_TRACE(c.star);
        RateUsWnd& wnd = Open(true);
        EXPECT_EQ(Y(wnd, "frame"), RateUsWnd::kFrameRateButton);
        TapStar(wnd, c.star);
        EXPECT_TRUE(wnd.Control("Close")->activeSelf());
        EXPECT_EQ(Y(wnd, "Close"), c.closeY);
        EXPECT_EQ(wnd.Control("CommonBtnItem")->activeSelf(), c.rateButton);
        TapStar(wnd, c.star == 0 ? 4 : 0);  // ignored: the stars are fixed
        const std::vector<bool> stars = Stars(wnd);
        EXPECT_EQ(static_cast<int>(std::count(stars.begin(), stars.end(), true)), c.star + 1);
        Seconds(1.0f);
        EXPECT_TRUE(RateUsWnd::Exist()) << "no rating without the rate button";
        if (c.rateButton) {
            Click(wnd.Control("CommonBtnItem"));
            EXPECT_EQ(*Param("btn_rate", "score"), platform::AnalyticsValue(int32_t{c.star + 1}));
            EXPECT_EQ(DataManager::RateUsIsAlready(), 1);
        } else {
            Click(wnd.Control("Close"));
            EXPECT_EQ(DataManager::RateUsIsAlready(), 0);
        }
        EXPECT_FALSE(RateUsWnd::Exist());
        EXPECT_FALSE(RateUsWnd::showRateBtn) << "the next opening is plain";
        DataManager::SetRateUsIsAlready(0);
        Frames(1);
    }
}

TEST_F(RateUsWndTest, SwitchingAnOpenPromptToRateButtonModeMovesTheDialogAtOnce) {
    RateUsWnd& wnd = Open();
    RateUsWnd::ShowRateBtn();
    EXPECT_EQ(Y(wnd, "frame"), RateUsWnd::kFrameRateButton);
}

TEST_F(RateUsWndTest, EveryOpeningOfThePromptOrTheTrackingPrePromptCountsTodayWithTheStoredCount) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        bool tracking;
        std::string countAfter;
    };
    const std::string today = DateText::ToShortDateString(e::DateTime::Now());
    for (const Case& c : {Case{nullptr, false, "1"}, Case{"3/2/2025#3", false, "4"}, Case{"3/2/2025#1", true, "2"},
                         Case{"nonsense", false, "1"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "default");
        if (c.stored) DataManager::SetPopRateUsDateAndTimes(c.stored);
        const int inRun = DataManager::PopRateUsTimesDuringThisRunning;
        if (c.tracking)
            GlobalFunc::OpenWnd("IDFAWnd");
        else
            Open();
        EXPECT_EQ(DataManager::PopRateUsDateAndTimes(), today + "#" + c.countAfter);
        EXPECT_EQ(DataManager::PopRateUsTimesDuringThisRunning, inRun + 1);
        if (c.tracking)
            IDFAWnd::Instance()->Close();
        else
            RateUsWnd::Instance()->Close();
        Frames(1);
    }
}

}  // namespace
