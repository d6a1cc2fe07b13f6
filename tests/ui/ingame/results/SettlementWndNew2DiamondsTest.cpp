// The results window's diamonds over a stand-in run: the collected count scaled by the combo, the rewarded
// interstitial's bonus and the bonus wheel.
#include "SettlementWndNew2Fixture.h"

#include "data/Account.h"
#include "data/DataManager.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/ComRotateListen.h"

namespace {

using namespace settlement2test;

// ---- Diamonds ----

TEST_F(SettlementWndNew2Test, TheOpeningCreditsTheCollectedDiamondsAndShowsTheComboScaledCount) {
    // One row is one opening of the window. The wallet gets the collected count as it is, while
    // the text shows it times the combo cache over 10, cut to a whole number: 7 collected at a
    // cache of 8 gives 5.6 and reads "+ 5". The last row's credit is 7 + 2 * 5 = 17.
    struct Case {
        int collected, comboCache, multiple;
        int credited;
        const char* shown;
        const char* bonus;  // empty: the bonus text is hidden
        int diamondFlights;
    };
    const Case table[] = {
        {10, 8, 1, 10, "+ 8", "", 1},
        {10, 10, 1, 10, "+ 10", "", 1},
        {0, 10, 1, 0, "+ 0", "", 0},
        {7, 8, 3, 7 + 2 * 5, "+ 5", "   +10", 1},  // the wheel's multiple 3: 2 x (1000 / 200) more
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.shown);
        ScoreManager* score = ScoreManager::Instance();
        score->m_Diamond = c.collected;
        score->SetCombineNumCache(c.comboCache);
        score->SetTurntableMultiple(c.multiple);
        // Read again for each row, because the same wallet serves the whole test and keeps what
        // the earlier rows paid in.
        const int before = Wallet().Gem();
        SettlementWndNew2& wnd = Open(1);
        EXPECT_EQ(Wallet().Gem() - before, c.credited);
        EXPECT_EQ(TextOf(wnd, "diamondTxt"), c.shown);
        // Wrapped in a std::string so that the text is compared, not the pointer.
        EXPECT_EQ(wnd.Control("diamondTxtAdd")->activeSelf(), std::string(c.bonus) != "");
        if (*c.bonus) {
            EXPECT_EQ(TextOf(wnd, "diamondTxtAdd"), c.bonus);
        }
        RunSequence();
        // The window sends other flights too, so the diamonds are picked out by all three recorded
        // values. The exact float comparison holds because the angle is stored as it was passed.
        const int diamondFlights = static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const Flight& f) {
            return f.kind == 0 && f.count == 4 && f.angle == 270.0f;
        }));
        EXPECT_EQ(diamondFlights, c.diamondFlights);
        // Without this the next row would count this row's flights as well.
        flights.clear();
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, TheRewardedInterstitialAddsTheScoreBonus) {
    SettlementWndNew2& wnd = Open(2);
    // Taken after the opening, which has already credited the 10 collected diamonds, so the
    // difference is the ad's bonus alone: 1000 / 200 = 5.
    const int before = Wallet().Gem();
    GlobalFunc::OnAdDidCallback(AdType::SettlementWndNew, {});
    EXPECT_EQ(Wallet().Gem() - before, 5);
    EXPECT_EQ(TextOf(wnd, "diamondTxtAdd"), "   +5");
    EXPECT_TRUE(wnd.Control("diamondTxtAdd")->activeSelf());
    wnd.Close();
    Frames(1);
    GlobalFunc::OnAdDidCallback(AdType::SettlementWndNew, {});  // nobody takes it once closed
    // Still measured from the same starting point, so a second payment would show here as 10.
    EXPECT_EQ(Wallet().Gem() - before, 5);
}

TEST_F(SettlementWndNew2Test, TheWheelPaysTheMultipliedCountAndGoesOnToTheNextSong) {
    struct Case {
        int collected, comboCache;
        int shown, extra, icons;
    };
    // With 10 collected at a cache of 10 the base is 10, the wheel makes it 30, and 20 is left to
    // pay since 10 were credited at the opening. With nothing collected the wheel pays 0, yet one
    // icon still flies, and its landing is what leads on to the next song.
    for (const Case& c : {Case{10, 10, 30, 20, 4}, Case{0, 10, 0, 0, 1}}) {
        SCOPED_TRACE(c.collected);
        // Set before Open, because the layout is already chosen when Open returns.
        DataManager::SetChannel("107_adv");
        ScoreManager::Instance()->m_Diamond = c.collected;
        ScoreManager::Instance()->SetCombineNumCache(c.comboCache);
        SettlementWndNew2& wnd = Open(3);
        // The rest of the row reads controls of this layout, so another one ends the test here.
        ASSERT_EQ(wnd.layoutName, "NewSettle");
        EXPECT_FALSE(wnd.Control("ScrollViewPlus")->activeSelf());
        EXPECT_FALSE(wnd.Control("Bottom")->activeSelf());
        ASSERT_TRUE(wnd.Listen);
        // Wherever the needle is, the multiplier is 3; the next step of its swing shows it.
        wnd.Listen->Rate.assign(wnd.Listen->Rate.size(), 3.0f);
        Frames(1);
        EXPECT_EQ(wnd.rewardCount, c.shown);
        EXPECT_EQ(TextOf(wnd, "num", wnd.Control("btn_adv")), std::to_string(c.shown));
        EXPECT_EQ(TextOf(wnd, "mul", wnd.Control("btn_adv")), "×3");
        Click(wnd.Control("btn_adv"));
        ASSERT_EQ(adsAsked, std::vector<AdType>{AdType::spin});
        // Emptied so that the next row can again expect exactly one request.
        adsAsked.clear();
        // The opening's credit is already in this figure, so only the wheel's extra is measured.
        const int before = Wallet().Gem();
        flights.clear();
        const int loadsBefore = gameLoads;
        holdLandings = true;
        GlobalFunc::OnAdDidCallback(AdType::spin, {});
        EXPECT_EQ(Wallet().Gem() - before, c.extra);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0].count, c.icons);
        EXPECT_EQ(TextOf(wnd, "num", wnd.Control("add_diamond")), "+" + std::to_string(c.shown));
        EXPECT_TRUE(wnd.Listen->success);
        EXPECT_TRUE(wnd.Control("EmptyRayCast")->activeSelf()) << "taps swallowed while the icons fly";
        ASSERT_EQ(landings.size(), 1u);
        // Landing the icons by hand is the step that starts the next song.
        landings[0]();
        landings.clear();
        holdLandings = false;
        EXPECT_EQ(gameLoads, loadsBefore + 1) << "the next song's scene";
        wnd.Close();  // as the next scene's start closes every window
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, AFailedWheelAdLetsTheNeedleSwingAgain) {
    DataManager::SetChannel("107_adv");
    SettlementWndNew2& wnd = Open(3);
    Click(wnd.Control("btn_adv"));
    EXPECT_FALSE(wnd.arrowTween.IsPlaying());
    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(adFailure);
    adFailure("no fill");
    EXPECT_TRUE(wnd.arrowTween.IsPlaying());
    EXPECT_EQ(mLog.Count("ad error no fill"), 1);
    EXPECT_TRUE(wnd.Control("btn_adv")->activeSelf());
}

}  // namespace
