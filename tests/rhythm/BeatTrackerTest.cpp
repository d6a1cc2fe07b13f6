/*
 * Feeds the tracker constant signals or hand-placed beats and compares what it stores with values
 * worked out by hand. TrackBeat takes the long path: values pile up, a step is queued, and its
 * result later becomes currentBeatLength, which sets the spacing of the beats. AddBeat places a
 * beat directly, so the query, fill and tempo histogram tests need no signal. GoogleTest builds a
 * new fixture for each test, so tracker state does not carry over, but the debug line list is
 * shared and has to be cleared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Debug.h"
#include "rhythm/BeatTracker.h"
#include "rhythm/DebugView.h"

namespace {

// The fixture carries the name of the class under test; the class itself is ::BeatTracker here.
class BeatTracker : public ::testing::Test {
protected:
    void SetUp() override {
        tracker.SetWorkMode(::BeatTracker::WorkMode::Synchronous);
        // The frame time fixes the tempo of every length used below: 15 frames last 0.5 s, which
        // is 120 bpm, and 20 frames last 0.667 s, which is 90 bpm.
        tracker.Init(1.0f / 30.0f);
    }
    void Beats(std::initializer_list<std::pair<int, float>> beats) {
        for (auto [frame, length] : beats) tracker.AddBeat(frame, length);
    }
    ::BeatTracker tracker;
};

TEST_F(BeatTracker, FixedLengthOfSixtyGivesBeatsFifteenFramesApart) {
    // No step is queued before the 321st value, so nothing corrects the clock here.
    tracker.currentBeatLength = 60;
    for (int i = 0; i < 320; ++i) tracker.TrackBeat(1.0f);
    const auto& indices = tracker.beatIndices();
    ASSERT_GE(indices.size(), 10u);
    // Beats are a quarter of currentBeatLength apart: 60 / 4 = 15 frames.
    for (size_t i = 1; i < indices.size(); ++i) EXPECT_EQ(indices[i] - indices[i - 1], 15);
    for (int frame : indices) {
        Beat b = tracker.beats().Get(frame);
        EXPECT_EQ(b.length, 15.0f);
        EXPECT_EQ(b.index, frame);
    }
    EXPECT_EQ(tracker.beats().Get(indices.back()).bpm, 120.0f);
    // Bins are numbered by tempo, so perfectly even beats may vote for bin 120 and no other.
    for (int bin = 0; bin < 200; ++bin)
        if (bin != 120) {
            EXPECT_EQ(tracker.bpmHistogram[bin], 0) << bin;
        }
}

TEST_F(BeatTracker, StepOnZerosVotesForNinety) {
    for (int i = 0; i <= 320; ++i) tracker.TrackBeat(0.0f);
    // The loop above ends with the 321st value, which queues the step; its result can be read only
    // after this wait.
    tracker.WaitForSteps();
    EXPECT_EQ(tracker.currentBeatLength, 90);
    EXPECT_EQ(tracker.peaks, (std::vector<int>{0, 90}));
    EXPECT_EQ(tracker.beatHistogram[90], 1.0f);
    // NaN compares unequal even to itself, so an equality check could not express this.
    EXPECT_TRUE(std::isnan(tracker.repetitionScore[100])) << "0 / 0 where the signal is silent";
}

TEST_F(BeatTracker, StepResultIsPublishedAtTheNextHandOver) {
    for (int i = 0; i <= 320; ++i) tracker.TrackBeat(0.0f);
    EXPECT_EQ(tracker.currentBeatLength, 0) << "the step of value 320 is handed over with value 340";
    // Without WaitForSteps the result stays hidden until 20 more values have come in.
    for (int i = 321; i <= 340; ++i) tracker.TrackBeat(0.0f);
    EXPECT_EQ(tracker.currentBeatLength, 90);
}

TEST_F(BeatTracker, IsBeatReportsBeatsHalvesAndQuarters) {
    Beats({{0, 16}, {16, 16}});
    struct Case {
        int frame;
        float min;
        int expected;
    } cases[] = {{0, 1000, 1}, {16, 1000, 1}, {8, 0, 2}, {4, 0, 4}, {12, 0, 4}, {5, 0, 0}, {4, 5, 0}, {8, 5, 2}};
    for (const Case& c : cases) EXPECT_EQ(tracker.IsBeat(c.frame, c.min), c.expected) << c.frame << " min " << c.min;
}

TEST_F(BeatTracker, NeighbourQueries) {
    // With no beats stored, the queries fall back to 0 or a default Beat.
    EXPECT_EQ(tracker.NextBeatIndex(5), 0);
    EXPECT_EQ(tracker.PrevBeatIndex(5), 0);
    EXPECT_EQ(tracker.NextBeat(5), Beat());
    EXPECT_EQ(tracker.IsBeat(5), 0);
    Beats({{10, 10}, {20, 10}, {30, 10}});
    EXPECT_EQ(tracker.NextBeatIndex(20), 20);
    EXPECT_EQ(tracker.NextBeatIndex(21), 30);
    EXPECT_EQ(tracker.NextBeatIndex(99), 30) << "after the last beat: the last";
    EXPECT_EQ(tracker.PrevBeatIndex(20), 10) << "of a beat frame: the one before";
    EXPECT_EQ(tracker.PrevBeatIndex(3), 10) << "before the first beat: the first";
    // The timer is the share of the interval already passed: (25 - 20) / 10 = 0.5.
    EXPECT_FLOAT_EQ(tracker.BeatTimer(25.0f), 0.5f);
    EXPECT_FLOAT_EQ(tracker.BeatTimer(22.5f), 0.25f);
    EXPECT_EQ(tracker.BeatTimer(5.0f), 0.0f) << "next and previous are the same beat";
}

TEST_F(BeatTracker, FillStartReplacesAnIrregularStart) {
    Beats({{3, 5}, {7, 6}});
    // Thirteen regular beats follow the two irregular ones, which gives FillStart a steady length
    // of 15 to count back with: 20 - 15 = 5, and one more step would fall before frame 0.
    for (int f = 20; f <= 200; f += 15) tracker.AddBeat(f, 15);
    const float tempo = tracker.beats().Get(200).bpm;
    tracker.FillStart();
    const auto& indices = tracker.beatIndices();
    ASSERT_GE(indices.size(), 3u);
    EXPECT_EQ(indices[0], 5);
    EXPECT_EQ(indices[1], 20);
    EXPECT_EQ(tracker.beats().ContainsKey(3), false);
    EXPECT_EQ(tracker.beats().ContainsKey(7), false);
    EXPECT_EQ(tracker.beats().Get(5), Beat(15, tempo, 5));
}

TEST_F(BeatTracker, FillStartNeedsTenBeats) {
    // The same irregular start with only four beats in all must be left as it is.
    Beats({{3, 5}, {7, 6}, {20, 15}, {35, 15}});
    tracker.FillStart();
    EXPECT_EQ(tracker.beatIndices().size(), 4u);
}

TEST_F(BeatTracker, FillEndAddsBeatsUpToTheEnd) {
    for (int k = 0; k < 40; ++k) tracker.AddBeat(100 + 20 * k, 20);
    const int last = tracker.beatIndices().back();
    // The beats run from 100 to 880 and index becomes 980, so 900, 920, 940 and 960 are added. The
    // next one would fall on index itself and is left out, hence 40 + 4 = 44.
    tracker.index = last + 100;
    tracker.FillEnd();
    const auto& indices = tracker.beatIndices();
    ASSERT_EQ(indices.size(), 44u);
    EXPECT_EQ(indices[40], last + 20);
    EXPECT_EQ(indices[43], last + 80);
}

TEST_F(BeatTracker, TempoHistogramDecaysWhenABinReachesTwentyOne) {
    tracker.AddBeat(0, 15);                                    // no interval yet: tempo from the length, 120
    for (int k = 1; k < 10; ++k) tracker.AddBeat(k * 20, 20);  // mean intervals drift towards 90
    int before90 = tracker.bpmHistogram[90];
    EXPECT_GT(before90, 0);
    // The variable is advanced inside each call, so it ends as the frame of the last beat added,
    // which the final lookup relies on.
    int frame = 10 * 20;
    while (tracker.bpmHistogram[90] < 20) tracker.AddBeat(frame += 20, 20);
    // This vote takes the bin from 20 to 21, which sets off the decay and leaves 11.
    tracker.AddBeat(frame += 20, 20);
    EXPECT_EQ(tracker.bpmHistogram[90], 11);
    for (int v : tracker.bpmHistogram) EXPECT_GE(v, 0);
    EXPECT_EQ(tracker.beats().Get(frame).bpm, 90.0f) << "the beat stores the mode it was counted under";
}

TEST_F(BeatTracker, ScoresOfTheStep) {
    std::vector<float> s{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(::BeatTracker::RepetitionScore(s, 1), (1 * 2 + 2 * 3 + 3 * 4) / 3.0f * 10);
    EXPECT_FLOAT_EQ(::BeatTracker::GapScore(s, 2), 3.0f);  // only s[2] lies below 4
    // A gap longer than the four values gives 0 rather than a division by zero or a read past the
    // end.
    EXPECT_EQ(::BeatTracker::GapScore(s, 9), 0.0f);
    std::vector<float> o{1, 1, 1, 1, 1, 1, 1};
    EXPECT_FLOAT_EQ(::BeatTracker::OffsetScore(o, 1, 2), 3.0f / 3.0f);  // k = 0, 2, 4 of 6 values
}


TEST_F(BeatTracker, DebugViewMarksTheBeatsOfTheNextThreeHundredFrames) {
    // Lines left by earlier drawing would be counted below.
    engine::Debug::Clear();
    Beats({{10, 15}, {100, 15}, {309, 15}, {310, 15}, {400, 15}});
    tracker.DrawDebugLines(10);
    std::vector<float> beatX;
    // The line list mixes everything drawn, so colour is what tells beat marks from histogram
    // bars. A mark's x is its distance from the start frame: (100 - 10) * kFrameWidth.
    for (const auto& l : engine::Debug::lines())
        if (l.color == engine::Color::yellow()) beatX.push_back(l.start.x);
    ASSERT_EQ(beatX.size(), 3u);  // 10, 100 and 309; 310 is the 301st frame
    EXPECT_FLOAT_EQ(beatX[0], 0.0f);
    EXPECT_FLOAT_EQ(beatX[1], 90 * debugview::kFrameWidth);
    EXPECT_FLOAT_EQ(beatX[2], 299 * debugview::kFrameWidth);
    // The histograms are drawn whole, one bar per bin.
    size_t bars = 0;
    for (const auto& l : engine::Debug::lines())
        if (l.color == engine::Color(1, 0, 1, 1)) ++bars;
    EXPECT_EQ(bars, tracker.bpmHistogram.size());
    engine::Debug::Clear();
}

}  // namespace
