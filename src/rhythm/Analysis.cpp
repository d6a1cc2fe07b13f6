/*
 * Turns the spectrum of one band, frame by frame, into loudness, flux, onsets and an envelope.
 * When frame i arrives, Analyze stores its sum and runs the later steps on frames further back,
 * whose neighbours on both sides are already filled. Flux trails by 10 frames, onset detection by
 * 20, Rank and Envelope by 100. Init must come first: it sizes the series and resets t1, t2, p1
 * and p2, which Envelope carries from call to call.
 */
#include "rhythm/Analysis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "rhythm/DIYUtil.h"
#include "rhythm/DebugView.h"

// analysisData holds the addresses of this object's own members, so it shows later changes at
// once. A copied object would carry a view into its source, which the deleted copy operations rule
// out.
Analysis::Analysis(int start_, int end_, std::string name_)
    : name(std::move(name_)),
      start(start_),
      end(end_),
      analysisData(&name, &magnitude, &flux, &magnitudeSmooth, &magnitudeAvg, &onsets) {}

void Analysis::Init(int frames) {
    totalFrames = std::max(frames, 0);
    magnitude.assign(totalFrames, 0.0f);
    magnitudeSmooth.assign(totalFrames, 0.0f);
    flux.assign(totalFrames, 0.0f);
    magnitudeAvg.assign(totalFrames, 0.0f);
    onsets.clear();
    onsetIndices.clear();
    t1 = t2 = p1 = p2 = 0;
    // end may equal kSpectrumSize, start may not. A band that fails keeps its zero-filled series,
    // and Analyze returns at once for it.
    mValid = start >= 0 && start < DIYUtil::kSpectrumSize && start <= end && end <= DIYUtil::kSpectrumSize;
    if (!mValid) {
        engine::Log::Error("Invalid range for analysis " + name +
                           ". Range must be within Spectrum (fftWindowSize/2 - 1) and start cannot come after end.");
    }
}

void Analysis::Init(const AnalysisData& data) {
    magnitude = data.magnitude();
    flux = data.flux();
    magnitudeSmooth = data.magnitudeSmooth();
    magnitudeAvg = data.magnitudeAvg();
    totalFrames = static_cast<int>(magnitude.size());
    // A stored record is checked on load, but keep every series as long as the song whatever it held.
    flux.resize(totalFrames, 0.0f);
    magnitudeSmooth.resize(totalFrames, 0.0f);
    magnitudeAvg.resize(totalFrames, 0.0f);
    onsets.clear();
    for (const auto& [frame, onset] : data.onsets()) onsets.emplace(frame, onset);
    onsetIndices.clear();
    t1 = t2 = p1 = p2 = 0;
}

const Onset* Analysis::GetOnset(int frame) const { return analysisData.GetOnset(frame); }

// A full window holds 13 values but is divided by 12: thirteen values of 6 give 78 / 12 = 6.5 and
// a threshold of 12.35. The floor of 3 keeps small changes in quiet passages from counting as
// onsets.
float Analysis::Threshold(const std::vector<float>& fluxList, int x) {
    const int count = static_cast<int>(fluxList.size());
    int s = std::max(x - thresholdWindowSize, 0);
    int e = std::min(x + thresholdWindowSize, count - 1);
    float mean = 0.0f;
    if (e > s) {
        float sum = 0.0f;
        for (int j = s; j <= e; ++j) sum += std::fabs(fluxList[j]);
        mean = sum / static_cast<float>(e - s);
    }
    // A song of one frame has no window at all: its mean is 0, not 0 / 0.
    return std::clamp(mean * thresholdMultiplier, 3.0f, 70.0f);
}

void Analysis::Smooth(std::vector<float>& list, int x, int w) { DIYUtil::SmoothAt(list, x, w); }

