/*
 * Checks where layout groups and size fitters put their children, by building small UI trees and
 * comparing the resulting rectangles. Nothing moves when a property is set; the layout runs inside
 * Rebuild, which builds the draw list, so each test changes something, rebuilds and then measures.
 * Positions are mostly read through FromTopLeft, which turns world corners into offsets from the
 * parent's top-left corner. The later tests also check what triggers a new layout and that an
 * unchanged tree costs none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace e = engine;

namespace {

// A child's rect measured from its parent's top-left corner, y growing downwards: {x, y, width, height}.
Rect FromTopLeft(const e::RectTransform* child) {
    // Corner 0 is bottom left, 1 top left and 2 top right. World y grows upwards, so the vertical
    // offset is parent minus child to come out positive downwards. The cast is unchecked: the
    // child's parent must be a RectTransform, which holds for objects made with Box.
    e::Vector3 c[4], p[4];
    child->GetWorldCorners(c);
    static_cast<const e::RectTransform*>(child->parent())->GetWorldCorners(p);
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

class LayoutFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::CreateUI("canvas");
        root->AddComponent<e::Canvas>();
    }
    GameObject* Box(const char* name, GameObject* parent, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        go->rectTransform()->SetSizeDelta(size);
        return go;
    }
    // Gives the object a preferred size that differs from its own sizeDelta, so a test can tell
    // which of the two the group used.
    static e::LayoutElement* Preferred(GameObject* go, float width, float height) {
        auto* le = go->AddComponent<e::LayoutElement>();
        le->SetPreferredWidth(width);
        le->SetPreferredHeight(height);
        return le;
    }
    // Building the draw list runs the pending layout first. The returned list is dropped because
    // these tests read the transforms.
    static void Rebuild() { e::UIDrawList::Build(); }
    GameObject* root = nullptr;
};

}  // namespace

// Has the same name as the engine component, so the component must be written with the e:: prefix
// in the test body.
class VerticalLayoutGroup : public LayoutFixture {};

TEST_F(VerticalLayoutGroup, PaddingSpacingAndForceExpand) {
    GameObject* list = Box("list", root, {300, 500});
    auto* group = list->AddComponent<e::VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Rows therefore start at x 10 and y 30 and are 300 -
    // 10 - 20 = 270 wide.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    std::vector<e::RectTransform*> rows;
    for (float h : {50.0f, 60.0f, 70.0f}) {
        GameObject* row = Box("row", list, {10, 10});
        Preferred(row, 100, h);
        rows.push_back(row->rectTransform());
    }
    // With expansion the first row is 50 + 80 = 130 high, so the second starts at 30 + 130 + 5 =
    // 165. The third ends at 310 + 150 = 460, exactly 40 above the bottom of the list. Without
    // expansion the rows keep 50, 60 and 70 and the space below them stays empty.
    struct Case {
        bool expandHeight;
        Rect expected[3];
    } cases[] = {
        // 430 px inside the padding, 190 asked for: the 240 left over is shared out, 80 each.
        {true, {{10, 30, 270, 130}, {10, 165, 270, 140}, {10, 310, 270, 150}}},
        {false, {{10, 30, 270, 50}, {10, 85, 270, 60}, {10, 150, 270, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expandHeight);
        group->SetChildForceExpandHeight(c.expandHeight);
        Rebuild();
        for (size_t i = 0; i < rows.size(); ++i) {
            const Rect r = FromTopLeft(rows[i]);
            EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f) << i;
            EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f) << i;
            EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f) << i;
        }
    }
    // Axis 1 is vertical and adds up rows, gaps and padding. Axis 0 is horizontal, where the rows
    // lie over one another, so one row's 100 counts once and spacing not at all.
    EXPECT_FLOAT_EQ(group->preferredSize(1), 30 + 50 + 5 + 60 + 5 + 70 + 40);
    EXPECT_FLOAT_EQ(group->preferredSize(0), 10 + 100 + 20);
}

class GridLayoutGroup : public LayoutFixture {};

TEST_F(GridLayoutGroup, FixedColumnCountFillsRowsFromTheStartCorner) {
    // The starting size of 10 x 10 is a throwaway value: the fitter below replaces it with the
    // grid's preferred size.
    GameObject* grid = Box("grid", root, {10, 10});
    auto* g = grid->AddComponent<e::GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetPadding({4, 0, 6, 0});
    g->SetConstraint(e::GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    auto* fitter = grid->AddComponent<e::ContentSizeFitter>();
    fitter->SetHorizontalFit(e::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(e::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<e::RectTransform*> cells;
    // Seven cells in three columns make two full rows and a third with a single cell, which shows
    // from which side an incomplete row is filled.
    for (int i = 0; i < 7; ++i) cells.push_back(Box("cell", grid, {1, 1})->rectTransform());
    // From the lower right, cell 0 goes to column 2 of row 2 and the fill runs leftwards, then
    // upwards. Cell 6 is left alone in the top row at column 2.
    struct Case {
        e::GridLayoutGroup::Corner corner;
        int column[7], row[7];
    } cases[] = {
        {e::GridLayoutGroup::Corner::UpperLeft, {0, 1, 2, 0, 1, 2, 0}, {0, 0, 0, 1, 1, 1, 2}},
        {e::GridLayoutGroup::Corner::LowerRight, {2, 1, 0, 2, 1, 0, 2}, {2, 2, 2, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        g->SetStartCorner(c.corner);
        Rebuild();
        // A cell and its gap take 110 x 55, and the gap after the last one is taken off again: 4 +
        // 330 - 10 = 324 wide and 6 + 165 - 5 = 166 high. The start corner has no influence on
        // this.
        EXPECT_EQ(grid->rectTransform()->rect().size(), Vector2(4 + 3 * 110 - 10, 6 + 3 * 55 - 5));
        for (int i = 0; i < 7; ++i) {
            const Rect r = FromTopLeft(cells[static_cast<size_t>(i)]);
            EXPECT_NEAR(r.x, 4 + 110.0f * static_cast<float>(c.column[i]), 1e-3f) << i;
            EXPECT_NEAR(r.y, 6 + 55.0f * static_cast<float>(c.row[i]), 1e-3f) << i;
            EXPECT_EQ(r.size(), Vector2(100, 50));
        }
    }
}

class ContentSizeFitter : public LayoutFixture {};

TEST_F(ContentSizeFitter, FitsPreferredSizeAndFollowsATextInTheSameRebuild) {
    GameObject* label = Box("label", root, {10, 10});
    auto* row = label->AddComponent<e::HorizontalLayoutGroup>();
    // Adds 8 + 8 = 16 to the width and 2 + 2 = 4 to the height, the constants in the checks below.
    row->SetPadding({8, 8, 2, 2});
    auto* fitter = label->AddComponent<e::ContentSizeFitter>();
    fitter->SetHorizontalFit(e::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(e::ContentSizeFitter::FitMode::PreferredSize);
    GameObject* textObject = Box("text", label, {1, 1});
    auto* text = textObject->AddComponent<e::Text>();
    text->SetFontSize(32);
    // Keeps the text on one line, so a longer string makes the label wider instead of wrapping.
    text->SetHorizontalOverflow(e::HorizontalWrapMode::Overflow);
    text->SetText("short");
    Rebuild();
    const float shortWidth = label->rectTransform()->rect().width;
    EXPECT_FLOAT_EQ(shortWidth, text->preferredWidth() + 16);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, text->preferredHeight() + 4);

    const long long rebuilds = e::LayoutRebuilder::rebuildCount();
    text->SetText("a much longer label");
    Rebuild();  // the draw list of the same frame sees the new size
    EXPECT_GT(label->rectTransform()->rect().width, shortWidth);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, text->preferredWidth() + 16);
    // Compared with the count taken before the text changed, since the first layout has already
    // added to it. One changed text costs one rebuild, although the text, the group and the fitter
    // all take part.
    EXPECT_EQ(e::LayoutRebuilder::rebuildCount(), rebuilds + 1);
    Rebuild();
    EXPECT_EQ(e::LayoutRebuilder::rebuildCount(), rebuilds + 1) << "nothing changed since";

    // Called by hand, a fit measures what is there now.
    fitter->SetEnabled(false);
    text->SetText("x");
    // A size far from the fitted one in both directions. The horizontal fit must replace the width
    // and leave the height at 500.
    label->rectTransform()->SetSizeDelta({500, 500});
    fitter->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, text->preferredWidth() + 16);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 500);
}

class LayoutRebuilder : public LayoutFixture {};

// Changes that the rebuild finds by itself: a child added, deactivated, resized; a group disabled (its
// children are left where they are) and enabled again (laid out anew).
TEST_F(LayoutRebuilder, StructuralChangesAndGroupSwitchesLayOutAnew) {
    GameObject* list = Box("list", root, {200, 600});
    auto* group = list->AddComponent<e::VerticalLayoutGroup>();
    // With height control and expansion both off, children keep their own heights, so a child's y
    // is simply the sum of the active ones above it.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    GameObject* a = Box("a", list, {50, 100});
    GameObject* b = Box("b", list, {50, 100});
    Rebuild();
    EXPECT_FLOAT_EQ(FromTopLeft(b->rectTransform()).y, 100);

    GameObject* first = Box("first", list, {50, 40});
    // A new child is added at the end, so it has to be moved to the front to push the others down:
    // a to 40, b to 40 + 100 = 140.
    first->transform()->SetAsFirstSibling();
    Rebuild();
    EXPECT_FLOAT_EQ(FromTopLeft(a->rectTransform()).y, 40);
    EXPECT_FLOAT_EQ(FromTopLeft(b->rectTransform()).y, 140);

    // An inactive child takes no space, so b moves up to just below the 40 px of the first child.
    a->SetActive(false);
    Rebuild();
    EXPECT_FLOAT_EQ(FromTopLeft(b->rectTransform()).y, 40);

    first->rectTransform()->SetSizeDelta({50, 70});
    Rebuild();
    EXPECT_FLOAT_EQ(FromTopLeft(b->rectTransform()).y, 70);

    group->SetEnabled(false);
    // Written by hand while the group is off. An enabled group would overwrite this position in
    // the next rebuild.
    b->rectTransform()->SetAnchoredPosition({0, 0});
    Rebuild();
    EXPECT_EQ(b->rectTransform()->anchoredPosition(), Vector2(0, 0)) << "a disabled group places nothing";
    // Enabling is enough to request a layout, with no child changed. The result is 70 again
    // because a is still inactive.
    group->SetEnabled(true);
    Rebuild();
    EXPECT_FLOAT_EQ(FromTopLeft(b->rectTransform()).y, 70);
}
