#pragma once
// Magnitude spectrum of a block of samples: a window, then a real FFT (KissFFT).
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class FrequencyAnalyzer {
public:
    // Spectrum sizes: powers of two from 1 to 16384 bins.
    static constexpr int kMaxBins = 16384;
    static bool IsValidSize(int bins);

    // `samples` holds 2 * `bins` values (oldest first). Writes `bins` magnitudes for the frequencies
    // k * sampleRate / (2 * bins), k = 0 .. bins - 1, scaled so that a sine of amplitude A centred on a bin
    // reads about A there. Returns false (and writes nothing) for an invalid size.
    static bool Compute(const float* samples, int bins, FFTWindow window, float* out);

    // The window's coefficients for `size` samples (symmetric form).
    static std::vector<float> WindowCoefficients(FFTWindow window, int size);
};

}  // namespace engine
