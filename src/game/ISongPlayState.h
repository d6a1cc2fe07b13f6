#pragma once
// ISongPlayState: whether the in-song controller is playing a song (the music runs and the runner may be
// steered). The controller implements it and registers itself while it lives; without a registration no
// song is playing.
//
//   ISongPlayState::SetCurrent(this, LifeToken());   // in the controller's Awake
//   if (ISongPlayState::IsPlaying()) ...
#include <memory>

class ISongPlayState {
public:
    virtual ~ISongPlayState() = default;
    virtual bool isPlaying() const = 0;

    // The registered controller's answer; false without one.
    static bool IsPlaying();
    static ISongPlayState* Current();
    // The handle is weak: it empties once `life` (the owner's life token) expires.
    static void SetCurrent(ISongPlayState* state, std::weak_ptr<const void> life);
    // Forgets `state` when it is the registered one.
    static void ClearCurrent(const ISongPlayState* state);
};
