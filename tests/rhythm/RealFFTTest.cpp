#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "TestClips.h"
#include "rhythm/RealFFT.h"

namespace {

// Reference: the naive DFT in double precision, packed and scaled the same way.
std::vector<double> NaivePacked(const std::vector<float>& x, double scale) {
    const int n = static_cast<int>(x.size());
    std::vector<double> out(n);
    auto bin = [&](int k, double& re, double& im) {
        re = im = 0;
        for (int t = 0; t < n; ++t) {
            double a = -2.0 * std::numbers::pi * k * t / n;
            re += x[t] * std::cos(a);
            im += x[t] * std::sin(a);
        }
    };
    double re, im;
    bin(0, re, im);
    out[0] = re * scale;
    bin(n / 2, re, im);
    out[1] = re * scale;
    for (int k = 1; k < n / 2; ++k) {
        bin(k, re, im);
        out[2 * k] = re * scale;
        out[2 * k + 1] = im * scale;
    }
    return out;
}

TEST(RealFFT, MatchesNaiveDftWithPackingAndScale) {
    for (int n : {4, 8, 16, 32, 256, 2048}) {
        testclips::Noise noise(static_cast<uint32_t>(n));
        std::vector<float> x(n);
        for (float& v : x) v = noise.Next();
        // A DC offset and a tone at a known bin make the packed ends and one bin large.
        for (int t = 0; t < n; ++t)
            x[t] += 0.25f + 0.5f * static_cast<float>(std::cos(2 * std::numbers::pi * 3 * t / n));

        const float scale = 1.0f / std::sqrt(static_cast<float>(n));
        std::vector<double> want = NaivePacked(x, scale);
        std::vector<float> got = x;
        RealFFT fft(n);
        fft.Forward(got.data(), scale);

        double peak = 0;
        for (double v : want) peak = std::max(peak, std::fabs(v));
        for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], want[i], 2e-5 * peak + 1e-5) << "n=" << n << " i=" << i;
    }
}

TEST(RealFFT, ToneLandsInItsBinWithAnalysisScale) {
    const int n = 2048;
    std::vector<float> x(n);
    for (int t = 0; t < n; ++t) x[t] = static_cast<float>(std::sin(2 * std::numbers::pi * 100 * t / n));
    RealFFT fft(n);
    fft.Forward(x.data(), 1.0f / std::sqrt(2048.0f));
    // A unit sine at bin 100 has |X| = n/2 before scaling: sqrt(2048) / 2 after it, all imaginary.
    EXPECT_NEAR(x[200], 0.0f, 1e-3f);
    EXPECT_NEAR(x[201], -std::sqrt(2048.0f) / 2, 1e-3f);
    EXPECT_NEAR(x[0], 0.0f, 1e-3f);
    EXPECT_NEAR(x[1], 0.0f, 1e-3f);
}

TEST(RealFFT, RejectsSizesThatAreNotPowersOfTwo) {
    RealFFT fft(1000);
    EXPECT_EQ(fft.size(), 0);
    std::vector<float> x(1000, 1.0f);
    fft.Forward(x.data(), 1.0f);  // does nothing rather than read out of range
    EXPECT_EQ(x[0], 1.0f);
}

}  // namespace
