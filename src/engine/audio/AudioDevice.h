#pragma once
// An output device: it pulls frames from the mixer at its own pace. AudioSettings owns the current one.
namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual int sampleRate() const = 0;
    // Frames between what the device has pulled and what is heard.
    virtual int latencyFrames() const = 0;
    // Whether sound reaches a real output.
    virtual bool realOutput() const = 0;
    // Called after an engine reset (the mixer's clock is back at 0), on the main thread.
    virtual void OnEngineReset() {}
};

}  // namespace engine
