#pragma once
// Audio clips made in memory for the analysis tests: silence, clicks and decaying noise bursts at known
// times, sines.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testclips {

// A small deterministic noise source (the tests must not depend on a library's random numbers).
class Noise {
public:
    explicit Noise(uint32_t seed = 12345) : mState(seed ? seed : 1) {}
    float Next() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<float>(mState) / 4294967296.0f * 2.0f - 1.0f;
    }

private:
    uint32_t mState;
};

// Mono samples: decaying noise bursts starting at the given times (seconds).
inline std::vector<float> Bursts(const std::vector<double>& times, double seconds, int rate, float amplitude = 0.8f,
                                 double decay = 0.03, uint32_t seed = 7) {
    std::vector<float> out(static_cast<size_t>(seconds * rate), 0.0f);
    Noise noise(seed);
    for (double t : times) {
        size_t start = static_cast<size_t>(t * rate);
        size_t len = static_cast<size_t>(decay * 6 * rate);
        for (size_t i = 0; i < len && start + i < out.size(); ++i) {
            float env = static_cast<float>(std::exp(-static_cast<double>(i) / (decay * rate)));
            out[start + i] += amplitude * env * noise.Next();
        }
    }
    return out;
}

inline std::vector<float> Sine(double freq, double seconds, int rate, float amplitude = 0.5f) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / rate));
    return out;
}

// Evenly spaced beat times from `first` to the end.
inline std::vector<double> Grid(double bpm, double seconds, double first = 0.5) {
    std::vector<double> t;
    for (double x = first; x < seconds - 0.3; x += 60.0 / bpm) t.push_back(x);
    return t;
}

// Mono samples at 120 BPM: bursts of `beat` on the beats (from 0.5 s, decaying over `beatDecay`) and softer
// ones of `off` halfway between them (20 ms decay), each from its own noise seed.
inline std::vector<float> BeatPattern(double seconds, int rate, float beat, double beatDecay, uint32_t beatSeed,
                                      float off, uint32_t offSeed) {
    auto mono = Bursts(Grid(120, seconds), seconds, rate, beat, beatDecay, beatSeed);
    auto offBeats = Bursts(Grid(120, seconds, 0.75), seconds, rate, off, 0.02, offSeed);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] += offBeats[i];
    return mono;
}

// Interleaves a mono signal into `channels` identical channels.
inline std::vector<float> Spread(const std::vector<float>& mono, int channels) {
    std::vector<float> out(mono.size() * channels);
    for (size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels; ++c) out[i * channels + c] = mono[i];
    return out;
}

inline engine::AudioClipPtr Clip(std::string name, std::vector<float> interleaved, int channels, int rate = 44100) {
    return engine::AudioClip::FromSamples(std::move(name), std::move(interleaved), channels, rate);
}

}  // namespace testclips
