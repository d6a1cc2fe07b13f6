/*
 * Turns engine pointer events into calls of the handler fields that other code fills in.
 * HandlesEvent tells the event system which kinds this object wants, judged by the fields set at
 * that moment, and the On... methods then raise those same fields. The gate and the handlers must
 * therefore agree on which field serves which kind. The drag and touch classes at the end have no
 * such gate.
 */
#include "ui/widgets/EventTriggerListener.h"

#include "engine/ui/UIDrawList.h"
#include "game/UIInputManager.h"

using engine::EventKind;
using engine::PointerEventData;

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<EventTriggerListener>()) return l;
    return go->AddComponent<EventTriggerListener>();
}

// `data` is taken by value so that the coroutine owns its copy across the wait; handlers receive a
// reference to that copy.
engine::Routine EventTriggerListener::DelayTriggerPointClick(PointerEventData data) {
    co_await engine::Seconds{kDelayedClickSeconds};
    Raise(onPointerClick, data);
}

bool EventTriggerListener::HandlesEvent(EventKind kind) const {
    switch (kind) {
        case EventKind::PointerEnter: return !onPointerEnter.empty();
        case EventKind::PointerExit: return !onPointerExit.empty();
        // Down and up each feed two fields, so either one is enough: with only `onPress` set, both
        // kinds are answered and `onPointerDown` and `onPointerUp` stay silent.
        case EventKind::PointerDown: return !onPress.empty() || !onPointerDown.empty();
        case EventKind::PointerUp: return !onPress.empty() || !onPointerUp.empty();
        case EventKind::PointerClick: return !onPointerClick.empty();
        case EventKind::Scroll: return !onScroll.empty();
        case EventKind::UpdateSelected: return !onUpdateSelected.empty();
        case EventKind::Select: return !onSelect.empty();
        case EventKind::Deselect: return !onDeselect.empty();
        case EventKind::Move: return !onMove.empty();
        case EventKind::Submit: return !onSubmit.empty();
        case EventKind::Cancel: return !onCancel.empty();
        default: return false;
    }
}

void EventTriggerListener::OnPointerDown(PointerEventData& d) {
    if (onPress) onPress(gameObject(), true);
    Raise(onPointerDown, d);
}

void EventTriggerListener::OnPointerUp(PointerEventData& d) {
    if (onPress) onPress(gameObject(), false);
    Raise(onPointerUp, d);
}

void EventTriggerListener::OnEnable() {
    if (onEnable) onEnable(gameObject());
}

void EmptyForRaycastDragger::FillDrawItem(engine::UIDrawItem& item, const engine::Rect&) const {
    // No geometry: nothing is drawn, but the entry stays in the list and takes hits.
    item.sprite.reset();
    // Dropping the references also clears whatever the item held before, so no old picture or text
    // remains in it.
    item.texture.reset();
    item.text.reset();
    item.color.a = 0.0f;
}

void EmptyForRaycastDragger::OnBeginDrag(PointerEventData& d) {
    if (onBeginDrag) onBeginDrag(gameObject(), d);
}
void EmptyForRaycastDragger::OnDrag(PointerEventData& d) {
    if (onDrag) onDrag(gameObject(), d);
}
void EmptyForRaycastDragger::OnEndDrag(PointerEventData& d) {
    if (onEndDrag) onEndDrag(gameObject(), d);
}

void TouchRecord::OnPointerDown(PointerEventData&) { UIInputManager::Instance()->SetEnable(true); }
void TouchRecord::OnPointerUp(PointerEventData&) { UIInputManager::Instance()->SetEnable(false); }
