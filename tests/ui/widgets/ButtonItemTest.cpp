/*
 * Checks action buttons from the outside: a model is bound, the frame is tapped, and the recorded
 * callbacks, gems, analytics parameters and ad request are compared with what the model calls for.
 * The click callback runs before the action of the button's kind, so the expected lists open with
 * "click". Gem and coin outcomes are read straight after the tap, whereas an ad's outcome needs
 * Frames to run in between.
 */
#include "ui/widgets/ButtonItem.h"

#include <gtest/gtest.h>

#include <functional>

#include "ButtonFixtures.h"
#include "core/ConstantData.h"
#include "ui/widgets/ListBtnItems.h"
#include "ui/widgets/ShopBtnItem.h"

using Calls = std::vector<std::string>;

namespace {

class ButtonItemTest : public buttontest::ButtonTest {};

TEST_F(ButtonItemTest, LabelFollowsTheModelAndALanguageChange) {
    ButtonItem* button = MakeButton<ButtonItem>();
    Frames(1);  // started: hears language changes
    Bind(button, BtnData("get", " +3", BtnType::Normal, ConstantData::YellowBtn, 0));
    EXPECT_EQ(button->txt->text(), "Get +3");
    // The final argument makes the price fill the text's placeholder: "For {0}" with 120 reads
    // "For 120".
    Bind(button, BtnData("price", BtnType::Diamond, ConstantData::BlueBtn, 120, true));
    EXPECT_EQ(button->txt->text(), "For 120");
    // Without a key there is nothing to look up, so `btnTxt` is shown as it is.
    BtnData noKey;
    noKey.btnTxt = "150";
    Bind(button, noKey);
    EXPECT_EQ(button->txt->text(), "150");

    // A keyed model is bound again because the keyless label before it has no translation to
    // follow. After the switch only the looked-up part changes, and the suffix " +3" stays.
    Bind(button, BtnData("get", " +3", BtnType::Normal, ConstantData::YellowBtn, 0));
    SwitchLanguage("French");
    EXPECT_EQ(button->txt->text(), "Prendre +3");
}

// Only the horizontal layout differs: beside an icon the label is at x 34 and 133 wide, alone it
// is at x 12 and 180 wide. The y of -4 and the height of 80 are the same in both.
TEST_F(ButtonItemTest, LabelSitsBesideAVisibleIconOrAlone) {
    ButtonItem* button = MakeButton<ButtonItem>();
    auto* rect = button->txt->GetComponent<engine::RectTransform>();
    Bind(button, BtnData("get", BtnType::Normal, ConstantData::YellowBtn, 0));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{34, -4}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{133, 80}));
    button->icon2 = nullptr;
    Bind(button, BtnData("get", BtnType::Endless, ConstantData::YellowBtn, 0));  // icon hidden, no second one
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{12, -4}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{180, 80}));
}

TEST_F(ButtonItemTest, TapRunsTheClickCallbackThenTheOwnAction) {
    ButtonItem* button = MakeButton<ButtonItem>();
    Bind(button, BtnData("get", BtnType::Normal, ConstantData::YellowBtn, 0));
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click", "success:get"}));
}

TEST_F(ButtonItemTest, KindsWithoutAnActionRunOnlyTheClickCallback) {
    // Enough gems for the price of 120 used below, so a wrong charge would succeed and show as
    // 380.
    Wallet().SetGem(500);
    ButtonItem* first = MakeButton<ButtonItem>();
    Bind(first, BtnData("get", BtnType::Time, ConstantData::YellowBtn, 0));
    Tap(first);
    EXPECT_EQ(calls, (Calls{"click"}));

    // Re-bound from a priced model: the old price is not charged.
    calls.clear();
    ButtonItem* rebound = MakeButton<ButtonItem>();
    // Binding a diamond model first gives the button a paying action. If a later SetData left it
    // in place, the taps below would add "success" entries and lower the gems.
    Bind(rebound, BtnData("", BtnType::Diamond, ConstantData::BlueBtn, 120));
    for (BtnType kind : {BtnType::Time, BtnType::Level, BtnType::UnlockWithDefaultAvatar}) {
        Bind(rebound, BtnData("get", kind, ConstantData::BlueBtn, 120));
        Tap(rebound);
    }
    EXPECT_EQ(calls, (Calls{"click", "click", "click"}));
    EXPECT_EQ(Wallet().Gem(), 500);
}

