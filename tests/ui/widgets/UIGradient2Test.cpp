/*
 * Checks how the gradient widget paints the theme's three background colours onto its raw image's
 * material, at once or in timed steps. The fixture reads the expected colours for style 0, and the
 * tests compare them with the widget's getters or with the material itself. Stepped changes run as
 * routines, so a test starts one and lets Frames move time on. The static tweenId names the page
 * whose stepping may go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"
#include "ui/widgets/ThemeManager.h"
#include "ui/widgets/UIGradient2.h"

using engine::Color;

namespace {

void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace

// The game's own theme asset; style 0 unless a test picks another.
class UIGradient2Test : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalFunc::SetCurrentTheme(0);
        image = engine::GameObject::CreateUI("back")->AddComponent<engine::RawImage>();
        back = image->gameObject()->AddComponent<UIGradient2>();
        // A fatal failure here keeps the test body from running with unset expected colours.
        ASSERT_TRUE(UIGradient2::ThemeColors(top, middle, bottom));
    }
    engine::Color Material(const char* name) const { return image->material()->GetColor(name); }

    engine::RawImage* image = nullptr;
    UIGradient2* back = nullptr;
    Color top, middle, bottom;
};

TEST_F(UIGradient2Test, ApplyColorShowsTheThemeBackgroundKeys) {
    back->ApplyColor();
    ExpectColor(back->GetColorTop(), top);
    ExpectColor(Material("_MiddleColor"), middle);
    ExpectColor(back->GetColorBot(), bottom);
    ExpectColor(back->currentTopColor, top);
}

TEST_F(UIGradient2Test, TweenBackColorReachesTheThemeInTenStepsOfATenth) {
    // The bottom starts black so that its green divided by the theme's green is directly the share
    // of the way covered.
    back->SetColor(Color::white(), Color::white(), Color::black());
    back->TweenBackColor(0, 1.0f);
    // The first step runs at once: a tenth of the way.
    EXPECT_NEAR(Material("_TopColor").r, 1.0f + (top.r - 1.0f) * 0.1f, 1e-4f);
    Frames(27);  // partway: a whole number of tenths taken
    const float share = Material("_BottomColor").g / bottom.g;
    // At sixty frames a second a step falls every 6 frames, so 27 frames hold the immediate step
    // and four more: a share of about 0.5.
    EXPECT_GT(share, 0.3f);
    EXPECT_LT(share, 0.6f);
    EXPECT_NEAR(share * 10.0f, std::round(share * 10.0f), 1e-3f);
    Frames(60);
    // The end colours are expected opaque, whatever alpha the theme holds.
    ExpectColor(Material("_TopColor"), {top.r, top.g, top.b, 1.0f});
    ExpectColor(Material("_MiddleColor"), {middle.r, middle.g, middle.b, 1.0f});
    ExpectColor(Material("_BottomColor"), {bottom.r, bottom.g, bottom.b, 1.0f});
    EXPECT_EQ(engine::Routines::RunningCount(), 0);
}

TEST_F(UIGradient2Test, AnotherPageOrNoStepsLeaveTheMaterialAlone) {
    back->SetColor(Color::white(), Color::white(), Color::white());
    UIGradient2::tweenId = 3;
    // Page 0 is not the current page 3, so no step is taken; the next call has the right page but
    // zero steps.
    back->TweenBackColor(0, 1.0f);
    back->StartRoutine(back->TweenColor(3, 1.0f, 0));
    Frames(70);
    ExpectColor(back->GetColorTop(), Color::white());
    ExpectColor(back->GetColorBot(), Color::white());
}

TEST_F(UIGradient2Test, APageChangeStopsARunningStepping) {
    back->SetColor(Color::white(), Color::white(), Color::white());
    back->TweenBackColor(0, 1.0f);
    Frames(15);  // three steps
    const Color partway = back->GetColorTop();
    UIGradient2::tweenId = 1;
    Frames(60);
    // The stepping stops where it was, neither finishing nor going back to white.
    ExpectColor(back->GetColorTop(), partway);
}

TEST_F(UIGradient2Test, ResumeShowsTheEarlierColoursAtFullAlpha) {
    back->ApplyColor();
    // Resume must ignore this alpha and keep only the remembered red, green and blue.
    back->currentTopColor.a = 0.2f;
    back->SetColor(Color::black(), Color::black(), Color::black());
    back->Resume();
    ExpectColor(back->GetColorTop(), {top.r, top.g, top.b, 1.0f});
    ExpectColor(back->GetColorBot(), {bottom.r, bottom.g, bottom.b, 1.0f});
}

TEST_F(UIGradient2Test, FadeEndsAfterTenStepsAtAlphaZero) {
    back->ApplyColor();
    back->Fade(1.0f);
    EXPECT_NEAR(back->GetColorTop().a, 0.9f, 1e-4f);
    Frames(27);
    // One step at once and four more by frame 24 leave about 0.5.
    const float alpha = back->GetColorTop().a;
    EXPECT_GT(alpha, 0.4f);
    EXPECT_LT(alpha, 0.7f);
    EXPECT_NEAR(alpha * 10.0f, std::round(alpha * 10.0f), 1e-3f);  // whole tenths
    EXPECT_EQ(engine::Routines::RunningCount(), 1);
    Frames(60);
    EXPECT_FLOAT_EQ(back->GetColorTop().a, 0.0f);
    EXPECT_FLOAT_EQ(back->GetColorBot().a, 0.0f);
    EXPECT_EQ(engine::Routines::RunningCount(), 0);
    back->Resume();
    EXPECT_FLOAT_EQ(back->GetColorTop().a, 1.0f);
}

TEST_F(UIGradient2Test, AStyleWithoutBackgroundChangesNothing) {
    back->SetColor(Color::white(), Color::white(), Color::white());
    // Style 7 has no background colours, so both the direct and the stepped call must leave the
    // white in place.
    GlobalFunc::SetCurrentTheme(7);
    back->ApplyColor();
    back->TweenBackColor(0, 1.0f);
    Frames(70);
    ExpectColor(back->GetColorTop(), Color::white());
}
