#include "game/ISongPlayState.h"

#include "track/WeakRegistration.h"

namespace {
WeakRegistration<ISongPlayState>& Registered() {
    static WeakRegistration<ISongPlayState> registration;
    return registration;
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
