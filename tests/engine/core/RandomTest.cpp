/*
 * Checks the engine's random generator by replaying seeds and saved states, and by building states
 * whose next raw output is known, so that the ends of a range can be hit exactly. The generator is
 * shared by the whole program, so each test seeds it or sets its state before drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "support/TestSupport.h"

using Rng = engine::Random;

namespace {

// Moves the shared generator on by n steps; comparing two calls makes sense only if the state was
// put back in between.
std::vector<uint32_t> Draw(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Rng::NextUInt());
    return out;
}

// A state whose next raw output is exactly `wanted` (xorshift128 steps are invertible word by word).
Rng::State StateYielding(uint32_t wanted) {
    // Next output = s3 ^ (s3 >> 19) ^ t ^ (t >> 8) with t = s0 ^ (s0 << 11); take s3 = 0.
    uint32_t t = wanted ^ (wanted >> 8) ^ (wanted >> 16) ^ (wanted >> 24);
    // Undoes t = s0 ^ (s0 << 11). The next term would be shifted by 33 and falls out of 32 bits,
    // so three terms are exact; the shifts by 8, 16 and 24 above end the same way.
    uint32_t s0 = t ^ (t << 11) ^ (t << 22);
    // The 1 and 2 do not enter the next output, but they keep the state from being all zero when
    // wanted is 0.
    return {s0, 1u, 2u, 0u};
}

}  // namespace

class Random : public testsupport::EngineTest {};

TEST_F(Random, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    Rng::InitState(42);
    auto a = Draw(16);
    Rng::InitState(42);
    EXPECT_EQ(a, Draw(16));
    Rng::InitState(43);
    EXPECT_NE(a, Draw(16));
}

TEST_F(Random, StateRestoresTheSequence) {
    Rng::InitState(7);
    // Drawing first makes the saved state one from the middle of a sequence, not one that a seed
    // alone would give.
    Draw(5);
    Rng::State saved = Rng::state();
    auto a = Draw(8);
    Rng::SetState(saved);
    EXPECT_EQ(a, Draw(8));
}

TEST_F(Random, EngineResetReseedsWithTheFixedSeed) {
    Rng::InitState(Rng::kResetSeed);
    auto expected = Draw(8);
    // Moves the generator well away from the reset seed, so the match below can only come from
    // Reset.
    Rng::InitState(99);
    Draw(3);
    engine::Engine::Reset();
    EXPECT_EQ(expected, Draw(8));
}

TEST_F(Random, StateYieldingHelperWorks) {
    Rng::SetState(StateYielding(0xDEADBEEFu));
    EXPECT_EQ(Rng::NextUInt(), 0xDEADBEEFu);
}

TEST_F(Random, ValueReachesBothEnds) {
    // Here the low 23 bits are all set and give exactly 1. The next state sets only the upper nine
    // bits and gives 0, so those do not count.
    Rng::SetState(StateYielding(0x007FFFFFu));
    EXPECT_EQ(Rng::value(), 1.0f);
    Rng::SetState(StateYielding(0xFF800000u));
    EXPECT_EQ(Rng::value(), 0.0f);
    Rng::SetState(StateYielding(0x007FFFFFu));
    // The float range includes its upper bound, unlike the int range below.
    EXPECT_EQ(Rng::Range(2.0f, 5.0f), 5.0f);
    Rng::SetState(StateYielding(0u));
    EXPECT_EQ(Rng::Range(2.0f, 5.0f), 2.0f);
}

TEST_F(Random, IntRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int lo, hi;
        std::set<int> expected;
    };
    const Case cases[] = {
        {4, 4, {4}},
        {1, 4, {1, 2, 3}},
        {-2, 1, {-2, -1, 0}},
        {3, 0, {1, 2, 3}},  // swapped bounds: (max, min]
        {5, 6, {5}},
    };
    Rng::InitState(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        // At most three values are possible, so 2000 draws leave practically no chance of missing
        // one, and the fixed seed makes every run alike.
        for (int i = 0; i < 2000; ++i) seen.insert(Rng::Range(c.lo, c.hi));
        EXPECT_EQ(seen, c.expected) << c.lo << ".." << c.hi;
    }
}

TEST_F(Random, IntRangeHandlesTheWholeIntSpan) {
    Rng::InitState(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 4294967295, too large for an int; computing it in signed int would overflow.
        int v = Rng::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(Random, IntRangeIsRoughlyUniform) {
    Rng::InitState(11);
    int counts[6] = {};
    const int n = 60000;
    for (int i = 0; i < n; ++i) counts[Rng::Range(0, 6)]++;
    // Each value is expected 10000 times, give or take 1000. The standard deviation is only about
    // 91, so this catches a gross bias, not a slight one.
    for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}

TEST_F(Random, GeometricDrawsStayInShape) {
    Rng::InitState(5);
    for (int i = 0; i < 500; ++i) {
        // The small allowance is for float rounding in the magnitude.
        EXPECT_LE(Rng::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        EXPECT_LE(Rng::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        EXPECT_NEAR(Rng::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        engine::Quaternion q = Rng::rotation();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
    }
}

TEST_F(Random, AStreamOfItsOwnDrawsTheSameAndLeavesTheGameSequenceAlone) {
    Rng::InitState(42);
    const Rng::State start = Rng::state();
    engine::RandomStream stream(42);
    std::vector<float> fromStream;
    for (int i = 0; i < 8; ++i) fromStream.push_back(stream.Range(-3.0f, 3.0f));
    // Draws of other kinds are made as well, so the state check below covers more than float
    // ranges.
    stream.insideUnitSphere();
    stream.Range(0, 10);
    EXPECT_EQ(Rng::state(), start) << "the stream moved the game's generator";
    std::vector<float> fromGame;
    // No new seeding is needed: the game's generator still stands at the state that seed 42 gave
    // it.
    for (int i = 0; i < 8; ++i) fromGame.push_back(Rng::Range(-3.0f, 3.0f));
    EXPECT_EQ(fromStream, fromGame);
    // An all-zero state is refused as for the game's generator.
    stream.SetState({});
    // From four zero words xorshift would yield zeros forever, so the stream must hold some other
    // state.
    EXPECT_NE(stream.state(), engine::RandomStream::State{});
}
