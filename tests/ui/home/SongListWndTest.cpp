/*
 * Checks that the song list keeps the main menu on its first tab and that its back key either
 * returns to that tab or, on it, asks the frame loop to quit after a second press.
 */
#include <gtest/gtest.h>

#include "HomeTabsFixture.h"
#include "engine/core/Loop.h"
#include "ui/home/SongListWnd.h"

using namespace hometest;

namespace {

class SongListWndTest : public HomeTabsTest {};

TEST_F(SongListWndTest, OpeningSelectsTheSongsTabWithoutAnAdAndTurnsTheAdsOn) {
    // Starting from another value proves that the 0 expected below was written by opening the
    // window.
    IMainMenu::WindowToggle = 2;
    GlobalFunc::OpenWnd<SongListWnd>();
    ASSERT_TRUE(SongListWnd::Exist());
    EXPECT_TRUE(Menu().GetToggles(0));
    EXPECT_FALSE(Menu().GetToggles(1));
    EXPECT_EQ(Menu().ToggleType(), TOGGLETYPE::LEVEL);
    EXPECT_TRUE(Menu().isNeedShowAd);
    EXPECT_EQ(Ads(), 0);
    EXPECT_EQ(IMainMenu::WindowToggle, 0);
    EXPECT_EQ(GameWindows::SongList.Existing()->Visible(), true);
    EXPECT_TRUE(Menu().SelfObject()->activeSelf()) << "its style shows the main menu";
}

TEST_F(SongListWndTest, TheBackKeyQuitsOnlyOnASecondPressWithinOneAndAHalfSeconds) {
    GlobalFunc::OpenWnd<SongListWnd>();
    const auto& handlers = BackWnd::Instance()->BackCallbacks();
    ASSERT_FALSE(handlers.empty());
    handlers.back()();  // the newest handler: the song list's
    EXPECT_FALSE(engine::Loop::quitRequested());
    // The presses fall at about 0, 2 and 3 seconds. The gap of 2 exceeds 1.5, so the second press
    // starts a new wait; the third follows it after 1 second and quits.
    Seconds(2.0f);
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(engine::Loop::quitRequested()) << "too slow: this press counts as a first one";
    Seconds(1.0f);
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_TRUE(engine::Loop::quitRequested());
}

TEST_F(SongListWndTest, OffTheSongsTabTheBackKeyGoesBackToTheSongs) {
    GlobalFunc::OpenWnd<SongListWnd>();
    Menu().SetToggle(2, true);  // the shop, which this program does not have: only the tab changes
    SongListWnd::Instance()->BackBtn();
    EXPECT_TRUE(Menu().GetToggles(0));
    // Off the songs tab a press only changes the tab.
    EXPECT_FALSE(engine::Loop::quitRequested());
    SongListWnd::Instance()->Close();
    EXPECT_FALSE(GameWindows::SongList.Registered());
}

}  // namespace
