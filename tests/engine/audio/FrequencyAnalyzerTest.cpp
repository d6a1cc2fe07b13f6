/*
 * Checks the window shapes, amplitude scaling and size rules of FrequencyAnalyzer on signals whose
 * spectrum is known in advance. SineBlock makes a block of 2 * bins samples holding a whole number
 * of cycles, and Compute turns it into bins magnitudes, so c cycles must peak at bin c with the
 * sine's own amplitude. The calls are static and share no state between tests.
 */
#include "engine/audio/FrequencyAnalyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using engine::FrequencyAnalyzer;
using engine::FFTWindow;

namespace {
// A whole cycle count makes the block periodic, so the sine falls on the centre of a bin;
// amplitude 0 leaves only the constant dc level.
std::vector<float> SineBlock(int size, double cyclesPerBlock, float amplitude, float dc = 0.0f) {
    std::vector<float> v(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        v[static_cast<size_t>(i)] =
            dc + amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * cyclesPerBlock * i / size));
    return v;
}
}  // namespace

TEST(FrequencyAnalyzer, BlackmanHarrisCoefficients) {
    // An odd length has a true middle sample, 128, and puts index 64 exactly a quarter of the way
    // in.
    auto w = FrequencyAnalyzer::WindowCoefficients(FFTWindow::BlackmanHarris, 257);
    ASSERT_EQ(w.size(), 257u);
    EXPECT_NEAR(w.front(), 0.00006f, 1e-6f);
    EXPECT_NEAR(w.back(), 0.00006f, 1e-6f);
    EXPECT_NEAR(w[128], 1.0f, 1e-6f);
    for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], w[w.size() - 1 - i], 1e-6f) << i;
    EXPECT_NEAR(w[64], 0.21747f, 1e-4f);  // a quarter in: 0.35875 - 0.14128
}

TEST(FrequencyAnalyzer, SineCentredOnABinReadsItsAmplitude) {
    struct Case {
        FFTWindow window;
        int bins;
        int cycles;
        float amplitude;
        float farLimit;  // largest value allowed 8 bins or more away
    } cases[] = {
        {FFTWindow::BlackmanHarris, 512, 37, 0.6f, 1e-4f},
        {FFTWindow::BlackmanHarris, 64, 10, 1.0f, 1e-4f},
        {FFTWindow::Rectangular, 256, 20, 0.5f, 1e-4f},
        {FFTWindow::Hanning, 1024, 300, 0.25f, 1e-3f},
        {FFTWindow::Hamming, 128, 33, 0.8f, 1e-2f},
        {FFTWindow::Blackman, 128, 50, 0.8f, 1e-3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << static_cast<int>(c.window) << ", bins " << c.bins);
        auto block = SineBlock(2 * c.bins, c.cycles, c.amplitude);
        std::vector<float> out(static_cast<size_t>(c.bins));
        ASSERT_TRUE(FrequencyAnalyzer::Compute(block.data(), c.bins, c.window, out.data()));
        int peak = static_cast<int>(std::max_element(out.begin(), out.end()) - out.begin());
        EXPECT_EQ(peak, c.cycles);
        // The same 1% holds for every window listed, so the result has to be scaled for how much
        // each window attenuates the block.
        EXPECT_NEAR(out[static_cast<size_t>(peak)], c.amplitude, 0.01f * c.amplitude);
        for (int k = 0; k < c.bins; ++k) {
            if (std::abs(k - c.cycles) >= 8) {
                EXPECT_LT(out[static_cast<size_t>(k)], c.farLimit) << k;
            }
        }
    }
}

TEST(FrequencyAnalyzer, DcReadsItsLevelInBinZero) {
    auto block = SineBlock(256, 0, 0.0f, 0.5f);
    std::vector<float> out(128);
    ASSERT_TRUE(FrequencyAnalyzer::Compute(block.data(), 128, FFTWindow::BlackmanHarris, out.data()));
    // A constant has no mirrored negative-frequency half, so bin 0 must not get the doubling a
    // sine's bin needs; with it this would read 1.0.
    EXPECT_NEAR(out[0], 0.5f, 1e-5f);
    EXPECT_LT(out[5], 1e-5f);
}

TEST(FrequencyAnalyzer, SizesMustBePowersOfTwo) {
    for (int n : {1, 2, 64, 1024, 16384}) EXPECT_TRUE(FrequencyAnalyzer::IsValidSize(n)) << n;
    // 0 and 32768 would pass a bare n & (n - 1) test, so the range has to be checked as well.
    for (int n : {0, -1, -64, 3, 100, 1000, 32768, 1 << 30}) EXPECT_FALSE(FrequencyAnalyzer::IsValidSize(n)) << n;
    std::vector<float> in(256), out(128, 9.0f);
    EXPECT_FALSE(FrequencyAnalyzer::Compute(in.data(), 100, FFTWindow::BlackmanHarris, out.data()));
    // A refused size leaves the output as it was.
    EXPECT_EQ(out[0], 9.0f);
    // The size 64 is valid here, so it is the null input that is refused.
    EXPECT_FALSE(FrequencyAnalyzer::Compute(nullptr, 64, FFTWindow::BlackmanHarris, out.data()));
}
