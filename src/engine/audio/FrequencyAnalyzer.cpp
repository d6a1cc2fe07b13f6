/*
 * Turns 2 * bins samples into bins magnitudes. Compute looks up or builds the plan for a size and
 * window, applies the window, runs the real FFT and scales the result. Plans stay cached for later
 * calls, and one mutex covers both the cache and the transform, so concurrent calls run one after
 * another.
 */
#include "engine/audio/FrequencyAnalyzer.h"

#include <kiss_fftr.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

namespace engine {
namespace {

struct FftPlan {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> window;  // coefficients for 2 * bins samples
    float windowSum = 1.0f;
    ~FftPlan() { kiss_fftr_free(cfg); }
};

struct PlanCache {
    std::mutex mutex;
    std::map<std::pair<int, int>, std::unique_ptr<FftPlan>> plans;  // (bins, window) -> plan
};

PlanCache& Cache() {
    static PlanCache cache;
    return cache;
}

}  // namespace

// A power of two has a single bit set: 8 & 7 is 0, but 6 & 5 is 4. The lower bound matters because
// 0 would pass the bit test.
bool FrequencyAnalyzer::IsValidSize(int bins) { return bins >= 1 && bins <= kMaxBins && (bins & (bins - 1)) == 0; }

std::vector<float> FrequencyAnalyzer::WindowCoefficients(FFTWindow window, int size) {
    std::vector<float> w(static_cast<size_t>(size > 0 ? size : 0), 1.0f);
    if (size <= 1) return w;
    // Dividing by size - 1 puts the ends at x = 0 and x = 1: a triangle of 5 gives 0, 0.5, 1, 0.5,
    // 0. Size 1 returned above, avoiding a division by zero.
    const double denom = size - 1;
    const double twoPi = 2.0 * std::numbers::pi;
    for (int i = 0; i < size; ++i) {
        double x = i / denom;
        double v = 1.0;
        switch (window) {
            case FFTWindow::Rectangular: v = 1.0; break;
            case FFTWindow::Triangle: v = 1.0 - std::abs(2.0 * x - 1.0); break;
            case FFTWindow::Hamming: v = 0.54 - 0.46 * std::cos(twoPi * x); break;
            case FFTWindow::Hanning: v = 0.5 - 0.5 * std::cos(twoPi * x); break;
            case FFTWindow::Blackman: v = 0.42 - 0.5 * std::cos(twoPi * x) + 0.08 * std::cos(2 * twoPi * x); break;
            case FFTWindow::BlackmanHarris:
                v = 0.35875 - 0.48829 * std::cos(twoPi * x) + 0.14128 * std::cos(2 * twoPi * x) -
                    0.01168 * std::cos(3 * twoPi * x);
                break;
        }
        w[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    return w;
}

bool FrequencyAnalyzer::Compute(const float* samples, int bins, FFTWindow window, float* out) {
    if (!IsValidSize(bins) || !samples || !out) return false;
    const int nfft = bins * 2;
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    auto& plan = cache.plans[{bins, static_cast<int>(window)}];
    if (!plan) {
        auto made = std::make_unique<FftPlan>();
        made->cfg = kiss_fftr_alloc(nfft, 0, nullptr, nullptr);
        // The cache slot stays null, so the next call tries again.
        if (!made->cfg) return false;
        made->window = WindowCoefficients(window, nfft);
        double sum = 0;
        for (float c : made->window) sum += c;
        // A triangle window of 2 samples is all zeros; the fallback avoids dividing by 0.
        made->windowSum = sum > 0 ? static_cast<float>(sum) : 1.0f;
        plan = std::move(made);
    }
    std::vector<kiss_fft_scalar> in(static_cast<size_t>(nfft));
    for (int i = 0; i < nfft; ++i) in[static_cast<size_t>(i)] = samples[i] * plan->window[static_cast<size_t>(i)];
    std::vector<kiss_fft_cpx> freq(static_cast<size_t>(bins + 1));
    kiss_fftr(plan->cfg, in.data(), freq.data());
    // A sine's amplitude is split between positive and negative frequencies, hence the 2. Bin 0
    // has no such twin and takes half the scale: eight samples of 0.5 under a rectangular window
    // sum to 4, and 4 * 2/8 * 0.5 = 0.5.
    const float scale = 2.0f / plan->windowSum;
    for (int k = 0; k < bins; ++k) {
        float re = freq[static_cast<size_t>(k)].r, im = freq[static_cast<size_t>(k)].i;
        out[k] = std::sqrt(re * re + im * im) * (k == 0 ? scale * 0.5f : scale);
    }
    return true;
}

}  // namespace engine
