/*
 * Checks a recycling list whose cells can belong to groups, each group adding space before and
 * after its cells and showing a background behind them. Init passes in the fill callback and the
 * shared group list, ShowList lays everything out, and scrolling then swaps cells and backgrounds
 * in and out of view. The layout writes position, size and background object back into the group
 * list, which the tests read through their own pointer to it. Pool counts show whether backgrounds
 * are reused or piled up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "support/TestSupport.h"
#include "ui/widgets/ListFixtures.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

using engine::GameObject;
using engine::ObjectPool;
using engine::Vector2;
using listfixtures::Calls;

namespace {

// Sets only the inputs of a group; its position, size and background object are left for the list
// to fill in. Both member ids are inclusive.
ComGroup Group(int start, int end, float spacing) {
    ComGroup g;
    g.startMemberId = start;
    g.endMemberId = end;
    g.spacing = spacing;
    return g;
}

// Counts only active backgrounds among the content's children, so one that was switched off is not
// mistaken for one on show.
int Backgrounds(const testsupport::ScrollViewScene& scene) {
    int n = 0;
    for (engine::Transform* t : scene.content->children())
        n += t->gameObject()->activeSelf() && t->gameObject()->name().starts_with("background") ? 1 : 0;
    return n;
}

}  // namespace

// A vertical 300 x 250 list of cells 100 high, list spacing 10, and one group of cells 2 to 4 with spacing 30.
class RandomGroupCircularScrollViewPlusTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = listfixtures::MakeList<RandomGroupCircularScrollViewPlus>(scene, {300, 250}, true);
        // The template's 10 x 10 size is only a placeholder: the layout gives each background the
        // size of its group.
        background = listfixtures::MakeTemplate(scene.canvas, "background", {10, 10});
        list->groupTemplate = background;
        // The position in this list is the kind number that a ShowList kinds vector refers to: 0
        // for tall, 1 for short.
        list->m_CellGameObject = {listfixtures::MakeTemplate(scene.canvas, "tall", {100, 100}),
                                  listfixtures::MakeTemplate(scene.canvas, "short", {100, 60})};
        groups = std::make_shared<ComGroupList>(ComGroupList{Group(2, 4, 30)});
        list->Init([this](GameObject* c, int i) { fills.emplace_back(c->name(), i); }, nullptr, groups);
        Frames(1);  // the scroll view's first frame, after which it reports every change
    }
    float Y(int i) const { return list->GetPos(i).y; }

    testsupport::ScrollViewScene scene;
    RandomGroupCircularScrollViewPlus* list = nullptr;
    GameObject* background = nullptr;
    std::shared_ptr<ComGroupList> groups;
    Calls fills;
};

TEST_F(RandomGroupCircularScrollViewPlusTest, GroupsAddRoomAroundTheirCellsAndABackgroundBehind) {
    list->Init(nullptr, nullptr, groups);  // a later Init does not wire the list again
    list->Init([this](GameObject* c, int i) { fills.emplace_back(c->name(), i); }, nullptr, groups);
    list->ShowList(10, nullptr);
    EXPECT_FLOAT_EQ(Y(1), -110);
    // Each cell takes 100 + 10 = 110. Cell 2 would lie at -220 and moves 30 lower to -250; cell 5
    // comes after the group and carries both spacings: -550 - 60 = -610.
    EXPECT_FLOAT_EQ(Y(2), -250);
    EXPECT_FLOAT_EQ(Y(4), -470);
    EXPECT_FLOAT_EQ(Y(5), -610);
    EXPECT_FLOAT_EQ(list->m_ContentHeight, 1100 + 60);
    const ComGroup& g = (*groups)[0];
    // The background starts where the group's own space starts, before the 30 above cell 2. Its
    // height is 30 + 3 x 100 + 2 x 10 + 30 = 380.
    EXPECT_EQ(g.pos, (Vector2{0, -220}));
    EXPECT_EQ(g.size, (Vector2{100, 380}));  // as wide as its first cell's template
    ASSERT_TRUE(g.obj);
    EXPECT_EQ(scene.content->GetChild(0), g.obj->transform()) << "cells draw over the background";
    EXPECT_EQ(g.obj->rectTransform()->anchoredPosition(), (Vector2{0, -220}));
    EXPECT_EQ(g.obj->rectTransform()->sizeDelta(), (Vector2{100, 380}));
}

TEST_F(RandomGroupCircularScrollViewPlusTest, WithoutGroupsEveryLayoutRebuildsAllCells) {
    // The list shares this object, so emptying it after Init is enough to make the following
    // layouts ungrouped.
    groups->clear();
    std::vector<int> kinds(4, 0);
    list->ShowList(4, &kinds);
    scene.content->SetAnchoredPosition({0, 50});
    Frames(1);
    fills.clear();
    std::vector<int> shortOnes(4, 1);
    list->ShowList(4, &shortOnes);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 50) << "the same count keeps the position";
    EXPECT_FLOAT_EQ(Y(1), -70) << "positions come from the new templates";
    // The callback's index is one higher than the cell's name. All four are filled because short
    // cells end at 3 x 70 + 60 = 270, and the view covers 50 to 300.
    EXPECT_EQ(fills, (Calls{{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}}));
    EXPECT_EQ(Backgrounds(scene), 0);
    int live = 0;
    for (engine::Transform* t : scene.content->children()) live += t->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(live, 4) << "the old cells went back before the new ones were taken";
}

TEST_F(RandomGroupCircularScrollViewPlusTest, ForcedPositionMovesCellsNowAndBackgroundsAtTheNextChange) {
    list->ShowList(10, nullptr);
    GameObject* first = (*groups)[0].obj.get();
    ASSERT_NE(first, nullptr);
    // The view now covers 700 to 950. Cell 8 starts at 8 x 110 + 60 = 940 and is just inside; the
    // background ends at 600 and is out.
    list->ForceSetContentPos({0, 700});
    EXPECT_EQ(list->GetContentRectTransformPos(), (Vector2{0, 700}));
    EXPECT_NE(list->GetCellObj(8), nullptr) << "cells follow at once";
    EXPECT_EQ(list->GetCellObj(1), nullptr);
    EXPECT_TRUE((*groups)[0].obj) << "the background waits for the value change";
    Frames(1);
    EXPECT_FALSE((*groups)[0].obj);
    EXPECT_EQ(ObjectPool::CountIdle(background), 1);

    // Back at the top the view ends at 250, below the background's start at 220, so it is needed
    // again and must come from the pool, not from a new instance.
    list->ForceSetContentPos({0, 0});
    Frames(1);
    EXPECT_EQ((*groups)[0].obj.get(), first) << "the pooled background comes back";
    EXPECT_EQ(ObjectPool::CountIdle(background), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(background), 1);
}

TEST_F(RandomGroupCircularScrollViewPlusTest, ASecondLayoutLeavesOneBackground) {
    list->ShowList(10, nullptr);
    // The second layout must give back or reuse the background of the first; otherwise two would
    // lie on top of each other.
    list->ShowList(10, nullptr);
    EXPECT_EQ(Backgrounds(scene), 1);
    EXPECT_EQ(ObjectPool::CountSpawned(background), 1);
}

// One template 100 x 50, two to a line: the two groups its Init adds reach the caller's list and shift lines.
class RandomGroupCircularScrollViewTest : public testsupport::EngineTest {};

TEST_F(RandomGroupCircularScrollViewTest, InitAddsItsTwoGroupsAndGridCellsShiftByThem) {
    testsupport::ScrollViewScene scene;
    auto* list = listfixtures::MakeList<RandomGroupCircularScrollView>(scene, {300, 250}, true);
    list->m_Row = 2;
    list->m_CellGameObject = {listfixtures::MakeTemplate(scene.canvas, "cell", {100, 50})};
    auto groups = std::make_shared<ComGroupList>();
    // The caller's list is empty here, so both entries found below were added by Init itself. Null
    // callbacks are accepted.
    list->Init(nullptr, nullptr, groups);
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ((*groups)[0].startMemberId, 1);
    EXPECT_EQ((*groups)[1].endMemberId, 9);
    list->ShowList(11);
    // Cell i: line i / 2, column i % 2; cells from 1 on lie 20 lower, from 4 on 40, from 5 on 90, past 9 140.
    const struct {
        int cell;
        float x, y;
    } cases[] = {{0, 0, 0}, {1, 110, -20}, {3, 110, -80}, {4, 0, -160}, {5, 110, -210}, {10, 0, -440}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(list->GetPos(c.cell).x, c.x) << "cell " << c.cell;
        EXPECT_FLOAT_EQ(list->GetPos(c.cell).y, c.y) << "cell " << c.cell;
    }
    // Eleven cells at two to a line need 6 lines, so the height is 360 plus the full group space
    // of 140, or 500.
    EXPECT_FLOAT_EQ(list->m_ContentHeight, 60 * 6 + 140);
    EXPECT_EQ((*groups)[0].pos, (Vector2{110, 0}));
    // The height takes three line steps for the members 1 to 3, less one gap, plus the group's 20
    // above and below: 180 - 10 + 40 = 210.
    EXPECT_EQ((*groups)[0].size, (Vector2{100, 60 * 3 - 10 + 40}));
}
