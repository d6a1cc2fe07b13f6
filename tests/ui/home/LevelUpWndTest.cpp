/*
 * Opens the two planet windows and checks their effect on the main menu: the red badge, the stored
 * badge flag, the opening time and the selected tab.
 */
#include <gtest/gtest.h>

#include "HomeTabsFixture.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "ui/home/LevelUpWnd.h"
#include "ui/home/PlanetListWnd.h"

using namespace hometest;

namespace {

class LevelUpWndTest : public HomeTabsTest {};

TEST_F(LevelUpWndTest, ThePlanetWindowsClearTheBadgeForGoodWhenTheyBecomeActive) {
    struct Case {
        bool levelWindow;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        // Both windows run in one test, and the first turn leaves the flag at 1, so it has to be
        // put back to 0 before the badge can show again.
        DataManager::SetMainPlanetRed(0);  // a fresh install
        Menu().RefreshRed();
        engine::GameObject* badge = Menu().Control("RedPoint");
        ASSERT_TRUE(badge->activeSelf());
        // Time moves on between the turns, so an opening time left over from an earlier turn would
        // not match below.
        Frames(3);
        if (c.levelWindow)
            GlobalFunc::OpenWnd<LevelUpWnd>();
        else
            GlobalFunc::OpenWnd<PlanetListWnd>();
        EXPECT_FALSE(badge->activeSelf()) << c.levelWindow;
        EXPECT_EQ(DataManager::MainPlanetRed(), 1);
        EXPECT_FLOAT_EQ(DataManager::FixedOpenLevelTime, engine::Time::fixedTime());
        if (c.levelWindow) {
            EXPECT_EQ(IMainMenu::WindowToggle, 1);
            LevelUpWnd::Instance()->Close();
        } else {
            PlanetListWnd::Instance()->Close();
        }
    }
}

TEST_F(LevelUpWndTest, ThePlanetTabOpensTheLevelWindowAndItsBackKeyReturnsToTheSongs) {
    Menu().SetToggle(1, true);
    ASSERT_TRUE(LevelUpWnd::Exist());
    EXPECT_EQ(GameWindows::LevelUp.Existing(), GameWindows::LevelUp.Registered());
    // The level window's back key selects the songs tab instead of closing the window itself.
    LevelUpWnd::Instance()->BackBtn();
    EXPECT_TRUE(Menu().GetToggles(0));
    EXPECT_FALSE(LevelUpWnd::Instance()->Visible()) << "the songs tab hid it";
}

}  // namespace
