/*
 * Chooses and holds the output device that drives the mixer. The first use of S() adds the reset
 * and shutdown hooks, and device() makes a headless device when none is held, so there is a clock
 * to read. The held pointer has no lock of its own; the mutex taken here guards the mixer's
 * values.
 */
#include "engine/audio/AudioSettings.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    bool hooked = false;
};

AudioState& S() {
    static AudioState state;
    if (!state.hooked) {
        state.hooked = true;
        // The device's reset slot comes after the mixer's, so the device sees a reset clock.
        AudioMixer::Instance();
        Engine::AddToResetSlot(ResetSlot::AudioDevice, [] {
            auto& mixer = AudioMixer::Instance();
            // Read before the device's own reset runs, which may change the latency again, as the
            // headless device does.
            int latency = S().device ? S().device->latencyFrames() : 0;
            {
                std::lock_guard lock(mixer.mutex());
                mixer.SetLatencyFrames(latency);
            }
            if (S().device) S().device->OnEngineReset();
        });
        Engine::AddToShutdownSlot(ShutdownSlot::Audio, [] { AudioSettings::Close(); });
    }
    return state;
}

void Replace(std::unique_ptr<AudioDevice> next) {
    auto& s = S();
    s.device.reset();  // the old one stops pulling first
    s.device = std::move(next);
}

}  // namespace

void AudioSettings::UseHeadless(int sampleRate) { Replace(std::make_unique<HeadlessAudioDevice>(sampleRate)); }

bool AudioSettings::UseSdl(int sampleRate, int bufferFrames) {
    // Released before opening, so the old device does not pull alongside the new one. If opening
    // fails, UseHeadless fills the gap.
    S().device.reset();
    std::string error;
    auto sdl = SdlAudioDevice::Open(sampleRate, bufferFrames, &error);
    if (!sdl) {
        Log::Warning("Audio: " + error + "; using the headless device");
        UseHeadless(sampleRate);
        return false;
    }
    Log::Info("Audio: SDL output (" + sdl->driver() + ", " + std::to_string(sdl->sampleRate()) + " Hz, " +
              std::to_string(sdl->latencyFrames()) + " frames)");
    Replace(std::move(sdl));
    return true;
}

AudioDevice& AudioSettings::device() {
    auto& s = S();
    if (!s.device) s.device = std::make_unique<HeadlessAudioDevice>();
    return *s.device;
}

int AudioSettings::outputSampleRate() { return device().sampleRate(); }

double AudioSettings::dspTime() {
    auto& mixer = AudioMixer::Instance();
    // Makes sure a device exists to set the output rate. This must come before the lock: the
    // headless constructor takes the same non-recursive mutex and would deadlock.
    device();
    std::lock_guard lock(mixer.mutex());
    return static_cast<double>(mixer.consumedFrames()) / mixer.outputRate();
}

void AudioSettings::Close() { S().device.reset(); }

}  // namespace engine
