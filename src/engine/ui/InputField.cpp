/*
 * Edits one line of UTF-8 text while focused and mirrors it into a text component, with a blinking
 * caret and a placeholder shown when empty. A click or selection starts the edit; Enter,
 * deselection, disabling or loss of interactability ends it. Each frame Update applies the typed
 * characters to a copy, and Store enforces the limit, refreshes the display and notifies
 * listeners.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretHalfPeriod = 0.53f;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The byte length of the first `count` code points of `s`.
size_t PrefixBytes(const std::string& s, int count) {
    size_t i = 0;
    int seen = 0;
    while (i < s.size()) {
        if (!IsContinuation(s[i])) {
            // Stopping at the next lead byte keeps the last counted character whole: for "éa" and
            // count 1 the result is 2 bytes.
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return i;
}

void PopCodePoint(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

int InputField::CodePointCount(const std::string& utf8) {
    int n = 0;
    for (char c : utf8)
        if (!IsContinuation(c)) ++n;
    return n;
}

void InputField::SetTextComponent(Text* text) {
    mTextComponent = text;
    // The player's text is shown as typed, never read as markup.
    if (text) text->SetSupportRichText(false);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = placeholder;
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = limit < 0 ? 0 : limit;
    // Existing text is cut to the new limit without raising the value-changed event.
    Store(mText, false);
}

void InputField::Store(const std::string& text, bool notify) {
    std::string cut = text;
    // A limit of 0 means unlimited.
    if (mCharacterLimit > 0) cut.resize(PrefixBytes(cut, mCharacterLimit));
    if (cut == mText) return;
    mText = std::move(cut);
    Show();
    if (notify) mOnValueChanged.Invoke(mText);
}

void InputField::Show() {
    if (Graphic* p = mPlaceholder.get()) p->SetEnabled(mText.empty());
    if (Text* t = mTextComponent.get()) t->SetText(mCaretShown ? mText + "|" : mText);
}

void InputField::ActivateInputField() {
    if (mFocused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select(), so a nested call from OnSelect returns at the guard above.
    mFocused = true;
    mFocusTime = Time::unscaledTime();
    // Selected, so a press anywhere else takes the selection and ends the edit.
    if (EventSystem::currentSelectedGameObject() != gameObject()) Select();
    mCaretShown = true;
    Show();
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the end-edit event, so a listener that deselects the field cannot end the
    // same edit twice.
    mFocused = false;
    mCaretShown = false;
    Show();
    mOnEndEdit.Invoke(mText);
}

void InputField::OnPointerClick(PointerEventData& d) {
    if (d.button == 0) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& d) {
    Selectable::OnSelect(d);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& d) {
    Selectable::OnDeselect(d);
    DeactivateInputField();
}

void InputField::Update() {
    if (!mFocused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string edited = mText;
    bool ended = false;
    const std::string& typed = Input::inputString();
    for (size_t i = 0; i < typed.size() && !ended; ++i) {
        char c = typed[i];
        if (c == '\b') {
            PopCodePoint(edited);
        } else if (c == '\n' || c == '\r') {
            // Anything typed after Enter in the same frame is dropped.
            ended = true;
        } else if (static_cast<unsigned char>(c) < 0x20u || c == 0x7F) {
            // Other control characters (tabs among them) are not typed into one line.
        } else {
            size_t end = i + 1;
            while (end < typed.size() && IsContinuation(typed[end])) ++end;
            // Checked per character against the edited copy, so with limit 3 and "abc", a
            // backspace then "d" gives "abd".
            if (mCharacterLimit == 0 || CodePointCount(edited) < mCharacterLimit) edited.append(typed, i, end - i);
            // The loop's own increment then lands on the next character.
            i = end - 1;
        }
    }
    // The phase counts from focus: at 0.6 s the caret is hidden, at 1.2 s (0.14 into the second
    // cycle) it shows again.
    bool caret = std::fmod(Time::unscaledTime() - mFocusTime, 2.0f * kCaretHalfPeriod) < kCaretHalfPeriod;
    if (caret != mCaretShown) {
        mCaretShown = caret;
        Show();
    }
    // Stored before the edit ends, so end-edit listeners receive this frame's typing.
    Store(edited, true);
    if (ended) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
