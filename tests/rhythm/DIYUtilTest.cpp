#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TestClips.h"
#include "rhythm/DIYUtil.h"

namespace {

TEST(DIYUtil, SmoothWorksInPlaceAndNeverUsesElementZero) {
    std::vector<float> v{1, 2, 3, 4, 5};
    DIYUtil::Smooth(v, 2);
    // i=0 sums nothing; i=1 sums v[1]; i=2 sums the already smoothed v[1] and v[2]; and so on.
    EXPECT_EQ(v, (std::vector<float>{0, 1, 2, 3, 4}));
}

TEST(DIYUtil, StretchArrayInterpolatesAndLeavesTheLastStepZero) {
    std::vector<float> out;
    DIYUtil::StretchArray({0, 4, 8}, 4, out);
    EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0}));
}

TEST(DIYUtil, SumOfAnEmptyOrReversedRangeIsZero) {
    std::vector<float> v{1, 2, 3, 4};
    EXPECT_EQ(DIYUtil::Sum(v, 1, 3), 5.0f);
    EXPECT_EQ(DIYUtil::Sum(v, 2, 2), 0.0f);
    EXPECT_EQ(DIYUtil::Sum(v, 3, 1), 0.0f);
}

TEST(DIYUtil, SpectrumOfAToneMixesBothChannelsWithGain) {
    // A tone exactly on transform bin 64: magnitude index 63. Left carries amplitude 0.2, right 0.6; the
    // mix is (0.2 + 0.6) * 0.5 * 1.4 = 0.56, and a unit sine gives sqrt(2048) / 2 after scaling.
    std::vector<float> stereo(4096);
    for (int i = 0; i < 2048; ++i) {
        float s = static_cast<float>(std::sin(2 * std::numbers::pi * 64 * i / 2048.0));
        stereo[2 * i] = 0.2f * s;
        stereo[2 * i + 1] = 0.6f * s;
    }
    DIYUtil::SpectrumWork work;
    const auto& m = DIYUtil::GetSpectrum(stereo.data(), work);
    ASSERT_EQ(m.size(), 1023u);
    EXPECT_NEAR(m[63], 0.56f * std::sqrt(2048.0f) / 2, 1e-3f);
    for (int i = 0; i < 1023; ++i)
        if (i != 63) {
            EXPECT_LT(m[i], 1e-3f) << i;
        }
}

TEST(DIYUtil, SpectrumOfAPremixedWindowEqualsTheStereoOne) {
    testclips::Noise noise;
    std::vector<float> stereo(4096), mixed(2048);
    for (int i = 0; i < 2048; ++i) {
        stereo[2 * i] = noise.Next();
        stereo[2 * i + 1] = noise.Next();
        mixed[i] = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f;
    }
    DIYUtil::SpectrumWork a, b;
    EXPECT_EQ(DIYUtil::GetSpectrum(stereo.data(), a), DIYUtil::GetSpectrumOfMix(mixed.data(), b));
}

TEST(DIYUtil, IsNewerDayComparesEachCalendarFieldOnItsOwn) {
    using namespace std::chrono;
    auto at = [](int y, unsigned m, unsigned d, int h) { return local_days{year{y} / month{m} / day{d}} + hours{h}; };
    struct Case {
        local_seconds a, b;
        bool newer;
    } cases[] = {
        {at(2024, 3, 2, 1), at(2024, 3, 1, 23), true},   // next day
        {at(2024, 3, 1, 23), at(2024, 3, 1, 1), false},  // same day, later hour
        {at(2024, 3, 1, 1), at(2024, 3, 2, 1), false},   // earlier
        {at(2025, 1, 1, 0), at(2024, 12, 31, 0), true},  // later year
        {at(2024, 4, 1, 0), at(2024, 3, 31, 0), true},   // later month
    };
    for (const Case& c : cases) EXPECT_EQ(DIYUtil::IsNewerDay(c.a, c.b), c.newer);
}

}  // namespace
