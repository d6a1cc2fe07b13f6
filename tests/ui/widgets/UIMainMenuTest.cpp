#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedBarsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "ui/widgets/MainMenuCom.h"
#include "ui/widgets/UIMainMenu.h"

using namespace barstest;

namespace {

class UIMainMenuTest : public SharedBarsTest {
protected:
    void SetUp() override {
        SharedBarsTest::SetUp();
        GameWindows::SongList.Register(&mSongs);
        GameWindows::LevelUp.Register(&mPlanet);
        GameWindows::ShopNew.Register(&mShop);
        OnOpenByName() = [this](const std::string& name) {
            if (name == "SongListWnd") mSongs.exists = mSongs.visible = true;
            if (name == "LevelUpWnd") mPlanet.exists = mPlanet.visible = true;
            if (name == "ShopNewWnd") mShop.exists = mShop.visible = true;
        };
        mMenu = UIItem::Create<UIMainMenu>(mCanvas);
        ASSERT_TRUE(mMenu->SelfObject());
    }
    void TearDown() override {
        // The menu was created under the base fixture's canvas, so it is released before that
        // fixture is torn down.
        mMenu.reset();
        SharedBarsTest::TearDown();
    }
    // Each run of the change handler starts the tab sound, which this folder does not ship.
    int TabSounds() const { return mLog.Count("[tap_mainmenu]"); }
    int Ads() const { return mLog.Count("ShowNativeAd maintab"); }
    engine::GameObject* Tab(int index) const { return mMenu->TabToggle(index)->gameObject(); }

