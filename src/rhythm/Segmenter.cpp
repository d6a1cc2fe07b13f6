/*
 * Finds loudness changes in a stream of frames and answers lookups on them. DetectChanges compares
 * each envelope step with the previous one, kept in lastDif, so frames must come in ascending
 * order without gaps after Init. Record fills a map of values and a sorted list of frames, which
 * the queries read together.
 */
#include "rhythm/Segmenter.h"

#include <algorithm>
#include <cmath>

#include "rhythm/DIYSongData.h"
#include "rhythm/DIYUtil.h"

Segmenter::Segmenter(AnalysisData analysis_) : analysis(analysis_) {}

void Segmenter::Init() {
    lastDif = 0.0f;
    increaseDetected = decreaseDetected = false;
    increaseStart = increaseEnd = decreaseStart = decreaseEnd = 0;
    mChanges.clear();
    mChangeIndices.clear();
}

// Clears the run state first, then takes over stored results in place of detection.
void Segmenter::Init(const DIYSongData& record) {
    Init();
    mChanges = record.changes;
    mChangeIndices = record.changeIndices;
}

void Segmenter::Record(int frame, float value) {
    if (mChanges.count(frame)) return;  // a frame is recorded once
    mChanges[frame] = value;
    mChangeIndices.insert(std::upper_bound(mChangeIndices.begin(), mChangeIndices.end(), frame), frame);
}

void Segmenter::DetectChanges(int i) {
    if (i < 0) return;
    const std::vector<float>& A = analysis.magnitudeAvg();
    const std::vector<float>& S = analysis.magnitudeSmooth();
    const int count = static_cast<int>(std::min(A.size(), S.size()));
    // Needs the envelope one frame ahead; returning here leaves lastDif untouched.
    if (i + 1 >= count) return;

    const float dif = A[i + 1] - A[i];
    // Straight-line length of a run, with ten frames counting as one unit of level: a rise of 11.8
    // over 30 frames measures about 12.2 and passes the threshold of 12.
    auto size = [&](int from, int to) {
        float da = A[to] - A[from];
        float df = 0.1f * static_cast<float>(to) - 0.1f * static_cast<float>(from);
        return std::sqrt(da * da + df * df);
    };

    if (dif >= 0.05f && lastDif < 0.05f && !increaseDetected) {
        increaseDetected = true;
        increaseStart = i;
    }
    if (dif <= -0.08f && lastDif > -0.08f && !decreaseDetected) {
        decreaseDetected = true;
        decreaseStart = i;
    }
    // A rise opens at 0.05 but closes below 0.04, so small wobbles don't split it.
    if (dif < 0.04f && lastDif > 0.04f && increaseDetected) {
        increaseDetected = false;
        increaseEnd = i;
        int j = increaseStart;
        float steepest = 0.0f;
        for (int k = increaseStart; k < increaseEnd; ++k) {
            float step = S[k + 1] - S[k];
            if (step > steepest) {
                steepest = step;
                j = k;
            }
        }
        // A rise that levels off needs 12; one that turns straight into a fall needs 22.
        float threshold = dif > -0.04f ? 12.0f : 22.0f;
        if (size(increaseStart, increaseEnd) > threshold) Record(j, A[increaseEnd]);
    }
    if (dif > -0.04f && lastDif < -0.04f && decreaseDetected) {
        decreaseDetected = false;
        decreaseEnd = i;
        int j = decreaseStart;
        float steepest = 0.0f;
        for (int k = decreaseStart; k < decreaseEnd; ++k) {
            float step = S[k + 1] - S[k];
            if (step < steepest) {
                steepest = step;
                j = k;
            }
        }
        float threshold = dif < 0.04f ? 15.0f : 22.0f;
        // The negated end level marks a fall, while rises store it unnegated.
        if (size(decreaseStart, decreaseEnd) > threshold) Record(j, -A[decreaseEnd]);
    }
    lastDif = dif;
}

int Segmenter::NextChangeIndex(int frame) const { return DIYUtil::NextIndex(mChangeIndices, frame); }

int Segmenter::PrevChangeIndex(int frame) const { return DIYUtil::PrevIndex(mChangeIndices, frame); }

bool Segmenter::IsChange(int frame) const { return !mChangeIndices.empty() && NextChangeIndex(frame) == frame; }

// Uses find because operator[] would insert an entry, which a const method cannot do.
float Segmenter::ValueAt(int frame) const {
    auto it = mChanges.find(frame);
    return it == mChanges.end() ? 0.0f : it->second;
}

float Segmenter::NextChange(int frame) const { return mChangeIndices.empty() ? 0.0f : ValueAt(NextChangeIndex(frame)); }
float Segmenter::PrevChange(int frame) const { return mChangeIndices.empty() ? 0.0f : ValueAt(PrevChangeIndex(frame)); }
