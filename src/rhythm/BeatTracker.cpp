/*
 * Finds beats in a stream of per-frame values and keeps them as an ascending list of frames plus a
 * map from frame to Beat; code that adds or removes beats must change both. TrackBeat owns the
 * clock and hands snapshots to FindBeat, whose result waits in mResult until WaitForSteps
 * publishes it on the feeding side. Lengths inside the step and the clock count quarter frames,
 * while stored beats use frames. Once feeding has ended, FillStart and FillEnd extend the beats
 * towards both ends of the song, and the lookup methods read the finished list.
 */
#include "rhythm/BeatTracker.h"

#include <algorithm>
#include <cmath>

#include "rhythm/DIYSongData.h"
#include "rhythm/DIYUtil.h"
#include "rhythm/DebugView.h"
#include "rhythm/WorkQueue.h"

namespace {

constexpr int kRepetitionLags = 600;
constexpr int kGapLags = 180;
constexpr int kOffsets = 100;
constexpr int kBeatLengths = 91;
constexpr int kTempoBins = 200;
// Beats are dated this far back because the grid offset counts from the start of the analysed
// window. That window starts at value 5 of the 310, which is frame index - 304.
constexpr int kBeatDelay = 305;

// Halves v (at least once) while the value before the halving exceeds 181.
int HalveIntoOctave(int v) {
    int before;
    // The test uses the value before the halving, so any input from 91 up ends within 45 to 90:
    // 181 gives 90, 182 gives 91 and then 45, and 400 gives 200, 100 and 50.
    do {
        before = v;
        v /= 2;
    } while (before > 181);
    return v;
}

// Round half to even, as the tempo and frame roundings want; NaN gives 0.
int RoundHalfEven(double v) {
    if (std::isnan(v)) return 0;
    // Casting a double outside the int range is undefined, so huge values are cut first. An
    // infinite tempo, from a mean distance of 0, ends up here as well.
    if (v > 2e9) return 2000000000;
    if (v < -2e9) return -2000000000;
    return static_cast<int>(std::nearbyint(v));
}

Beat BeatAt(const std::map<int, Beat>& beats, int frame) {
    auto it = beats.find(frame);
    // A missing frame yields a beat of length 0 and, unlike operator[], adds nothing to the map.
    return it == beats.end() ? Beat{} : it->second;
}

// The most frequent length among beats [from, to) of the list; among equals the one met first.
float MostFrequentLength(const std::vector<int>& indices, const std::map<int, Beat>& beats, size_t from, size_t to) {
    float best = 0.0f;
    int bestCount = 0;
    for (size_t i = from; i < to; ++i) {
        float len = BeatAt(beats, indices[i]).length;
        int count = 0;
        // Exact comparison works for lengths from TrackBeat, which are whole multiples of 0.25.
        // The double loop stays cheap because callers pass at most 30 beats.
        for (size_t j = from; j < to; ++j)
            if (BeatAt(beats, indices[j]).length == len) ++count;
        if (count > bestCount) {
            bestCount = count;
            best = len;
        }
    }
    return best;
}

}  // namespace

BeatTracker::BeatTracker() = default;

BeatTracker::~BeatTracker() {
    // A posted step uses this object's members, some of which are destroyed before mQueue, so it
    // must finish first.
    if (mQueue) mQueue->Wait();
}

void BeatTracker::SetWorkMode(WorkMode mode) {
    WaitForSteps();
    mMode = mode;
}

void BeatTracker::ClearResults() {
    mBeatIndices.clear();
    mBeats.clear();
}

void BeatTracker::Init(float frameLength_) {
    // Waits without publishing, because a pending result belongs to the previous song and is
    // thrown away below.
    if (mQueue) mQueue->Wait();
    mStepQueued = false;
    mResult = StepResult{};
    frameLength = frameLength_;
    beatHistogram.assign(kBeatLengths, 0.0f);
    bpmHistogram.assign(kTempoBins, 0);
    signalBuffer.assign(kSignalLength, 0.0f);
    repetitionScore.assign(kRepetitionLags, 0.0f);
    currentSignal.assign(kSignalLength, 0.0f);
    gapScore.assign(kGapLags, 0.0f);
    offsetScore.assign(kOffsets, 0.0f);
    sync = syncOld = 0.0f;
    index = 0;
    bestRepetition = 0;
    currentBeatLength = 0;
    ClearResults();
}