TEST_F(ButtonItemTest, DiamondModelPaysOrFailsAndReportsTheResult) {
    // The price is 120. Holding 100 is too little, so the balance stays at 100 and the result is
    // "0"; holding 150 leaves 150 - 120 = 30 with result "1". The model has no key, hence the bare
    // "success:".
    struct Case {
        int held;
        int left;
        Calls calls;
        std::string result;
    } cases[] = {{100, 100, {"click", "failed"}, "0"}, {150, 30, {"click", "success:"}, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // All cases share the fixture's recorder, so it is emptied for each pass.
        calls.clear();
        Wallet().SetGem(c.held);
        ButtonItem* button = MakeButton<ButtonItem>();
        BtnData model("", "120", BtnType::Diamond, ConstantData::BlueBtn, 120);
        model.SetADPos("shop_weapon", "weapon");
        Bind(button, model);
        Tap(button);
        EXPECT_EQ(Wallet().Gem(), c.left);
        EXPECT_EQ(calls, c.calls);
        const auto* event = LastEvent("gt_button_diamondunlock");
        EXPECT_EQ(Param(event, "result"), c.result);
        EXPECT_EQ(Param(event, "btn_position"), "shop_weapon");
        EXPECT_EQ(Param(event, "btn_position_type"), "weapon");
    }
}

// Both balances are zero, yet a count of 9 succeeds and 10 fails, so the number in the model alone
// settles the outcome. The same button is bound twice, and the second model replaces the first.
TEST_F(ButtonItemTest, ReviveCoinCountDecidesAloneAndTakesNothing) {
    Wallet().SetGem(0);
    DataManager::SetResCoin(0);
    ButtonItem* button = MakeButton<ButtonItem>();
    Bind(button, BtnData("get", BtnType::ReviveCoin, ConstantData::YellowBtn, 9));
    Tap(button);
    Bind(button, BtnData("get", BtnType::ReviveCoin, ConstantData::YellowBtn, 10));
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click", "success:get", "click", "failed"}));
    EXPECT_EQ(DataManager::ResCoin(), 0);
}

TEST_F(ButtonItemTest, AdModelReportsAsksAndSucceedsWhenTheVideoPays) {
    ButtonItem* button = MakeButton<ButtonItem>();
    BtnData model("get", " +3", BtnType::Ad, ConstantData::PurpleBtn, 0);
    model.SetADPos("main_key", "key");
    auto bound = Bind(button, model);
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click"}));  // the reward comes on a later frame
    // One tap sends three events, and the names of their parameters differ: the two click events
    // use `ad_position` and `ad_position_type`, the unlock event `btn_position` and
    // `btn_position_type`.
    EXPECT_EQ(Param(LastEvent("gt_ad_button_click"), "ad_type"), "adv");
    EXPECT_EQ(Param(LastEvent("gt_ad_button_click"), "ad_position"), "main_key");
    EXPECT_EQ(Param(LastEvent("adv_button_click"), "ad_position_type"), "key");
    EXPECT_EQ(Param(LastEvent("gt_button_adunlock"), "btn_position"), "main_key");
    EXPECT_EQ(Param(LastEvent("gt_button_adunlock"), "btn_position_type"), "key");
    EXPECT_EQ(AdsManager::Instance()->currentAdPosition, "main_key");
    EXPECT_EQ(AdsManager::Instance()->currentAdType, "key");

    // The fixture sets the scripted video to one frame, so three are enough for the reward to
    // arrive.
    Frames(3);
    EXPECT_EQ(calls, (Calls{"click", "success:get"}));
}

TEST_F(ButtonItemTest, FailedAdRunsTheFailureCallbackOnceAndANullOneNothing) {
    // With no ad to fill the request, the failure comes only after some waiting, which the 300
    // frames cover. The toast is the English text of "ad_not_ready".
    Network()->fill = false;
    ButtonItem* button = MakeButton<ButtonItem>();
    Bind(button, BtnData("get", BtnType::Ad, ConstantData::PurpleBtn, 0));
    Tap(button);
    Frames(300);
    EXPECT_EQ(calls, (Calls{"click", "failed"}));
    EXPECT_EQ(toasts, (Calls{"No ad"}));

    calls.clear();
    // SetData is called directly because Bind would pass a failure callback. The click callback is
    // left out as well, so even the tap records nothing.
    button->SetData(std::make_shared<BtnData>("get", BtnType::Ad, ConstantData::PurpleBtn, 0),
                    [this](BtnData&) { calls.push_back("success"); }, nullptr);
    Tap(button);
    Frames(300);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonItemTest, DestroyedBeforeTheAnswerHearsNothing) {
    Network()->fill = false;
    ButtonItem* button = MakeButton<ButtonItem>();
    Bind(button, BtnData("get", BtnType::Ad, ConstantData::PurpleBtn, 0));
    Tap(button);
    // The request is still unanswered here. "click" was recorded by the tap, and the later failure
    // must not reach callbacks of a button that is gone.
    engine::Object::Destroy(button->gameObject());
    Frames(300);
    EXPECT_EQ(calls, (Calls{"click"}));
}

// The reason each button asks its video for.
TEST_F(ButtonItemTest, AdReasonByVariantKeyAndSongFlag) {
    // The key "continue" asks for `blood` on the base button but for `Continue` on the variants
    // listed with it. The key "play", or the song flag with another key such as "get", asks for
    // `UnlockSong`; what remains, the empty key included, asks for `UnlockEquip`. The factories
    // are functions because each variant is a different instantiation of MakeButton.
    struct Case {
        std::string variant;
        std::function<ButtonItem*()> make;
        std::string key;
        bool isSong;
        AdType reason;
    } cases[] = {
        {"base", [this] { return MakeButton<ButtonItem>(); }, "continue", false, AdType::blood},
        {"base", [this] { return MakeButton<ButtonItem>(); }, "play", false, AdType::UnlockSong},
        {"base", [this] { return MakeButton<ButtonItem>(); }, "get", true, AdType::UnlockSong},
        {"base", [this] { return MakeButton<ButtonItem>(); }, "get", false, AdType::UnlockEquip},
        {"base", [this] { return MakeButton<ButtonItem>(); }, "", false, AdType::UnlockEquip},
        {"shop", [this] { return MakeButton<ShopBtnItem>(); }, "continue", false, AdType::Continue},
        {"daily", [this] { return MakeButton<DailyBtnItem>(); }, "continue", false, AdType::Continue},
        {"song list", [this] { return MakeButton<SongListBtnItem>(); }, "continue", false, AdType::Continue},
        {"song list", [this] { return MakeButton<SongListBtnItem>(); }, "get", true, AdType::UnlockSong},
        {"level", [this] { return MakeButton<LevelBtnItem>(); }, "continue", false, AdType::Continue},
        {"skin unlock", [this] { return MakeButton<SkinUnlockBtnItem>(); }, "continue", false, AdType::Continue},
        {"skin unlock", [this] { return MakeButton<SkinUnlockBtnItem>(); }, "play", false, AdType::UnlockSong},
        {"skin unlock", [this] { return MakeButton<SkinUnlockBtnItem>(); }, "get", false, AdType::UnlockEquip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant + " " + c.key);
        ButtonItem* button = c.make();
        BtnData model(c.key, BtnType::Ad, ConstantData::PurpleBtn, 0);
        model.IsSong = c.isSong;
        Bind(button, model);
        Tap(button);
        // Read straight after the tap, while this case's request is the current one.
        EXPECT_EQ(AdsManager::Instance()->mRewardType, c.reason);
        Frames(3);  // the video ends before the next request
    }
}

TEST_F(ButtonItemTest, AnimationShowsAndTintsEveryImageInIt) {
    ButtonItem* button = MakeButton<ButtonItem>();
    engine::GameObject* glow = engine::GameObject::CreateUI("glow", button->transform());
    auto* own = glow->AddComponent<engine::Image>();
    auto* child = engine::GameObject::CreateUI("spark", glow->transform())->AddComponent<engine::Image>();
    // Set before Bind, because binding is what hides the animation. SetAnimation then shows it and
    // gives the model's colour to the images on the object and below it.
    button->btnAnimation = glow;
    Bind(button, BtnData("get", BtnType::Normal, ConstantData::PurpleBtn, 0));
    EXPECT_FALSE(glow->activeSelf());
    button->SetAnimation();
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(own->color(), ConstantData::PurpleBtn);
    EXPECT_EQ(child->color(), ConstantData::PurpleBtn);
}

TEST_F(ButtonItemTest, RemovedClickEventsAndADisabledFrame) {
    ButtonItem* button = MakeButton<ButtonItem>();
    Bind(button, BtnData("get", BtnType::Normal, ConstantData::YellowBtn, 0));
    // Removes the click callback along with the button's own action. Tap still calls the listener,
    // which has to cope with having nothing to run.
    button->RemoveAllClickEvent();
    Tap(button);
    EXPECT_TRUE(calls.empty());
    button->BtnSetDisable();
    // The flag is checked directly, since Tap does not go through raycasting.
    EXPECT_FALSE(button->frame->raycastTarget());
}

}  // namespace
