/*
 * Feeds made-up spectra to Analysis frame by frame and checks the flux, onsets, ranks and envelope
 * that come out, then the restored copy and the debug drawing. Most tests use a band over bin 0
 * alone, so the loudness passed to Feed is the band's magnitude. Init has to set the number of
 * frames before Analyze is called with rising frame numbers. An onset is decided 20 frames late,
 * so a test must feed well past the frame it asks about. The drawing test reads a line list shared
 * by the whole process and clears it before each drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/Debug.h"
#include "rhythm/Analysis.h"
#include "rhythm/DebugView.h"
#include "support/TestSupport.h"

namespace {

// Runs a band over bins [0, 1) with a loudness given per frame.
void Feed(Analysis& band, int frames, const std::function<float(int)>& loudness, int upTo = -1) {
    std::vector<float> spectrum(1023, 0.0f);
    // upTo is the last frame fed, itself included. A test can stop there and analyse the next
    // frame by hand.
    if (upTo < 0) upTo = frames - 1;
    for (int i = 0; i <= upTo; ++i) {
        spectrum[0] = loudness(i);
        band.Analyze(spectrum, i);
    }
}

TEST(Analysis, SilenceHasNoOnsetsAndTheFloorThreshold) {
    Analysis band(0, 1, "all");
    band.Init(300);
    Feed(band, 300, [](int) { return 0.0f; });
    EXPECT_TRUE(band.onsets.empty());
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(band.flux[i], 0.0f);
        // Even without any flux the threshold stays at 3, so faint noise does not pass for an
        // onset.
        EXPECT_EQ(Analysis::Threshold(band.flux, i), 3.0f);
    }
}

TEST(Analysis, StepOfLoudnessGivesOneOnsetTwentyFramesLater) {
    Analysis band(0, 1, "all");
    band.Init(200);
    auto step = [](int i) { return i >= 50 ? 100.0f : 0.0f; };
    Feed(band, 200, step, 69);
    EXPECT_TRUE(band.onsets.empty()) << "the onset at 50 is tested when frame 70 is analysed";
    // Every bin is loud here, but the band reads only bin 0, so frame 70 continues the step at
    // 100.
    std::vector<float> spectrum(1023, 100.0f);
    band.Analyze(spectrum, 70);
    ASSERT_EQ(band.onsets.size(), 1u);
    const Onset* o = band.GetOnset(50);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->strength, 100.0f);
    EXPECT_EQ(band.flux[50], 100.0f);
    // The single spike lifts its own threshold to 100 * 1.9 / 12, about 15.8: above the floor of 3
    // and far below the flux of 100.
    EXPECT_NEAR(Analysis::Threshold(band.flux, 50), 100.0f * 1.9f / 12.0f, 1e-4f);
}

TEST(Analysis, RankFollowsStrengthAndDistanceOfTheNeighbours) {
    // One-frame spikes of loudness every 10 frames from 100 to 300; the one at 200 is five times louder.
    Analysis band(0, 1, "all");
    band.Init(600);
    Feed(band, 600, [](int i) {
        if (i < 100 || i > 300 || i % 10 != 0) return 0.0f;
        return i == 200 ? 50.0f : 10.0f;
    });
    // Frames 100 to 300 in steps of 10 make 21 spikes. Feeding on to frame 599 lets the last one
    // be tested too.
    ASSERT_EQ(band.onsetIndices.size(), 21u);
    EXPECT_EQ(band.GetOnset(100)->rank, 0) << "position 0 is never ranked against";
    EXPECT_EQ(band.GetOnset(110)->rank, 0) << "position 1 has no usable neighbour pair";
    EXPECT_EQ(band.GetOnset(200)->rank, 5) << "stronger than its immediate neighbours";
    // Equal strengths: only the distance rule holds, for the pairs at positions 2 and 3 away (110/190,
    // 120/180 lie beyond 25 frames; 130/170 do not).
    EXPECT_EQ(band.GetOnset(150)->rank, 3);
    EXPECT_EQ(band.GetOnset(300)->rank, 0) << "no later onset to compare with";
}

TEST(Analysis, EnvelopeDrawsTheMidLineBetweenPeaksAndValleys) {
    Analysis band(0, 1, "all");
    band.Init(800);
    // A slow swell: loudness rises and falls with a period of 100 frames.
    Feed(band, 800, [](int i) { return 50.0f + 40.0f * static_cast<float>(std::sin(i * 2 * 3.14159265 / 100.0)); });
    // A zero in magnitudeAvg means that no mid-line was drawn at that frame, so zeros are skipped
    // in the counts and comparisons.
    int drawn = 0;
    for (float v : band.magnitudeAvg) {
        EXPECT_TRUE(std::isfinite(v));
        if (v != 0.0f) ++drawn;
    }
    EXPECT_GT(drawn, 300);
    // The mid-line of a sine swell sits near its mean.
    for (int k = 300; k < 500; ++k)
        if (band.magnitudeAvg[k] != 0.0f) {
            // The loudness swings between 10 and 90. A line following the peaks or the valleys
            // would be about 40 off, well outside this tolerance.
            EXPECT_NEAR(band.magnitudeAvg[k], 50.0f, 10.0f) << k;
        }
}

TEST(Analysis, InvalidRangeIsReportedAndLeavesZeros) {
    struct Case {
        int start, end;
        bool valid;
    } cases[] = {{0, 900, true},  {0, 1023, true},     {1022, 1023, true}, {5, 2, false},
                 {-1, 10, false}, {1023, 1023, false}, {0, 1024, false}};
    for (const Case& c : cases) {
        // A new capture for each case, so an error logged for one range cannot count for the next.
        testsupport::LogCapture log;
        Analysis band(c.start, c.end, "band");
        band.Init(50);
        EXPECT_EQ(band.valid(), c.valid) << c.start << ".." << c.end;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Invalid range for analysis band."), !c.valid);
        std::vector<float> spectrum(1023, 1.0f);
        // Analyze is called for refused ranges as well: it must leave the series at zero and not
        // read outside the spectrum's 1023 bins.
        for (int i = 0; i < 50; ++i) band.Analyze(spectrum, i);
        if (!c.valid) {
            EXPECT_EQ(band.magnitude[10], 0.0f);
        }
    }
}

TEST(Analysis, SongsOfOneToThreeFramesStayFinite) {
    for (int frames = 1; frames <= 3; ++frames) {
        Analysis band(0, 900, "all");
        band.Init(frames);
        std::vector<float> spectrum(1023, 2.0f);
        for (int i = 0; i < frames; ++i) band.Analyze(spectrum, i);
        // Three frames end long before the 20 frames that an onset has to wait for its test.
        EXPECT_TRUE(band.onsets.empty());
        for (int i = 0; i < frames; ++i) {
            EXPECT_TRUE(std::isfinite(band.magnitudeSmooth[i]));
            EXPECT_TRUE(std::isfinite(band.flux[i]));
            EXPECT_TRUE(std::isfinite(band.magnitudeAvg[i]));
        }
        EXPECT_EQ(Analysis::Threshold(band.flux, 0), 3.0f);
    }
}

TEST(Analysis, RestoredDataKeepsSeriesAndOnsetsButNoRankingList) {
    Analysis source(0, 1, "all");
    source.Init(200);
    Feed(source, 200, [](int i) { return i >= 50 ? 100.0f : 0.0f; });
    Analysis copy(0, 1, "all");
    // The small Init comes first to show that restoring replaces the old length: 5 frames become
    // 200.
    copy.Init(5);
    copy.Init(source.analysisData);
    EXPECT_EQ(copy.totalFrames, 200);
    EXPECT_EQ(copy.flux, source.flux);
    EXPECT_EQ(copy.magnitudeSmooth, source.magnitudeSmooth);
    EXPECT_EQ(copy.onsets.size(), source.onsets.size());
    // The index list used for ranking does not come back with the data, so code working on a
    // restored band must use onsets instead.
    EXPECT_TRUE(copy.onsetIndices.empty());
}

}  // namespace

namespace {

// The debug lines of one colour, in drawing order.
std::vector<engine::DebugLine> LinesOf(engine::Color c) {
    std::vector<engine::DebugLine> out;
    for (const auto& l : engine::Debug::lines())
        if (l.color == c) out.push_back(l);
    return out;
}

}  // namespace

TEST(Analysis, DebugViewDrawsTheHundredFramesFromTheGivenOneInItsRow) {
    // Lines left by an earlier test would be counted here as well.
    engine::Debug::Clear();
    Analysis band(0, 1, "all");
    band.Init(300);
    Feed(band, 300, [](int i) { return i >= 150 ? 100.0f : 0.0f; });
    ASSERT_TRUE(band.GetOnset(150));
    // Frame 120 is drawn at x = 0, and row 2 moves the base line to twice the row height.
    band.DrawDebugLines(120, 2);

    auto magnitude = LinesOf(engine::Color::white());
    ASSERT_EQ(magnitude.size(), 99u);  // 100 frames, 99 segments
    const float y0 = 2 * debugview::kRowHeight;
    EXPECT_EQ(magnitude.front().start, engine::Vector3(0, y0, 0));
    // Frame 150 is 30 frames in: its loudness rises there.
    EXPECT_EQ(magnitude[29].start, engine::Vector3(29 * debugview::kFrameWidth, y0, 0));
    EXPECT_EQ(magnitude[29].end, engine::Vector3(30 * debugview::kFrameWidth, y0 + 100 * debugview::kValueScale, 0));
    for (engine::Color c : {engine::Color::yellow(), engine::Color::red(), engine::Color::blue()})
        EXPECT_EQ(LinesOf(c).size(), 99u);
    auto onsets = LinesOf(engine::Color::green());
    // The only onset lies at frame 150, which is 150 - 120 = 30 frame widths from the left edge.
    ASSERT_EQ(onsets.size(), 1u);
    EXPECT_EQ(onsets[0].start, engine::Vector3(30 * debugview::kFrameWidth, y0, 0));

    // Near the end the view stops at the last frame; past it nothing is drawn.
    engine::Debug::Clear();
    band.DrawDebugLines(250, 0);
    // Frames 250 to 299 are 50 points, joined by 49 segments.
    EXPECT_EQ(LinesOf(engine::Color::white()).size(), 49u);
    engine::Debug::Clear();
    band.DrawDebugLines(400, 0);
    // This checks lines of every colour, so a start beyond the 300 frames must not leave a stray
    // onset mark either.
    EXPECT_TRUE(engine::Debug::lines().empty());
}
