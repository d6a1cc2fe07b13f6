/*
 * Tracks press, hover and selection state for interface controls and turns clicks and submits into
 * button events and toggle changes. Input handlers test that the control is active and
 * interactable before they call SetIsOn, while code calling it directly skips that test. Toggles
 * and their group refer to each other, and Join, Leave and the OnDestroy methods keep both sides
 * in step.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::GroupInteractable(gameObject()); }

void Selectable::Select() {
    if (isActiveAndEnabled() && IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    mPointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData&) { mPointerDown = false; }

// A control disabled in the middle of a press would otherwise still count as pressed when enabled
// again.
void Selectable::OnDisable() {
    mPointerDown = false;
    mPointerInside = false;
}

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button == 0) Press();
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) mOnClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) return;
    ToggleGroup* g = mGroup.get();
    // Switching off is refused unless another member is on.
    if (!on && g && !g->allowSwitchOff()) {
        bool otherOn = false;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    // Stored before the others are switched off, so their handlers already see this toggle on.
    // With A on, turning B on stores B, raises A's false, then B's true.
    Store(on);
    if (on && g) {
        // toggles() returns a copy, so handlers may join or leave the group without disturbing
        // this loop.
        for (Toggle* t : g->toggles()) {
            // A handler may have switched this one off again: that write raised its own events.
            if (!mIsOn) break;
            if (t == this || !t->isOn()) continue;
            t->Store(false);
            t->Raise();
        }
    }
    // Raised unless a handler's write already replaced this value (and raised its event).
    if (mIsOn == on) Raise();
}

void Toggle::SetIsOnWithoutNotify(bool on) { Store(on); }

void Toggle::Store(bool on) {
    mIsOn = on;
    if (Graphic* g = mGraphic.get()) g->SetEnabled(on);
}

void Toggle::SetGraphic(Graphic* g) {
    mGraphic = g;
    if (g) g->SetEnabled(mIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first means that setting the same group again moves the toggle to the end of the
    // joining order.
    if (ToggleGroup* old = mGroup.get()) old->Leave(this);
    mGroup = group;
    if (group) group->Join(this);
}

void Toggle::OnPointerClick(PointerEventData& d) {
    if (d.button == 0 && isActiveAndEnabled() && IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::OnSubmit(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = mGroup.get()) g->Leave(this);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : mToggles)
        if (t) out.push_back(t.get());
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = mAllowSwitchOff;
    // Without this, SetIsOn would refuse to turn off the last toggle that is on.
    mAllowSwitchOff = true;
    for (Toggle* t : toggles()) t->SetIsOn(false);
    mAllowSwitchOff = allow;
}

void ToggleGroup::Join(Toggle* t) {
    if (std::none_of(mToggles.begin(), mToggles.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
        mToggles.emplace_back(t);
}

void ToggleGroup::Leave(Toggle* t) {
    // Also drops handles whose toggle no longer exists.
    std::erase_if(mToggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::OnDestroy() {
    // The toggles outlive the group as ungrouped ones, free to switch off.
    for (Toggle* t : toggles()) t->mGroup = nullptr;
    mToggles.clear();
}

}  // namespace engine
