#pragma once
// InputField: one line of text the player types. A press on the field (or ActivateInputField) focuses it;
// while focused, each frame's typed text (Input::inputString) edits it: characters are appended up to the
// character limit, '\b' removes the last character (a whole UTF-8 code point), '\n' ends the edit. Losing
// the selection (a press elsewhere), a return, or DeactivateInputField end the edit and raise onEndEdit.
// onValueChanged is raised for every edit that changed the text, once per frame at most, and by SetText.
//
// The field shows its text in `textComponent` (with a blinking caret while focused) and the placeholder
// graphic while the text is empty. There is no on-screen keyboard on the desktop: focus is all it needs.
//
//   field->onValueChanged().Add([](const std::string& q) { Search(q); });
//   field->ActivateInputField();
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return mText; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(const std::string& text) { Store(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Store(text, false); }

    Text* textComponent() const { return mTextComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return mPlaceholder.get(); }
    void SetPlaceholder(Graphic* placeholder);
    // In code points; 0 means no limit. Lowering it cuts the current text (without an event).
    int characterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& onValueChanged() { return mOnValueChanged; }
    Event<const std::string&>& onEndEdit() { return mOnEndEdit; }

    void OnPointerClick(PointerEventData& d) override;
    void OnSelect(PointerEventData& d) override;
    void OnDeselect(PointerEventData& d) override;

    // Code points in a UTF-8 string (continuation bytes are not counted).
    static int CodePointCount(const std::string& utf8);

protected:
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    void Store(const std::string& text, bool notify);
    void Show();

    std::string mText;
    Ref<Text> mTextComponent;
    Ref<Graphic> mPlaceholder;
    int mCharacterLimit = 0;
    bool mFocused = false;
    bool mCaretShown = false;
    float mFocusTime = 0.0f;
    Event<const std::string&> mOnValueChanged{"InputField.onValueChanged"};
    Event<const std::string&> mOnEndEdit{"InputField.onEndEdit"};
};

}  // namespace engine
