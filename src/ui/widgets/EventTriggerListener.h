#pragma once
// Pointer input for interface objects, as handler fields code fills in:
//
//   EventTriggerListener::Get(button)->onPointerClick = [this](engine::GameObject*, engine::PointerEventData&) { ... };
//   EventTriggerListener::Get(card)->onPointerClick += extra;   // runs after the handlers already there
//
// Assigning a field replaces its handlers, `+=` appends one; raising an empty field does nothing. The
// listener answers an event kind only while the matching field is set (down and up: while `onPress` or
// that field is set), so an event it does not want goes on to the next handler up the hierarchy (a wheel
// over a cell with an empty `onScroll` scrolls the list behind it).
//
// Also here: EmptyForRaycastDragger (an invisible hit target that reports drags), TouchRecord (a touch
// surface that holds the in-song steering gate open while pressed) and ToggleCompoent (the base of the
// two-state widget components).
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "player/skins/ITwoState.h"

// A multicast handler field: `=` replaces every handler, `+=` appends one.
template <typename... Args>
class Delegate {
public:
    using Handler = std::function<void(Args...)>;
    Delegate& operator=(Handler h) {
        mEvent.Clear();
        if (h) mEvent.Add(std::move(h));
        return *this;
    }
    Delegate& operator=(std::nullptr_t) {
        mEvent.Clear();
        return *this;
    }
    Delegate& operator+=(Handler h) {
        if (h) mEvent.Add(std::move(h));
        return *this;
    }
    bool empty() const { return mEvent.Empty(); }
    explicit operator bool() const { return !empty(); }
    void operator()(Args... args) const { mEvent.Invoke(args...); }

private:
    engine::Event<Args...> mEvent;
};

using VoidDelegate = Delegate<engine::GameObject*>;
using BaseDelegate = Delegate<engine::GameObject*, engine::PointerEventData&>;
using PointDelegate = Delegate<engine::GameObject*, engine::PointerEventData&>;
using AxisDelegate = Delegate<engine::GameObject*, engine::PointerEventData&>;
using BoolDelegate = Delegate<engine::GameObject*, bool>;

class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IScrollHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::ISelectHandler,
                             public engine::IDeselectHandler,
                             public engine::IMoveHandler,
                             public engine::ISubmitHandler,
                             public engine::ICancelHandler,
                             public engine::IEventHandlerGate {
public:
    VoidDelegate onEnable;
    BaseDelegate onCancel;
    BaseDelegate onDeselect;
    AxisDelegate onMove;
    PointDelegate onPointerClick;
    PointDelegate onPointerDown;
    PointDelegate onPointerEnter;
    PointDelegate onPointerExit;
    PointDelegate onPointerUp;
    PointDelegate onScroll;
    BaseDelegate onSelect;
    BaseDelegate onSubmit;
    BaseDelegate onUpdateSelected;
    BoolDelegate onPress;  // true before onPointerDown, false before onPointerUp

    // The object's listener, added when it has none; null for a null object.
    static EventTriggerListener* Get(engine::GameObject* go);

    // Waits 0.125 s of scaled time, then raises onPointerClick as the field is then.
    engine::Routine DelayTriggerPointClick(engine::PointerEventData data);
    static constexpr float kDelayedClickSeconds = 0.125f;

    bool HandlesEvent(engine::EventKind kind) const override;

    void OnPointerEnter(engine::PointerEventData& d) override { Raise(onPointerEnter, d); }
    void OnPointerExit(engine::PointerEventData& d) override { Raise(onPointerExit, d); }
    void OnPointerDown(engine::PointerEventData& d) override;
    void OnPointerUp(engine::PointerEventData& d) override;
    void OnPointerClick(engine::PointerEventData& d) override { Raise(onPointerClick, d); }
    void OnScroll(engine::PointerEventData& d) override { Raise(onScroll, d); }
    void OnUpdateSelected(engine::PointerEventData& d) override { Raise(onUpdateSelected, d); }
    void OnSelect(engine::PointerEventData& d) override { Raise(onSelect, d); }
    void OnDeselect(engine::PointerEventData& d) override { Raise(onDeselect, d); }
    void OnMove(engine::PointerEventData& d) override { Raise(onMove, d); }
    void OnSubmit(engine::PointerEventData& d) override { Raise(onSubmit, d); }
    void OnCancel(engine::PointerEventData& d) override { Raise(onCancel, d); }

protected:
    void OnEnable() override;

private:
    void Raise(const PointDelegate& field, engine::PointerEventData& d) {
        if (field) field(gameObject(), d);
    }
};

// An invisible graphic: it draws nothing at any size or colour, yet takes pointer hits over its rect and
// reports drags.
class EmptyForRaycastDragger : public engine::Graphic,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    PointDelegate onBeginDrag;
    PointDelegate onDrag;
    PointDelegate onEndDrag;

    void FillDrawItem(engine::UIDrawItem& item, const engine::Rect& rect) const override;

    void OnBeginDrag(engine::PointerEventData& d) override;
    void OnDrag(engine::PointerEventData& d) override;
    void OnEndDrag(engine::PointerEventData& d) override;
};

// A touch surface: pressing it opens the window drag gate (UIInputManager::isInputEnable), releasing
// the press closes it, wherever the release happens.
class TouchRecord : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
};

// The base of two-state widget components. Every write of IsAtive stores the state and calls OnActiveChange,
// also when the value is unchanged; nothing calls it at creation, so until the first write the widget keeps
// its authored look.
class ToggleCompoent : public engine::Behaviour, public ITwoState {
public:
    bool IsAtive() const override { return isActive; }
    void SetIsAtive(bool on) override {
        isActive = on;
        OnActiveChange();
    }

    bool isActive = false;

protected:
    virtual void OnActiveChange() = 0;
};
