#pragma once
// Dropdown: a choice of one option among a list of texts. `value` is the chosen index; writing a different
// one shows its text in the caption and raises onValueChanged (unless set "without notify"). A value outside
// the options is clamped to them (0 with no options).
//
// A click on an interactable drop-down opens its list: the object `template` (kept hidden while closed) gets
// one copy of its row `item` per option, each showing its option in the row's Text; a click on a row (a
// Button on it) chooses that option and closes the list. A drop-down without a template or row steps to the
// next option at each click instead, wrapping round.
//
//   dropdown->SetOptions({"Easy", "Hard", "Expert"});
//   int token = dropdown->onValueChanged().Add([](int index) { ... });
//   dropdown->SetValueWithoutNotify(0);
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    const std::vector<std::string>& options() const { return mOptions; }
    // Replaces the options; the value is clamped to them (without an event) and the caption shows it.
    void SetOptions(std::vector<std::string> options);

    int value() const { return mValue; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    // The text that shows the chosen option.
    Text* captionText() const { return mCaption.get(); }
    void SetCaptionText(Text* text);
    // The list shown while open, and the row of it copied once per option.
    GameObject* listTemplate() const { return mTemplate.get(); }
    void SetListTemplate(GameObject* go);
    GameObject* item() const { return mItem.get(); }
    void SetItem(GameObject* go) { mItem = go; }

    bool isExpanded() const { return mExpanded; }
    // Opens the list (its rows made afresh); closes it, destroying the rows.
    void Show();
    void Hide();
    // The rows of the open list, in option order.
    const std::vector<Ref<GameObject>>& rows() const { return mRows; }

    Event<int>& onValueChanged() { return mOnValueChanged; }

    void OnPointerClick(PointerEventData& d) override;
    void OnSubmit(PointerEventData&) override { Press(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void Press();
    void RefreshCaption();

    std::vector<std::string> mOptions;
    int mValue = 0;
    bool mExpanded = false;
    Ref<Text> mCaption;
    Ref<GameObject> mTemplate;
    Ref<GameObject> mItem;
    std::vector<Ref<GameObject>> mRows;
    Event<int> mOnValueChanged{"Dropdown.onValueChanged"};
};

}  // namespace engine
