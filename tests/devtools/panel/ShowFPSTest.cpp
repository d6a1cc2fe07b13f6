/*
 * Checks that the frame-rate counter keeps measuring while its display is off and writes the label
 * only once it is on.
 */
#include "devtools/panel/ShowFPS.h"

#include <gtest/gtest.h>

#include "DevPanelFixture.h"
#include "core/GoldFingerManager.h"
#include "engine/ui/Text.h"
#include "ui/framework/SharedParts.h"

namespace {

class ShowFPSTest : public devpaneltest::DevPanelTest {};

TEST_F(ShowFPSTest, TheRateIsMeasuredWhileOffAndWrittenWithTwoDecimalsOnlyWhileOn) {
    GoldFingerManager& gold = *GoldFingerManager::Instance();
    gold.SetShowFps(false);
    // Stored before the shared parts are made, because the counter copies this minimum when it
    // starts.
    gold.SetFPSMin(45);
    CreateSharedParts();
    ShowFPS* counter = Root().Fps()->SelfObject()->transform()->parent()->gameObject()->GetComponent<ShowFPS>();
    ASSERT_NE(counter, nullptr) << "on the Guide canvas beside the frame-rate label";
    ASSERT_TRUE(Root().Fps()->fpsText);
    // A marker text that no measurement could produce, so a write while the display is off would
    // show.
    Root().Fps()->fpsText->SetText("none");
    Frames(70);  // two half-second windows of the 1/60 s step (the first also counts its starting frame)
    EXPECT_NEAR(counter->f_Fps, 60.0f, 0.5f);
    EXPECT_EQ(Root().Fps()->fpsText->text(), "none") << "not written while off";
    EXPECT_EQ(gold.fpsMin, 45) << "copied from the stored minimum at the start";
    gold.SetShowFps(true);
    Frames(1);
    EXPECT_EQ(Root().Fps()->fpsText->text(), "60.00");
}

}  // namespace
