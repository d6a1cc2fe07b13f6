// The revive offer's countdown on the fixed step: its ticks, the seconds shown, the added second, a window
// above the offer and the developer switch.
#include "ReviveWndFixture.h"

#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/ingame/revive/ReviveWnd.h"

namespace {

using namespace revivetest;

// ---- The countdown ----

TEST_F(ReviveWndTest, TheCountdownShowsFiveToZeroTicksFiveTimesThenRestartsTheSong) {
    // Taken before the offer opens, so the test does not depend on the count it starts with.
    const int runsBefore = DataManager::InGameCount();
    ReviveWnd& wnd = Open();
    EXPECT_FLOAT_EQ(wnd.CountTimeMax, 5.0f);
    e::Text* text = Child("Text", "countImg")->GetComponent<e::Text>();
    // The first number is stored before any frame runs. From then on a text is added only when it
    // differs from the last one.
    std::vector<std::string> shown{text->text()};
    // 400 frames at 60 a second are about 6.7 s, enough for the 5 s countdown and still an end if
    // the window never closes.
    for (int i = 0; i < 400 && ReviveWnd::Exist(); ++i) {
        Frames(1);
        // The window may have closed during the frame just run, and its text must not be read
        // after that.
        if (ReviveWnd::Exist() && text->text() != shown.back()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Six numbers are shown but only five ticks sound, one for each second of the length.
    EXPECT_EQ(CountSounds(), 5);
    EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"});
    EXPECT_EQ(inGameCountAtRestart, runsBefore + 1) << "today's run count before the restart";
}

// Exact halves go to the even number, so 2.5 shows 2 but 3.5 shows 4, and 0.5 already shows 0. The
// case 3.4 shows ordinary rounding.
TEST_F(ReviveWndTest, TheSecondsShownRoundHalvesToTheEvenNeighbour) {
    ReviveWnd& wnd = Open();
    e::Text* text = Child("Text", "countImg")->GetComponent<e::Text>();
    const struct {
        float left;
        const char* shown;
    } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {3.4f, "3"}, {0.5f, "0"}};
    for (const auto& c : cases) {
        wnd.CountTimeCur = c.left;
        wnd.countDownStop = true;  // holds the time for the frame that shows it
        Frames(1);
        EXPECT_EQ(text->text(), c.shown) << c.left;
    }
}

// The added second may pass the limit for a moment, since the clamp is applied on the next frame
// and not in the click.
TEST_F(ReviveWndTest, AClickOnTheReviveButtonAddsASecondButNeverPastTheLength) {
    ReviveWnd& wnd = Open();
    Scripted().fill = false;  // the ad never comes: the click's second stays
    Seconds(0.5f);
    // About 4.5 s are left here, so the click makes about 5.5 s and the next frame cuts that to 5.
    const float left = wnd.CountTimeCur;
    ClickRevive();
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, left + 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, 5.0f) << "clamped to the countdown's length";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, 5.0f) << "held while the ad is asked for";
    // 12 s leave room for the ad request to fail and for the full 5 s countdown that follows.
    UntilClosed(12.0f);
    EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"}) << "after the failed ad it runs out";
}

// Runs the same steps with and without the planet. The toast must not disturb the countdown, while
// a window that becomes active stops it, and closing that window starts it afresh.
TEST_F(ReviveWndTest, AWindowActiveAboveTheOfferStartsItsCountdownAgainAndTakesThePlanetAway) {
    for (bool planetChannel : {false, true}) {
        SCOPED_TRACE(planetChannel ? "1035_adv" : "another channel");
        DataManager::SetChannel(planetChannel ? "1035_adv" : "");
        ReviveWnd& wnd = Open();
        EXPECT_EQ(Child("Planet")->activeSelf(), planetChannel);
        EXPECT_EQ(wnd.CurrentRunPlanet != nullptr, planetChannel);
        Seconds(2.0f);
        // A toast never becomes active: the countdown runs on.
        ui::HintBoxWnd::Show("hello");
        ASSERT_TRUE(ui::HintBoxWnd::Exist());
        const float left = wnd.CountTimeCur;
        Seconds(1.0f);
        // The planet channel has no countdown, so there is nothing that could have gone down.
        if (!planetChannel) {
            EXPECT_LT(wnd.CountTimeCur, left - 0.9f);
        }
        GlobalFunc::OpenWnd("ThreeRewardWnd");
        ASSERT_TRUE(ThreeRewardWnd::Exist());
        const float stopped = wnd.CountTimeCur;
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(wnd.CountTimeCur, stopped) << "no countdown under an active window";
        // Cleared in both channels: the ordinary one never had a planet, and the planet channel
        // loses its own once the other window is active.
        EXPECT_EQ(wnd.CurrentRunPlanet, nullptr);
        ThreeRewardWnd::Instance()->Close();
        Frames(1);
        if (planetChannel) {
            EXPECT_FLOAT_EQ(wnd.CountTimeMax, 0.0f) << "no countdown in that channel";
        } else {
            // One frame has passed since the restart, so slightly less than 5 s is left. Going on
            // from the stopped time would give a much smaller value.
            EXPECT_GT(wnd.CountTimeCur, 4.9f) << "from 5 s again";
        }
        EXPECT_EQ(wnd.CurrentRunPlanet, nullptr) << "the planet does not come back";
        wnd.Close();
        Frames(1);
    }
}

TEST_F(ReviveWndTest, TheDeveloperSwitchLengthensTheCountdownAndThePlanetChannelRunsNone) {
    DataManager::SetSettleFullStar(1);
    ReviveWnd& wnd = Open();
    EXPECT_FLOAT_EQ(wnd.CountTimeMax, 100.0f);
    wnd.Close();
    Frames(1);
    // Put back before the second opening, so that the result there comes from the channel and not
    // from the developer switch.
    DataManager::SetSettleFullStar(0);
    DataManager::SetChannel("1035_adv");
    const int sounds = CountSounds();
    ReviveWnd& planet = Open();
    EXPECT_TRUE(Child("Planet")->activeSelf());
    // The fixture leaves 5 of the next level's 10 stars missing, so the account holds 5.
    EXPECT_EQ(Child("PlanetCond")->GetComponent<e::Text>()->text(), "5/10");
    // Longer than the ordinary countdown of 5 s, which would have closed the offer and restarted
    // the song by now.
    Seconds(8.0f);
    EXPECT_TRUE(ReviveWnd::Exist()) << "the offer waits";
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(CountSounds(), sounds);
    planet.Close();
}

}  // namespace