void BeatTracker::Init(const DIYSongData& record) {
    WaitForSteps();
    ClearResults();
    mBeatIndices = record.beatIndices;
    mBeats = record.beats;
}

void BeatTracker::TrackBeat(float value) {
    if (signalBuffer.size() != kSignalLength) Init(frameLength);  // fed without Init: start clean
    std::copy(signalBuffer.begin() + 1, signalBuffer.end(), signalBuffer.begin());
    signalBuffer.back() = value;

    // The first step is queued at index 320, and its result is published at 340.
    if (index > kSignalLength && index % beatTrackInterval == 0) {
        // Must come before the two lines below: the running step still works on currentSignal, and
        // syncOld has to include the correction just published.
        WaitForSteps();
        syncOld = sync;
        QueueStep();
    }

    if (currentBeatLength >= 6) {
        // For a length of 80 the clock must pass 80, so at 84 it drops to 4 and a beat of 20
        // frames is added. Subtracting instead of resetting keeps the remainder.
        if (currentBeatLength >= 21 && sync > static_cast<float>(currentBeatLength)) {
            sync -= static_cast<float>(currentBeatLength);
            AddBeat(index - kBeatDelay, static_cast<float>(currentBeatLength) * 0.25f);
        }
        sync += 4.0f;
    }
    ++index;
}

void BeatTracker::QueueStep() {
    // The step gets copies of its inputs, so the feeding thread can go on changing the buffer and
    // clock while it runs.
    currentSignal = signalBuffer;
    mStepSyncOld = syncOld;
    mStepBeatLength = currentBeatLength;
    mStepQueued = true;
    if (mMode == WorkMode::Synchronous) {
        FindBeat();
        return;
    }
    // Created on first use, so a tracker that stays synchronous never has a queue.
    if (!mQueue) mQueue = std::make_unique<WorkQueue>();
    mQueue->Post([this] { FindBeat(); });
}

void BeatTracker::WaitForSteps() {
    if (!mStepQueued) return;
    // The wait must come before Publish, which reads the result the worker writes.
    if (mQueue) mQueue->Wait();
    mStepQueued = false;
    Publish();
}

void BeatTracker::Publish() {
    if (!mResult.ready) return;
    currentBeatLength = mResult.beatLength;
    // Added rather than assigned, since the clock has moved on since the step took its snapshot.
    sync += mResult.syncDelta;
    mResult = StepResult{};
}

