/*
 * Keeps the current activity in one function-local state, made at first use, which the accessors
 * and the engine's reset hook share.
 */
#include "platform/AndroidBridge.h"

#include "engine/core/Loop.h"

namespace platform {
namespace {

struct State {
    std::shared_ptr<AndroidActivity> activity = std::make_shared<AndroidActivity>();
    bool hooked = false;
};
State& S() {
    static State s;
    if (!s.hooked) {
        // Set before the hook is added, so it is registered once; the hook itself calls S() again
        // when it runs.
        s.hooked = true;
        engine::Engine::AddResetHook([] { S().activity = std::make_shared<AndroidActivity>(); });
    }
    return s;
}

}  // namespace

AndroidActivity* AndroidBridge::currentActivity() { return S().activity.get(); }

std::shared_ptr<AndroidActivity> AndroidBridge::currentActivityShared() { return S().activity; }

void AndroidBridge::SetCurrentActivity(std::shared_ptr<AndroidActivity> activity) { S().activity = std::move(activity); }

}  // namespace platform
