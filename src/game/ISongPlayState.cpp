#include "game/ISongPlayState.h"

#include "track/WeakRegistration.h"

namespace {
WeakRegistration<ISongPlayState>& Registered() {
    // Never destroyed: an owner may be destroyed at exit after the statics of this file.
    static auto* const registration = new WeakRegistration<ISongPlayState>;
    return *registration;
}
}  // namespace

bool ISongPlayState::IsPlaying() {
    ISongPlayState* state = Current();
    return state && state->isPlaying();
}
ISongPlayState* ISongPlayState::Current() { return Registered().Get(); }
void ISongPlayState::SetCurrent(ISongPlayState* state, std::weak_ptr<const void> life) {
    Registered().Set(state, std::move(life));
}
void ISongPlayState::ClearCurrent(const ISongPlayState* state) { Registered().Clear(state); }