    SongListStandIn mSongs;
    LevelUpStandIn mPlanet;
    StandIn<IShopNewWnd> mShop;
    std::unique_ptr<UIMainMenu> mMenu;
};

TEST_F(UIMainMenuTest, TheFirstSelectionOpensItsWindowWithoutAnAd) {
    EXPECT_EQ(GameWindows::MainMenu.Registered(), mMenu.get());
    EXPECT_EQ(mMenu->ToggleType(), TOGGLETYPE::NONE);
    mMenu->SetToggle(0, true);
    EXPECT_EQ(mMenu->ToggleType(), TOGGLETYPE::LEVEL);
    EXPECT_EQ(Opens()["SongListWnd"], 1);
    EXPECT_EQ(Ads(), 0);
    // The selected tab stops taking input, so a tap cannot turn it off.
    EXPECT_FALSE(mMenu->TabToggle(0)->interactable());
    EXPECT_TRUE(mMenu->TabToggle(2)->interactable());
}

// Turning one tab on turns the other off, and both changes run the handler, hence two sounds. The
// window work is done in only one of the runs, so the songs are hidden once.
TEST_F(UIMainMenuTest, SwitchingTabsRunsTheHandlerTwiceButChangesTheWindowOnce) {
    mMenu->SetToggle(0, true);
    mSongs.calls.clear();
    const int soundsBefore = TabSounds();
    mMenu->SetToggle(2, true);
    EXPECT_EQ(TabSounds() - soundsBefore, 2);
    EXPECT_EQ(Opens()["ShopNewWnd"], 1);
    EXPECT_EQ(mSongs.calls, std::vector<std::string>{"Hide"});
    EXPECT_FALSE(mMenu->GetToggles(0));
    EXPECT_TRUE(mMenu->GetToggles(2));

    // Back to the songs: the list exists now, so it is shown again rather than opened.
    mMenu->SetToggle(0, true);
    // The Hide is still the one from the first switch, as the list was cleared only before that.
    EXPECT_EQ(mSongs.calls, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_EQ(mShop.calls, (std::vector<std::string>{"Hide"}));
    EXPECT_EQ(Opens()["SongListWnd"], 1);
}

TEST_F(UIMainMenuTest, TurningOnTheTabAlreadyOnRunsNothing) {
    // Ads are allowed here so that an extra run of the handler would show in the ad count as well.
    mMenu->isNeedShowAd = true;
    mMenu->SetToggle(1, true);
    const int sounds = TabSounds(), ads = Ads();
    mPlanet.calls.clear();
    mMenu->SetToggle(1, true);
    EXPECT_EQ(TabSounds(), sounds);
    EXPECT_EQ(Ads(), ads);
    EXPECT_TRUE(mPlanet.calls.empty());
    EXPECT_EQ(Opens()["LevelUpWnd"], 1);
}

TEST_F(UIMainMenuTest, LaterChangesShowAnAdOnlyWhileAsked) {
    // Uses up the first selection, so that both passes of the loop are later changes.
    mMenu->SetToggle(0, true);
    for (bool asked : {false, true}) {
        mMenu->isNeedShowAd = asked;
        const int before = Ads();
        // Tab 2 comes first and then tab 1, so each pass turns on a tab that is off; the tab
        // already on would run nothing.
        mMenu->SetToggle(asked ? 1 : 2, true);
        EXPECT_EQ(Ads() - before, asked ? 1 : 0) << asked;
    }
}

TEST_F(UIMainMenuTest, ThePlanetBadgeShowsUntilThePlanetWasSeen) {
    engine::GameObject* badge = mMenu->Control("RedPoint");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeSelf());  // a fresh install
    DataManager::SetMainPlanetRed(1);  // what a planet window does when it becomes active
    // RefreshRed brings the stored value to a menu that already exists; one created later starts
    // with the badge hidden.
    mMenu->RefreshRed();
    EXPECT_FALSE(badge->activeSelf());
    auto later = UIItem::Create<UIMainMenu>(mCanvas);
    EXPECT_FALSE(later->Control("RedPoint")->activeSelf());
}

TEST_F(UIMainMenuTest, TheBackKeyOffTheSongsTabGoesBackToTheSongs) {
    for (int tab : {1, 2}) {
        mMenu->SetToggle(tab, true);
        // Off the songs tab the key is used up by the switch to tab 0, so the second pass starts
        // from the songs as well.
        mMenu->BackBtn();
        EXPECT_TRUE(mMenu->GetToggles(0)) << tab;
        EXPECT_EQ(mMenu->ToggleType(), TOGGLETYPE::LEVEL);
        EXPECT_EQ(mSongs.backs, 0) << "the song list's quit logic is not reached from tab " << tab;
    }
    mMenu->BackBtn();  // on the songs tab the song list decides
    EXPECT_EQ(mSongs.backs, 1);
}

TEST_F(UIMainMenuTest, AfterSetShopStateTheSameTabActsAgain) {
    mMenu->SetToggle(2, true);
    mShop.Close();  // a song started and took the shop away
    // The event is raised directly because SetToggle on a tab that is on runs nothing. The handler
    // still remembers this tab, so it does not react to the shop being gone.
    mMenu->TabToggle(2)->onValueChanged().Invoke(true);
    EXPECT_EQ(Opens()["ShopNewWnd"], 1) << "the tab already acted on does nothing";

    // Makes the handler forget the tab, so the same event opens the shop a second time.
    mMenu->SetShopState();
    mMenu->TabToggle(2)->onValueChanged().Invoke(true);
    EXPECT_EQ(Opens()["ShopNewWnd"], 2);
}

TEST_F(UIMainMenuTest, TabsDrawTheirSelectedLook) {
    mMenu->SetToggle(0, true);
    Frames(20);  // past the 0.2 s tweens
    struct Case {
        int tab;
        bool on;
    };
    // Tab 2 was not selected in this test, so it stands for the unselected look: icon at 0.6
    // alpha, three quarters of its size and not raised.
    for (const Case& c : {Case{0, true}, Case{2, false}}) {
        auto* look = Tab(c.tab)->GetComponent<MainMenuCom>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->IsAtive(), c.on);
        EXPECT_EQ(look->bg->enabled(), c.on);
        EXPECT_EQ(look->text->enabled(), c.on);
        EXPECT_NEAR(look->icon->color().a, c.on ? 1.0f : 0.6f, 1e-4f) << c.tab;
        EXPECT_NEAR(look->icon->gameObject()->rectTransform()->anchoredPosition().y, c.on ? 64.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(look->icon->transform()->localScale().x, c.on ? 1.0f : 0.75f, 1e-4f);
    }
}

TEST_F(UIMainMenuTest, ThePlanetTabFreezesItsAnimationsWhileSelected) {
    auto* look = Tab(1)->GetComponent<MainPlanetMenuCom>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->animation && look->animator2);
    mMenu->SetToggle(1, true);
    Frames(30);
    EXPECT_FALSE(look->animation->enabled());
    EXPECT_FALSE(look->animator2->enabled());
    EXPECT_NEAR(look->animation->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "the first frame stays";
    EXPECT_EQ(look->ballImage->color(), engine::Color::white());
    // 163 / 255 is about 0.64, the star's alpha while the tab is selected; unselected it is 1.
    EXPECT_NEAR(look->starImage->color().a, 163.0f / 255.0f, 1e-4f);

    mMenu->SetToggle(0, true);
    Frames(30);
    EXPECT_TRUE(look->animation->enabled());
    EXPECT_TRUE(look->animator2->enabled());
    EXPECT_FLOAT_EQ(look->animation->speed(), 1.0f);
    // DeltaAngle takes the shorter way round, so an angle of 350 degrees counts as 10 away from 0
    // and not as 350.
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(0.0f, look->animation->transform()->localEulerAngles().z)), 1.0f)
        << "the unselected tab animates";
    EXPECT_EQ(look->ballImage->color(), look->unselectColor);
    EXPECT_FLOAT_EQ(look->starImage->color().a, 1.0f);
}

}  // namespace
