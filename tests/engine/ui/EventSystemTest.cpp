/*
 * Feeds simulated pointer and key input to the event system and checks which objects receive which
 * events, and in what order. Small recorder components append "object:kind" to one log shared
 * through the fixture, so the order across several objects can be compared as a list. A test
 * builds its canvases and images, attaches recorders with Record, sends input and then compares
 * the log, clearing it between stages where needed. Points are written relative to the canvas
 * centre and turned into screen points by Screen. Button and Slider are checked through their own
 * callbacks instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Input;
using engine::Loop;
using engine::PointerEventData;
using engine::Vector2;
namespace e = engine;

namespace {

// Records every event kind it gets, as "object:kind".
class Recorder : public e::Behaviour, public e::IPointerDownHandler, public e::IPointerUpHandler,
                 public e::IPointerClickHandler, public e::IPointerEnterHandler, public e::IPointerExitHandler {
public:
    // Must point to a log before the first event arrives, since Note does not check it. Record
    // sets it right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* kind) { log->push_back(gameObject()->name() + ":" + kind); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Only clicks (and the up it gets as the pressed object).
class ClickOnly : public e::Behaviour, public e::IPointerClickHandler, public e::IPointerUpHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override { log->push_back(gameObject()->name() + ":click"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(gameObject()->name() + ":up"); }
};

// Has no down, up or click handler, so on a parent it reacts to drags while its children can still
// take the clicks.
class DragOnly : public e::Behaviour, public e::IBeginDragHandler, public e::IDragHandler, public e::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject()->name() + ":begin-drag"); }
    void OnDrag(PointerEventData&) override { log->push_back(gameObject()->name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(gameObject()->name() + ":end-drag"); }
};

}  // namespace

class EventSystem : public testsupport::EngineTest {
protected:
    // An overlay canvas over the 1080 x 1920 screen: local (0, 0) is the screen point (540, 960).
    static e::Canvas* MakeCanvas(const char* name, int order, bool raycaster = true, e::Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent);
        auto* c = go->AddComponent<e::Canvas>();
        c->SetSortingOrder(order);
        // A nested canvas sorts by its own order only with the override on; otherwise the order
        // passed in would have no effect.
        if (parent) c->SetOverrideSorting(true);
        // Each canvas needs its own raycaster to take hits, which lets a test make a canvas that
        // draws but is deaf to taps.
        if (raycaster) go->AddComponent<e::GraphicRaycaster>();
        return c;
    }
    static GameObject* MakeImage(const char* name, e::Transform* parent, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, parent);
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(at);
        go->AddComponent<e::Image>();
        return go;
    }
    static Vector2 Screen(Vector2 local) { return {540 + local.x, 960 + local.y}; }

    static void Press(Vector2 p) { testsupport::PointerPress(p); }
    static void MoveTo(Vector2 p) { testsupport::PointerMoveTo(p); }
    static void Release(Vector2 p) { testsupport::PointerRelease(p); }
    static void Tap(Vector2 p) { testsupport::PointerTap(p); }
    // Works for any component with a log member. The recorders share the fixture's log, so events
    // of different objects line up in one sequence.
    template <typename T>
    T* Record(GameObject* go) {
        T* r = go->AddComponent<T>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

// Overlapping buttons, a nested canvas above them, a canvas without a raycaster, a group that lets raycasts
// through, a graphic that is no raycast target, an inactive one, one scaled to nothing and a child partly
// outside its mask: each tap point reaches one object.
TEST_F(EventSystem, TapPointsReachTheTopmostTarget) {
    e::Canvas* main = MakeCanvas("main", 0);
    // Covers -200 to 200 both ways and lies under the other shapes, so a tap that passes through
    // one of them inside this area shows up as a hit on back.
    GameObject* back = MakeImage("back", main->transform(), {0, 0}, {400, 400});
    GameObject* front = MakeImage("front", main->transform(), {100, 0}, {200, 200});
    e::Canvas* over = MakeCanvas("over", 5, true, main->transform());
    MakeImage("popup", over->transform(), {-100, 0}, {100, 100});
    GameObject* ghost = GameObject::CreateUI("ghost", main->transform());
    // The setting on the group also covers the image below it, which lies over the right part of
    // front.
    ghost->AddComponent<e::CanvasGroup>()->SetBlocksRaycasts(false);
    MakeImage("ghost.image", ghost->transform(), {100, 50}, {100, 100});
    // Order 10 puts this canvas above the others, so its image would win the tap at (0, -150) if
    // it took hits.
    e::Canvas* deaf = MakeCanvas("deaf", 10, false);
    MakeImage("deaf.image", deaf->transform(), {0, -150}, {100, 100});
    MakeImage("decor", main->transform(), {-100, -150}, {50, 50})->GetComponent<e::Image>()->SetRaycastTarget(false);
    MakeImage("hidden", main->transform(), {150, -150}, {50, 50})->SetActive(false);
    GameObject* clip = GameObject::CreateUI("clip", main->transform());
    clip->rectTransform()->SetAnchoredPosition({-150, 150});
    clip->AddComponent<e::RectMask2D>();  // 100 x 100: up to y 200
    // The mask spans y 100 to 200, which leaves y 160 to 200 of this image open to taps. A tap at
    // y 150 is below it and reaches back; at y 230 it is outside both the mask and back.
    GameObject* clipped = MakeImage("clipped", clip->transform(), {0, 60}, {100, 100});  // y 160 to 260
    // Scaled to nothing on top of everything, at the middle of back (where a tap at the pivot would land).
    GameObject* shrunk = MakeImage("shrunk", main->transform(), {-150, -100}, {300, 300});
    shrunk->transform()->SetLocalScale(e::Vector3::zero());
    // It gets a recorder too, so a wrong hit would appear in the log by name rather than as a
    // missing event.
    Record<ClickOnly>(shrunk);
    for (GameObject* go : {back, front, clipped}) Record<ClickOnly>(go);
    Record<ClickOnly>(GameObject::Find("popup"));

    struct Case {
        Vector2 local;
        const char* reached;  // empty: nothing
    } cases[] = {
        {{-100, 0}, "popup"},   // nested canvas above both buttons
        {{150, 0}, "front"},    // front over back
        {{150, 60}, "front"},   // the ghost group lets the tap through to front
        {{-150, 150}, "back"},
        {{0, -150}, "back"},    // the canvas without a raycaster takes no hits
        {{-100, -150}, "back"}, // not a raycast target
        {{150, -150}, "back"},  // inactive
        {{-150, -100}, "back"}, // a graphic scaled to nothing covers no point, its pivot included
        {{-120, -80}, "back"},
        {{-150, 180}, "clipped"},
        {{-150, 230}, ""},      // the clipped child outside its mask
        {{300, 300}, ""},
    };
    // The log is cleared for each case, so the expected list holds just that tap: the up comes
    // before the click.
    for (const Case& c : cases) {
        log.clear();
        Tap(Screen(c.local));
        SCOPED_TRACE(c.reached);
        if (*c.reached) EXPECT_EQ(log, (std::vector<std::string>{std::string(c.reached) + ":up", std::string(c.reached) + ":click"}));
        else EXPECT_TRUE(log.empty());
    }
    // Front was reached at this point's height before, and the nested canvas's popup does not
    // extend to x 150, so with main's raycaster off nothing is left to hit.
    main->GetComponent<e::GraphicRaycaster>()->SetEnabled(false);
    log.clear();
    Tap(Screen({150, 0}));
    EXPECT_TRUE(log.empty()) << "a disabled raycaster takes no hits";
}

// Without a mouse (headless, or a touch screen not touched) nothing hovers, so the pointer's walk is not run
// for an untouched screen; the first mouse position makes the pointer hover where it is.
TEST_F(EventSystem, OnlyAMouseThatShowedItselfHovers) {
    e::Canvas* main = MakeCanvas("main", 0);
    // Centred at the screen point (100, 100), it spans 0 to 200 both ways. A pointer wrongly
    // assumed to be at (0, 0) would therefore log an enter in the frames below.
    Record<Recorder>(MakeImage("corner", main->transform(), {-440, -860}, {200, 200}));  // over the screen's (0, 0)
    Frames(3);
    EXPECT_FALSE(e::Input::mousePresent());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(e::EventSystem::hoveredObject(), nullptr);
    e::Input::FeedMousePosition({50, 50});
    // Feeding a position only stores input; the enter event comes with the next frame.
    Frames(1);
    EXPECT_TRUE(e::Input::mousePresent());
    EXPECT_EQ(log, (std::vector<std::string>{"corner:enter"}));
}

// Press, drag and click rules: a cell inside a draggable list.
TEST_F(EventSystem, PressDragClickTable) {
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* list = MakeImage("list", main->transform(), {0, 0}, {600, 600});
    GameObject* cell = MakeImage("cell", list->transform(), {0, 0}, {200, 100});
    // The list can be dragged and holds both children, so each press below could also become a
    // drag of the list.
    Record<DragOnly>(list);
    Record<Recorder>(cell);
    GameObject* button = MakeImage("button", list->transform(), {0, 200}, {200, 100});
    Record<ClickOnly>(button);

    struct Case {
        const char* name;
        Vector2 press;
        std::vector<Vector2> moves;
        Vector2 release;
        std::vector<std::string> expected;
    };
    const Vector2 c = Screen({0, 0});
    const Vector2 b = Screen({0, 200});
    // The wobble of 5 px stays a tap. On a release outside, the pressed cell still gets its up,
    // but no click, and then its exit. The button has no down handler, and yet the press counts
    // for it: it gets both up and click.
    const Case cases[] = {
        {"tap", c, {}, c, {"cell:enter", "cell:down", "cell:up", "cell:click"}},
        {"5 px wobble", c, {{c.x + 5, c.y}, {c.x, c.y}}, c, {"cell:enter", "cell:down", "cell:up", "cell:click"}},
        {"release outside", c, {}, {10, 10}, {"cell:enter", "cell:down", "cell:up", "cell:exit"}},
        {"click-only object takes the press", b, {}, b, {"button:up", "button:click"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        log.clear();
        Press(k.press);
        for (Vector2 m : k.moves) MoveTo(m);
        Release(k.release);
        EXPECT_EQ(log, k.expected);
        // This point is outside the list, so the next case starts with a fresh enter. Exits logged
        // here are dropped by the clear at the top of the loop.
        MoveTo({5, 5});  // leave everything
    }
}

TEST_F(EventSystem, DragOnTheParentGivesThePressedChildItsUpAtOnceAndNoClick) {
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* list = MakeImage("list", main->transform(), {0, 0}, {600, 600});
    GameObject* cell = MakeImage("cell", list->transform(), {0, 0}, {200, 100});
    Record<DragOnly>(list);
    Record<ClickOnly>(cell);
    const Vector2 c = Screen({0, 0});
    Press(c);
    // 8 px is not enough to start a drag, while the 40 px below is.
    MoveTo({c.x, c.y + 8});
    EXPECT_TRUE(log.empty()) << "under the threshold";
    MoveTo({c.x, c.y + 40});
    // One move brings the whole sequence: the list begins its drag, the cell loses its press and
    // gets its up, and the list then gets the first drag event.
    EXPECT_EQ(log, (std::vector<std::string>{"list:begin-drag", "cell:up", "list:drag"}));
    log.clear();
    // The pointer is still over the cell, whose top edge is 50 above its centre, so the missing
    // click comes from the drag and not from leaving the cell.
    Release({c.x, c.y + 40});
    EXPECT_EQ(log, (std::vector<std::string>{"list:end-drag"}));
}

TEST_F(EventSystem, ThrowingHandlerIsLoggedAndTheNextStillRuns) {
    struct Thrower : e::Behaviour, e::IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* go = MakeImage("target", main->transform(), {0, 0}, {100, 100});
    // Added before the recorder, so its exception comes first and would keep the recorder's click
    // from the log if it ended the dispatch.
    go->AddComponent<Thrower>();
    Record<ClickOnly>(go);
    testsupport::LogCapture capture;
    Tap(Screen({0, 0}));
    EXPECT_TRUE(capture.Contains("boom"));
    // The up comes first as usual; Thrower fails on the click alone, and the recorder on the same
    // object still gets that click.
    EXPECT_EQ(log, (std::vector<std::string>{"target:up", "target:click"}));
}

TEST_F(EventSystem, KeysGoToTheSelectedObject) {
    struct Keys : e::Behaviour, e::ISubmitHandler, e::ICancelHandler, e::IMoveHandler, e::ISelectHandler {
        std::vector<std::string> got;
        void OnSubmit(PointerEventData&) override { got.push_back("submit"); }
        void OnCancel(PointerEventData&) override { got.push_back("cancel"); }
        // Writes the direction as its enum number, so the right arrow shows as "move3" in the
        // expected list.
        void OnMove(PointerEventData& d) override { got.push_back("move" + std::to_string(static_cast<int>(d.moveDir))); }
        void OnSelect(PointerEventData&) override { got.push_back("select"); }
    };
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* go = MakeImage("field", main->transform(), {0, 0}, {100, 100});
    Keys* keys = go->AddComponent<Keys>();
    // The tap selects the object because it has a select handler; keys sent before that would not
    // reach it.
    Tap(Screen({0, 0}));
    EXPECT_EQ(e::EventSystem::currentSelectedGameObject(), go) << "a press selects the nearest select handler";
    for (e::KeyCode k : {e::KeyCode::RightArrow, e::KeyCode::Return, e::KeyCode::Escape}) {
        Input::FeedKey(k, true);
        // Press and release each get a step of their own, so each key is seen going down once and
        // is up again before the next.
        Loop::Step();
        Input::FeedKey(k, false);
        Loop::Step();
    }
    // The leading select comes from the tap, the other three from the keys in the order they were
    // fed.
    EXPECT_EQ(keys->got, (std::vector<std::string>{"select", "move3", "submit", "cancel"}));
    Tap({5, 5});
    EXPECT_EQ(e::EventSystem::currentSelectedGameObject(), nullptr) << "a press on nothing deselects";
}

TEST_F(EventSystem, ButtonClicksUnlessNotInteractable) {
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* go = MakeImage("button", main->transform(), {0, 0}, {100, 100});
    auto* button = go->AddComponent<e::Button>();
    int clicks = 0;
    // Adds 100 so that a handler surviving Clear would stand out: the count would be 101 instead
    // of 1.
    button->onClick().Add([&] { clicks += 100; });
    button->onClick().Clear();
    button->onClick().Add([&] { ++clicks; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "cleared handlers are gone, the added one runs once";
    // The group sits on the canvas, above the button, and still makes it not interactable although
    // the button's own flag is on.
    auto* group = main->gameObject()->AddComponent<e::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The group is switched on again first, so that the next tap is blocked by the button's own
    // flag alone.
    group->SetInteractable(true);
    button->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystem, SliderDraggedPastItsEndClampsAndSnaps) {
    e::Canvas* main = MakeCanvas("main", 0);
    GameObject* go = MakeImage("slider", main->transform(), {0, 0}, {400, 40});
    GameObject* handle = GameObject::CreateUI("handle", go->transform());
    auto* slider = go->AddComponent<e::Slider>();
    slider->SetHandleRect(handle->rectTransform());
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    // Added after the range and the whole-number rule are set, so seen holds changes made by the
    // pointer.
    slider->onValueChanged().Add([&](float v) { seen.push_back(v); });
    Press(Screen({-200 + 123, 0}));  // 30.75 % of the way: snaps to 3
    EXPECT_EQ(slider->value(), 3.0f);
    // 210 of 400 is 52.5 % of the way, or 5.25 on the scale to 10, which snaps to 5.
    MoveTo(Screen({-200 + 210, 0}));
    EXPECT_EQ(slider->value(), 5.0f);
    // Far off the slider and even off the screen, but the press began on it, so it keeps following
    // the pointer.
    MoveTo(Screen({900, 0}));
    EXPECT_EQ(slider->value(), 10.0f) << "clamped at the end";
    Release(Screen({900, 0}));
    // The release at the same point changes nothing, so the final 10 is reported once.
    EXPECT_EQ(seen, (std::vector<float>{3, 5, 10}));
}
