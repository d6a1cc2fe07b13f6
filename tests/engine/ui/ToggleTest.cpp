/*
 * Checks that toggles in a group stay exclusive and raise their change events in a fixed order.
 * The fixture logs each event together with the states of all tabs at that moment, so one string
 * such as "0- 001" shows both who reported and what the handler could already see. The tests write
 * to tabs directly or by a tap, then compare the log and the final states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"

using engine::GameObject;
namespace e = engine;

// Three tabs in a group; every event is logged with the states of all three as the handler saw them.
class Toggle : public testsupport::EngineTest {
public:
    // The members are public because the case table's lambdas reach them through a Toggle&; a test
    // class derived from the fixture could not use protected members that way.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
        canvas->AddComponent<e::GraphicRaycaster>();
        group = canvas->AddComponent<e::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* go = GameObject::CreateUI("tab" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetSizeDelta({100, 100});
            go->rectTransform()->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
            go->AddComponent<e::Image>();
            e::Toggle* t = go->AddComponent<e::Toggle>();
            // The starting state is set silently and before the listener is attached, so the setup
            // leaves the log empty.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            t->onValueChanged().Add([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-") + States()); });
            tabs.push_back(t);
        }
    }
    std::string States() const {
        std::string s = " ";
        for (e::Toggle* t : tabs) s += t->isOn() ? '1' : '0';
        return s;
    }
    void TapTab(int i) {
        // The tabs sit 200 px apart around the canvas centre, so tab 2 is tapped at x = 540 - 200
        // + 400 = 740.
        testsupport::PointerTap({540.0f - 200.0f + 200.0f * static_cast<float>(i), 960.0f});
    }
    e::ToggleGroup* group = nullptr;
    std::vector<e::Toggle*> tabs;
    std::vector<std::string> log;
};

TEST_F(Toggle, GroupWritesFollowTheFixedOrder) {
    struct Case {
        const char* name;
        std::function<void(Toggle&)> act;
        std::vector<std::string> events;
        std::string after;
    };
    // In a switch the tab going off reports before the one going on, and both already see the
    // final states: "0- 001" and then "2+ 001". A refused or unchanged write reports nothing.
    const Case cases[] = {
        {"tab switch by a tap", [](Toggle& f) { f.TapTab(2); }, {"0- 001", "2+ 001"}, " 001"},
        {"same value", [](Toggle& f) { f.tabs[0]->SetIsOn(true); }, {}, " 100"},
        {"refused switch-off", [](Toggle& f) { f.tabs[0]->SetIsOn(false); }, {}, " 100"},
        {"tap on the on tab is refused", [](Toggle& f) { f.TapTab(0); }, {}, " 100"},
        {"allowed switch-off",
         [](Toggle& f) {
             f.group->SetAllowSwitchOff(true);
             f.tabs[0]->SetIsOn(false);
         },
         {"0- 000"},
         " 000"},
        {"inactive group still exclusive",
         [](Toggle& f) {
             f.group->gameObject()->SetActive(false);
             f.tabs[1]->SetIsOn(true);
         },
         {"0- 010", "1+ 010"},
         " 010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases change the group's settings, so these are put back before each one. The log is
        // cleared last, just before the action.
        group->SetAllowSwitchOff(false);
        group->gameObject()->SetActive(true);
        for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetIsOnWithoutNotify(i == 0);
        log.clear();
        c.act(*this);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(States(), c.after);
    }
}

// A handler that turns another tab on while the first switch is still raising its events: the write
// applies at once, by the same rules; the first write, overtaken, raises nothing more.
TEST_F(Toggle, WriteFromInsideAHandlerAppliesAtOnce) {
    bool once = true;
    // This handler runs after the fixture's logger on the same tab, so "0- 001" is already logged
    // when it switches to tab 1.
    tabs[0]->onValueChanged().Add([&](bool on) {
        if (!on && once) {
            once = false;
            tabs[1]->SetIsOn(true);
        }
    });
    tabs[2]->SetIsOn(true);
    // Tab 2 turns on and tab 0 reports off; the handler then turns tab 1 on, which makes tab 2
    // report off and tab 1 report on. The "2+" still due from the first write never comes, as tab
    // 2 is off by then.
    EXPECT_EQ(log, (std::vector<std::string>{"0- 001", "2- 010", "1+ 010"}));
    EXPECT_EQ(States(), " 010");
}

TEST_F(Toggle, GraphicShowsTheState) {
    GameObject* mark = GameObject::CreateUI("mark", tabs[1]->transform());
    auto* image = mark->AddComponent<e::Image>();
    tabs[1]->SetGraphic(image);
    // Attaching the graphic applies the current off state at once, without waiting for a change.
    EXPECT_FALSE(image->enabled());
    tabs[1]->SetIsOn(true);
    EXPECT_TRUE(image->enabled());
}
