/*
 * Runs a scrolling list widget through adding, finding, removing, sizing, adopting and scrolling
 * its items. The fixture writes one prefab for the list and one for its cells and makes a canvas;
 * each test then builds its lists under that canvas through MakeList. Items get their index as
 * their name there, so the names left over show which positions were removed. Where a result
 * depends on layout or time, the test first builds the draw list or runs frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"
#include "ui/widgets/UIScrollView.h"

using engine::GameObject;
using engine::Vector2;
namespace e = engine;

// The list's item type: its template "Cell" asks for 80 px of height.
class Cell : public UIScrollViewItem {
public:
    std::string PrefabName() const override { return "Cell"; }
    int updates = 0;

protected:
    bool OnUpdate() override {
        ++updates;
        return true;
    }
};

namespace {

// The prefab starts out different from what the first test expects: horizontal scrolling is on,
// the items object sits at y -50, and it has no layout group. A pass therefore means that the list
// set these itself.
const char* kScrollView = R"({
  "name": "UIScrollView",
  "rectTransform": {"sizeDelta": [400, 600]},
  "children": [
    {"name": "ScrollRect", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"component": "Image"}, {"component": "RectMask2D"},
                    {"component": "ScrollRect", "content": {"ref": "ScrollRect/ItemsList"}, "horizontal": true}],
     "children": [
       {"name": "ItemsList",
        "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0],
                          "anchoredPosition": [0, -50]},
        "components": [{"component": "ContentSizeFitter"}]}
     ]}
  ]
})";

const char* kCell = R"({
  "name": "Cell",
  "rectTransform": {"sizeDelta": [300, 80]},
  "components": [{"component": "Image"}, {"component": "LayoutElement", "preferredHeight": 80}]
})";

}  // namespace

class UIScrollViewTest : public testsupport::AssetsFolderTest {
protected:
    using List = ::UIScrollView<Cell>;
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Write("UIScrollView.prefab", kScrollView);
        Write("Cell.prefab", kCell);
        canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
    }
    // bUseKey is set before the first AddItem, so the items go in under the chosen mode. Item i
    // holds the data i under the same name: MakeList(3) has "0", "1" and "2".
    std::unique_ptr<List> MakeList(int items = 0, bool keyed = false) {
        auto list = UIItem::Create<List>(canvas->transform());
        list->bUseKey = keyed;
        for (int i = 0; i < items; ++i) list->AddItem(i, std::to_string(i));
        return list;
    }
    static std::vector<std::string> Names(const List& list) {
        std::vector<std::string> out;
        for (Cell* c : list.Items()) out.push_back(c->SelfObject()->name());
        return out;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UIScrollViewTest, FindsItsPartsAddsAVerticalGroupAndStacksItsItems) {
    auto list = MakeList(3);
    ASSERT_TRUE(list->itemList());
    ASSERT_TRUE(list->scrollRect());
    EXPECT_FALSE(list->scrollRect()->horizontal()) << "the vertical style scrolls vertically only";
    EXPECT_TRUE(list->scrollRect()->vertical());
    EXPECT_EQ(list->itemList()->rectTransform()->anchoredPosition(), Vector2(0, 0));
    auto* group = list->itemList()->GetComponent<e::VerticalLayoutGroup>();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->childForceExpandWidth());
    auto* fitter = list->itemList()->GetComponent<e::ContentSizeFitter>();
    EXPECT_EQ(fitter->verticalFit(), e::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(list->Items()[1]->updates, 1) << "data set once on adding";

    // Heights and positions are read only after this build. Three cells of 80 px give 240, and as
    // y runs up, the first cell lies 80 above the second.
    e::UIDrawList::Build();
    EXPECT_FLOAT_EQ(list->itemList()->rectTransform()->rect().height, 240);
    const float top0 = list->Items()[0]->SelfObject()->rectTransform()->anchoredPosition().y;
    const float top1 = list->Items()[1]->SelfObject()->rectTransform()->anchoredPosition().y;
    EXPECT_FLOAT_EQ(top0 - top1, 80);
}

// Removal starts at pos plus offset: 0 and 1 with count 2 take the items 1 and 2 and leave 0, 3
// and 4. A start outside the list removes nothing, even when the range would reach into it, so -1
// with count 2 does not take item 0.
TEST_F(UIScrollViewTest, RemoveRangeTable) {
    struct Case {
        const char* what;
        int pos, offset, count;
        std::vector<std::string> left;
    } cases[] = {
        {"beyond the end", 7, 0, 1, {"0", "1", "2", "3", "4"}},
        {"negative start", -1, 0, 2, {"0", "1", "2", "3", "4"}},
        {"count 0 runs to the end", 1, 0, 0, {"0"}},
        {"a large count stops at the end", 1, 1, 100, {"0", "1"}},
        {"offset and count", 0, 1, 2, {"0", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = MakeList(5);
        list->RemoveRange(c.pos, c.offset, c.count);
        EXPECT_EQ(Names(*list), c.left);
        Frames(1);
        EXPECT_EQ(list->itemList()->transform()->childCount(), static_cast<int>(c.left.size())) << "removed objects destroyed";
    }
    auto list = MakeList(5);
    // An item can be the start too: "3" with offset -1 leads to index 2, so "2" and "3" go.
    list->RemoveRange(list->GetItem("3"), -1, 2);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"0", "1", "4"}));
    Cell* stranger = MakeList(1)->Items()[0];
    list->RemoveRange(stranger, 1, 1);
    EXPECT_EQ(list->ItemCount(), 3) << "a start item from elsewhere removes nothing";
}

// With keys on, IndexOf gives -1 even for an item the list holds, and removal by position or range
// changes nothing. Only Remove, given the item itself, brings the count from 3 to 2.
TEST_F(UIScrollViewTest, KeyedItemsHaveNoPositions) {
    auto list = MakeList(3, true);
    ASSERT_EQ(list->ItemCount(), 3);
    Cell* one = list->GetItem("1");
    ASSERT_TRUE(one);
    EXPECT_EQ(list->IndexOf(one), -1);
    list->RemoveAt(0);
    list->RemoveRange(0, 0, 0);
    list->RemoveRange(one);
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_TRUE(list->Remove(one));
    EXPECT_FALSE(list->Remove("1"));
    EXPECT_EQ(list->ItemCount(), 2);
}

TEST_F(UIScrollViewTest, NamesAreExactToGetAndCaseBlindToRemove) {
    auto list = MakeList();
    list->AddItem(std::any(1), "Alpha");
    // A name that GetItem does not find can still remove the item: "alpha" gives null here, while
    // "ALPHA" works below.
    EXPECT_EQ(list->GetItem("alpha"), nullptr);
    ASSERT_NE(list->GetItem("Alpha"), nullptr);
    EXPECT_FALSE(list->Remove(""));
    EXPECT_TRUE(list->Remove("ALPHA"));
    EXPECT_EQ(list->ItemCount(), 0);
}

TEST_F(UIScrollViewTest, ElementSizeOfZeroLeavesLaterItemsTheirOwnSize) {
    auto list = MakeList(2);
    list->SetElementSize({120, 40});
    for (Cell* c : list->Items()) {
        EXPECT_EQ(c->Size(), Vector2(120, 40));
        EXPECT_FLOAT_EQ(c->layoutElement()->preferredHeight(), 40);
    }
    Cell* sized = list->AddItem(std::any(2));
    EXPECT_EQ(sized->Size(), Vector2(120, 40)) << "later items take the stored size";
    // Zero clears the stored size and shrinks nothing. The next item reports 0 by 0, yet its
    // layout height stays at the template's 80.
    list->SetElementSize({0, 0});
    Cell* own = list->AddItem(std::any(3));
    EXPECT_EQ(own->Size(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(own->layoutElement()->preferredHeight(), 80) << "the template's own height";
    EXPECT_EQ(list->Items()[0]->Size(), Vector2(120, 40)) << "earlier items keep theirs";
}

TEST_F(UIScrollViewTest, AddItemsAdoptsMatchingChildrenAndMakesTheRest) {
    auto list = MakeList();
    e::Transform* items = list->itemList()->transform();
    GameObject* exact = GameObject::CreateUI("cell", items);
    GameObject* clone = GameObject::CreateUI("CELL(Clone)", items);
    GameObject* other = GameObject::CreateUI("MyCellRow", items);
    const std::vector<std::any> data{0, 1, 2, 3, 4};
    // Children and data are paired by position. The first two names match "Cell" once case and
    // "(Clone)" are left aside, the third does not, and data 3 and 4 have no child, so cells are
    // made for them.
    std::vector<Cell*> made = list->AddItems(data, true);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0]->SelfObject(), exact);
    EXPECT_EQ(made[1]->SelfObject(), clone);
    EXPECT_EQ(made[2], nullptr) << "a child of another name leaves its slot empty";
    ASSERT_TRUE(made[3] && made[4]);
    EXPECT_EQ(made[3]->SelfObject()->transform()->parent(), items);
    // Two adopted and two made; the null slot is in the returned vector but is no item.
    EXPECT_EQ(list->ItemCount(), 4);

    // Always adopting, by a name that contains the type's.
    auto loose = MakeList();
    GameObject* row = GameObject::CreateUI("MyCellRow", loose->itemList()->transform());
    // Without the second argument the match is looser: the name passed over above is now adopted
    // and gets the data 7.
    std::vector<Cell*> adopted = loose->AddItems(std::vector<std::any>{7});
    EXPECT_EQ(adopted[0]->SelfObject(), row);
    EXPECT_EQ(std::any_cast<int>(adopted[0]->Data()), 7);
    (void)other;
}

// Clear goes by the children of the items object, so an object that was never added as an item
// goes too. The child count drops at once, while the search by name is made a frame later.
TEST_F(UIScrollViewTest, ClearDestroysEveryChildOfTheItemsObject) {
    auto list = MakeList(3);
    GameObject::CreateUI("not an item", list->itemList()->transform());
    list->Clear();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->itemList()->transform()->childCount(), 0);
    Frames(1);
    EXPECT_EQ(GameObject::Find("not an item"), nullptr);
}

TEST_F(UIScrollViewTest, RollGlidesTheVerticalPositionAndCallsBack) {
    auto list = MakeList(20);  // 1600 px of items in a 600 px view
    Frames(1);
    EXPECT_NEAR(list->scrollRect()->verticalNormalizedPosition(), 1.0f, 1e-4f);
    int done = 0;
    // The position runs from 1 to 0, over 1600 - 600 = 1000 px. After 10 frames it must lie
    // strictly between the two, which a jump would fail; the 30 frames after that must outlast the
    // half second.
    list->Roll(0.0f, 0.5f, [&] { ++done; });
    Frames(10);
    const float halfway = list->scrollRect()->verticalNormalizedPosition();
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.0f);
    Frames(30);
    EXPECT_NEAR(list->scrollRect()->verticalNormalizedPosition(), 0.0f, 1e-3f);
    // Counting the calls, instead of setting a flag, also catches a callback that runs more than
    // once.
    EXPECT_EQ(done, 1);
}