float BeatTracker::RepetitionScore(const std::vector<float>& signal, int lag) {
    const int L = static_cast<int>(signal.size());
    const int n = L - lag;
    if (lag < 0 || n <= 0) return 0.0f;
    const float* a = signal.data();
    const float* b = signal.data() + lag;
    // Eight running sums in a fixed order: the same result on every run, and cheap.
    float acc[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int k = 0;
    for (; k + 8 <= n; k += 8)
        for (int q = 0; q < 8; ++q) acc[q] += a[k + q] * b[k + q];
    float sum = 0.0f;
    for (; k < n; ++k) sum += a[k] * b[k];
    sum += ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
    // Dividing by the number of products keeps long lags, which have fewer of them, comparable
    // with short ones.
    return sum / static_cast<float>(n) * 10.0f;
}

float BeatTracker::GapScore(const std::vector<float>& signal, int lag) {
    const int L = static_cast<int>(signal.size());
    if (lag <= 0) return 0.0f;
    float sum = 0.0f;
    int count = 0;
    // For 600 scores and a lag of 45 this averages the 13 values at 45, 90 and so on up to 585.
    for (int j = lag; j < L; j += lag) {
        sum += signal[j];
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float BeatTracker::OffsetScore(const std::vector<float>& signal, int offset, int gap) {
    const int L = static_cast<int>(signal.size());
    if (gap <= 0 || offset < 0 || offset >= L) return 0.0f;
    // An offset less than one gap from the end scores 0, which also avoids a division by zero.
    const int divisor = (L - offset) / gap;
    if (divisor <= 0) return 0.0f;
    float sum = 0.0f;
    for (int k = 0; k < L - offset; k += gap) sum += signal[offset + k];
    return sum / static_cast<float>(divisor);
}

void BeatTracker::FindBeat() {
    const int cbl = mStepBeatLength;
    std::vector<float>& s = currentSignal;

    // 1-2: smooth, clear the edges, keep the middle 300 values and stretch them to four per frame.
    DIYUtil::Smooth(s, 4);
    DIYUtil::Smooth(s, 4);
    for (int i = 0; i < 5; ++i) {
        s[i] = 0.0f;
        s[kSignalLength - 1 - i] = 0.0f;
    }
    // Exactly the ten cleared values fall away: 0 to 4 and 305 to 309.
    mTrimmed.assign(s.begin() + 5, s.begin() + 305);
    const std::vector<float>& u = DIYUtil::StretchArray(mTrimmed, 4, mStretched);

    // 3-4: autocorrelation, normalised by its best lag in [40, 595) whatever that score is.
    for (int j = 0; j < kRepetitionLags; ++j) repetitionScore[j] = RepetitionScore(u, j);
    int best = 40;
    for (int j = 41; j < 595; ++j)
        if (repetitionScore[j] > repetitionScore[best]) best = j;
    bestRepetition = best;
    // If all scores are 0, the division gives NaN and the comparisons with the scores below fail.
    // No peak is found then, and only the fall-back for a tracker without a length can vote.
    const float norm = repetitionScore[best];
    for (float& v : repetitionScore) v /= norm;

    // 5: mean score at the multiples of each lag.
    for (int m = 45; m < kGapLags; ++m) gapScore[m] = GapScore(repetitionScore, m);
    int bestGap = 45;
    for (int m = 46; m < 179; ++m)
        if (gapScore[m] > gapScore[bestGap]) bestGap = m;

    // 6: peaks of the autocorrelation backed by their multiples.
    peaks.clear();
    // While the current length has fewer than 7 votes, weaker peaks are accepted, so a new tempo
    // can establish itself.
    const float threshold = beatHistogram[std::clamp(cbl, 0, kBeatLengths - 1)] < 7.0f ? 0.25f : 0.425f;
    for (int w = 1; w <= 594; ++w) {
        int f = w;
        while (f < 45) f *= 2;
        while (f > 179) f /= 2;
        // Lag w is folded into 45 to 179 and compared with half of that: 400 becomes 100, which
        // competes with 50. Entries below 45 are never filled and stay 0.
        int g = gapScore[f / 2] > gapScore[f] ? f / 2 : f;
        float r = repetitionScore[w];
        if (r > repetitionScore[w + 1] && r * std::max(gapScore[g], 0.0f) > threshold && r > repetitionScore[w - 1])
            peaks.push_back(w);
    }

    // 7-8: fall-backs when nothing stood out.
    if (peaks.empty() &&
        (repetitionScore[best / 2] > 0.75f || (2 * best < kRepetitionLags && repetitionScore[2 * best] > 0.75f)))
        peaks.push_back(best);
    if (peaks.empty() && cbl <= 5) {
        int x = bestGap;
        while (x < 90) x *= 2;
        // 90 is kept apart because HalveIntoOctave halves at least once and would turn it into 45.
        peaks.push_back(x == 90 ? 90 : HalveIntoOctave(x));
    }

    // 9: vote the distances between neighbouring peaks, folded into one octave.
    peaks.insert(peaks.begin(), 0);
    for (size_t i = 1; i < peaks.size(); ++i) {
        int v = peaks[i] - peaks[i - 1];
        // Distances under one frame, which is four samples, are ignored.
        if (v < 4) continue;
        while (v < 45) v *= 2;
        if (v >= 91) v = HalveIntoOctave(v);
        if (v >= 0 && v < kBeatLengths) beatHistogram[v] += 1.0f;
    }

    // 10-11: the winning length; decay once it is well established.
    int length = 1;
    for (int l = 2; l <= 90; ++l)
        if (beatHistogram[l] > beatHistogram[length]) length = l;
    // Votes of 16, 10 and 5 become 7, 3 and 0. The winner keeps enough for the stricter peak
    // threshold, yet a new tempo can overtake it soon.
    if (beatHistogram[length] > 15.0f)
        for (float& v : beatHistogram) v = std::clamp(v - 7.0f, 0.0f, 7.0f);

    // 12: the grid offset with the most energy.
    for (int o = 0; o < kOffsets; ++o) offsetScore[o] = OffsetScore(u, o, length);
    int bestOffset = 0;
    for (int o = 1; o < kOffsets - 1; ++o)
        if (offsetScore[o] > offsetScore[bestOffset] && offsetScore[o] > offsetScore[o - 1] &&
            offsetScore[o] > offsetScore[o + 1])
            bestOffset = o;

    // 13: nudge the beat clock towards the grid.
    float target = static_cast<float>(length - bestOffset % length);
    float d = target - mStepSyncOld;
    float delta = 0.0f;
    // More than half a beat away, the other way round is shorter. With target 60, a clock at 50
    // moves by +2, but one at 5 is 55 short and moves by -2.
    if (std::fabs(d) > static_cast<float>(length) * 0.5f)
        delta = d > 0 ? -2.0f : 2.0f;
    else if (d > 2.0f)
        delta = 2.0f;
    else if (d < -2.0f)
        delta = -2.0f;

    mResult.ready = true;
    mResult.beatLength = length;
    mResult.syncDelta = delta;
}

void BeatTracker::AddBeat(int frame, float length) {
    if (bpmHistogram.size() != kTempoBins) bpmHistogram.assign(kTempoBins, 0);
    mBeatIndices.push_back(frame);
    const int count = static_cast<int>(mBeatIndices.size());
    // Averages up to the last 11 distances. The first beat has none, so its tempo comes from its
    // length instead.
    const int from = std::max(count - 11, 1);
    double tempo;
    if (count - from >= 1) {
        float sum = 0.0f;
        for (int i = from; i < count; ++i) sum += static_cast<float>(mBeatIndices[i] - mBeatIndices[i - 1]);
        float mean = sum / static_cast<float>(count - from);
        tempo = 60.0f / (mean * frameLength);
    } else {
        tempo = 60.0f / (frameLength * length);
    }
    int bin = std::clamp(RoundHalfEven(tempo), 0, kTempoBins - 1);
    bpmHistogram[bin] += 1;
    int mode = 0;
    for (int b = 1; b < kTempoBins; ++b)
        if (bpmHistogram[b] > bpmHistogram[mode]) mode = b;
    // A mode that reaches 21 costs every bin 10 counts, so 21 becomes 11 and 8 becomes 0. This
    // lets later tempo changes show.
    if (bpmHistogram[mode] >= 21)
        for (int& v : bpmHistogram) v = std::max(v - 10, 0);
    mBeats[frame] = Beat(length, static_cast<float>(mode), frame);
}

void BeatTracker::FillStart() {
    WaitForSteps();
    if (mBeatIndices.size() < 10) return;
    const size_t head = std::min<size_t>(mBeatIndices.size(), 20);
    const float b = MostFrequentLength(mBeatIndices, mBeats, 0, head);
    // A length of 0 would never bring d down, and the loop below would not end.
    if (b < 1.0f) return;
    int c = mBeatIndices[0];
    for (size_t i = 0; i < head; ++i) {
        if (BeatAt(mBeats, mBeatIndices[i]).length == b) {
            c = mBeatIndices[i];
            break;
        }
    }
    // Beats before the first one with the common length are dropped from list and map, and an even
    // grid takes their place.
    auto firstKept = std::lower_bound(mBeatIndices.begin(), mBeatIndices.end(), c);
    for (auto it = mBeatIndices.begin(); it != firstKept; ++it) mBeats.erase(*it);
    mBeatIndices.erase(mBeatIndices.begin(), firstKept);

    const float tempo = BeatAt(mBeats, mBeatIndices.back()).bpm;
    std::vector<int> front;
    float d = static_cast<float>(c);
    while (b < d) {
        // d stays unrounded so that errors do not add up: from 100 with length 20.5 the frames are
        // 80, 59, 38 and 18.
        d -= b;
        int frame = RoundHalfEven(d);
        // Short lengths can round to the same frame twice, as 2.5 and 1.5 both give 2; the list
        // must not repeat it.
        if (!front.empty() && front.back() == frame) continue;
        front.push_back(frame);
        mBeats[frame] = Beat(b, tempo, frame);
    }
    std::reverse(front.begin(), front.end());
    mBeatIndices.insert(mBeatIndices.begin(), front.begin(), front.end());
}

void BeatTracker::FillEnd() {
    WaitForSteps();
    if (mBeatIndices.size() < 40) return;
    const size_t count = mBeatIndices.size();
    const float b = MostFrequentLength(mBeatIndices, mBeats, count - 30, count);
    if (b <= 0.0f) return;
    const int last = mBeatIndices.back();
    const int n = static_cast<int>(static_cast<float>(index - last) / b);
    if (n < 2) return;
    const int step = static_cast<int>(b);
    // With index 1000, the last beat at 900 and length 20, n is 5 and beats are added at 920, 940,
    // 960 and 980.
    for (int k = 1; k < n; ++k) AddBeat(last + k * step, b);
}

int BeatTracker::NextBeatIndex(int frame) const { return DIYUtil::NextIndex(mBeatIndices, frame); }

int BeatTracker::PrevBeatIndex(int frame) const { return DIYUtil::PrevIndex(mBeatIndices, frame); }

Beat BeatTracker::NextBeat(int frame) const {
    if (mBeatIndices.empty()) return Beat{};
    return BeatAt(mBeats, NextBeatIndex(frame));
}

Beat BeatTracker::PrevBeat(int frame) const {
    if (mBeatIndices.empty()) return Beat{};
    return BeatAt(mBeats, PrevBeatIndex(frame));
}

float BeatTracker::BeatTimer(float position) const {
    int f = static_cast<int>(std::ceil(position));
    int n = NextBeatIndex(f);
    int p = PrevBeatIndex(f);
    // Equal neighbours leave no interval to measure, and the division below would be by 0. Between
    // beats at 100 and 120, position 105 gives 0.25.
    if (n == p) return 0.0f;
    return 1.0f - (static_cast<float>(n) - position) / static_cast<float>(n - p);
}

int BeatTracker::IsBeat(int frame, float min) const {
    if (mBeatIndices.empty()) return 0;
    const int n = NextBeatIndex(frame);
    const int p = PrevBeatIndex(frame);
    const float len = BeatAt(mBeats, p).length;
    const int d = n - frame;
    const int L = n - p;
    // Returns 1 on a beat, 2 halfway and 4 on a quarter. Between beats at 100 and 120, frame 110
    // gives 2, and 105 and 115 give 4. Subdivisions shorter than min are refused, but a full beat
    // never is.
    if (d == 0) return 1;
    if (len * 0.5f < min) return 0;
    if (d == L / 2) return 2;
    if (len * 0.25f < min) return 0;
    if (d == L / 4 || d == L / 2 + L / 4) return 4;
    return 0;
}

void BeatTracker::DrawDebugLines(int frame) const {
    using debugview::kRowHeight;
    using debugview::kValueScale;
    // Strips below the bands' (which start at y 0 and go up).
    auto strip = [](int k) { return engine::Vector3{0, -kRowHeight * static_cast<float>(k + 1), 0}; };
    // The list is ascending, so the search starts at the first beat in view and the loop can stop
    // at the first one beyond it.
    for (auto it = std::lower_bound(mBeatIndices.begin(), mBeatIndices.end(), frame);
         it != mBeatIndices.end() && *it < frame + kDebugFrames; ++it)
        debugview::Mark(*it - frame, kRowHeight * 0.5f, strip(0), engine::Color::yellow());
    for (size_t i = 0; i < beatHistogram.size(); ++i)
        debugview::Mark(static_cast<int>(i), beatHistogram[i] * kValueScale, strip(1), engine::Color(0, 1, 1, 1));
    for (size_t i = 0; i < bpmHistogram.size(); ++i)
        debugview::Mark(static_cast<int>(i), static_cast<float>(bpmHistogram[i]) * kValueScale, strip(2),
                        engine::Color(1, 0, 1, 1));
    const int all = static_cast<int>(currentSignal.size());
    debugview::Series(currentSignal, 0, all, strip(3), kValueScale, engine::Color::white());
    debugview::Series(repetitionScore, 0, static_cast<int>(repetitionScore.size()), strip(4), kValueScale,
                      engine::Color::red());
    debugview::Series(gapScore, 0, static_cast<int>(gapScore.size()), strip(5), kValueScale, engine::Color::green());
    debugview::Series(offsetScore, 0, static_cast<int>(offsetScore.size()), strip(6), kValueScale,
                      engine::Color::blue());
}
