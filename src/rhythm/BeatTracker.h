#pragma once
// Turns the spectral flux of the "all" band into beats.
//
// The analysis thread feeds one value per frame (TrackBeat). Every 20 values after the first 310 a copy of
// the last 310 values goes to a beat-finding step (FindBeat) that runs as a work item: autocorrelation of
// the signal stretched to four samples per frame, a histogram of beat lengths folded into one octave, and a
// phase correction of the beat clock. The beat clock advances four quarter frames per value and emits a beat
// whenever it passes the current beat length.
//
// Hand-over of step results: a step's new beat length and clock correction are published when the next
// step is handed over (20 values later) or when feeding ends (WaitForSteps), never "whenever the worker
// happens to finish". Beats are therefore the same whether steps run on the worker thread or inline.
#include <map>
#include <memory>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "rhythm/Beat.h"

class DIYSongData;
class WorkQueue;

class BeatTracker {
public:
    enum class WorkMode { Threaded, Synchronous };

    static constexpr int kSignalLength = 310;

    BeatTracker();
    ~BeatTracker();
    BeatTracker(const BeatTracker&) = delete;
    BeatTracker& operator=(const BeatTracker&) = delete;

    // Threaded (default): steps run on the tracker's worker thread. Synchronous: steps run inside TrackBeat.
    void SetWorkMode(WorkMode mode);

    // Resets everything for a new song (waits for any step of the previous one first).
    void Init(float frameLength);
    // Takes over the beats of a stored record.
    void Init(const DIYSongData& record);
    // Feeds one flux value (analysis thread).
    void TrackBeat(float value);
    // Waits for the queued step, if any, and publishes its result. Called when feeding ends, and before the
    // tracker is completed, cached or re-initialised.
    void WaitForSteps();
    // The beat-finding step on the snapshot taken when it was queued.
    void FindBeat();
    void AddBeat(int frame, float length);
    void FillStart();
    void FillEnd();

    static float RepetitionScore(const std::vector<float>& signal, int lag);
    static float GapScore(const std::vector<float>& signal, int lag);
    static float OffsetScore(const std::vector<float>& signal, int offset, int gap);

    int NextBeatIndex(int frame) const;
    int PrevBeatIndex(int frame) const;
    Beat NextBeat(int frame) const;
    Beat PrevBeat(int frame) const;
    float BeatTimer(float position) const;
    int IsBeat(int frame, float min = 0.0f) const;

    const std::vector<int>& beatIndices() const { return mBeatIndices; }

    // Development view, as debug lines below the band strips (see DebugView.h): the beats of the 300 frames
    // from `frame` (yellow), the beat and tempo histograms (cyan, magenta), the current signal (white) and the
    // repetition, gap and offset scores (red, green, blue).
    void DrawDebugLines(int frame) const;
    static constexpr int kDebugFrames = 300;
    // Read-only view of the beats by frame; it shows later changes of the tracker.
    const ReadOnlyDictionary<int, Beat, std::map<int, Beat>>& beats() const { return mBeatsView; }

    // State of the tracker (read by development views and tests).
    std::vector<float> signalBuffer;
    std::vector<float> currentSignal;
    std::vector<float> repetitionScore;
    std::vector<float> gapScore;
    std::vector<float> offsetScore;
    std::vector<int> peaks;
    int bestRepetition = 0;
    int currentBeatLength = 0;
    float sync = 0.0f;
    float syncOld = 0.0f;
    const int beatTrackInterval = 20;
    int index = 0;
    std::vector<float> beatHistogram;
    std::vector<int> bpmHistogram;
    float frameLength = 0.0f;

private:
    struct StepResult {
        bool ready = false;
        int beatLength = 0;
        float syncDelta = 0.0f;
    };
    void QueueStep();
    void Publish();
    void ClearResults();

    WorkMode mMode = WorkMode::Threaded;
    std::unique_ptr<WorkQueue> mQueue;
    bool mStepQueued = false;
    // Inputs of the queued step, taken when it was queued.
    float mStepSyncOld = 0.0f;
    int mStepBeatLength = 0;
    StepResult mResult;
    std::vector<float> mTrimmed;
    std::vector<float> mStretched;

    std::vector<int> mBeatIndices;
    std::map<int, Beat> mBeats;
    ReadOnlyDictionary<int, Beat, std::map<int, Beat>> mBeatsView{mBeats};
};
