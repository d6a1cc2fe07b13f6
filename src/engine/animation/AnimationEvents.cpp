/*
 * Passes a clip event on to the components of the host's object and keeps the names already
 * reported in one set for all hosts, so a name logged for one object stays quiet for the others.
 */
#include "engine/animation/AnimationEvents.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SendMessage.h"

namespace engine::detail {
namespace {
// A local static is built on first use, whatever the order of static initialization.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> names;
    return names;
}
[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] { Reported().clear(); });
}  // namespace

void SendAnimationEvent(const Component& host, const AnimationEvent& event) {
    GameObject* go = host.gameObject();
    if (!go) return;
    if (SendMessage(go, event.functionName, std::any(event.intParameter)) > 0) return;
    if (Reported().contains(event.functionName)) return;
    Reported().insert(event.functionName);
    Log::Info("animation event '" + event.functionName + "' on '" + go->name() + "': no component takes it");
}

}  // namespace engine::detail
