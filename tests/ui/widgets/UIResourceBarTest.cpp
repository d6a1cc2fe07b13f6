#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>
#include <string>

#include "SharedBarsFixture.h"
#include "data/tables/LevelManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UIResourceBar.h"

using namespace barstest;

namespace {

// Decimal comma, thousands point: what a German process locale gives the C++ library.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character of value 3, not the digit, which asks for groups of three
    // digits.
    std::string do_grouping() const override { return "\3"; }
};

class UIResourceBarTest : public SharedBarsTest {
protected:
    void SetUp() override {
        SharedBarsTest::SetUp();
        mBar = UIItem::Create<UIResourceBar>(mCanvas);
        ASSERT_TRUE(mBar->SelfObject());
        // The tests reach the bar mainly by messages, so it has to be listening before a test body
        // starts.
        mBar->AddMessageListener();
    }
    void TearDown() override {
        mBar.reset();
        SharedBarsTest::TearDown();
    }
    std::string Shown(const char* valueControl) const {
        // The name must be that of a control in the bar that carries a text.
        return mBar->Control(valueControl)->GetComponent<engine::Text>()->text();
    }
    bool Visible(const char* root) const { return mBar->Control(root)->activeSelf(); }
    static void SetGem(int gem) { DataManager::mAccount->SetGem(gem); }

    std::unique_ptr<UIResourceBar> mBar;
};

TEST_F(UIResourceBarTest, TheMaskShowsTheCountersOfItsBits) {
    struct Case {
        int mask;
        bool visible;
    };
    // 14 is 8 + 4 + 2, so compared with 2 it is the bits 4 and 8 that show the two counters. The
    // third case checks that hidden counters come back.
    for (const Case& c : {Case{14, true}, Case{2, false}, Case{14, true}}) {
        engine::Messenger::Send("UpdateResource", c.mask);
        EXPECT_EQ(mBar->Style, c.mask);
        EXPECT_EQ(Visible("GemRoot"), c.visible) << c.mask;
        EXPECT_EQ(Visible("ResCoinRoot"), c.visible) << c.mask;
    }
}

TEST_F(UIResourceBarTest, DataThatIsNoMaskKeepsTheMaskButStillRefreshesTheAmounts) {
    // Starts from a mask that hides the counters, so a fallback to a mask that shows them would be
    // noticed.
    engine::Messenger::Send("UpdateResource", 2);
    SetGem(75);
    DataManager::SetResCoin(9);
    engine::Messenger::Send("UpdateResource", std::string("not a mask"));
    EXPECT_EQ(mBar->Style, 2);
    EXPECT_FALSE(Visible("GemRoot"));
    // The text is written even while its counter is hidden.
    EXPECT_EQ(Shown("GemValueTxt"), "75");
    EXPECT_EQ(Shown("CoinValueTxt"), "9");
}

TEST_F(UIResourceBarTest, OnlyAChangeFromAShownAmountAboveZeroIsReported) {
    int* changes = Count("ResourceChanged");
    SetGem(20);
    // This first rise to 20 is not reported, as the amount shown before it was not above zero.
    engine::Messenger::Send("UpdateResource", 14);
    EXPECT_EQ(Shown("GemValueTxt"), "20");
    // The revive coins were shown at their stored 4 from the start and did not change.
    EXPECT_EQ(*changes, 0);

    SetGem(5);
    // The fall from 20 to 5 is reported just like the rise from 5 to 25 below.
    engine::Messenger::Send("UpdateResource", 14);
    EXPECT_EQ(*changes, 1);
    SetGem(25);
    engine::Messenger::Send("UpdateResource", 14);
    EXPECT_EQ(*changes, 2);
    engine::Messenger::Send("UpdateResource", 14);  // no change
    EXPECT_EQ(*changes, 2);
}

TEST_F(UIResourceBarTest, AmountsAreGroupedByCommasWhateverTheProcessLocale) {
    // The combined locale has no name, so the C library's own setting is changed separately below.
    // The locale owns the facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because a later setlocale call may overwrite the returned text.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it
    SetGem(1234567);
    engine::Messenger::Send("UpdateResource", 14);
    // Read back before the locales are restored; the comparison comes afterwards and works on this
    // copy.
    const std::string shown = Shown("GemValueTxt");
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(shown, "1,234,567");
}