void Analysis::Analyze(const std::vector<float>& spectrum, int i) {
    if (!mValid || i < 0 || i >= totalFrames) return;
    if (i == totalFrames - 1) t2 = p2 = i;

    magnitude[i] = DIYUtil::Sum(spectrum, start, end);
    magnitudeSmooth[i] = magnitude[i];

    int a = std::max(i - 10, 0);
    Smooth(magnitudeSmooth, a, 10);
    flux[a] = magnitude[a] - magnitude[std::max(a - 1, 0)];

    int b = std::max(i - 20, 0);
    Smooth(magnitudeSmooth, b, 10);
    // flux is filled up to i - 10 here, so the window's end at b + 6 is ready. Up to i = 20, b
    // stays at 0 and is kept out; after that it grows by one per call, which keeps onsetIndices
    // ascending.
    if (b >= 1 && b + 1 < totalFrames) {
        float threshold = Threshold(flux, b);
        float f = flux[b];
        if (f > threshold && f > flux[b + 1] && f > flux[b - 1]) {
            onsets[b] = Onset(b, f, 0);
            onsetIndices.push_back(b);
        }
    }

    Smooth(magnitudeSmooth, std::max(i - 30, 0), 10);
    Rank(std::max(i - 100, 0), 50);
    for (int d = 40; d <= 90; d += 10) Smooth(magnitudeSmooth, std::max(i - d, 1), 10);
    Envelope(std::max(i - 100, 1));
}

// The search needs onsetIndices in ascending order. Later rounds overwrite earlier ones, so the
// rank is 6 minus the smallest d that passes: passes at d = 5 and d = 2 give 4, no pass gives 0.
void Analysis::Rank(int x, int /*window*/) {
    auto it = onsets.find(x);
    if (it == onsets.end()) return;
    auto pos = std::lower_bound(onsetIndices.begin(), onsetIndices.end(), x);
    if (pos == onsetIndices.end() || *pos != x) return;
    const int p = static_cast<int>(pos - onsetIndices.begin());
    const int count = static_cast<int>(onsetIndices.size());
    int rank = 0;
    for (int d = 5; d >= 1; --d) {
        int lo = p - d, hi = p + d;
        if (lo < 1 || hi >= count) continue;
        int fa = onsetIndices[lo], fb = onsetIndices[hi];
        if (flux[x] > flux[fb] && flux[x] > flux[fa]) rank = 6 - d;
        if (fa < x - 25 && fb > x + 25) rank = 6 - d;
    }
    it->second.rank = rank;
}

// Averages the line through the two troughs and the line through the two peaks. Envelope calls
// this just when t1 differs from t2 and p1 from p2, so neither slope divides by zero. A trough
// line at 3 and a peak line at 10 give 6.5.
void Analysis::DrawStretch(int from, int to) {
    const std::vector<float>& S = magnitudeSmooth;
    float sT = (S[t2] - S[t1]) / static_cast<float>(t2 - t1);
    float sP = (S[p2] - S[p1]) / static_cast<float>(p2 - p1);
    for (int k = from; k < to; ++k) {
        magnitudeAvg[k] =
            ((S[t1] + sT * static_cast<float>(k - t1)) + (S[p1] + sP * static_cast<float>(k - p1))) * 0.5f;
    }
}

void Analysis::Envelope(int c) {
    // A song of one or two frames has no neighbours around c.
    if (c < 1 || c + 1 >= totalFrames) return;
    const std::vector<float>& S = magnitudeSmooth;
    if (S[c] < S[c - 1] && S[c] < S[c + 1]) {
        t1 = t2;
        t2 = c;
    }
    if (t2 != t1 && t2 < p2 && p1 < t2) DrawStretch(p1, t2);
    if (S[c] > S[c - 1] && S[c] > S[c + 1]) {
        p1 = p2;
        p2 = c;
    }
    if (p2 != p1 && p2 < t2 && t1 < p2) DrawStretch(t1, p2);
}

void Analysis::DrawDebugLines(int frame, int row) const {
    using debugview::kValueScale;
    const engine::Vector3 origin{0, static_cast<float>(row) * debugview::kRowHeight, 0};
    debugview::Series(magnitude, frame, kDebugFrames, origin, kValueScale, engine::Color::white());
    debugview::Series(magnitudeSmooth, frame, kDebugFrames, origin, kValueScale, engine::Color::yellow());
    debugview::Series(flux, frame, kDebugFrames, origin, kValueScale, engine::Color::red());
    debugview::Series(magnitudeAvg, frame, kDebugFrames, origin, kValueScale, engine::Color::blue());
    for (auto it = onsets.lower_bound(frame); it != onsets.end() && it->first < frame + kDebugFrames; ++it)
        debugview::Mark(it->first - frame, it->second.strength * kValueScale, origin, engine::Color::green());
}
