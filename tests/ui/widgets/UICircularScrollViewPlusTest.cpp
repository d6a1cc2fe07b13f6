/*
 * Tests a recycling list that lays out cells from several templates and keeps objects only for
 * those in view. ShowList computes a position for each cell and fills the visible ones; after
 * that, scrolling gives leaving cells to a pool per template and fills the entering ones from it.
 * Records count from 0, while callbacks, GetCellObj and SetSelectFlag count from 1. A repeated
 * ShowList reuses the old layout if the count is the same, unless m_IsClearList asks for a new
 * one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/PointerInput.h"
#include "support/TestSupport.h"
#include "ui/widgets/ListFixtures.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

using engine::GameObject;
using engine::Vector2;
using listfixtures::Calls;

// A vertical list 300 x 250 with two templates, 100 and 60 high, and spacing 10.
class UICircularScrollViewPlusTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = listfixtures::MakeList<UICircularScrollViewPlus>(scene, {300, 250}, true);
        tall = listfixtures::MakeTemplate(scene.canvas, "tall", {300, 100});
        short_ = listfixtures::MakeTemplate(scene.canvas, "short", {300, 60});
        // The order of the templates gives them their numbers: in the kinds lists below, 0 is tall
        // and 1 is short.
        list->Init({tall, short_}, [this](GameObject* c, int i) { fills.emplace_back(c->name(), i); },
                   [this](GameObject* c, int i) { clicks.emplace_back(c->name(), i); });
        Frames(1);  // the scroll view's first frame, after which it reports every change
    }
    // A positive y moves the content up and brings later cells into view. The list reacts once the
    // scroll view has reported the change, which takes the frame.
    void ScrollTo(float y) {
        scene.content->SetAnchoredPosition({0, y});
        Frames(1);
    }
    // The top of a cell within the content, counted from 0. It is zero or negative, as cells go
    // downwards.
    float Y(int i) const { return list->m_CellInfos[static_cast<size_t>(i)].pos.y; }
    int LiveCells() const {
        int n = 0;
        // Inactive children are not counted.
        for (engine::Transform* t : scene.content->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    testsupport::ScrollViewScene scene;
    UICircularScrollViewPlus* list = nullptr;
    GameObject* tall = nullptr;
    GameObject* short_ = nullptr;
    Calls fills, clicks;
};

TEST_F(UICircularScrollViewPlusTest, LaysOutMixedTemplatesAndFillsTheVisibleCellsInOrder) {
    std::vector<int> kinds = {0, 1, 0, 1, 1, 0};
    list->ShowList(6, &kinds);
    // A tall cell takes 110 units and a short one 70, spacing included: 0, 110, 180, 290 and so
    // on. The last cell starts at 430 and ends, with its spacing, at 540.
    const std::vector<float> offsets = {0, 110, 180, 290, 360, 430};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Y(i), -offsets[static_cast<size_t>(i)]) << "cell " << i;
    EXPECT_FLOAT_EQ(list->m_ContentHeight, 540) << "one spacing after the last cell";
    EXPECT_FLOAT_EQ(scene.content->sizeDelta().y, 540);
    // Cells 0 to 2 start above the viewport's lower edge at 250; cell 3 starts at 290 and gets no
    // object.
    EXPECT_EQ(fills, (Calls{{"0", 1}, {"1", 2}, {"2", 3}}));
    EXPECT_EQ(list->m_MinIndex, 0);
    EXPECT_EQ(list->m_MaxIndex, 2);
    EXPECT_EQ(LiveCells(), 3);
    ASSERT_NE(list->GetCellObj(2), nullptr);
    EXPECT_EQ(list->GetCellObj(2)->rectTransform()->anchoredPosition(), (Vector2{0, -110}));
    // 0 and 7 lie outside the range 1 to 6 and answer null, just as a valid cell out of view does.
    EXPECT_EQ(list->GetCellObj(0), nullptr);
    EXPECT_EQ(list->GetCellObj(5), nullptr) << "out of view";
    EXPECT_EQ(list->GetCellObj(7), nullptr);
}

TEST_F(UICircularScrollViewPlusTest, NoCellsSizeTheContentToTheViewport) {
    std::vector<int> kinds = {0, 0};
    list->ShowList(2, &kinds);
    // With a count of 0 the template list may be null. The two cells shown before must be gone,
    // and the content does not shrink below the viewport's 250 units.
    list->ShowList(0, nullptr);
    EXPECT_EQ(list->m_MaxCount, 0);
    EXPECT_EQ(LiveCells(), 0);
    EXPECT_FLOAT_EQ(scene.content->sizeDelta().y, 250);
    EXPECT_TRUE(list->m_IsInited);
}

TEST_F(UICircularScrollViewPlusTest, MissingOrShortTemplateListsAreExtendedWithZerosInPlace) {
    list->ShowList(3, nullptr);
    // Without a list every cell uses template 0, so cell 2 starts at 2 * 110.
    EXPECT_FLOAT_EQ(Y(2), -220);
    // The count stays at 3, so without this flag the next call would keep the old positions.
    list->m_IsClearList = true;
    std::vector<int> kinds = {1};
    list->ShowList(3, &kinds);
    // The caller's own vector is lengthened. Cell 0 is short, which puts cell 1 at -70 and cell 2
    // at -180.
    EXPECT_EQ(kinds, (std::vector<int>{1, 0, 0}));
    EXPECT_FLOAT_EQ(Y(1), -70);
    EXPECT_FLOAT_EQ(Y(2), -180);
}

TEST_F(UICircularScrollViewPlusTest, SameCountKeepsPositionAndRecordsOtherCountScrollsBack) {
    std::vector<int> kinds = {0, 1, 0, 1, 1, 0};
    list->ShowList(6, &kinds);
    ScrollTo(200);
    fills.clear();
    std::vector<int> allTall(6, 0);
    list->ShowList(6, &allTall);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 200);
    // With tall cells throughout, cell 3 would be at -330. The new list is ignored because the
    // count has not changed.
    EXPECT_FLOAT_EQ(Y(3), -290) << "old positions and templates stay";
    EXPECT_EQ(list->m_CellInfos[3].prefabIndex, 1);
    // At y 200 the viewport covers 200 to 450. Cell 1 ends at 170 and is out; cells 2 to 5
    // overlap.
    EXPECT_EQ(fills, (Calls{{"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}})) << "the visible cells are filled again";

    list->ShowList(5, &allTall);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 0);

    list->m_IsClearList = true;
    list->ShowList(5, &allTall);
    EXPECT_FLOAT_EQ(Y(3), -330) << "every position is recomputed";
    // Cells at 0, 110 and 220 start within the 250 units; the one at 330 does not.
    EXPECT_EQ(LiveCells(), 3);
}

TEST_F(UICircularScrollViewPlusTest, ViewTestEdges) {
    // Vertical, no margin: a cell's top at exactly minus the viewport height is in view, as is a bottom edge
    // exactly at the top.
    EXPECT_FALSE(list->IsOutRange(-250, 100));
    EXPECT_TRUE(list->IsOutRange(-250.5f, 100));
    EXPECT_FALSE(list->IsOutRange(100, 100));
    EXPECT_TRUE(list->IsOutRange(100.5f, 100));

    testsupport::ScrollViewScene h;
    auto* row = listfixtures::MakeList<UICircularScrollViewPlus>(h, {300, 100}, false);
    row->Init({listfixtures::MakeTemplate(h.canvas, "cell", {80, 100})}, nullptr, nullptr);
    // The horizontal test allows 2 units on either side: an 80 wide cell stays in view down to
    // -(80 + 2) on the left and up to 300 + 2 on the right.
    const struct {
        float left;
        bool out;
    } cases[] = {{-82, false}, {-82.5f, true}, {302, false}, {302.5f, true}};
    for (const auto& c : cases) EXPECT_EQ(row->IsOutRange(c.left, 80), c.out) << "left edge " << c.left;
}

TEST_F(UICircularScrollViewPlusTest, ScrollingRecyclesLeavingCellsAndReusesTheLastReleasedFirst) {
    list->ShowList(10, nullptr);
    GameObject* first = list->GetCellObj(1);
    GameObject* second = list->GetCellObj(2);
    fills.clear();
    // The viewport now covers 230 to 480. Cells 0 and 1 end at 100 and 210 and leave; cells 3 and
    // 4 start at 330 and 440 and enter.
    ScrollTo(230);
    EXPECT_EQ(fills, (Calls{{"3", 4}, {"4", 5}}));
    EXPECT_EQ(list->GetCellObj(1), nullptr);
    // Both released objects are in use again, so no new one had to be made.
    EXPECT_TRUE(list->poolsObj[0].empty());
    EXPECT_EQ(list->GetCellObj(4), second) << "cell 1 left last and comes back first";
    EXPECT_EQ(list->GetCellObj(5), first);
    EXPECT_EQ(list->m_MinIndex, 0) << "scrolling leaves the layout's range alone";

    // A jump takes cells before it gives the leaving ones back, so the pools grow over the first tour; the
    // same tour again makes no cell.
    std::set<GameObject*> seen;
    // Ten cells make 1100 units, so 850 is the very end of the list. The tour mixes short steps
    // with jumps in both directions.
    const float tour[] = {0, 300, 600, 850, 420, 0, 700, 150};
    auto run = [&] {
        for (float y : tour) {
            ScrollTo(y);
            for (int i = 1; i <= 10; ++i)
                if (GameObject* c = list->GetCellObj(i)) seen.insert(c);
        }
    };
    run();
    // An idle cell that was also seen counts twice in this sum. Both sums are taken at the same
    // stop, y 150, so they can still be compared.
    const size_t made = seen.size() + list->poolsObj[0].size();
    run();
    EXPECT_EQ(seen.size() + list->poolsObj[0].size(), made);
    for (int i = 1; i <= 10; ++i) {
        if (GameObject* c = list->GetCellObj(i)) {
            // A recycled object must be renamed for the cell it now shows.
            EXPECT_EQ(c->name(), std::to_string(i - 1));
        }
    }
}

TEST_F(UICircularScrollViewPlusTest, TapReportsTheIndexFromOneAndMovesTheMarker) {
    GameObject* marker = GameObject::CreateUI("marker", scene.canvas->transform());
    marker->SetActive(false);
    list->m_SelectFlag = marker;
    list->selectFlagOffset = {12, -5};
    list->ShowList(10, nullptr);
    // The viewport covers 400 to 650, which shows cells 3, 4 and 5. Index 5 is therefore the cell
    // named "4".
    ScrollTo(400);
    GameObject* cell = list->GetCellObj(5);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->name(), "4");
    Frames(1);
    testsupport::PointerTap(listfixtures::ScreenCentre(cell));
    EXPECT_EQ(clicks, (Calls{{"4", 5}}));
    // The marker becomes a child of the tapped cell, so it travels with it, and its offset is
    // measured within the cell.
    EXPECT_EQ(marker->transform()->parent(), cell->transform());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->rectTransform()->anchoredPosition(), (Vector2{12, -5}));

    // Cell 0 has no object at this point, so there is nothing to attach to and the marker stays
    // where it was.
    list->SetSelectFlag(1);  // out of view
    EXPECT_EQ(marker->transform()->parent(), cell->transform());
    list->SetSelectFlag(6);
    EXPECT_EQ(marker->transform()->parent(), list->GetCellObj(6)->transform());
}

// Cells {tall, tall, short} make 290 units; the viewport's height sets the difference L - V.
TEST_F(UICircularScrollViewPlusTest, ArrowsFollowTheNormalizedPosition) {
    GameObject* up = GameObject::CreateUI("up", scene.canvas->transform());
    GameObject* down = GameObject::CreateUI("down", scene.canvas->transform());
    testsupport::ScrollViewScene s;
    auto* arrows = listfixtures::MakeList<UICircularScrollViewPlus>(s, {300, 280}, true);
    arrows->m_PointingFirstArrow = up;
    arrows->m_PointingEndArrow = down;
    arrows->Init({tall, short_}, nullptr, nullptr);
    std::vector<int> kinds = {0, 0, 1};
    // With 290 units in a viewport of 280 there are 10 to scroll, so p = 1 - y / 10. The arrows
    // need at least that much: at 281 only 9 are left and both stay hidden. Otherwise each arrow
    // hides close to its own end, as at 0.95 and 0.05.
    const struct {
        float viewHeight, contentY;
        bool up, down;
    } cases[] = {
        {281, 0, false, false},   // L - V = 9
        {280, 0, false, true},    // p = 1: at the top
        {280, 0.5f, false, true}, // p = 0.95
        {280, 5, true, true},     // p = 0.5
        {280, 9.5f, true, false}, // p = 0.05
        {280, 10, true, false},   // p = 0
    };
    for (const auto& c : cases) {
        // The viewport is resized before ShowList, so that the list works with the new height; the
        // content is moved after it, and the frame lets the scroll view report the position.
        s.view->rectTransform()->SetSizeDelta({300, c.viewHeight});
        arrows->ShowList(3, &kinds);
        s.content->SetAnchoredPosition({0, c.contentY});
        Frames(1);
        EXPECT_EQ(up->activeSelf(), c.up) << c.viewHeight << " / " << c.contentY;
        EXPECT_EQ(down->activeSelf(), c.down) << c.viewHeight << " / " << c.contentY;
    }
}
