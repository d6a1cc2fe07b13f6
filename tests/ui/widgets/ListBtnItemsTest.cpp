/*
 * Binds button models to several kinds of list button and checks what each shows and what a tap
 * sets off. A test makes the button, fills a BtnData, binds it and then reads icon, label and
 * layout, or taps and reads the recorded calls, ad state and analytics events. Binding comes
 * before any check or tap, because the model decides both the look and the outcome. Calls collect
 * across binds within one test.
 */
#include "ui/widgets/ListBtnItems.h"

#include <gtest/gtest.h>

#include "ButtonFixtures.h"
#include "core/ConstantData.h"

using Calls = std::vector<std::string>;

namespace {

engine::RectTransform* Rect(engine::Component* c) { return c->GetComponent<engine::RectTransform>(); }

class SongListBtnItemTest : public buttontest::ButtonTest {};

TEST_F(SongListBtnItemTest, PriceSitsBesideTheDiamondAndPlayIsCentredAlone) {
    SongListBtnItem* button = MakeButton<SongListBtnItem>();
    // A known icon size keeps the layout sums below independent of whatever the fixture gives the
    // icon.
    Rect(button->icon.get())->SetSizeDelta({40, 40});
    BtnData priced;
    priced.btnType = BtnType::Diamond;
    priced.btnTxt = "150";
    priced.cost = 150;
    Bind(button, priced);
    EXPECT_TRUE(button->icon->gameObject()->activeSelf());
    ASSERT_TRUE(button->txt->gameObject()->activeSelf());
    EXPECT_EQ(button->txt->text(), "150");
    // Read after binding, since the label is resized to its text's preferred width.
    const float labelWidth = Rect(button->txt.get())->rect().width;
    EXPECT_FLOAT_EQ(labelWidth, button->txt->preferredWidth());
    // Label and icon each start 20 from the middle and extend outwards. A label 60 wide would be
    // centred at 20 + 30 = 50, and an icon 40 wide at -(20 + 20) = -40.
    EXPECT_FLOAT_EQ(Rect(button->txt.get())->anchoredPosition().x, 20 + labelWidth / 2);
    EXPECT_FLOAT_EQ(Rect(button->icon.get())->anchoredPosition().x, -(20 + Rect(button->icon.get())->rect().width / 2));

    // Rebinding the same button must undo the priced layout: the label goes away and the icon
    // returns from its offset to the middle.
    Bind(button, BtnData("play", BtnType::Normal, ConstantData::YellowBtn, 0));
    EXPECT_TRUE(button->icon->gameObject()->activeSelf());
    EXPECT_FALSE(button->txt->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Rect(button->icon.get())->anchoredPosition().x, 0);
}

TEST_F(SongListBtnItemTest, SongAdIsFiledUnderTheSongPlacement) {
    SongListBtnItem* button = MakeButton<SongListBtnItem>();
    BtnData model("play", BtnType::Ad, ConstantData::PurpleBtn, 0);
    model.SetADPos("SongListWnd_song_1001", "song_cell");
    Bind(button, model);
    Tap(button);
    // The ad manager gets the general placement "song" for both values, while the analytics event
    // keeps the exact position given in the model.
    EXPECT_EQ(AdsManager::Instance()->currentAdPosition, "song");
    EXPECT_EQ(AdsManager::Instance()->currentAdType, "song");
    EXPECT_EQ(Param(LastEvent("gt_button_adunlock"), "btn_position"), "SongListWnd_song_1001");
}

class LevelBtnItemTest : public buttontest::ButtonTest {};

TEST_F(LevelBtnItemTest, AdModelShowsTheLevelsAdProgress) {
    LevelData& level = *LevelManager::Instance()->GetItem(2);
    // The stored count is 2, yet the label reads 1/3, so the first number shown is not the stored
    // count itself.
    level.SethaveAdvCount(2);
    LevelBtnItem* button = MakeButton<LevelBtnItem>();
    BtnData model("watch", BtnType::Ad, ConstantData::PurpleBtn, 0);
    model.catchData = static_cast<ITableItem*>(&level);
    Bind(button, model);
    EXPECT_EQ(button->adArgs, "1/3");
    EXPECT_EQ(button->txt->text(), "Watch 1/3");
    // A refresh builds the text again from the kept arguments, so the progress must survive it
    // without being added twice.
    button->RefreshTxt();
    EXPECT_EQ(button->txt->text(), "Watch 1/3");
}

TEST_F(LevelBtnItemTest, AdModelWithoutALevelRowShowsItsKeyAndTextAndWarns) {
    LevelBtnItem* button = MakeButton<LevelBtnItem>();
    // The second argument is text appended as it stands to the translated key, so its leading
    // space separates "Get" from "+3".
    Bind(button, BtnData("get", " +3", BtnType::Ad, ConstantData::PurpleBtn, 0));
    EXPECT_EQ(button->txt->text(), "Get +3");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "carries no level row"));
}

class LevelRewardBtnItemTest : public buttontest::ButtonTest {};

TEST_F(LevelRewardBtnItemTest, EveryKindSucceedsAtTheTapWithoutPaying) {
    Wallet().SetGem(10);
    LevelRewardBtnItem* button = MakeButton<LevelRewardBtnItem>();
    // The price of 120 is far above the 10 gems held. Success together with an unchanged balance
    // shows that the button neither checks nor charges the wallet.
    Bind(button, BtnData("get", BtnType::Diamond, ConstantData::BlueBtn, 120));
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click", "success:get"}));
    EXPECT_EQ(Wallet().Gem(), 10);
}

class SkinUnlockBtnItemTest : public buttontest::ButtonTest {};

TEST_F(SkinUnlockBtnItemTest, LabelAlwaysTakesTheWideSlot) {
    SkinUnlockBtnItem* button = MakeButton<SkinUnlockBtnItem>();
    Bind(button, BtnData("get", BtnType::Ad, ConstantData::PurpleBtn, 0));
    EXPECT_TRUE(button->icon->gameObject()->activeSelf());
    // The icon is showing, yet the label keeps this fixed place and size, so its slot does not
    // depend on the icon.
    EXPECT_EQ(Rect(button->txt.get())->anchoredPosition(), (engine::Vector2{12, -4}));
    EXPECT_EQ(Rect(button->txt.get())->sizeDelta(), (engine::Vector2{180, 80}));
}

class TutorialBtnItemTest : public buttontest::ButtonTest {};

TEST_F(TutorialBtnItemTest, EndlessShowsNoIconAndAdsAreNotItsKind) {
    TutorialBtnItem* button = MakeButton<TutorialBtnItem>();
    Bind(button, BtnData("get", BtnType::Endless, ConstantData::YellowBtn, 0));
    EXPECT_FALSE(button->icon->gameObject()->activeSelf());
    EXPECT_FALSE(button->icon2->gameObject()->activeSelf());
    Tap(button);
    Bind(button, BtnData("get", BtnType::Ad, ConstantData::PurpleBtn, 0));
    Tap(button);
    // The first two entries come from the Endless tap and the last from the Ad tap, which reports
    // the click but neither succeeds nor logs an ad click.
    EXPECT_EQ(calls, (Calls{"click", "success:get", "click"}));
    EXPECT_EQ(Analytics()->Count("gt_ad_button_click"), 0);
}

}  // namespace
