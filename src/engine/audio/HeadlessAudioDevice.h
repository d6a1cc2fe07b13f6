#pragma once
// A device with no output: each frame (at the start of the frame loop) it consumes the frames the unscaled
// frame clock has advanced by, so sources advance in step with the frame clock (time scale does not apply).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice : public AudioDevice {
public:
    explicit HeadlessAudioDevice(int sampleRate = 48000);
    ~HeadlessAudioDevice() override;

    const char* name() const override { return "headless"; }
    int sampleRate() const override { return mRate; }
    int latencyFrames() const override { return 0; }
    bool realOutput() const override { return false; }

    // Consumes what the frame clock has advanced by since the last call (the frame-loop hook calls it).
    void Pump();
    // Consumes `frames` frames at once, whatever the clock says (benchmarks, tools).
    void Consume(std::int64_t frames);
    // Re-aligns with the frame clock, so the reset does not read as a burst of elapsed time.
    void OnEngineReset() override;

private:
    int mRate;
    int mHook = 0;
    std::int64_t mConsumedByClock = 0;
    std::vector<float> mScratch;
};

}  // namespace engine
