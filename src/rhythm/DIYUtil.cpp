/*
 * Numeric steps of the song analysis, kept free of state: buffers that must survive a call belong
 * to the caller. A stereo window is mixed into the work buffer, scaled, transformed in place and
 * reduced to magnitudes. The returned spectrum refers to that work object, so the next call with
 * it overwrites the result.
 */
#include "rhythm/DIYUtil.h"

#include <algorithm>
#include <cmath>

#include "core/Util.h"
#include "engine/core/DateTime.h"

namespace {
// 1 / sqrt(2048), about 0.0221.
const float kScale = 1.0f / std::sqrt(static_cast<float>(DIYUtil::kWindowFrames));
}

const std::vector<float>& DIYUtil::GetSpectrum(const float* stereoWindow, SpectrumWork& work) {
    float* mix = work.mix.data();
    for (int i = 0; i < kWindowFrames; ++i) mix[i] = (stereoWindow[2 * i] + stereoWindow[2 * i + 1]) * 0.5f;
    return GetSpectrumOfMix(mix, work);
}

const std::vector<float>& DIYUtil::GetSpectrumOfMix(const float* averagedWindow, SpectrumWork& work) {
    float* mix = work.mix.data();
    // The input may be this very buffer, as it is when called from GetSpectrum. That works because
    // element i depends on input i alone.
    for (int i = 0; i < kWindowFrames; ++i) mix[i] = averagedWindow[i] * 1.4f;
    work.fft.Forward(mix, kScale);
    SpectrumMagnitude(mix, kWindowFrames, work.magnitude.data());
    return work.magnitude;
}

void DIYUtil::SpectrumMagnitude(const float* packed, int size, float* out) {
    // Skips the first two packed slots. For size 2048, i = 0 reads slots 2 and 3, and the last, i
    // = 1022, reads 2046 and 2047.
    int count = (size - 2) / 2;
    for (int i = 0; i < count; ++i) {
        float re = packed[2 * (i + 1)];
        float im = packed[2 * (i + 1) + 1];
        out[i] = std::sqrt(re * re + im * im);
    }
}

float DIYUtil::Sum(const std::vector<float>& values, int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(values.size()));
    float s = 0.0f;
    for (int i = start; i < end; ++i) s += values[i];
    return s;
}

// With {10, 20, 30}: 20 gives 20, 21 gives 30, and 31 falls back to 30.
int DIYUtil::NextIndex(const std::vector<int>& sorted, int frame) {
    if (sorted.empty()) return 0;
    auto it = std::lower_bound(sorted.begin(), sorted.end(), frame);
    return it == sorted.end() ? sorted.back() : *it;
}

// With {10, 20, 30}: 20 gives 10, because an equal frame does not count as previous, and 10 falls
// back to 10.
int DIYUtil::PrevIndex(const std::vector<int>& sorted, int frame) {
    if (sorted.empty()) return 0;
    auto it = std::lower_bound(sorted.begin(), sorted.end(), frame);
    return it == sorted.begin() ? sorted.front() : *(it - 1);
}

bool DIYUtil::IsNewerDay(std::chrono::local_seconds a, std::chrono::local_seconds b) {
    // A local wall-clock second as the calendar type's local value (ticks count from 0001-01-01).
    auto toDateTime = [](std::chrono::local_seconds t) {
        return engine::DateTime(engine::DateTime::UnixEpochTicks +
                                    t.time_since_epoch().count() * engine::DateTime::TicksPerSecond,
                                engine::DateTimeKind::Local);
    };
    return Util::IsNewerDay(toDateTime(a), toDateTime(b));
}

void DIYUtil::SmoothAt(std::vector<float>& values, int i, int w) {
    const int n = static_cast<int>(values.size());
    if (i < 0 || i >= n || w <= 0) return;
    const int h = w / 2;
    int from = std::max(i - h, 1);
    int to = std::min(i + h, n);  // exclusive
    float s = 0.0f;
    for (int j = from; j < to; ++j) s += values[j];
    // Divides by w even where the window was clipped. With w = 4 and all ones, i = 0 sums just
    // element 1 and becomes 0.25.
    values[i] = s / static_cast<float>(w);
}

void DIYUtil::Smooth(std::vector<float>& values, int w) {
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) SmoothAt(values, i, w);
}

const std::vector<float>& DIYUtil::StretchArray(const std::vector<float>& values, int factor, std::vector<float>& out) {
    const size_t n = values.size();
    // `out` must not be the same vector as `values`, since this overwrites it before the input is
    // read.
    out.assign(n * static_cast<size_t>(std::max(factor, 0)), 0.0f);
    if (factor <= 0 || n < 2) return out;
    // {0, 4} with factor 4 gives 0, 1, 2, 3 and then four zeros, as the last value has no
    // successor to blend towards.
    for (size_t i = 0; i + 1 < n; ++i) {
        float a = values[i];
        float d = values[i + 1] - a;
        for (int k = 0; k < factor; ++k)
            out[i * factor + k] = a + d * static_cast<float>(k) / static_cast<float>(factor);
    }
    return out;
}
