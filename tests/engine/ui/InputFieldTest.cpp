/*
 * Drives an input field frame by frame with fed characters and pointer taps, then checks its text,
 * its focus and the events it raised. The fixture builds the scene and hooks both field events to
 * one log, whose entries are compared by content and order. Input takes effect when the loop
 * steps, so the tests go through Type and the tap helpers instead of calling the field's editing
 * code. Typing reaches the field once it has focus, gained by a tap or by ActivateInputField. The
 * last test builds a separate field from a JSON template and checks the references between its
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;

namespace {

// A field in the middle of a 1080 x 1920 canvas, with its text and placeholder, every event logged.
class InputField : public testsupport::AssetsFolderTest {
public:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
        canvas->AddComponent<e::GraphicRaycaster>();
        GameObject* go = GameObject::CreateUI("field", canvas->transform());
        go->rectTransform()->SetSizeDelta({600, 100});
        go->AddComponent<e::Image>();
        field = go->AddComponent<e::InputField>();
        text = GameObject::CreateUI("Text", go->transform())->AddComponent<e::Text>();
        // Turned on before the field is given this component, so a later check that it is off
        // shows that the field itself switched it off.
        text->SetSupportRichText(true);
        placeholder = GameObject::CreateUI("Placeholder", go->transform())->AddComponent<e::Text>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // Both callbacks write to the same log with a prefix, so a test can check the order of the
        // two kinds of event as well as their text.
        field->onValueChanged().Add([this](const std::string& s) { log.push_back("changed " + s); });
        field->onEndEdit().Add([this](const std::string& s) { log.push_back("end " + s); });
        other = GameObject::CreateUI("other", canvas->transform());
        other->rectTransform()->SetSizeDelta({100, 100});
        // 600 above the centre puts this button at screen point (540, 1560), well clear of the
        // field, which covers y 910 to 1010.
        other->rectTransform()->SetAnchoredPosition({0, 600});
        other->AddComponent<e::Image>();
        other->AddComponent<e::Button>();
    }
    // One call is one frame: the whole string is fed first and the step then handles it at once.
    // Splitting a string over two calls can therefore change how many events are raised.
    static void Type(const std::string& s) {
        e::Input::FeedText(s);
        e::Loop::Step();
    }
    void TapField() { testsupport::PointerTap({540, 960}); }

    e::InputField* field = nullptr;
    e::Text* text = nullptr;
    e::Text* placeholder = nullptr;
    GameObject* other = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(InputField, FocusedTypingEditsByCodePoints) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> frames;  // typed in one frame each
        std::string text;
        std::vector<std::string> events;
    };
    // In UTF-8 "hé" is three bytes but two code points, so one backspace must take both bytes of
    // the é and leave "h". In the same way "ñañ" is five bytes yet just fills a limit of 3, and
    // the "x" typed in the next frame changes nothing and raises no event.
    const Case cases[] = {
        {"letters", 0, {"ab", "c"}, "abc", {"changed ab", "changed abc"}},
        {"backspace removes a whole code point", 0, {"hé", "\b"}, "h", {"changed hé", "changed h"}},
        {"backspace on empty text does nothing", 0, {"\b\b"}, "", {}},
        {"edits within a frame raise once", 0, {"ab\bz"}, "az", {"changed az"}},
        {"limit in code points", 3, {"ñañ", "x"}, "ñañ", {"changed ñañ"}},
        {"control characters are dropped", 0, {"a\tb\x01"}, "ab", {"changed ab"}},
        {"return ends the edit and the rest is not typed", 0, {"ok\nmore", "again"}, "ok",
         {"changed ok", "end ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is shared by the cases, so text and limit are reset before each one. The log
        // is cleared after activation, leaving in it just what the typing raises.
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        log.clear();
        for (const std::string& f : c.frames) Type(f);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(log, c.events);
        // Comes after the log has been compared, because ending the edit may add an entry that the
        // case does not list. The next case clears it.
        field->DeactivateInputField();
    }
}

TEST_F(InputField, APressFocusesAndAPressElsewhereEndsTheEdit) {
    Type("ignored");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");

    TapField();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(e::EventSystem::currentSelectedGameObject(), field->gameObject());
    Type("<b>x");
    EXPECT_EQ(field->text(), "<b>x");

    // Lands on the centre of the other button. The press takes the focus away, which ends the edit
    // and logs the final text once.
    testsupport::PointerTap({540, 960 + 600});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"changed <b>x", "end <b>x"}));
    Type("y");
    EXPECT_EQ(field->text(), "<b>x");

    // Disabled while focused: the edit ends with it.
    field->ActivateInputField();
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end <b>x");
}

TEST_F(InputField, ShowsTheTextAsTypedAndThePlaceholderOnlyWhileEmpty) {
    EXPECT_FALSE(text->supportRichText());  // typed markup is shown, never read
    EXPECT_TRUE(placeholder->enabled());
    field->SetText("Song");
    EXPECT_EQ(log, std::vector<std::string>{"changed Song"});
    EXPECT_EQ(text->text(), "Song");
    EXPECT_FALSE(placeholder->enabled());
    field->SetText("Song");  // unchanged: no event
    EXPECT_EQ(log.size(), 1u);

    // The caret blinks after the text while focused and goes with the focus.
    field->ActivateInputField();
    // The caret is part of the string given to the text component. It is a display matter and
    // raises no change event.
    EXPECT_EQ(text->text(), "Song|");
    bool blinkedOff = false;
    // The loop stops at the first frame without the caret. The bound of 80 frames makes a caret
    // that never blinks fail the check below instead of hanging the test.
    for (int i = 0; i < 80 && !blinkedOff; ++i) {
        e::Loop::Step();
        blinkedOff = text->text() == "Song";
    }
    EXPECT_TRUE(blinkedOff);
    field->DeactivateInputField();
    EXPECT_EQ(text->text(), "Song");

    // Activation is refused while the field is not interactable, even when asked for by code.
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputField, TemplatesNameItsParts) {
    // Each "ref" names a child object, and the field receives that child's Text component. The
    // limit of 4 cuts "abcdef" to "abcd" although the text is listed before the limit.
    Write("UI/Box.prefab", R"({
      "name": "Box",
      "rectTransform": {"sizeDelta": [400, 80]},
      "components": [{"component": "Image"},
                     {"component": "InputField", "text": "abcdef", "characterLimit": 4,
                      "textComponent": {"ref": "Text"}, "placeholder": {"ref": "Hint"}}],
      "children": [{"name": "Text", "components": [{"component": "Text"}]},
                   {"name": "Hint", "components": [{"component": "Text", "text": "Search"}]}]
    })");
    auto t = e::Resources::Load<e::GameObjectTemplate>("UI/Box");
    ASSERT_TRUE(t);
    GameObject* box = e::Object::Instantiate(t);
    auto* f = box->GetComponent<e::InputField>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->characterLimit(), 4);
    EXPECT_EQ(f->text(), "abcd");
    ASSERT_NE(f->textComponent(), nullptr);
    EXPECT_EQ(f->textComponent()->text(), "abcd");
    ASSERT_NE(f->placeholder(), nullptr);
    // The loaded text is not empty, so the hint is already hidden without any typing or frame
    // step.
    EXPECT_FALSE(f->placeholder()->enabled());
}
