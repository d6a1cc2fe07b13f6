#pragma once
// The desktop output: an SDL2 audio device whose callback pulls frames from the mixer on SDL's audio thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output (float stereo). Null, with `error` filled, when SDL has no usable device.
    static std::unique_ptr<SdlAudioDevice> Open(int sampleRate, int bufferFrames, std::string* error = nullptr);
    ~SdlAudioDevice() override;

    const char* name() const override { return "sdl"; }
    int sampleRate() const override { return mRate; }
    int latencyFrames() const override { return mLatency; }
    bool realOutput() const override { return true; }
    const std::string& driver() const { return mDriver; }

private:
    SdlAudioDevice() = default;
    static void Callback(void* user, std::uint8_t* stream, int length);

    std::uint32_t mDevice = 0;
    int mRate = 48000;
    int mLatency = 0;
    std::string mDriver;
};

}  // namespace engine
