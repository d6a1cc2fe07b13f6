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

// Stereo (interleaved) music-like samples at `bpm`: a kick and a decaying bass note on each beat, a snare on
// beats 2 and 4, hats on the eighths, and a sustained four-note chord changing every bar: tones up to 9.4 kHz
// and noise smoothed above 6 kHz, so the song is the same at every rate from 22.05 kHz up. Left and right
// differ slightly.
inline std::vector<float> MusicLike(double seconds, int rate, double bpm = 124.0) {
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<float> mono(n, 0.0f), side(n, 0.0f);
    const double beat = 60.0 / bpm;
    const double pi2 = 2 * std::numbers::pi;
    Noise noise(4242);
    // Noise through a one-pole low-pass at 6 kHz (the same response at every rate).
    const float smooth = static_cast<float>(1.0 - std::exp(-pi2 * 6000.0 / rate));
    float state = 0;
    auto soft = [&] { return state += smooth * (noise.Next() - state); };
    auto add = [&](std::vector<float>& to, double at, double length, auto&& sample) {
        const size_t from = static_cast<size_t>(at * rate);
        const size_t count = static_cast<size_t>(length * rate);
        for (size_t i = 0; i < count && from + i < n; ++i) to[from + i] += sample(static_cast<double>(i) / rate);
    };
    const double bassNotes[] = {55.0, 65.41, 49.0, 73.42};
    const double chords[][4] = {{220.0, 277.18, 329.63, 440.0}, {261.63, 329.63, 392.0, 523.25},
                                {196.0, 246.94, 293.66, 392.0}, {293.66, 369.99, 440.0, 587.33}};
    const double metal[] = {3130.0, 4710.0, 6270.0, 7930.0, 9410.0};
    int k = 0;
    for (double t = 0.5; t < seconds - 0.5; t += beat, ++k) {
        const int bar = (k / 4) % 4;
        add(mono, t, 0.25, [&](double x) {  // kick: a falling sine
            return 0.7f * static_cast<float>(std::exp(-x / 0.05) * std::sin(pi2 * (50.0 + 80.0 * std::exp(-x / 0.02)) * x));
        });
        add(mono, t, beat, [&](double x) {
            return 0.25f * static_cast<float>(std::exp(-x / 0.3) * std::sin(pi2 * bassNotes[bar] * x));
        });
        if (k % 2 == 1) add(mono, t, 0.2, [&](double x) { return 0.5f * static_cast<float>(std::exp(-x / 0.06)) * soft(); });
        for (int h = 0; h < 2; ++h)
            add(mono, t + h * beat / 2, 0.05, [&](double x) {
                double v = 0;
                for (double f : metal) v += std::sin(pi2 * f * x + f);
                return 0.03f * static_cast<float>(std::exp(-x / 0.01) * v);
            });
        if (k % 4 == 0)
            add(mono, t, 4 * beat, [&](double x) {
                double v = 0;
                for (double f : chords[bar]) v += std::sin(pi2 * f * x) + 0.3 * std::sin(pi2 * 3 * f * x);
                return 0.04f * static_cast<float>(v * (1.0 - std::exp(-x / 0.02)));
            });
    }
    for (size_t i = 0; i < n; ++i) side[i] = 0.03f * soft();
    std::vector<float> out(2 * n);
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = mono[i];
        out[2 * i + 1] = 0.9f * mono[i] + side[i];
    }
    return out;
}

}  // namespace testclips
