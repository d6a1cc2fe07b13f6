#pragma once
// Interface controls the pointer and keys work: Selectable (the base: interactable, selectable by a press),
// Button (a click or submit raises onClick), Toggle (a tap flips isOn) and ToggleGroup.
//
// A control is interactable while its own flag is on and no enabled CanvasGroup above turns interaction off.
//
// Toggle groups: writing `isOn` (by code or a tap)
//  1. to the current value does nothing;
//  2. to false on the only on toggle of a group that does not allow switching off is refused (no event);
//  3. otherwise the value is stored; when it turned on, every other on toggle of the group, in joining
//     order, stores false and raises its event, each handler finishing before the next;
//  4. then the toggle raises its own event.
// Handlers see every stored state; a write inside a handler applies at once by the same rules (a write it
// overtakes raises nothing more), and the rules hold for inactive toggles too.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler, public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }
    // Own flag and every canvas group above.
    bool IsInteractable() const;

    bool isPointerInside() const { return mPointerInside; }
    bool isPointerDown() const { return mPointerDown; }
    bool hasSelection() const { return mSelected; }

    void Select();

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override { mPointerInside = true; }
    void OnPointerExit(PointerEventData&) override { mPointerInside = false; }
    void OnSelect(PointerEventData&) override { mSelected = true; }
    void OnDeselect(PointerEventData&) override { mSelected = false; }

protected:
    void OnDisable() override;

private:
    bool mInteractable = true;
    bool mPointerInside = false;
    bool mPointerDown = false;
    bool mSelected = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& onClick() { return mOnClick; }

    void OnPointerClick(PointerEventData& d) override;
    void OnSubmit(PointerEventData&) override { Press(); }

private:
    void Press();
    Event<> mOnClick{"Button.onClick"};
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return mIsOn; }
    // By the group rules above.
    void SetIsOn(bool on);
    // Stores the value and shows it, without events or group rules.
    void SetIsOnWithoutNotify(bool on);

    // Shown while on (enabled), hidden while off.
    Graphic* graphic() const { return mGraphic.get(); }
    void SetGraphic(Graphic* g);

    ToggleGroup* group() const { return mGroup.get(); }
    // Leaves the old group and joins the new one (at its end).
    void SetGroup(ToggleGroup* group);

    Event<bool>& onValueChanged() { return mOnValueChanged; }

    void OnPointerClick(PointerEventData& d) override;
    void OnSubmit(PointerEventData&) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Store(bool on);
    void Raise() { mOnValueChanged.Invoke(mIsOn); }

    bool mIsOn = false;
    Ref<Graphic> mGraphic;
    Ref<ToggleGroup> mGroup;
    Event<bool> mOnValueChanged{"Toggle.onValueChanged"};
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { mAllowSwitchOff = on; }

    // The members in joining order.
    std::vector<Toggle*> toggles() const;
    bool AnyTogglesOn() const;
    // Turns every member off (raising their events), whatever allowSwitchOff says.
    void SetAllTogglesOff();

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Join(Toggle* t);
    void Leave(Toggle* t);

    bool mAllowSwitchOff = false;
    std::vector<Ref<Toggle>> mToggles;
};

}  // namespace engine
