#include <gtest/gtest.h>

#include <functional>

#include "rhythm/Segmenter.h"

namespace {

// A band's envelope (A) and smoothed loudness (S) written directly.
struct Band {
    std::string name = "all";
    std::vector<float> magnitude, flux, smooth, avg;
    std::map<int, Onset> onsets;
    explicit Band(int frames) : magnitude(frames), flux(frames), smooth(frames), avg(frames) {}
    AnalysisData view() const { return AnalysisData(&name, &magnitude, &flux, &smooth, &avg, &onsets); }
};

void RunAll(Segmenter& s, int frames) {
    for (int i = -350; i < frames - 1; ++i) s.DetectChanges(i);
}

// Envelope: flat 0 until `from`, then a climb of `slope` per frame for `length` frames, then `after`
// (0: flat, otherwise that slope per frame).
Band Climb(int frames, int from, int length, float slope, float after) {
    Band b(frames);
    float v = 0;
    for (int i = 0; i < frames; ++i) {
        if (i > from && i <= from + length)
            v += slope;
        else if (i > from + length && after != 0.0f)
            v = std::max(0.0f, v + after);
        b.avg[i] = v;
        b.smooth[i] = v;
    }
    return b;
}

TEST(Segmenter, LargeRiseThatLevelsOffRecordsOneChangeAtTheSteepestStep) {
    Band b = Climb(400, 20, 100, 0.1f, 0.0f);
    b.smooth[60] += 3.0f;  // the steepest step of the smoothed loudness: 59 -> 60
    Segmenter s(b.view());
    s.Init();
    RunAll(s, 400);
    ASSERT_EQ(s.changeIndices().size(), 1u);
    EXPECT_EQ(s.changeIndices()[0], 59);
    EXPECT_NEAR(s.changes().Get(59), b.avg[s.increaseEnd], 1e-5f);
    EXPECT_NEAR(s.changes().Get(59), 10.0f, 1e-3f);
}

TEST(Segmenter, RiseThatTurnsIntoAFallNeedsTheHigherThreshold) {
    // 14.1 > 12 but not > 22; the fall back down (14.1 against 15, rising into flat) records nothing.
    Band b = Climb(400, 20, 100, 0.1f, -0.1f);
    Segmenter s(b.view());
    s.Init();
    RunAll(s, 400);
    EXPECT_TRUE(s.changeIndices().empty());
    EXPECT_FALSE(s.increaseDetected);
}

TEST(Segmenter, SmallRiseRecordsNothing) {
    Band b = Climb(300, 20, 50, 0.1f, 0.0f);  // size 7.1
    Segmenter s(b.view());
    s.Init();
    RunAll(s, 300);
    EXPECT_TRUE(s.changeIndices().empty());
}

TEST(Segmenter, LargeFallRecordsANegatedChange) {
    Band b(500);
    for (int i = 0; i < 500; ++i) b.avg[i] = b.smooth[i] = i < 50 ? 20.0f : std::max(0.0f, 20.0f - 0.2f * static_cast<float>(i - 50));
    Segmenter s(b.view());
    s.Init();
    RunAll(s, 500);
    ASSERT_EQ(s.changeIndices().size(), 1u);
    EXPECT_NEAR(s.changes().begin()->second, -b.avg[s.decreaseEnd], 1e-5f);
}

TEST(Segmenter, ARiseClosesOnlyAfterASlopeAboveTheCloseLevel) {
    // Slopes 0.06, 0.045, 0.03 close on the 0.03 frame; 0.06, 0.04, 0.03 never close (no previous slope is
    // above 0.04). Each case is the last step: the open rise, the previous slope and the new one.
    struct Case {
        float lastDif, dif;
        bool closes;
    } cases[] = {{0.045f, 0.03f, true}, {0.04f, 0.03f, false}, {0.06f, 0.04f, false}, {0.06f, 0.039f, true}};
    for (const Case& c : cases) {
        Band b(4);
        b.avg[2] = c.dif;  // A[2] - A[1] with A[1] = 0 is exactly the slope
        Segmenter s(b.view());
        s.Init();
        s.increaseDetected = true;
        s.increaseStart = 0;
        s.lastDif = c.lastDif;
        s.DetectChanges(1);
        EXPECT_EQ(!s.increaseDetected, c.closes) << c.lastDif << " -> " << c.dif;
        if (c.closes) {
            EXPECT_EQ(s.increaseEnd, 1);
        }
        EXPECT_EQ(s.lastDif, c.dif);
    }
}

TEST(Segmenter, NeighbourQueries) {
    Band b = Climb(400, 20, 100, 0.1f, 0.0f);
    Segmenter s(b.view());
    s.Init();
    EXPECT_EQ(s.NextChangeIndex(5), 0);
    EXPECT_FALSE(s.IsChange(0));
    EXPECT_EQ(s.NextChange(5), 0.0f);
    RunAll(s, 400);
    ASSERT_EQ(s.changeIndices().size(), 1u);
    int c = s.changeIndices()[0];
    EXPECT_TRUE(s.IsChange(c));
    EXPECT_FALSE(s.IsChange(c + 1));
    EXPECT_EQ(s.NextChangeIndex(c), c);
    EXPECT_EQ(s.PrevChangeIndex(c), c) << "only one change: the first when there is none before";
    EXPECT_EQ(s.NextChange(0), s.changes().Get(c));
}

TEST(Segmenter, NegativeFramesChangeNothing) {
    Band b(10);
    Segmenter s(b.view());
    s.Init();
    s.lastDif = 0.5f;
    s.DetectChanges(-1);
    EXPECT_EQ(s.lastDif, 0.5f);
}

}  // namespace
