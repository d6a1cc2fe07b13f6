#pragma once
// Pointer and key events for the interface.
//
// Each frame, after the input is read, the event system finds what the primary pointer is over and sends the
// events below to components that implement the matching handler interface. A canvas takes part only while
// it (or a canvas above it) carries an enabled GraphicRaycaster.
//
// The hit: the topmost graphic under the point, in reverse draw-list order, with `raycastTarget` on, inside
// every clip above it, active and enabled, and not under an enabled CanvasGroup that lets raycasts through.
//
// Routing: every kind goes to the nearest object in the hit's parent chain that has an active, enabled
// handler of that kind (enter and exit go to every object of the chain the pointer entered or left).
// - The press goes to the nearest down handler, else the nearest click handler; the up always goes to the
//   pressed object; a click fires when the nearest click handler under the release is the pressed object.
// - A drag begins once the pointer is `dragThreshold` pixels from its press, on the nearest drag handler of
//   the press; when that is not the pressed object, the pressed object gets its up at once and no click
//   follows.
// - The wheel scrolls the nearest scroll handler under the pointer.
// - The selected object gets update-selected every frame, and move (arrow keys), submit (Enter) and
//   cancel (Escape).
// Every handler runs under the engine's callback policy: one that throws is logged and later ones still run.
//
// A component may count as a handler of a kind only at times (IEventHandlerGate).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Graphic;

enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct RaycastResult {
    Ref<GameObject> gameObject;
    const Graphic* graphic = nullptr;
    const Camera* camera = nullptr;  // null for an overlay canvas
    Vector2 screenPosition;
};

struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
    int button = 0;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last press
    Vector2 scrollDelta;
    MoveDirection moveDir = MoveDirection::None;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // what got the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerDrag;      // the drag handler of the press
    Ref<GameObject> selectedObject;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
};

// The handler interfaces; a component implements those it answers.
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(PointerEventData&) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(PointerEventData&) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(PointerEventData&) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(PointerEventData&) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(PointerEventData&) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(PointerEventData&) = 0; };

// A component that implements a handler interface but answers a kind only at times says so here.
struct IEventHandlerGate {
    virtual ~IEventHandlerGate() = default;
    virtual bool HandlesEvent(EventKind kind) const = 0;
};

// Marks a canvas (and the nested canvases without a raycaster of their own) as one the pointer can hit.
class GraphicRaycaster : public Behaviour {
public:
    // Graphics hit at the screen point across every raycaster's canvas, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost hit only (an empty result when nothing is hit); the walk stops there.
    static RaycastResult RaycastTopmost(Vector2 screenPoint);
};

class ExecuteEvents {
public:
    // Whether `go` has an active, enabled component answering `kind`.
    static bool CanHandle(const GameObject* go, EventKind kind);
    // The nearest object from `go` up its parent chain that can handle `kind`; null when none.
    static GameObject* GetEventHandler(GameObject* go, EventKind kind);
    // Sends `kind` to every answering component of `go`; false when there was none.
    static bool Execute(GameObject* go, EventKind kind, PointerEventData& data);
    // Sends `kind` to the nearest handler in the chain; the object it went to, or null.
    static GameObject* ExecuteHierarchy(GameObject* go, EventKind kind, PointerEventData& data);
};

class EventSystem {
public:
    // Pixels a pointer travels from its press before a drag begins (the project's setting: 10).
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    // Off: no events are sent (the pointer's state is dropped).
    static bool enabled();
    static void SetEnabled(bool on);

    static GameObject* currentSelectedGameObject();
    // Deselects the old object and selects the new one (nothing when it is already selected).
    static void SetSelectedGameObject(GameObject* go);

    // The object under the primary pointer in the last frame; null when none.
    static GameObject* hoveredObject();
    // The primary pointer's event data as of the last frame.
    static const PointerEventData& pointerData();

    // One frame of event processing (the loop's interface-events slot).
    static void Process();
    // Drops pointer state, selection and settings (Engine::Reset).
    static void Reset();

    static constexpr float kDefaultDragThreshold = 10.0f;
};

}  // namespace engine
