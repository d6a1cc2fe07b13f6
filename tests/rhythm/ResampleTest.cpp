#include "rhythm/Resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "TestClips.h"

namespace {

constexpr int kRate = 44100;

// Everything a signal of `length` samples holds, read in one go.
std::vector<float> ReadAll(const engine::AudioClip& clip, long long length) {
    MonoSignal signal(clip, kRate, length);
    std::vector<float> out(static_cast<size_t>(length));
    signal.Read(0, static_cast<int>(length), out.data());
    EXPECT_EQ(signal.error(), "");
    return out;
}

// The amplitude of frequency `freq` (Hz at 44.1 kHz) in `x`, by correlation over whole periods in its middle.
double Amplitude(const std::vector<float>& x, double freq) {
    const size_t from = x.size() / 4, to = x.size() * 3 / 4;
    double re = 0, im = 0;
    for (size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * freq * static_cast<double>(i) / kRate;
        re += x[i] * std::cos(w);
        im += x[i] * std::sin(w);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(to - from);
}

}  // namespace

// A tone the analysis hears keeps its level and its timing at every rate; a tone above 22.05 kHz in a clip
// of a higher rate does not fold back into the band (the odd rate goes through libsamplerate).
TEST(MonoSignal, ConvertsTonesToTheAnalysisRate) {
    struct Case {
        int rate;
        double freq;
        double minGain, maxGain;
    };
    const Case cases[] = {
        {22050, 440, 0.99, 1.01},   {22050, 6000, 0.96, 1.01},  {48000, 440, 0.99, 1.01},
        {48000, 12000, 0.95, 1.01}, {96000, 3000, 0.99, 1.01},  {32000, 9000, 0.95, 1.01},
        {44101, 1000, 0.99, 1.01},  {96000, 30000, 0, 0.003},   {96000, 25000, 0, 0.003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz clip, " + std::to_string(c.freq) + " Hz tone");
        auto clip = testclips::Clip("tone", testclips::Sine(c.freq, 2.0, c.rate, 0.5f), 1, c.rate);
        const std::vector<float> out = ReadAll(*clip, ConvertedLength(*clip, kRate));
        ASSERT_EQ(out.size(), static_cast<size_t>(2 * kRate));
        // Folded tones are looked for where they would land.
        const double heard = c.freq <= kRate / 2.0 ? c.freq : c.rate - c.freq;
        const double gain = Amplitude(out, heard) / 0.5;
        EXPECT_GE(gain, c.minGain);
        EXPECT_LE(gain, c.maxGain);
        if (c.minGain > 0) {
            // In step with the clip: the sample at time t is the tone at t.
            double worst = 0;
            for (size_t i = out.size() / 4; i < out.size() * 3 / 4; ++i)
                worst = std::max(worst, std::abs(out[i] - 0.5 * gain * std::sin(2 * std::numbers::pi * c.freq *
                                                                                 static_cast<double>(i) / kRate)));
            EXPECT_LT(worst, 0.02);
        }
    }
}

// The analysis reads overlapping windows; what it gets does not depend on how the reads are cut, the channels
// are averaged, and nothing is read before the start or past the length.
TEST(MonoSignal, ReadsTheSameSamplesWhateverTheReads) {
    for (int rate : {44100, 48000, 22050, 96000, 44101}) {
        SCOPED_TRACE(rate);
        const double seconds = 3.0;
        auto clip = testclips::Clip("music", testclips::MusicLike(seconds, rate), 2, rate);
        const long long length = ConvertedLength(*clip, kRate) + 500;  // past the clip: silence
        const std::vector<float> whole = ReadAll(*clip, length);
        if (rate == kRate) {
            const auto& data = clip->data();
            for (long long i = 0; i < clip->samples(); i += 997)
                EXPECT_EQ(whole[static_cast<size_t>(i)],
                          (data[static_cast<size_t>(2 * i)] + data[static_cast<size_t>(2 * i + 1)]) * 0.5f);
        }
        for (long long i = length - 400; i < length; ++i) EXPECT_EQ(whole[static_cast<size_t>(i)], 0.0f);

        MonoSignal signal(*clip, kRate, length);
        std::vector<float> window(2048);
        for (long long from = -300; from < length + 100; from += 1470) {
            signal.Read(from, 2048, window.data());
            for (long long i = 0; i < 2048; ++i) {
                const long long at = from + i;
                const float expected = at >= 0 && at < length ? whole[static_cast<size_t>(at)] : 0.0f;
                if (window[static_cast<size_t>(i)] != expected) {
                    ADD_FAILURE() << "sample " << at << " read at " << from;
                    return;
                }
            }
        }
        // Going back reads the same again.
        float one = 1;
        signal.Read(12345, 1, &one);
        EXPECT_EQ(one, whole[12345]);
    }
}
