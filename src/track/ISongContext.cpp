/*
 * Holds one process-wide song context registration that the static accessors share, and gives the
 * default way to turn the runner.
 */
#include "track/ISongContext.h"

#include "engine/core/Object.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"
#include "track/WeakRegistration.h"

namespace {
WeakRegistration<ISongContext>& Registered() {
    // Never destroyed: an owner may be destroyed at exit after the statics of this file.
    static auto* const registration = new WeakRegistration<ISongContext>;
    return *registration;
}
}  // namespace

ISongContext* ISongContext::Current() { return Registered().Get(); }
void ISongContext::SetCurrent(ISongContext* context, std::weak_ptr<const void> life) {
    Registered().Set(context, std::move(life));
}
void ISongContext::ClearCurrent(const ISongContext* context) { Registered().Clear(context); }
std::weak_ptr<const void> ISongContext::CurrentLife() { return Registered().Life(); }

// Without a registered player host, or with a host that has no runner, nothing happens; otherwise
// the whole local rotation is replaced, x and y becoming 0.
void ISongContext::SetRunnerRotation(float angle) {
    IPlayerHost* host = IPlayerHost::Current();
    if (Player* runner = host ? host->player() : nullptr) runner->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}
