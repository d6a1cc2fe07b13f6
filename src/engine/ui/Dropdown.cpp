/*
 * Keeps a chosen index within the options, mirrors it in a caption and builds the open list by
 * copying one row per option. Clicks and submits both arrive at Press; a click on a row comes back
 * through SetValue and Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    mOptions = std::move(options);
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order.
    mValue = std::clamp(mValue, 0, std::max(0, static_cast<int>(mOptions.size()) - 1));
    RefreshCaption();
    if (mExpanded) Show();
}

void Dropdown::SetCaptionText(Text* text) {
    mCaption = text;
    RefreshCaption();
}

void Dropdown::SetListTemplate(GameObject* go) {
    mTemplate = go;
    if (go && !mExpanded) go->SetActive(false);
}

void Dropdown::Set(int v, bool notify) {
    const int clamped = std::clamp(v, 0, std::max(0, static_cast<int>(mOptions.size()) - 1));
    if (clamped == mValue) return;
    mValue = clamped;
    RefreshCaption();
    if (notify) mOnValueChanged.Invoke(mValue);
}

void Dropdown::RefreshCaption() {
    if (Text* caption = mCaption.get())
        caption->SetText(mValue < static_cast<int>(mOptions.size()) ? mOptions[static_cast<size_t>(mValue)] : "");
}

void Dropdown::Start() { RefreshCaption(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& d) {
    if (d.button == 0) Press();
}

void Dropdown::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!mTemplate || !mItem) {
        // With three options, index 2 steps to 3 % 3 = 0.
        if (!mOptions.empty()) SetValue((mValue + 1) % static_cast<int>(mOptions.size()));
        return;
    }
    if (mExpanded) Hide();
    else Show();
}

void Dropdown::Show() {
    GameObject* list = mTemplate.get();
    GameObject* row = mItem.get();
    if (!list || !row) return;
    for (Ref<GameObject>& old : mRows)
        if (old) Object::DestroyImmediate(old.get());
    mRows.clear();
    // The row is only a pattern and stays hidden, so each copy has to be switched on.
    row->SetActive(false);
    list->SetActive(true);
    mExpanded = true;
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < mOptions.size(); ++i) {
        GameObject* copy = Object::Instantiate(row, row->transform()->parent());
        copy->SetName(row->name() + " " + std::to_string(i) + ": " + mOptions[i]);
        copy->SetActive(true);
        if (Text* text = copy->GetComponentInChildren<Text>(true)) text->SetText(mOptions[i]);
        // The handler holds a Ref, not this, and does nothing once the drop-down is gone.
        if (Button* button = copy->GetComponent<Button>())
            button->onClick().Add([self, index = static_cast<int>(i)] {
                if (Dropdown* drop = self.get()) {
                    drop->SetValue(index);
                    drop->Hide();
                }
            });
        mRows.emplace_back(copy);
    }
}

void Dropdown::Hide() {
    // Can run inside the click of one of these rows, hence Destroy where Show uses
    // DestroyImmediate.
    for (Ref<GameObject>& old : mRows)
        if (old) Object::Destroy(old.get());
    mRows.clear();
    if (GameObject* list = mTemplate.get()) list->SetActive(false);
    mExpanded = false;
}

}  // namespace engine
