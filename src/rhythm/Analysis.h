#pragma once
// One band of the song analysis: sums a range of spectrum bins into a loudness per frame and derives the
// smoothed loudness, the spectral flux, onsets with strength and rank, and the mid-line envelope.
#include <map>
#include <string>
#include <vector>

#include "rhythm/AnalysisData.h"
#include "rhythm/Onset.h"

class Analysis {
public:
    static constexpr float thresholdMultiplier = 1.9f;
    static constexpr int thresholdWindowSize = 6;

    Analysis(int start, int end, std::string name);
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // Sizes every series for a song of `frames` frames (all zero) and validates the bin range.
    void Init(int frames);
    // Takes over stored results (series and onsets); the onset list stays empty.
    void Init(const AnalysisData& data);
    // One frame of the band, frames given in ascending order from 0.
    void Analyze(const std::vector<float>& spectrum, int frame);
    const Onset* GetOnset(int frame) const;
    // False when the bin range did not fit the spectrum at the last Init.
    bool valid() const { return mValid; }
    // Development view: the band's series (magnitude white, smoothed yellow, flux red, average blue) and its
    // onsets (green, as high as their strength) for the 100 frames from `frame`, as debug lines in strip
    // `row` (see DebugView.h).
    void DrawDebugLines(int frame, int row) const;
    static constexpr int kDebugFrames = 100;

    // Adaptive threshold around x: mean |flux| over [x - 6, x + 6] divided by the distance of the bounds,
    // times 1.9, clamped to [3, 70].
    static float Threshold(const std::vector<float>& flux, int x);
    // One smoothing pass of a single element: mean over [x - w/2, x + w/2) of elements 1 .. size - 1,
    // divided by w whatever the count.
    static void Smooth(std::vector<float>& list, int x, int w);

    std::string name;
    int start;
    int end;
    int totalFrames = 0;
    std::vector<float> magnitude;
    std::vector<float> magnitudeSmooth;
    std::vector<float> flux;
    std::vector<float> magnitudeAvg;
    std::map<int, Onset> onsets;
    std::vector<int> onsetIndices;
    int t1 = 0, t2 = 0, p1 = 0, p2 = 0;
    const AnalysisData analysisData;

private:
    void Rank(int x, int window);
    void Envelope(int c);
    void DrawStretch(int from, int to);
    bool mValid = true;
};
