#pragma once
// The listener: the master volume and the global pause of every source. The settings are static, as there is
// one output; the component marks the object that hears (there is no 3D sound, so its place does not matter).
#include "engine/core/Object.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume, 0..1 (1 after an engine reset).
    static float volume();
    static void SetVolume(float volume);
    // While paused, no source advances and the output is silent.
    static bool pause();
    static void SetPause(bool pause);
};

}  // namespace engine
