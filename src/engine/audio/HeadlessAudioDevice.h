#pragma once
// A device with no output: each frame (at the start of the frame loop) it consumes the frames the unscaled
// frame clock has advanced by, so sources advance in step with the frame clock (time scale does not apply).
// Tests can make it behave like real hardware: a reported latency (sources then read as that many frames
// behind what was consumed) and a clock-rate factor (1.005: the device runs 0.5 % fast against the frame
// clock), both 0 and exact by default and after each engine reset.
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
    int latencyFrames() const override { return mLatency; }
    void SetLatencyFrames(int frames);
    // Frames consumed per frame-clock second, as a factor of the sample rate; the change applies from now on.
    void SetClockRate(double factor);
    double clockRate() const { return mClockRate; }
    bool realOutput() const override { return false; }

    // Consumes what the frame clock has advanced by since the last call (the frame-loop hook calls it).
    void Pump();
    // Consumes `frames` frames at once, whatever the clock says (benchmarks, tools).
    void Consume(std::int64_t frames);
    // Re-aligns with the frame clock, so the reset does not read as a burst of elapsed time; latency 0, rate 1.
    void OnEngineReset() override;

private:
    std::int64_t TargetFrames() const;

    int mRate;
    int mLatency = 0;
    double mClockRate = 1.0;
    bool mRateSet = false;          // SetClockRate was called since the last reset
    double mBaseClock = 0;          // frame-clock seconds at the last rate change or reset
    std::int64_t mBaseFrames = 0;   // frames consumed by then
    int mHook = 0;
    std::int64_t mConsumedByClock = 0;
};

}  // namespace engine
