/*
 * Drives several kinds of progress bar with tables of input values and checks the geometry, label
 * and marker that each one draws. A test builds its bar by hand on a UI object, wires child
 * objects into the bar's public fields, writes a value and reads the children back without running
 * a frame. The exception is the timed fill of SliderPositionX, which its fixture steps frame by
 * frame. The rows of a table share one set of bars, so a row starts from the state the row before
 * it left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "support/TestSupport.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/SliderCompoent.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// The anchored y of 7 is there to be preserved: a bar that rewrites the whole position instead of
// x alone fails the checks that y is still 7.
RectTransform* Rect(const char* name, GameObject* parent, float width) {
    GameObject* go = GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
    go->rectTransform()->SetSizeDelta({width, 30});
    go->rectTransform()->SetAnchoredPosition({0, 7});
    return go->rectTransform();
}

engine::Text* Label(GameObject* parent) {
    return GameObject::CreateUI("label", parent->transform())->AddComponent<engine::Text>();
}

}  // namespace

class ComSliderTest : public testsupport::EngineTest {};

TEST_F(ComSliderTest, FillWidthAndPercentFollowTheUnclampedValue) {
    GameObject* go = GameObject::CreateUI("bar");
    auto* bar = go->AddComponent<ComSliderEffect>();
    bar->WidthMax = 500;
    bar->minValue = 12;
    bar->slideFrontImg = Rect("fill", go, 100);
    bar->progressTxt = Label(go);
    bar->effect = Rect("tip", go, 10);
    // The width is the value times WidthMax with minValue as the floor: 0.456 * 500 = 228, 0 gives
    // 12, and 1.2 * 500 = 600 runs past WidthMax because the value is not capped. The percentage
    // drops its fraction, so 45.6 reads 45%. At 0 the marker is hidden and its x is 0, not the 12
    // of the fill.
    struct Case {
        float value, width;
        const char* text;
        bool marker;
        float markerX;
    } cases[] = {
        {0.0f, 12, "0%", false, 0},
        {0.456f, 228, "45%", true, 228},
        {1.2f, 600, "120%", true, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->value(), c.value);
        EXPECT_NEAR(bar->slideFrontImg.get()->rect().width, c.width, 1e-3);
        EXPECT_FLOAT_EQ(bar->slideFrontImg.get()->rect().height, 30);
        EXPECT_EQ(bar->progressTxt.get()->text(), c.text);
        EXPECT_EQ(bar->effect.get()->gameObject()->activeSelf(), c.marker);
        EXPECT_NEAR(bar->effect.get()->anchoredPosition().x, c.markerX, 1e-3);
        EXPECT_FLOAT_EQ(bar->effect.get()->anchoredPosition().y, 7);
    }
}

TEST_F(ComSliderTest, TiledBarSetsTheFillAmountAndLeavesTheFillWidth) {
    GameObject* go = GameObject::CreateUI("bar");
    auto* bar = go->AddComponent<ComSliderTiled>();
    bar->WidthMax = 500;
    bar->slideFrontImg = Rect("front", go, 100);
    auto* fill = GameObject::CreateUI("fill", go->transform())->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    bar->SliderImage = fill;
    bar->progressTxt = Label(go);
    bar->SetValue(0.3f);
    // The value goes into the fill amount instead of the width: 0.3 * 500 would be 150, but the
    // front rectangle keeps the 100 it was built with.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar->slideFrontImg.get()->rect().width, 100);
    EXPECT_EQ(bar->progressTxt.get()->text(), "30%");
}

class SliderCompoentTest : public testsupport::EngineTest {};

TEST_F(SliderCompoentTest, EachBarDrawsTheCountItsWay) {
    GameObject* go = GameObject::CreateUI("hp");
    auto* gradientBar = go->AddComponent<SliderGradient>();
    auto* img = GameObject::CreateUI("fill", go->transform())->AddComponent<engine::Image>();
    img->SetType(engine::Image::Type::Filled);
    gradientBar->img = img;
    gradientBar->Gradient = img->gameObject()->AddComponent<engine::UIGradient>();

    auto* stretched = go->AddComponent<SliderImageWithTxt>();
    stretched->rect = Rect("rect", go, 5);
    stretched->txt = Label(go);
    stretched->maxWidth = 200;

    auto* sliderBar = go->AddComponent<SliderWithText>();
    auto* control = GameObject::CreateUI("slider", go->transform())->AddComponent<engine::Slider>();
    sliderBar->slider = control;
    sliderBar->txt = Label(go);
    sliderBar->addedValue = 0.1f;

    // With f = count / max, the fill is f held to 1, the gradient offset is the fill minus 1, the
    // stretched width is f * 200 and the slider gets 0.1 + 0.9 * f. So 50 of 100 gives 0.5, -0.5,
    // 100 and 0.55. A count of 0 puts the slider at 0 without the added 0.1, while 7 of 0 also has
    // fraction 0 but shows 0.1. The stretched width has no cap: 150 of 100 gives 300.
    struct Case {
        int count, max;
        float fill, offset, width, slider;
    } cases[] = {
        {0, 100, 0.0f, -1.0f, 0.0f, 0.0f},
        {1, 100, 0.01f, -0.99f, 2.0f, 0.109f},
        {50, 100, 0.5f, -0.5f, 100.0f, 0.55f},
        {100, 100, 1.0f, 0.0f, 200.0f, 1.0f},
        {150, 100, 1.0f, 0.0f, 300.0f, 1.0f},  // above the maximum: the slider control clamps
        {7, 0, 0.0f, -1.0f, 0.0f, 0.1f},       // no maximum: fraction 0, the count still shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.max));
        // The casts give the braced list a single element type, which cannot be deduced from three
        // different pointer types.
        for (SliderCompoent* bar : {static_cast<SliderCompoent*>(gradientBar), static_cast<SliderCompoent*>(stretched),
                                    static_cast<SliderCompoent*>(sliderBar)}) {
            // The maximum goes in first so that the count is drawn against this row's maximum and
            // not the previous one's.
            bar->SetMaxValue(c.max);
            bar->SetValue(c.count);
            EXPECT_EQ(bar->Value(), c.count);
        }
        EXPECT_NEAR(img->fillAmount(), c.fill, 1e-5);
        EXPECT_NEAR(gradientBar->Gradient.get()->offset(), c.offset, 1e-5);
        EXPECT_NEAR(stretched->rect.get()->rect().width, c.width, 1e-3);
        EXPECT_EQ(stretched->txt.get()->text(), std::to_string(c.count));
        EXPECT_NEAR(control->value(), c.slider, 1e-5);
        EXPECT_EQ(sliderBar->txt.get()->text(), std::to_string(c.count));
        // A floating-point 7 / 0 would be infinite, so the row without a maximum must not reach
        // the division.
        EXPECT_TRUE(std::isfinite(stretched->rect.get()->rect().width));
    }
}

// Holds a bar whose fill slides from x = -300 when empty to x = 0 when full, with a label that
// counts out of 10.
class SliderPositionXTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateUI("bar");
        bar = go->AddComponent<SliderPositionX>();
        bar->sliderFrontRect = Rect("front", go, 300);
        bar->startX = -300;
        bar->endX = 0;
        bar->text = Label(go);
        bar->MaxValue = 10;
        bar->effect = GameObject::CreateUI("glow", go->transform());
    }
    // Frames until the routine ends (at most `limit`); the count run.
    int RunToEnd(engine::RoutineHandle h, int limit = 200) {
        int n = 0;
        // The limit keeps a routine that does not end from hanging the test. Reaching it returns
        // the limit, so a caller still has to ask whether the routine is running.
        while (bar->IsRoutineRunning(h) && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    SliderPositionX* bar = nullptr;
};

TEST_F(SliderPositionXTest, ValueIsClampedAndSlidesTheFillWithTheLabel) {
    // The x runs linearly from startX to endX: -300 + 0.41 * 300 = -177. The label rounds up, so
    // 0.41 * 10 = 4.1 reads 5. The effect object is off for a full bar and on below that, also at
    // 0.
    struct Case {
        float written, stored, x;
        const char* label;
        bool effect;
    } cases[] = {
        {0.41f, 0.41f, -177, "5/10", true},
        {1.5f, 1.0f, 0, "10/10", false},
        {-0.2f, 0.0f, -300, "0/10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        bar->SetValue(c.written);
        EXPECT_FLOAT_EQ(bar->Value(), c.stored);
        EXPECT_NEAR(bar->sliderFrontRect.get()->anchoredPosition().x, c.x, 1e-3);
        EXPECT_FLOAT_EQ(bar->sliderFrontRect.get()->anchoredPosition().y, 7);
        EXPECT_EQ(bar->text.get()->text(), c.label);
        EXPECT_EQ(bar->effect.get()->activeSelf(), c.effect);
    }
}

TEST_F(SliderPositionXTest, PlayValueFillsAtOneBarPerSecondAndStopsExactlyAtTheTarget) {
    // The frame count is the distance times 60: 0.5 - 0.2 = 0.3 s is 18 frames, and 0.8 to the
    // capped 1.0 is 12. A target at or below the start ends the routine with the start value in
    // place, so the bar does not run backwards.
    struct Case {
        float start, target, end;
        int frames;  // about, at 1/60 s
    } cases[] = {
        {0.2f, 0.5f, 0.5f, 18},
        {0.6f, 0.3f, 0.6f, 0},
        {0.6f, 0.6f, 0.6f, 0},
        {0.8f, 1.5f, 1.0f, 12},  // a target past the end stops at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        const auto h = bar->StartRoutine(bar->PlayValue(c.start, c.target));
        const int n = RunToEnd(h);
        EXPECT_FALSE(bar->IsRoutineRunning(h));
        EXPECT_NEAR(n, c.frames, 1);
        // Compared exactly, because the last step must land on the target and not on a sum of
        // frame times that passes it.
        EXPECT_EQ(bar->Value(), c.end);
    }
}
