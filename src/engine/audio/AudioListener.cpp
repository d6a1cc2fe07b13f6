/*
 * Passes the master volume and global pause to the mixer, taking its mutex for each access because
 * rendering may read them on another thread.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() {
    auto& m = AudioMixer::Instance();
    std::lock_guard lock(m.mutex());
    return m.listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    auto& m = AudioMixer::Instance();
    std::lock_guard lock(m.mutex());
    // NaN would slip through the mixer's range limits, where both comparisons are false, so it
    // becomes silence here.
    m.SetListenerVolume(std::isnan(volume) ? 0.0f : volume);
}

bool AudioListener::pause() {
    auto& m = AudioMixer::Instance();
    std::lock_guard lock(m.mutex());
    return m.listenerPaused();
}

void AudioListener::SetPause(bool pause) {
    auto& m = AudioMixer::Instance();
    std::lock_guard lock(m.mutex());
    m.SetListenerPaused(pause);
}

}  // namespace engine