TEST_F(UIResourceBarTest, TheProgressAlwaysShowsAnEighthAndFillsAtTheStarsNeeded) {
    struct Case {
        int stars;
        int needed;
        float value;
        const char* text;
    };
    // The value is 0.125 + 0.875 * stars / needed, held at 1: 5 of 10 gives 0.125 + 0.4375 =
    // 0.5625. The text is not capped, so 12 stars read 12/10.
    for (const Case& c : {Case{0, 10, 0.125f, "0/10"}, Case{5, 10, 0.5625f, "5/10"}, Case{12, 10, 1.0f, "12/10"}}) {
        DataManager::mAccount->SetTotalStar(c.stars);
        LevelManager::Instance()->maxExp = c.needed;
        engine::Messenger::Send("UpdateStar");
        EXPECT_FLOAT_EQ(mBar->Control("progress")->GetComponent<engine::Slider>()->value(), c.value) << c.stars;
        EXPECT_EQ(Shown("playerExpTxt"), c.text);
    }
    EXPECT_EQ(Shown("playerLevelTxt"), "Lv." + std::to_string(LevelManager::Instance()->CurLevel()));
}

TEST_F(UIResourceBarTest, PlusOpensTheFreeResourcesWindowUnlessItIsOnScreen) {
    StandIn<IThreeRewardWnd> freeResources;
    GameWindows::ThreeReward.Register(&freeResources);
    freeResources.exists = freeResources.visible = true;
    Click(*mBar, "btnAdd");
    EXPECT_EQ(Opens()["ThreeRewardWnd"], 0);

    // A window that exists but is not visible does not block the button.
    freeResources.visible = false;
    Click(*mBar, "btnAdd");
    // Both counters have a button called btnAdd and a search from the bar finds only the first, so
    // the coins' one is looked up below ResCoinRoot.
    engine::GameObject* coins = mBar->Control("ResCoinRoot");
    engine::PointerEventData tap;
    EventTriggerListener::Get(UIItem::Control("btnAdd", coins))->OnPointerClick(tap);
    EXPECT_EQ(Opens()["ThreeRewardWnd"], 2);
    GameWindows::ThreeReward.Unregister(&freeResources);
}

TEST_F(UIResourceBarTest, TheLevelTargetSwitchesToThePlanetTabOnlyWhileTheSongListExists) {
    MainMenuStandIn menu;
    SongListStandIn songs;
    GameWindows::MainMenu.Register(&menu);
    GameWindows::SongList.Register(&songs);
    Click(*mBar, "ClickLevelBtn");
    EXPECT_TRUE(menu.toggles.empty());

    songs.exists = true;
    Click(*mBar, "ClickLevelBtn");
    // The tabs are set in index order, and only tab 1 is turned on.
    const std::vector<std::pair<int, bool>> offOnOff{{0, false}, {1, true}, {2, false}};
    EXPECT_EQ(menu.toggles, offOnOff);
    GameWindows::SongList.Unregister(&songs);
    GameWindows::MainMenu.Unregister(&menu);
}

TEST_F(UIResourceBarTest, TheSettingsButtonOpensTheSettings) {
    Click(*mBar, "SettingBtn");
    EXPECT_EQ(Opens()["SettingWnd"], 1);
}

TEST_F(UIResourceBarTest, TheFreeDiamondRewardAddsTwentyAndRefreshesTheBar) {
    SetGem(7);
    int mask = 0;
    // The cast throws if the message carries anything but an int, so the type of the data is
    // checked too.
    engine::Messenger::AddListener("UpdateResource", [&mask](const std::any& data) { mask = std::any_cast<int>(data); });
    ASSERT_TRUE(mBar->getDiamondBtn);
    EXPECT_EQ(mBar->getDiamondBtn->mBtnData->btnType, BtnType::Ad);
    EXPECT_EQ(mBar->getDiamondBtn->mBtnData->ad_position, "UIResourceBar_free_diamond");
    // Calls the reward hook directly, so no video is needed: 7 + 20 = 27, and the message with
    // mask 14 brings the new amount to the text.
    mBar->getDiamondBtn->OnAdRewarded();  // the video paid out
    EXPECT_EQ(DataManager::mAccount->Gem(), 27);
    EXPECT_EQ(mask, 14);
    EXPECT_EQ(Shown("GemValueTxt"), "27");
}

TEST_F(UIResourceBarTest, ClosingStopsHearingTheThreeMessages) {
    for (const char* name : {"UpdateResource", "UpdateStar", "EquipNewActor"}) EXPECT_TRUE(engine::Messenger::HasListener(name));
    // Close has to take back all three listeners, or a message sent later would still reach the
    // bar's handlers.
    mBar->Close();
    for (const char* name : {"UpdateResource", "UpdateStar", "EquipNewActor"}) EXPECT_FALSE(engine::Messenger::HasListener(name)) << name;
}

// The transforms are compared by identity, so each getter must return the very object inside this
// bar.
TEST_F(UIResourceBarTest, TheLandingPlacesAreTheBarsIcons) {
    EXPECT_EQ(mBar->GetDiamondTF(), mBar->Control("GemIcon")->transform());
    EXPECT_EQ(mBar->GetReviveTF(), mBar->Control("CoinIcon")->transform());
    EXPECT_EQ(mBar->GetInGameTF(), mBar->Control("IngameTrans")->transform());
}

}  // namespace
