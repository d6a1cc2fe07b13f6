/*
 * Drives a looping carousel that brings one cell to the middle of the viewport and reports it.
 * Each cell has a page value, the content x at which it is centred; after a layout, a SetIndex or
 * a drag the content glides towards the page value of the target. Once it has settled, the target
 * is enlarged and reported, by object name from 0 and by index from 1. Cells that come round an
 * end get a new position and with it a new page value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"
#include "ui/widgets/ListFixtures.h"
#include "ui/widgets/UICircularScrollViewAutoCentered.h"

using engine::GameObject;
using engine::Vector2;
using listfixtures::Calls;

// A 400 x 200 carousel of five 100 x 100 cells with spacing 10: cell i is centred at content x 150 - 110 i.
class UICircularScrollViewAutoCenteredTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = listfixtures::MakeList<UICircularScrollViewAutoCentered>(scene, {400, 200}, false);
        list->m_CellGameObject = {listfixtures::MakeTemplate(scene.canvas, "cell", {100, 100})};
        list->Init(nullptr, nullptr);
        // Set before ShowList, since the layout itself starts a glide to cell 0 and the report of
        // that belongs to the tests.
        list->SetAutoCenteredFunc([this](GameObject* c, int i) { reports.emplace_back(c->name(), i); });
        list->ShowList(5);
    }
    float X() const { return scene.content->anchoredPosition().x; }

    testsupport::ScrollViewScene scene;
    UICircularScrollViewAutoCentered* list = nullptr;
    Calls reports;
};

TEST_F(UICircularScrollViewAutoCenteredTest, GlidesAQuarterOfTheWayPerFrameThenSnapsAndReportsOnce) {
    // The first value centres cell 0: (400 - 100) / 2 = 150. Each further cell lies 100 + 10 units
    // on.
    EXPECT_EQ(list->m_ListPageValue, (std::vector<float>{150, 40, -70, -180, -290}));
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 37.5f);
    // After n frames the distance left is 150 * 0.75^n. At 17 frames it is about 1.13; one more
    // would leave 0.85, within 1 unit, so frame 18 snaps to 150.
    Frames(16);
    EXPECT_NEAR(X(), 150 - 150 * std::pow(0.75f, 17.0f), 1e-3) << "still more than 1 unit away";
    EXPECT_FALSE(list->lerpOver);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 150);
    Frames(30);
    EXPECT_EQ(reports, (Calls{{"0", 1}})) << "once per settling";
    GameObject* centred = list->GetCellObj(1);
    // The pivot moves from the top left to the bottom centre, so the cell grows upwards and to
    // both sides. For a 100 x 100 cell at (0, 0) that point is (50, -100), and the position must
    // change with the pivot to keep the rect still.
    EXPECT_EQ(centred->rectTransform()->pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(centred->rectTransform()->anchoredPosition(), (Vector2{50, -100})) << "the rect stays in place";
    EXPECT_FLOAT_EQ(centred->transform()->localScale().x, 1.1f);

    list->SetIndex(0);
    EXPECT_EQ(reports, (Calls{{"0", 1}, {"0", 1}})) << "the same index reports again without moving";
    list->SetIndex(2);
    // The old target is reset inside SetIndex, before the glide has moved at all.
    EXPECT_EQ(centred->rectTransform()->pivot(), (Vector2{0, 1})) << "the old target is put back";
    EXPECT_FLOAT_EQ(centred->transform()->localScale().x, 1);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), -70);
    EXPECT_EQ(reports.back(), (std::pair<std::string, int>{"2", 3}));
}

TEST_F(UICircularScrollViewAutoCenteredTest, HalfwayBetweenTwoPagesGoesToTheLowerIndex) {
    Frames(60);
    engine::PointerEventData data;
    list->OnBeginDrag(data);
    // Both pages are 55 units away. The tie goes to index 0, and the first frame covers a quarter
    // of 55, up to 108.75.
    scene.content->SetAnchoredPosition({95, 0});  // halfway between 150 and 40
    list->OnEndDrag(data);
    Frames(1);
    EXPECT_EQ(list->targetIndex, 0);
    EXPECT_FLOAT_EQ(X(), 95 + 55 * 0.25f);
}

TEST_F(UICircularScrollViewAutoCenteredTest, AFastReleaseCoastsBeforeCentring) {
    Frames(60);
    reports.clear();
    testsupport::PointerPress({600, 960});
    // Six moves of 40 units to the left, so that the release leaves the scroll view with a speed.
    for (float x = 580; x >= 380; x -= 40) testsupport::PointerMoveTo({x, 960});
    testsupport::PointerRelease({380, 960});
    ASSERT_LT(list->m_ScrollRect->velocity().x, -50.0f);
    const float released = X();
    Frames(1);
    EXPECT_LT(X(), released) << "still coasting left, not gliding back";
    for (int i = 0; i < 600 && reports.empty(); ++i) Frames(1);
    // The extra frames would bring out a second report for the same settling.
    Frames(30);
    ASSERT_EQ(reports.size(), 1u);
    // Where the coasting ends is not fixed, so the test checks position and report against
    // whichever target was chosen.
    const int target = list->targetIndex;
    EXPECT_FLOAT_EQ(X(), list->m_ListPageValue[static_cast<size_t>(target)]);
    EXPECT_EQ(reports[0].second, target + 1);
}

TEST_F(UICircularScrollViewAutoCenteredTest, CellsWrapAroundBothEnds) {
    EXPECT_EQ(list->minPosIndex, 0);
    // Before any glide, the cells starting at 0, 110, 220 and 330 lie within the 400 units; cell 4
    // at 440 does not.
    EXPECT_EQ(list->maxPosIndex, 3);
    Frames(60);
    // Centred on cell 0, the viewport reaches past two cells on its left: cell 4 came round before cell 0,
    // then cell 3 before it, each with the page value of its new place.
    EXPECT_FLOAT_EQ(list->m_CellInfos[4].pos.x, -110);
    // A page value is 150 less the cell's x: 150 + 110 = 260 here, and 150 + 220 = 370 for cell 3.
    EXPECT_FLOAT_EQ(list->m_ListPageValue[4], 260);
    EXPECT_FLOAT_EQ(list->m_CellInfos[3].pos.x, -220);
    EXPECT_FLOAT_EQ(list->m_ListPageValue[3], 370);
    ASSERT_NE(list->GetCellObj(5), nullptr);
    EXPECT_EQ(list->GetCellObj(5)->rectTransform()->anchoredPosition().x, -110);

    // Centring cell 3 goes on to the left, and cell 2 comes round in turn.
    list->SetIndex(3);
    Frames(60);
    // The viewport now begins at content x -370, so cell 2 at -330 is in view, with page value 150
    // + 330 = 480.
    EXPECT_FLOAT_EQ(X(), 370);
    EXPECT_FLOAT_EQ(list->m_CellInfos[2].pos.x, -330);
    EXPECT_FLOAT_EQ(list->m_ListPageValue[2], 480);
    EXPECT_EQ(reports.back(), (std::pair<std::string, int>{"3", 4}));
}

TEST_F(UICircularScrollViewAutoCenteredTest, EveryLayoutLeavesOnePageValuePerCell) {
    list->ShowList(5);
    EXPECT_EQ(list->m_ListPageValue.size(), 5u);
    list->ShowList(3);
    // A new layout replaces the values and does not append to them.
    EXPECT_EQ(list->m_ListPageValue, (std::vector<float>{150, 40, -70}));
}
