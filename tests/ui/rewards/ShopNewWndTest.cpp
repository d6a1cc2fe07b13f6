/*
 * Presses the menu's shop tab and the resource bar's plus button and checks which window opens,
 * whether it is registered and whether closing removes it. The fixture copies the two window
 * templates, then opens the back window and creates the shared parts that hold the menu and the
 * bar. The tests share static window state, so each closes what it opened.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/rewards/ShopNewWnd.h"
#include "ui/rewards/ThreeRewardWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

namespace {

class ShopNewWndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"ShopNewWnd", "ThreeRewardWnd"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        BackWnd::Instance()->Open();
        CreateSharedParts();
    }
};

TEST_F(ShopNewWndTest, TheShopTabOpensTheShopWhichBecomesTheTabToRestore) {
    // The toggle is static and may hold a value from elsewhere; starting at 0 makes the later 2 a
    // result of this opening.
    IMainMenu::WindowToggle = 0;
    Root().MainMenu()->SetToggle(2, true);
    ASSERT_TRUE(ShopNewWnd::Exist());
    EXPECT_EQ(IMainMenu::WindowToggle, 2);
    EXPECT_TRUE(GameWindows::ShopNew.Existing());
    ShopNewWnd::Instance()->Close();
    EXPECT_FALSE(GameWindows::ShopNew.Registered());
}

TEST_F(ShopNewWndTest, ThePlusButtonsOpenTheFreeResourcesOnce) {
    UIResourceBar& bar = *Root().ResourceBar();
    engine::PointerEventData tap;
    EventTriggerListener::Get(bar.Control("btnAdd"))->OnPointerClick(tap);
    ASSERT_TRUE(ThreeRewardWnd::Exist());
    ASSERT_TRUE(GameWindows::ThreeReward.Existing()->Visible());
    ThreeRewardWnd* first = ThreeRewardWnd::Instance().get();
    EventTriggerListener::Get(bar.Control("btnAdd"))->OnPointerClick(tap);  // ignored while it is on screen
    EXPECT_EQ(ThreeRewardWnd::Instance().get(), first);
    // The last callback belongs to the window opened most recently.
    BackWnd::Instance()->BackCallbacks().back()();  // the back key closes it
    EXPECT_FALSE(ThreeRewardWnd::Exist());
}

}  // namespace
