/*
 * Drives the mixer from the engine's unscaled clock instead of a sound card. Pump, hooked into the
 * loop, works out how many frames are due by now and consumes the difference from
 * mConsumedByClock. The target comes from the clock itself, not from summed deltas, so rounding
 * errors do not pile up.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int kChunkFrames = 4096;

std::int64_t ClockFrames(int rate) {
    return static_cast<std::int64_t>(std::llround(Time::unscaledTimeAsDouble() * rate));
}
}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice(int sampleRate) : mRate(sampleRate > 0 ? sampleRate : 48000) {
    auto& mixer = AudioMixer::Instance();
    {
        std::lock_guard lock(mixer.mutex());
        mixer.SetOutputRate(mRate);
        mixer.SetLatencyFrames(0);
    }
    mBaseClock = Time::unscaledTimeAsDouble();
    // Starts level with the clock, so time that passed before the device existed is not consumed.
    mBaseFrames = mConsumedByClock = ClockFrames(mRate);
    mHook = Loop::AddToSlot(EngineSlot::HeadlessDevice, [this] { Pump(); });
}

// The hook captures `this`, so it must go before the object does.
HeadlessAudioDevice::~HeadlessAudioDevice() { Loop::RemoveHook(mHook); }

std::int64_t HeadlessAudioDevice::TargetFrames() const {
    if (!mRateSet) return ClockFrames(mRate);
    return mBaseFrames + std::llround((Time::unscaledTimeAsDouble() - mBaseClock) * mRate * mClockRate);
}

void HeadlessAudioDevice::SetLatencyFrames(int frames) {
    mLatency = frames > 0 ? frames : 0;
    auto& mixer = AudioMixer::Instance();
    std::lock_guard lock(mixer.mutex());
    mixer.SetLatencyFrames(mLatency);
}

void HeadlessAudioDevice::SetClockRate(double factor) {
    // Order matters: the target is taken at the old rate, then the base moves to now, so the new
    // factor applies only to later time and the count does not jump.
    mBaseFrames = TargetFrames();
    mBaseClock = Time::unscaledTimeAsDouble();
    mClockRate = factor > 0 ? factor : 1.0;
    mRateSet = true;
}

void HeadlessAudioDevice::Pump() {
    std::int64_t target = TargetFrames();
    if (target > mConsumedByClock) Consume(target - mConsumedByClock);
    // Also follows a target that fell, in which case nothing was consumed.
    mConsumedByClock = target;
}

// Nothing hears a headless device: the voices advance as a render would move them, without mixing samples.
void HeadlessAudioDevice::Consume(std::int64_t frames) {
    auto& mixer = AudioMixer::Instance();
    while (frames > 0) {
        // Splits a long gap so the mutex is released between chunks: 10000 frames go as 4096, 4096
        // and 1808.
        int n = static_cast<int>(std::min<std::int64_t>(frames, kChunkFrames));
        mixer.Advance(n);
        frames -= n;
    }
}

// A reset also brings the test settings back to an exact device.
void HeadlessAudioDevice::OnEngineReset() {
    mLatency = 0;
    mClockRate = 1.0;
    mRateSet = false;
    mBaseClock = Time::unscaledTimeAsDouble();
    // Levels the count with the current clock, leaving no old frames to catch up on.
    mBaseFrames = mConsumedByClock = ClockFrames(mRate);
    auto& mixer = AudioMixer::Instance();
    std::lock_guard lock(mixer.mutex());
    mixer.SetLatencyFrames(mLatency);
}

}  // namespace engine
