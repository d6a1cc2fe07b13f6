/*
 * Checks that a scroll view comes to rest with one panel centred, whether it was moved by a drag
 * or by an index. The fixture builds the view and records the selected and centred events. The
 * tests then move it, run 120 frames so that the glide can end, and compare the panel's place on
 * the screen and the recorded events.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "support/PointerInput.h"
#include "support/ScrollViewScene.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Vector2;
namespace e = engine;

// Five 200 px panels, 20 px apart, in a 400 px view at the centre of the screen (540, 960).
class ScrollSnap : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const testsupport::ScrollViewScene scene = testsupport::MakeScrollView({400, 300});
        scroll = scene.scroll;
        scroll->SetVertical(false);
        content = scene.content;
        snap = scene.view->AddComponent<e::ScrollSnap>();
        snap->SetSpacing(20);
        for (int i = 0; i < 5; ++i) GameObject::CreateUI("panel", content->transform())->rectTransform()->SetSizeDelta({200, 200});
        // Both listeners are attached before the first frame, so an event raised while the view
        // starts up would show in the lists the tests compare.
        snap->onPanelSelected.Add([this](int p) { selected.push_back(p); });
        snap->onPanelCentered.Add([this](int now, int before) { centred.emplace_back(now, before); });
        Frames(1);
    }
    // The panel's centre on the screen.
    float PanelX(int i) const {
        e::Vector3 c[4];
        // Corners 0 and 2 lie on a diagonal, so the mean of their x is the centre.
        snap->panels()[static_cast<size_t>(i)]->GetWorldCorners(c);
        return (c[0].x + c[2].x) / 2;
    }
    e::ScrollRect* scroll = nullptr;
    e::RectTransform* content = nullptr;
    e::ScrollSnap* snap = nullptr;
    std::vector<int> selected;
    std::vector<std::pair<int, int>> centred;
};

TEST_F(ScrollSnap, ADragReleasedBetweenPanelsSettlesOnTheNearerOne) {
    ASSERT_EQ(snap->panelCount(), 5);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(PanelX(0), 540);
    // 130 px to the left: panel 1 (220 px away) is nearer the middle than panel 0; held still so the
    // release carries no speed.
    Vector2 p{700, 960};
    testsupport::PointerPress(p);
    // After 130 px of travel panel 1's centre is 220 - 130 = 90 px right of the middle and panel
    // 0's is 130 px left of it.
    for (int i = 0; i < 13; ++i) testsupport::PointerMoveTo(p = {p.x - 10, p.y});
    for (int i = 0; i < 30; ++i) testsupport::PointerMoveTo(p);
    testsupport::PointerRelease(p);
    Frames(120);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(PanelX(1), 540, 0.01f);
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_FALSE(snap->gliding());
}

TEST_F(ScrollSnap, AMoveByIndexSelectsAndCentresThePanel) {
    snap->GoToPanel(3);
    // The selection is reported inside the call, before a frame has run.
    EXPECT_EQ(selected, std::vector<int>{3});
    EXPECT_TRUE(centred.empty()) << "centred when the glide ends";
    Frames(120);
    EXPECT_NEAR(PanelX(3), 540, 0.01f);
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{3, 0}}));
    snap->GoToPanel(99);  // clamped to the last
    Frames(120);
    EXPECT_EQ(snap->CurrentPage(), 4);
    // The event carries the clamped index 4, not the 99 that was asked for.
    EXPECT_EQ(selected, (std::vector<int>{3, 4}));
}
