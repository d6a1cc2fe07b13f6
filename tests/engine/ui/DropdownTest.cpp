/*
 * Drives a drop-down through its setters and through simulated taps, then compares its value,
 * caption and change events. Make builds the scene and must run first in each test, as it fills
 * the pointers the tests use; its flag chooses between a drop-down that opens a list and one that
 * steps through its options. Tap sends a press at the middle of the screen and runs a frame, and
 * the events vector gathers reported values over the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

using engine::GameObject;
namespace e = engine;

// A drop-down of three options in the middle of a 1080 x 1920 canvas, with its caption, and (when asked) its
// list and the list's row with a button and a text; every event is logged.
class Dropdown : public testsupport::EngineTest {
public:
    void Make(bool withList) {
        GameObject* canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
        // Taps find their target through the canvas's raycaster, and the Image added below gives
        // the drop-down an area to hit.
        canvas->AddComponent<e::GraphicRaycaster>();
        GameObject* go = GameObject::CreateUI("drop", canvas->transform());
        go->rectTransform()->SetSizeDelta({200, 80});
        go->AddComponent<e::Image>();
        drop = go->AddComponent<e::Dropdown>();
        caption = GameObject::CreateUI("Label", go->transform())->AddComponent<e::Text>();
        drop->SetCaptionText(caption);
        if (withList) {
            GameObject* list = GameObject::CreateUI("Template", go->transform());
            list->rectTransform()->SetAnchoredPosition({0, 400});  // away from the drop-down's own tap spot
            GameObject* item = GameObject::CreateUI("Item", list->transform());
            item->AddComponent<e::Image>();
            item->AddComponent<e::Button>();
            GameObject::CreateUI("Text", item->transform())->AddComponent<e::Text>();
            drop->SetListTemplate(list);
            drop->SetItem(item);
        }
        // Set after the caption and the template are in place; the first option then shows in the
        // caption.
        drop->SetOptions({"Easy", "Hard", "Expert"});
        // Added last, so that nothing reported during the setup can get into events.
        drop->onValueChanged().Add([this](int v) { events.push_back(v); });
    }
    void Tap() {
        // The drop-down has no offset from the centre of the canvas, so its middle is at (540,
        // 960).
        testsupport::PointerTap({540, 960});
        Frames(1);
    }
    e::Dropdown* drop = nullptr;
    e::Text* caption = nullptr;
    std::vector<int> events;
};

TEST_F(Dropdown, ValuesAreClampedShownInTheCaptionAndReportedOnlyWhenTheyChangeAndNotify) {
    Make(false);
    EXPECT_EQ(caption->text(), "Easy");
    struct Step {
        int set;
        bool notify;
        int value;
        const char* shown;
        // The full log up to this step, not just what the step adds.
        std::vector<int> events;
    };
    const Step steps[] = {
        {2, true, 2, "Expert", {2}},      {2, true, 2, "Expert", {2}},       // the same value says nothing
        {1, false, 1, "Hard", {2}},       {9, true, 2, "Expert", {2, 2}},    // clamped to the last option
        {-3, true, 0, "Easy", {2, 2, 0}},
    };
    // The silent step to 1 matters for the next one: 9 is clamped to 2, which differs from 1 and
    // is reported again. The last step clamps -3 to 0.
    for (const Step& s : steps) {
        if (s.notify) drop->SetValue(s.set);
        else drop->SetValueWithoutNotify(s.set);
        EXPECT_EQ(drop->value(), s.value) << s.set;
        EXPECT_EQ(caption->text(), s.shown) << s.set;
        EXPECT_EQ(events, s.events) << s.set;
    }
    // The value is already 0 after the last step, so it stays valid for a single option while the
    // caption has to follow the new text.
    drop->SetOptions({"Only"});
    EXPECT_EQ(drop->value(), 0);
    EXPECT_EQ(caption->text(), "Only");
}

TEST_F(Dropdown, ATapOpensTheListAndARowChoosesItsOptionAndClosesIt) {
    Make(true);
    EXPECT_FALSE(drop->listTemplate()->activeSelf()) << "closed at first";
    Tap();
    // An ASSERT, because the rows read below exist only while the list is open.
    ASSERT_TRUE(drop->isExpanded());
    EXPECT_TRUE(drop->listTemplate()->activeSelf());
    EXPECT_FALSE(drop->item()->activeSelf()) << "the row itself is only the pattern";
    std::vector<std::string> shown;
    // Rows are made from the item pattern, one for each option and in the same order, so row 2
    // stands for Expert.
    for (const auto& row : drop->rows()) shown.push_back(row->GetComponentInChildren<e::Text>()->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Easy", "Hard", "Expert"}));
    e::PointerEventData click;
    // The click goes straight to the row's button, so where the row lies on the screen does not
    // matter.
    drop->rows()[2]->GetComponent<e::Button>()->OnPointerClick(click);
    EXPECT_EQ(drop->value(), 2);
    EXPECT_EQ(events, (std::vector<int>{2}));
    EXPECT_FALSE(drop->isExpanded());
    EXPECT_FALSE(drop->listTemplate()->activeSelf());
    // The rows are still there until a frame has run; after it the pattern item is the sole child
    // left.
    Frames(1);
    EXPECT_EQ(drop->item()->transform()->parent()->childCount(), 1) << "the rows are gone";
    // The first tap opens the list again and the second closes it. The list sits 400 units higher,
    // so it does not cover the tap point.
    Tap();
    Tap();
    EXPECT_FALSE(drop->isExpanded()) << "a second tap closes the list";
}

TEST_F(Dropdown, WithoutAListEachTapStepsToTheNextOptionAndWrapsRound) {
    Make(false);
    // Starting from 0 the taps give 1, 2, then 0 again past the last option, then 1.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_EQ(events, (std::vector<int>{1, 2, 0, 1}));
    drop->SetInteractable(false);
    Tap();
    EXPECT_EQ(drop->value(), 1) << "a drop-down that is not interactable stays";
}
