/*
 * Turns each frame's input into handler calls on interface objects. Process reads the pointer,
 * finds the topmost graphic that can be hit under it, then runs the hover, press, drag or release
 * steps, followed by scroll and keys; these send their events through ExecuteEvents. The steps
 * share one static State, whose pointer data carries the press and drag targets from frame to
 * frame. Objects are kept there as Ref and tested again between calls, because a handler may
 * destroy them or change the selection.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

// Calls the kind's method of `c` when it implements the kind's interface; false when it does not.
bool Call(Component* c, EventKind kind, PointerEventData& d, bool invoke) {
    // `h` is null when the cast to the interface failed. With `invoke` off this only answers
    // whether the interface is there.
    auto run = [&](auto* h, auto method) {
        if (!h) return false;
        if (invoke) (h->*method)(d);
        return true;
    };
    switch (kind) {
        case EventKind::PointerEnter: return run(dynamic_cast<IPointerEnterHandler*>(c), &IPointerEnterHandler::OnPointerEnter);
        case EventKind::PointerExit: return run(dynamic_cast<IPointerExitHandler*>(c), &IPointerExitHandler::OnPointerExit);
        case EventKind::PointerDown: return run(dynamic_cast<IPointerDownHandler*>(c), &IPointerDownHandler::OnPointerDown);
        case EventKind::PointerUp: return run(dynamic_cast<IPointerUpHandler*>(c), &IPointerUpHandler::OnPointerUp);
        case EventKind::PointerClick: return run(dynamic_cast<IPointerClickHandler*>(c), &IPointerClickHandler::OnPointerClick);
        case EventKind::InitializePotentialDrag:
            return run(dynamic_cast<IInitializePotentialDragHandler*>(c), &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        case EventKind::BeginDrag: return run(dynamic_cast<IBeginDragHandler*>(c), &IBeginDragHandler::OnBeginDrag);
        case EventKind::Drag: return run(dynamic_cast<IDragHandler*>(c), &IDragHandler::OnDrag);
        case EventKind::EndDrag: return run(dynamic_cast<IEndDragHandler*>(c), &IEndDragHandler::OnEndDrag);
        case EventKind::Scroll: return run(dynamic_cast<IScrollHandler*>(c), &IScrollHandler::OnScroll);
        case EventKind::Select: return run(dynamic_cast<ISelectHandler*>(c), &ISelectHandler::OnSelect);
        case EventKind::Deselect: return run(dynamic_cast<IDeselectHandler*>(c), &IDeselectHandler::OnDeselect);
        case EventKind::UpdateSelected:
            return run(dynamic_cast<IUpdateSelectedHandler*>(c), &IUpdateSelectedHandler::OnUpdateSelected);
        case EventKind::Move: return run(dynamic_cast<IMoveHandler*>(c), &IMoveHandler::OnMove);
        case EventKind::Submit: return run(dynamic_cast<ISubmitHandler*>(c), &ISubmitHandler::OnSubmit);
        case EventKind::Cancel: return run(dynamic_cast<ICancelHandler*>(c), &ICancelHandler::OnCancel);
    }
    return false;
}

bool Answers(Component* c, EventKind kind) {
    // A component that is not a Behaviour has no switch to test and passes.
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && !b->isActiveAndEnabled()) return false;
    PointerEventData unused;
    if (!Call(c, kind, unused, false)) return false;
    // A gate lets a component decline a kind although it implements the interface; without one,
    // the interface alone decides.
    auto* gate = dynamic_cast<IEventHandlerGate*>(c);
    return !gate || gate->HandlesEvent(kind);
}

const char* KindName(EventKind kind) {
    static const char* const kNames[] = {"pointer enter", "pointer exit", "pointer down", "pointer up", "pointer click",
                                         "initialize potential drag", "begin drag", "drag", "end drag", "scroll",
                                         "select", "deselect", "update selected", "move", "submit", "cancel"};
    // Indexed by the enum's value, so the names must stay in the order of EventKind.
    return kNames[static_cast<int>(kind)];
}

bool InsideQuad(const Vector2 (&q)[4], Vector2 p) {
    // A quad without area (a graphic scaled to nothing) covers no point.
    float twiceArea = 0;
    // Shoelace sum, signed by the winding: the square (0,0) (1,0) (1,1) (0,1) gives 2. A quad
    // shrunk to a single point would otherwise pass the edge test, as all its cross products are
    // zero.
    for (int i = 0; i < 4; ++i) twiceArea += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    if (twiceArea == 0.0f) return false;
    // The quad is convex (a transformed rectangle): the point is on the same side of every edge.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) pos = true;
        if (cross < 0) neg = true;
    }
    // Only mixed signs mean outside, so either winding works and a point on an edge counts as
    // inside.
    return !(pos && neg);
}

// The raycaster that serves a graphic: the first one found on a canvas object from the graphic up.
const GraphicRaycaster* RaycasterOf(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->GetComponent<Canvas>()) continue;
        // A raycaster that is switched off is returned as well. The caller then drops the hit, so
        // it is not passed on to a raycaster further up.
        if (auto* r = t->gameObject()->GetComponent<GraphicRaycaster>()) return r;
    }
    return nullptr;
}

// False when an enabled group on `go` or above (until one that ignores its parents) lets raycasts through.
bool GroupsBlock(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    // Without groups the graphic can be hit.
    return true;
}

struct State {
    float dragThreshold = EventSystem::kDefaultDragThreshold;
    bool enabled = true;
    Ref<GameObject> selected;
    PointerEventData pointer;
    std::vector<Ref<GameObject>> hovered;  // the chain the pointer is in, hit first
    bool pressed = false;
};

State& S() {
    static State s;
    return s;
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void UpdateHover(GameObject* hit, PointerEventData& d) {
    State& s = S();
    std::vector<Ref<GameObject>> chain;
    if (hit)
        for (Transform* t = hit->transform(); t; t = t->parent()) chain.emplace_back(t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
    };
    auto old = s.hovered;
    // Stored before any handler runs, so a handler that causes another hover change or a reset
    // does not have its result overwritten afterwards.
    s.hovered = chain;
    d.pointerEnter = hit;
    // Objects in both chains hear nothing. Moving between two children of one panel sends an exit
    // to the first and an enter to the second, none to the panel. Exits run from the innermost
    // object outwards, enters from the root inwards.
    for (const Ref<GameObject>& r : old)
        if (r && !contains(chain, r.get())) ExecuteEvents::Execute(r.get(), EventKind::PointerExit, d);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !contains(old, it->get())) ExecuteEvents::Execute(it->get(), EventKind::PointerEnter, d);
}

void Press(GameObject* hit, PointerEventData& d) {
    State& s = S();
    // The drag threshold is measured from this point, not from frame to frame, so slow movement
    // adds up.
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressEventCamera = d.pointerCurrentRaycast.camera;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.delta = {};

    // Selection follows the press: the nearest select handler, or nothing.
    GameObject* selectable = hit ? ExecuteEvents::GetEventHandler(hit, EventKind::Select) : nullptr;
    if (selectable != s.selected.get()) EventSystem::SetSelectedGameObject(selectable);

    GameObject* pressed = hit ? ExecuteEvents::ExecuteHierarchy(hit, EventKind::PointerDown, d) : nullptr;
    // An object that handles clicks but not presses is still remembered as pressed; Release sends
    // a click only to the remembered object.
    if (!pressed && hit) pressed = ExecuteEvents::GetEventHandler(hit, EventKind::PointerClick);
    float now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < 0.3f) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    GameObject* drag = hit ? ExecuteEvents::GetEventHandler(hit, EventKind::Drag) : nullptr;
    d.pointerDrag = drag;
    // Sent at the press, before any movement. The threshold flag was set above, so a handler that
    // clears it here lets the drag begin without the distance test.
    if (drag) ExecuteEvents::Execute(drag, EventKind::InitializePotentialDrag, d);
}

void Held(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // With a threshold of 0 the drag begins at the first held frame, even if the pointer has not
    // moved.
    if (!d.dragging && (!d.useDragThreshold || Distance(d.position, d.pressPosition) >= S().dragThreshold)) {
        ExecuteEvents::Execute(drag, EventKind::BeginDrag, d);
        d.dragging = true;
        // The drag takes over from another pressed object, such as a button inside a scrolled
        // list: that one gets its pointer up now and no click later. When one object takes both,
        // it keeps its press and can still be clicked on release.
        if (d.pointerPress && d.pointerPress.get() != drag) {
            ExecuteEvents::Execute(d.pointerPress.get(), EventKind::PointerUp, d);
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The drag target is read again, since the begin-drag handler may have destroyed it.
    if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f) && d.pointerDrag)
        ExecuteEvents::Execute(d.pointerDrag.get(), EventKind::Drag, d);
}

void Release(GameObject* hit, PointerEventData& d) {
    if (GameObject* pressed = d.pointerPress.get()) {
        // Goes to the pressed object wherever the pointer is now, so a press is always closed; the
        // click also needs the pointer to be back over the same handler.
        ExecuteEvents::Execute(pressed, EventKind::PointerUp, d);
        GameObject* clickHandler = hit ? ExecuteEvents::GetEventHandler(hit, EventKind::PointerClick) : nullptr;
        if (d.eligibleForClick && clickHandler == pressed) ExecuteEvents::Execute(pressed, EventKind::PointerClick, d);
    }
    // Follows the pointer up and the click, while the pointer data still names the drag target and
    // says it is dragging.
    if (d.dragging && d.pointerDrag) ExecuteEvents::Execute(d.pointerDrag.get(), EventKind::EndDrag, d);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
}

void SendKeys(PointerEventData& d) {
    GameObject* selected = S().selected.get();
    if (!selected) return;
    ExecuteEvents::ExecuteHierarchy(selected, EventKind::UpdateSelected, d);
    struct Arrow {
        KeyCode key;
        MoveDirection dir;
    };
    static const Arrow kArrows[] = {{KeyCode::LeftArrow, MoveDirection::Left},
                                    {KeyCode::UpArrow, MoveDirection::Up},
                                    {KeyCode::RightArrow, MoveDirection::Right},
                                    {KeyCode::DownArrow, MoveDirection::Down}};
    for (const Arrow& a : kArrows) {
        // The selection is read afresh for each key, because a move handler may change it: with
        // two arrows pressed in one frame, the second goes to the newly selected object.
        if (!Input::GetKeyDown(a.key) || !S().selected) continue;
        d.moveDir = a.dir;
        ExecuteEvents::ExecuteHierarchy(S().selected.get(), EventKind::Move, d);
    }
    // Cleared so that submit and cancel handlers do not see the last arrow's direction.
    d.moveDir = MoveDirection::None;
    if (Input::GetKeyDown(KeyCode::Return) && S().selected)
        ExecuteEvents::ExecuteHierarchy(S().selected.get(), EventKind::Submit, d);
    if (Input::GetKeyDown(KeyCode::Escape) && S().selected)
        ExecuteEvents::ExecuteHierarchy(S().selected.get(), EventKind::Cancel, d);
}

}  // namespace

namespace {

// Only these graphics can be hit; the rest are passed over before their quads are worked out.
const std::function<bool(const Graphic&)> kRaycastable = [](const Graphic& g) {
    return g.raycastTarget() && g.isActiveAndEnabled();
};

// Walks the canvases from the topmost down and hands every hit to `take` until it answers true.
void Raycast(Vector2 p, const std::function<bool(const RaycastResult&)>& take) {
    UIDrawList::Prepare();
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    // The list is in drawing order, so the canvas drawn last, on top, is tried first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const bool stopped = UIDrawList::VisitTopmostFirst(
            **c, p,
            [&](const UIDrawItem& item) {
                const Graphic* g = item.graphic;
                // Answering false passes on to the graphic beneath, so the part cut off by a clip
                // rect does not cover what lies under it.
                if (item.clipped && !item.clipRect.Contains(p)) return false;
                if (!InsideQuad(item.quad, p)) return false;
                const GraphicRaycaster* r = RaycasterOf(g->gameObject());
                if (!r || !r->isActiveAndEnabled()) return false;
                if (!GroupsBlock(g->gameObject())) return false;
                return take({g->gameObject(), g, item.camera, p});
            },
            kRaycastable);
        if (stopped) return;
    }
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 p) {
    std::vector<RaycastResult> out;
    Raycast(p, [&](const RaycastResult& hit) {
        // Refusing each hit keeps the walk going, which leaves the list in topmost-first order.
        out.push_back(hit);
        return false;
    });
    return out;
}

RaycastResult GraphicRaycaster::RaycastTopmost(Vector2 p) {
    // With nothing hit this is returned as constructed, without an object.
    RaycastResult out;
    Raycast(p, [&](const RaycastResult& hit) {
        out = hit;
        return true;
    });
    return out;
}

bool ExecuteEvents::CanHandle(const GameObject* go, EventKind kind) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (Answers(c.get(), kind)) return true;
    return false;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* go, EventKind kind) {
    // Begins with the object itself, so a handler on it wins over one on a parent.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle(t->gameObject(), kind)) return t->gameObject();
    return nullptr;
}

bool ExecuteEvents::Execute(GameObject* go, EventKind kind, PointerEventData& data) {
    if (!go || !go->activeInHierarchy()) return false;
    // Handlers found first, so components added or removed by a handler do not upset the walk.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (Answers(c.get(), kind)) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets) {
        // An earlier handler of the same event may have destroyed this one.
        if (!c) continue;
        // The description is passed as a function, so the string is not built unless it is asked
        // for.
        Guarded([&] { return std::string("The ") + KindName(kind) + " handler of '" + go->name() + "'"; },
                [&] { Call(c.get(), kind, data, true); });
    }
    // True means a handler was found, even if it was destroyed before its turn.
    return !targets.empty();
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, EventKind kind, PointerEventData& data) {
    // Only the nearest object that answers gets the event; it does not travel further up from
    // there.
    GameObject* target = GetEventHandler(go, kind);
    if (target) Execute(target, kind, data);
    return target;
}

float EventSystem::dragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float px) { S().dragThreshold = std::max(0.0f, px); }
bool EventSystem::enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool on) {
    // Drops a press, drag or hover in progress without sending up, end-drag or exit events. The
    // selection is kept, and so is the threshold.
    if (!on && S().enabled) {
        S().pointer = {};
        S().hovered.clear();
        S().pressed = false;
    }
    S().enabled = on;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* go) {
    State& s = S();
    if (s.selected.get() == go) return;
    PointerEventData& d = s.pointer;
    Ref<GameObject> old = s.selected;
    // Set before the handlers run, so they already see the new selection.
    s.selected = go;
    d.selectedObject = go;
    if (old) ExecuteEvents::Execute(old.get(), EventKind::Deselect, d);
    // The deselect handler may have selected something else; that call has then sent its own
    // select, and this one must not follow it.
    if (go && s.selected.get() == go) ExecuteEvents::Execute(go, EventKind::Select, d);
}

GameObject* EventSystem::hoveredObject() { return S().pointer.pointerCurrentRaycast.gameObject.get(); }
const PointerEventData& EventSystem::pointerData() { return S().pointer; }

void EventSystem::Process() {
    State& s = S();
    if (!s.enabled) return;
    PointerEventData& d = s.pointer;
    Vector2 pos = Input::pointerPosition();
    bool touching = Input::touchCount() > 0;
    // Needs the previous position, so it comes before the assignment below: a mouse going from
    // (100, 50) to (110, 50) gives (10, 0). A press or touch uses the input's own delta, since a
    // finger can land far from the last position.
    d.delta = s.pressed || touching ? Input::pointerDelta() : Vector2{pos.x - d.position.x, pos.y - d.position.y};
    d.position = pos;
    d.button = 0;
    d.scrollDelta = Input::mouseScrollDelta();

    // A mouse hovers; a finger only while it touches, and with neither there is nothing to test.
    bool hovering = touching || (!Input::touchSupported() && Input::mousePresent());
    // A press in progress is tested even without a touch, so the frame in which a finger lifts
    // still finds what it was released over.
    d.pointerCurrentRaycast = hovering || s.pressed ? GraphicRaycaster::RaycastTopmost(pos) : RaycastResult{};
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    d.enterEventCamera = d.pointerCurrentRaycast.camera;

    // Hover comes first here, so an object is entered before it is pressed. A tap that is already
    // over by the next frame is released there, as the press is remembered.
    if (Input::pointerDown()) {
        UpdateHover(hit, d);
        Press(hit, d);
        s.pressed = true;
    } else if (s.pressed && Input::pointerHeld()) {
        // The drag step runs before the hover step, so drag events precede the enters and exits of
        // the same movement.
        Held(d);
        UpdateHover(hit, d);
    } else if (s.pressed) {
        Release(hit, d);
        s.pressed = false;
        // A touch leaves what it was over when it lifts; a mouse stays over it.
        UpdateHover(Input::touchSupported() ? nullptr : hit, d);
    } else {
        UpdateHover(hovering ? hit : nullptr, d);
    }

    if ((d.scrollDelta.x != 0.0f || d.scrollDelta.y != 0.0f) && hit)
        ExecuteEvents::ExecuteHierarchy(hit, EventKind::Scroll, d);
    // Last, so the keys reach the object that a press in this same frame has selected.
    SendKeys(d);
}

// Puts the threshold and the enabled switch back to their defaults too, and sends no events.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
