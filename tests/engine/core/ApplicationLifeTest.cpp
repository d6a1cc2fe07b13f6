/*
 * Drives the static pause, focus and quit calls of Application and checks which behaviours hear of
 * them. The tests attach recording probes to new objects, change the state, then compare the
 * recorded words as a whole list, which pins order and count together. As the state is static and
 * outlives the objects, they also check that Engine::Reset puts it back.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {
class LifeProbe : public Behaviour {
public:
    std::vector<std::string> calls;
    bool throwOnPause = false;

protected:
    // Records before throwing, so a failing probe still shows that it was reached.
    void OnApplicationPause(bool paused) override {
        calls.push_back(paused ? "pause" : "resume");
        if (throwOnPause) throw std::runtime_error("probe fails");
    }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

class ApplicationLifeEvents : public testsupport::EngineTest {};
}  // namespace

TEST_F(ApplicationLifeEvents, ReachOnlyActiveEnabledBehavioursOncePerChange) {
    auto* active = GameObject::Create("active")->AddComponent<LifeProbe>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<LifeProbe>();
    disabled->SetEnabled(false);
    auto* inactiveObject = GameObject::Create("inactive");
    auto* inactive = inactiveObject->AddComponent<LifeProbe>();
    inactiveObject->SetActive(false);
    Frames(1);

    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(true);  // no change: nothing raised
    Application::SetPaused(false);
    Application::SetFocused(true);

    // Five calls leave four entries; a repeated event would add a fifth and fail the comparison.
    EXPECT_EQ(active->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(disabled->calls.empty());
    EXPECT_TRUE(inactive->calls.empty());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
}

TEST_F(ApplicationLifeEvents, AThrowingListenerDoesNotStopTheOthersAndResetRestoresTheForeground) {
    auto* first = GameObject::Create("first")->AddComponent<LifeProbe>();
    first->throwOnPause = true;
    auto* second = GameObject::Create("second")->AddComponent<LifeProbe>();
    // The exception must not reach the test: it ends up in the log under the name of the callback.
    testsupport::LogCapture log;
    Application::SetPaused(true);
    EXPECT_EQ(second->calls, std::vector<std::string>{"pause"});
    EXPECT_TRUE(log.Contains("OnApplicationPause"));
    // Leaves both flags away from their defaults, so the reset has two things to restore.
    Application::SetFocused(false);

    Engine::Reset();
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
}

TEST_F(ApplicationLifeEvents, QuitIsRaisedOnceBeforeTheLoopEndsAndAgainAfterAReset) {
    auto* probe = GameObject::Create("probe")->AddComponent<LifeProbe>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<LifeProbe>();
    disabled->SetEnabled(false);
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(probe->calls, std::vector<std::string>{"quit"});
    EXPECT_TRUE(disabled->calls.empty());
    EXPECT_TRUE(Loop::quitRequested());

    // The reset also clears the once-only state of Quit, so a new probe hears it again.
    Engine::Reset();
    auto* next = GameObject::Create("next run")->AddComponent<LifeProbe>();
    Application::Quit();
    EXPECT_EQ(next->calls, std::vector<std::string>{"quit"});
}
