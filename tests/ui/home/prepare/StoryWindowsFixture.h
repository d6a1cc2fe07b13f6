#pragma once
// The story window, the guide overlay and the tutorial window on their shipped templates, over the shipped
// interface root with the back-key overlay open, on the fixed frame step.
#include <gtest/gtest.h>

#include <string>

#include "data/PlotManager.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/widgets/EventTriggerListener.h"

namespace storytest {

class StoryWindowsTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"PlotWnd", "GuildWnd", "TutorialWnd"}) Shipped(std::string(name) + ".prefab");
        PlotManager::Instance()->Init();
        BackWnd::Instance()->Open();
    }
    // Copies a shipped resource into the test's own folder.
    void Shipped(const std::string& relative) {
        Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
    }
    static void Click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    // The player's back key (Escape), pressed and released.
    static void ReleaseBackKey() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        engine::Loop::Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        engine::Loop::Step();
    }
};

// A handler of the window below, counting the back keys it gets.
struct BackCounter {
    int hits = 0;
    void Hit() { ++hits; }
    BackCallback Callback() { return BackCallback(this, &BackCounter::Hit); }
};

}  // namespace storytest
