/*
 * Tests the shop button and its daily variant through the shared button fixture. A test binds a
 * model, taps, and compares the recorded calls: "click" comes first, then "success" with the
 * model's key, or "failed" when a condition is not met. Delayed buttons need frames to pass before
 * the second entry appears. The daily tests replace the clock so that the countdown text is exact.
 */
#include "ui/widgets/ShopBtnItem.h"

#include <gtest/gtest.h>

#include "ButtonFixtures.h"
#include "core/ConstantData.h"
#include "engine/core/DateTime.h"

using Calls = std::vector<std::string>;

namespace {

class ShopBtnItemTest : public buttontest::ButtonTest {
protected:
    // The delay flag is set before binding, and each call makes a separate button whose action is
    // recorded as "success:get".
    ShopBtnItem* DelayedButton() {
        ShopBtnItem* button = MakeButton<ShopBtnItem>();
        button->IsDelay = true;
        Bind(button, BtnData("get", BtnType::Normal, ConstantData::YellowBtn, 0));
        return button;
    }
};

// The model asks for level 6. At 5 the tap is recorded as failed and shows one hint; at 6 the same
// button succeeds without being bound again, so the level must be read at the time of the tap. The
// toast count staying at one shows that success adds no hint.
TEST_F(ShopBtnItemTest, LevelModelChecksThePlanetLevelAndHints) {
    ShopBtnItem* button = MakeButton<ShopBtnItem>();
    Bind(button, BtnData("planet_six", BtnType::Level, ConstantData::YellowBtn, 6));
    SetLevel(5);
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click", "failed"}));
    EXPECT_EQ(toasts, (Calls{"Reach Saturn"}));
    SetLevel(6);
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click", "failed", "click", "success:planet_six"}));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Analytics()->Count("gt_button_diamondunlock"), 0);
}

TEST_F(ShopBtnItemTest, DelayedTapRunsTheActionAFifthOfASecondLater) {
    ShopBtnItem* button = DelayedButton();
    Tap(button);
    EXPECT_EQ(calls, (Calls{"click"}));
    // The action must still be pending after 10 frames and done after 14, which brackets the delay
    // without depending on the exact frame.
    Frames(10);
    EXPECT_EQ(calls, (Calls{"click"}));
    Frames(4);
    EXPECT_EQ(calls, (Calls{"click", "success:get"}));
}

TEST_F(ShopBtnItemTest, DelayedTapRunsTheActionBoundWhenItFires) {
    ShopBtnItem* button = DelayedButton();
    Tap(button);
    Frames(5);
    // Binding again during the wait neither cancels the pending tap nor adds a second one. Just
    // one success is recorded, and it carries the new key because the model is read when the delay
    // ends.
    Bind(button, BtnData("play", BtnType::Normal, ConstantData::YellowBtn, 0));
    Frames(10);
    EXPECT_EQ(calls, (Calls{"click", "success:play"}));
}

TEST_F(ShopBtnItemTest, DelayedTapSurvivesHidingButNotDestruction) {
    ShopBtnItem* hidden = DelayedButton();
    Tap(hidden);
    // Hiding the button must not stop the wait, so the delay cannot depend on the object staying
    // active. Destroying it, as below, must drop the action.
    hidden->gameObject()->SetActive(false);
    Frames(15);
    EXPECT_EQ(calls, (Calls{"click", "success:get"}));

    calls.clear();
    ShopBtnItem* destroyed = DelayedButton();
    Tap(destroyed);
    engine::Object::Destroy(destroyed->gameObject());
    Frames(15);
    EXPECT_EQ(calls, (Calls{"click"}));
}

TEST_F(ShopBtnItemTest, LabelWidthIsBoundedBySizeXAndAnEmptyLabelIsHidden) {
    ShopBtnItem* button = MakeButton<ShopBtnItem>();
    auto* rect = button->txt->GetComponent<engine::RectTransform>();
    BtnData model("get", " and a long tail of text", BtnType::Normal, ConstantData::YellowBtn, 0);
    Bind(button, model);
    const float preferred = button->txt->preferredWidth();
    // Guarantees that the limit used below, the preferred width minus 50, is more than 10 and so
    // clearly a real bound rather than a negative value.
    ASSERT_GT(preferred, 60.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, preferred);  // sizeX -1: unbounded
    button->sizeX = preferred - 50.0f;
    // The limit takes effect when the model is bound, so changing `sizeX` has to be followed by
    // another bind.
    Bind(button, model);
    EXPECT_FLOAT_EQ(rect->rect().width, preferred - 50.0f);
    EXPECT_TRUE(button->txt->gameObject()->activeSelf());

    Bind(button, BtnData("", BtnType::Normal, ConstantData::YellowBtn, 0));
    EXPECT_FALSE(button->txt->gameObject()->activeSelf());
}

// All kinds go through the same button, so each row also checks that the one before leaves nothing
// behind. Diamond sets the icon scale to 1.0, and the Level row after it must bring back the
// default of 1.4.
TEST_F(ShopBtnItemTest, IconsByKind) {
    ShopBtnItem* button = MakeButton<ShopBtnItem>();
    button->defaultScale = 1.4f;
    struct Case {
        BtnType kind;
        bool icon;
        bool icon2;
        float scale;
    } cases[] = {{BtnType::Normal, false, false, 1.4f}, {BtnType::Ad, true, false, 1.4f},
                 {BtnType::Diamond, true, false, 1.0f}, {BtnType::Level, false, false, 1.4f},
                 {BtnType::Endless, false, true, 1.4f}, {BtnType::Time, false, true, 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Bind(button, BtnData("get", c.kind, ConstantData::YellowBtn, 3));
        EXPECT_EQ(button->icon->gameObject()->activeSelf(), c.icon);
        EXPECT_EQ(button->icon2->gameObject()->activeSelf(), c.icon2);
        EXPECT_FLOAT_EQ(button->icon->transform()->localScale().x, c.scale);
    }
}

class DailyBtnItemTest : public buttontest::ButtonTest {};

// 3725 seconds are 1 * 3600 + 2 * 60 + 5, giving 01:02:05. Hours are not wrapped into days, so
// 360000 seconds give 100 hours and a third digit.
TEST_F(DailyBtnItemTest, GetTimeKeepsTwoDigitsAndUnboundedHours) {
    DailyBtnItem* button = MakeButton<DailyBtnItem>();
    EXPECT_EQ(button->GetTime(3725), "01:02:05");
    EXPECT_EQ(button->GetTime(360000), "100:00:00");
    EXPECT_EQ(button->GetTime(59), "00:00:59");
    EXPECT_EQ(button->GetTime(0), "00:00:00");
}

TEST_F(DailyBtnItemTest, TimeModelCountsDownInTheSecondLabelEveryFrameAndDoesNothingOnTap) {
    int64_t now = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    // The clock reads the local `now` by reference, so the test moves time by changing that
    // variable, and the clock must be removed before the test returns.
    engine::DateTime::SetClock([&now] { return now; });
    const int64_t unixNow = (now - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond;
    DailyBtnItem* button = MakeButton<DailyBtnItem>();
    // The second label is created by the test and must be in place before the bind, which fills it
    // straight away without a frame.
    button->txt2 = engine::GameObject::CreateUI("txt2", button->transform())->AddComponent<engine::Text>();
    BtnData model("get", BtnType::Time, ConstantData::BlueBtn, 0);
    model.receiveTime = unixNow + 3725;
    Bind(button, model);
    EXPECT_EQ(button->txt2->text(), "01:02:05");
    EXPECT_TRUE(button->txt2->gameObject()->activeSelf());
    EXPECT_FALSE(button->txt->gameObject()->activeSelf());

    // One second is added by hand and a single frame is run, so the text must drop from 01:02:05
    // to 01:02:04 without another bind.
    now += engine::DateTime::TicksPerSecond;
    Frames(1);
    EXPECT_EQ(button->txt2->text(), "01:02:04");
    Tap(button);
    // Nothing follows the click: a button that is counting down records neither success nor
    // failure.
    EXPECT_EQ(calls, (Calls{"click"}));

    // Back to an offer: the countdown label goes.
    Bind(button, BtnData("get", BtnType::Normal, ConstantData::BlueBtn, 0));
    EXPECT_FALSE(button->txt2->gameObject()->activeSelf());
    EXPECT_EQ(button->txt->text(), "Get");
    engine::DateTime::SetClock(nullptr);
}

}  // namespace
