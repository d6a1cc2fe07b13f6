/*
 * Drives pointer, wheel and drag input through a small canvas and checks which callbacks run, then
 * checks the two-state toggle components without any input. The fixture stacks a cell on a list,
 * so an event that the cell does not handle can be seen arriving at the list. Input is fed first
 * and takes effect when the loop steps or a press or release helper runs, and the callbacks append
 * to a shared log that is compared afterwards. The toggle tests write the state directly and read
 * back the recorded values, the objects' active flags or the animator's controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawList.h"
#include "game/UIInputManager.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"

using engine::GameObject;
using engine::Input;
using engine::Loop;
using engine::PointerEventData;
using engine::Vector2;
namespace e = engine;

namespace {

// Counts the wheel events that reach its object. Placed on the list, it shows whether the cell in
// front kept an event or let it go on to its parent.
class Scroller : public e::Behaviour, public e::IScrollHandler {
public:
    int scrolls = 0;
    void OnScroll(PointerEventData&) override { ++scrolls; }
};

// The same kind of counter for clicks; it sits on the list in one test and on the covered cell in
// another.
class Clicker : public e::Behaviour, public e::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

}  // namespace

// Builds canvas, list and cell anew for each test. The images on list and cell give the raycaster
// something to hit, and the cell is the list's child, so unhandled events can climb from one to
// the other.
class EventTriggerListenerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
        canvas->AddComponent<e::GraphicRaycaster>();
        list = GameObject::CreateUI("list", canvas->transform());
        list->rectTransform()->SetSizeDelta({600, 600});
        list->AddComponent<e::Image>();
        cell = GameObject::CreateUI("cell", list->transform());
        cell->rectTransform()->SetSizeDelta({200, 100});
        cell->AddComponent<e::Image>();
    }
    static void Press(Vector2 p) { testsupport::PointerPress(p); }
    static void Release(Vector2 p) { testsupport::PointerRelease(p); }
    // The screen point the tests press. Cell, list and the later cover all lie under it, so
    // hierarchy and handlers decide who answers, not position.
    static constexpr Vector2 kCentre{540, 960};
    GameObject* canvas = nullptr;
    GameObject* list = nullptr;
    GameObject* cell = nullptr;
    // Callbacks append here in call order, so one comparison of the whole vector checks order,
    // count and arguments together.
    std::vector<std::string> log;
};

TEST_F(EventTriggerListenerTest, GetAddsOneAndFieldsReplaceOrAppend) {
    EventTriggerListener* a = EventTriggerListener::Get(cell);
    EXPECT_EQ(EventTriggerListener::Get(cell), a);
    EXPECT_EQ(cell->GetComponents<EventTriggerListener>().size(), 1u);
    // A null object yields a null listener instead of an attempt to add a component to it.
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);

    // Plain assignment discards whatever the field held, so "first" must never show up in the log;
    // only += keeps the earlier callback and runs the new one after it.
    a->onPointerClick = [&](GameObject*, PointerEventData&) { log.push_back("first"); };
    a->onPointerClick = [&](GameObject*, PointerEventData&) { log.push_back("second"); };
    // Going through Get again shows that the second caller extends the same listener's field. The
    // callback also receives the listener's own object, hence "added:cell".
    EventTriggerListener::Get(cell)->onPointerClick += [&](GameObject* go, PointerEventData&) { log.push_back("added:" + go->name()); };
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "added:cell"}));
}

TEST_F(EventTriggerListenerTest, PressRunsBeforeDownAndUpEachOnlyWhenSet) {
    EventTriggerListener* l = EventTriggerListener::Get(cell);
    l->onPointerDown = [&](GameObject*, PointerEventData&) { log.push_back("down"); };
    // With only onPointerDown set, a full press and release logs one entry: the empty onPress and
    // onPointerUp are skipped without failing.
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    log.clear();
    // One field serves both halves of the gesture, told apart by the flag: true on the way down,
    // false on the way up. In both halves it runs ahead of the matching pointer callback.
    l->onPress = [&](GameObject*, bool on) { log.push_back(on ? "press" : "release"); };
    l->onPointerUp = [&](GameObject*, PointerEventData&) { log.push_back("up"); };
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "down", "release", "up"}));
}

// A listener answers a kind only while its field is set: the wheel over a cell with an empty onScroll
// scrolls the list behind it, and a click on a listener without onPointerClick reaches the parent.
TEST_F(EventTriggerListenerTest, EmptyFieldsLetEventsThrough) {
    auto* scroller = list->AddComponent<Scroller>();
    auto* clicker = list->AddComponent<Clicker>();
    EventTriggerListener* l = EventTriggerListener::Get(cell);
    // The listener has one field set here, so the wheel passing through shows that each kind is
    // judged by its own field, not by whether the listener is in use.
    l->onPointerEnter = [&](GameObject*, PointerEventData&) { log.push_back("enter"); };
    // The pointer has to rest on the cell before the step, since the wheel event goes to whatever
    // lies under it.
    Input::FeedMousePosition(kCentre);
    Input::FeedScroll({0, -1});
    Loop::Step();
    EXPECT_EQ(scroller->scrolls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicker->clicks, 1);

    l->onScroll = [&](GameObject*, PointerEventData&) { log.push_back("scroll"); };
    Input::FeedScroll({0, -1});
    Loop::Step();
    EXPECT_EQ(scroller->scrolls, 1) << "a set field takes the wheel";
    EXPECT_EQ(log.back(), "scroll");
}

TEST_F(EventTriggerListenerTest, DelayedClickRaisesTheFieldAsItIsThen) {
    // A fixed step of 0.02 s makes the elapsed time a matter of counting steps, independent of how
    // fast the test runs.
    Loop::UseFixedStep(0.02);
    struct Case {
        const char* name;
        int change;  // 0: reassign, 1: empty, 2: time scale 0
        std::vector<std::string> expected;
    } cases[] = {{"reassigned", 0, {"new"}}, {"emptied", 1, {}}, {"time stopped", 2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The last case stops time, so each case starts by restoring the scale; the log is cleared
        // for the same reason, as all cases share one listener.
        e::Time::SetTimeScale(1.0f);
        EventTriggerListener* l = EventTriggerListener::Get(cell);
        l->onPointerClick = [&](GameObject*, PointerEventData&) { log.push_back("old"); };
        // The routine is started while the field still holds "old". Each change comes one step
        // later, so the result shows that the field is read when the delay ends, not when the
        // routine starts.
        l->StartRoutine(l->DelayTriggerPointClick(PointerEventData{}));
        Loop::Step();
        if (c.change == 0) l->onPointerClick = [&](GameObject*, PointerEventData&) { log.push_back("new"); };
        if (c.change == 1) l->onPointerClick = nullptr;
        if (c.change == 2) e::Time::SetTimeScale(0.0f);
        // Four more steps after the first make 5 x 0.02 = 0.1 s, at which nothing may have run
        // yet.
        for (int i = 0; i < 4; ++i) Loop::Step();
        EXPECT_TRUE(log.empty()) << "0.1 s is not yet the delay";
        // Three more bring the total to 8 steps, or 0.16 s, by which the click must have been
        // raised unless the field is empty or time stands still.
        for (int i = 0; i < 3; ++i) Loop::Step();
        EXPECT_EQ(log, c.expected);
        if (c.change == 2) {
            // The wait counts scaled time: the steps taken at scale 0 added nothing, and 8 further
            // steps at scale 1 let it finish. The field was not changed in this case, so "old" is
            // what runs.
            e::Time::SetTimeScale(1.0f);
            for (int i = 0; i < 8; ++i) Loop::Step();
            EXPECT_EQ(log, (std::vector<std::string>{"old"})) << "runs once time goes on";
        }
    }
}

TEST_F(EventTriggerListenerTest, TouchRecordReleasedOutsideClearsTheFlag) {
    cell->AddComponent<TouchRecord>();
    Press(kCentre);
    EXPECT_TRUE(UIInputManager::Instance()->isInputEnable);
    // The release lands far outside the cell but still reaches the object that took the press, so
    // the flag cannot stay set when a finger slides off.
    Release({10, 10});
    EXPECT_FALSE(UIInputManager::Instance()->isInputEnable);
}

TEST_F(EventTriggerListenerTest, EmptyDraggerDrawsNothingButBlocksAndReportsDrags) {
    auto* clicker = cell->AddComponent<Clicker>();
    // Created after the list under the same canvas, the cover is drawn and hit in front of it. It
    // is not a child of the cell, so an event it receives cannot climb to the cell's clicker.
    GameObject* cover = GameObject::CreateUI("cover", canvas->transform());
    cover->rectTransform()->SetSizeDelta({400, 400});
    auto* dragger = cover->AddComponent<EmptyForRaycastDragger>();
    // An opaque colour is set on purpose: the draw item below must still have alpha 0, so the
    // colour given cannot make the dragger visible.
    dragger->SetColor(e::Color::white());
    int drags = 0;
    dragger->onDrag = [&](GameObject*, PointerEventData&) { ++drags; };
    bool listed = false;
    for (const e::UIDrawItem& item : e::UIDrawList::Build()) {
        if (item.graphic != dragger) continue;
        listed = true;
        EXPECT_EQ(item.color.a, 0.0f);
        EXPECT_FALSE(item.sprite || item.texture || item.text);
    }
    // Without this check the loop would pass just as well if the dragger were missing from the
    // draw list altogether.
    EXPECT_TRUE(listed);
    Press(kCentre);
    // A move of 40 units in one step gives one drag call; the release at the same point adds no
    // further one.
    Input::FeedMousePosition({kCentre.x + 40, kCentre.y});
    Loop::Step();
    Release({kCentre.x + 40, kCentre.y});
    EXPECT_EQ(clicker->clicks, 0);
    EXPECT_EQ(drags, 1);
}

namespace {
// Records the state as the hook sees it, which also shows that isActive is already updated when
// OnActiveChange runs.
class CountingToggle : public ToggleCompoent {
public:
    std::vector<bool> seen;

protected:
    void OnActiveChange() override { seen.push_back(isActive); }
};
}  // namespace

class ToggleCompoentTest : public testsupport::EngineTest {};

TEST_F(ToggleCompoentTest, EveryWriteCallsOnActiveChangeNothingAtCreation) {
    auto* t = GameObject::Create("t")->AddComponent<CountingToggle>();
    EXPECT_TRUE(t->seen.empty());
    EXPECT_FALSE(t->IsAtive());
    // Writing through the interface checks the path used by callers that know only ITwoState.
    ITwoState* two = t;
    two->SetIsAtive(true);
    // Writing the same value again is not filtered out, which is why the expected list holds true
    // twice.
    two->SetIsAtive(true);
    two->SetIsAtive(false);
    EXPECT_EQ(t->seen, (std::vector<bool>{true, true, false}));
}

TEST_F(ToggleCompoentTest, ComToggleAndComMulItemsSwitchTheirObjects) {
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    GameObject* on2 = GameObject::Create("on2");
    auto* t = GameObject::Create("t")->AddComponent<ComToggle>();
    t->activeObj = on;
    t->disableObj = off;  // both start active: the authored look stays until the first write
    // Both toggles share the objects on and off, so the latest write wins, whichever component
    // made it. The null entry among the active objects must be skipped.
    auto* m = GameObject::Create("m")->AddComponent<ComMulItems>();
    m->activeObjs = {on, on2, nullptr};
    m->disactiveObjs = {off};
    EXPECT_TRUE(on->activeSelf() && off->activeSelf());
    t->SetIsAtive(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    m->SetIsAtive(true);
    EXPECT_TRUE(on->activeSelf() && on2->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    m->SetIsAtive(false);
    EXPECT_FALSE(on->activeSelf() || on2->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(ToggleCompoentTest, ComAnimatorToggleSwapsTheControllerBothWays) {
    GameObject* go = GameObject::Create("model");
    auto* animator = go->AddComponent<e::Animator>();
    // Two separate controllers, compared by pointer below, so equality means this very controller
    // was assigned.
    auto active = std::make_shared<e::AnimatorController>();
    auto idle = std::make_shared<e::AnimatorController>();
    auto* t = go->AddComponent<ComAnimatorToggle>();
    t->animator = animator;
    t->activeController = active;
    t->disActiveController = idle;
    t->SetIsAtive(true);
    EXPECT_EQ(animator->runtimeAnimatorController(), active);
    t->SetIsAtive(false);
    EXPECT_EQ(animator->runtimeAnimatorController(), idle);
    // Going back to active shows that the first swap did not use up or overwrite the stored
    // controller.
    t->SetIsAtive(true);
    EXPECT_EQ(animator->runtimeAnimatorController(), active);
}
