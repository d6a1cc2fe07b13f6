#pragma once
// Numeric helpers of the song analysis: the frame spectrum, band sums, smoothing and stretching.
#include <chrono>
#include <vector>

#include "rhythm/RealFFT.h"

class DIYUtil {
public:
    static constexpr int kWindowFrames = 2048;                     // sample frames per transform
    static constexpr int kSpectrumSize = (kWindowFrames - 2) / 2;  // 1023 magnitudes

    // Scratch of the spectrum step (mix buffer, transform tables, magnitudes). One per analysis; never
    // shared by two threads at once.
    struct SpectrumWork {
        RealFFT fft{kWindowFrames};
        std::vector<float> mix = std::vector<float>(kWindowFrames);
        std::vector<float> magnitude = std::vector<float>(kSpectrumSize);
    };

    // Mixes an interleaved stereo window (2 * 2048 floats) to one channel, transforms it and returns the
    // 1023 magnitudes (bins 1 .. 1023). The result lives in `work`.
    static const std::vector<float>& GetSpectrum(const float* stereoWindow, SpectrumWork& work);
    // The same for a window whose channels are already averaged: value i = (left i + right i) * 0.5.
    static const std::vector<float>& GetSpectrumOfMix(const float* averagedWindow, SpectrumWork& work);
    // Magnitudes of a packed real transform of `size` floats into `out` ((size - 2) / 2 values).
    static void SpectrumMagnitude(const float* packed, int size, float* out);
    // Sum of values [start, end); 0 when start >= end. Indices outside the list are not summed.
    static float Sum(const std::vector<float>& values, int start, int end);
    // True when a is later than b and falls on a later calendar day (year, month or day of month greater).
    // In an ascending list of frames: the first frame >= `frame` (the last frame when there is none), and the
    // last frame < `frame` (the first frame when there is none); 0 for an empty list.
    static int NextIndex(const std::vector<int>& sorted, int frame);
    static int PrevIndex(const std::vector<int>& sorted, int frame);
    static bool IsNewerDay(std::chrono::local_seconds a, std::chrono::local_seconds b);

    // In place, first to last: element i = sum of values[j], i - w/2 <= j < i + w/2, 1 <= j < length, / w.
    // Earlier elements already hold their smoothed values; element 0 never contributes.
    static void Smooth(std::vector<float>& values, int w);
    // One element of that pass: values[i] = sum of values[j], i - w/2 <= j < i + w/2, 1 <= j < length, / w.
    // Nothing happens when i is outside the list or w <= 0.
    static void SmoothAt(std::vector<float>& values, int i, int w);
    // out[i * factor + k] = values[i] + (values[i + 1] - values[i]) * k / factor for i < length - 1; the
    // last `factor` outputs are 0. `out` is resized to length * factor and returned.
    static const std::vector<float>& StretchArray(const std::vector<float>& values, int factor,
                                                  std::vector<float>& out);
};
