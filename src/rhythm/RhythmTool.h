#pragma once
// The song analysis driver: analyses one audio clip at a time on a background thread, frame by frame
// (1470 sample frames at 44.1 kHz per analysis frame: a clip at another rate is resampled to 44.1 kHz for the
// analysis, so frames last 1/30 s whatever the clip's rate), and keeps the results for queries: the "all" band's onsets and
// series, the beats and the loudness changes. When the results are complete it sets songLoaded and calls
// "OnReadyToPlay" on its own scene object. With its cache settings on it stores the results in
// "<writable data folder>/<clip name>.rthm" and restores them the next time the same clip is loaded.
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "rhythm/Analysis.h"
#include "rhythm/BeatTracker.h"
#include "rhythm/DIYUtil.h"
#include "rhythm/RhythmEventProvider.h"
#include "rhythm/Segmenter.h"

class RhythmTool : public engine::Behaviour {
public:
    static constexpr int frameSpacing = 1470;
    // The sample rate the analysis runs at.
    static constexpr int analysisRate = 44100;
    static constexpr int fftWindowSize = 4096;

    RhythmTool();
    ~RhythmTool() override;

    // ---- settings (changed only while analysisDone() == songLoaded()) ----
    bool preCalculate() const { return mPreCalculate; }
    void SetPreCalculate(bool v);
    bool calculateTempo() const { return mCalculateTempo; }
    void SetCalculateTempo(bool v);
    bool storeAnalyses() const { return mStoreAnalyses; }
    void SetStoreAnalyses(bool v);
    int lead = 300;

    // How the beat tracker's steps run: on its worker thread (default) or inline on the analysis thread.
    // Both give the same beats. Ignored while a song is being analysed.
    void SetBeatWorkMode(BeatTracker::WorkMode mode);

    // ---- loading ----
    void NewSong(engine::AudioClipPtr clip);
    // Adds a band over bins [start, end); an empty view when the name is taken. Only while no analysis runs.
    AnalysisData AddAnalysis(int start, int end, const std::string& name);
    AnalysisData GetAnalysis(const std::string& name) const;

    // ---- state ----
    int totalFrames() const { return mTotalFrames; }
    // The clip's sample frames (at its own rate) that the analysed frames cover.
    int totalSamples() const { return mTotalSamples; }
    // The clip's length in sample frames at the analysis rate (what the frames were cut from).
    int analysisSamples() const { return mAnalysisSamples; }
    float frameLength() const { return mFrameLength; }
    int lastFrame() const { return mLastFrame.load(std::memory_order_relaxed); }
    bool analysisDone() const { return mAnalysisDone; }
    bool songLoaded() const { return mSongLoaded; }
    const engine::AudioClipPtr& clip() const { return mClip; }
    int currentFrame() const { return mCurrentFrame; }
    float interpolation() const { return mInterpolation; }
    int lastDataFrame() const { return mLastDataFrame; }
    int sampleIndex() const { return mSampleIndex; }
    float bpm() const { return mBpm; }
    float beatLength() const { return mBeatLength; }

    // ---- queries (valid once songLoaded) ----
    AnalysisData all() const { return mAll ? mAll->analysisData : AnalysisData(); }
    AnalysisData low() const { return mLow ? mLow->analysisData : AnalysisData(); }
    AnalysisData mid() const { return mMid ? mMid->analysisData : AnalysisData(); }
    AnalysisData high() const { return mHigh ? mHigh->analysisData : AnalysisData(); }
    const ReadOnlyDictionary<int, Beat, std::map<int, Beat>>& beats() const { return beatTracker.beats(); }
    const std::vector<int>& beatIndices() const { return beatTracker.beatIndices(); }
    const ReadOnlyDictionary<int, float, std::map<int, float>>& changes() const { return segmenter.changes(); }

    Beat NextBeat(int frame) const { return beatTracker.NextBeat(frame); }
    Beat PrevBeat(int frame) const { return beatTracker.PrevBeat(frame); }
    int NextBeatIndex(int frame) const { return beatTracker.NextBeatIndex(frame); }
    int PrevBeatIndex(int frame) const { return beatTracker.PrevBeatIndex(frame); }
    float BeatTimer(float position) const { return beatTracker.BeatTimer(position); }
    int IsBeat(int frame) const { return beatTracker.IsBeat(frame, 0.0f); }
    int IsBeat(int frame, float min) const { return beatTracker.IsBeat(frame, min); }
    int NextBeatIndex() const { return NextBeatIndex(mCurrentFrame); }
    int PrevBeatIndex() const { return PrevBeatIndex(mCurrentFrame); }
    float BeatTimer() const { return BeatTimer(static_cast<float>(mCurrentFrame) + mInterpolation); }
    bool IsChange(int frame) const { return segmenter.IsChange(frame); }
    float NextChange(int frame) const { return segmenter.NextChange(frame); }
    float PrevChange(int frame) const { return segmenter.PrevChange(frame); }
    int NextChangeIndex(int frame) const { return segmenter.NextChangeIndex(frame); }
    int PrevChangeIndex(int frame) const { return segmenter.PrevChangeIndex(frame); }
    float TimeSeconds(int frame) const { return mFrameLength * static_cast<float>(frame); }
    float TimeSeconds() const { return TimeSeconds(mCurrentFrame); }

    // The cache file of a clip name; empty when the name cannot safely name a file in the data folder.
    static std::string CachePath(const std::string& clipName);

    // Runs the whole analysis of the clip on the calling thread, as the background loop would, and
    // completes it (offline tools and benchmarks). Ends with songLoaded and "OnReadyToPlay".
    void AnalyzeNow(engine::AudioClipPtr clip);

    // ---- playback and events (on the main thread, once the song is loaded) ----
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    float volume() const;
    void SetVolume(float v);
    float pitch() const;
    void SetPitch(float p);
    bool isPlaying() const;
    // The audio source's own spectrum of what it plays (not part of the analysis).
    bool GetSpectrum(float* buffer, int size, int channel, engine::FFTWindow window) const;
    void EndOfSong();
    engine::AudioSource* audioSource() const;
    void OnEventProviderEnabled(RhythmEventProvider* provider);
    void InitializeEventProvider(RhythmEventProvider* provider);
    void InitializeEventProviders();
    // Development view at `currentFrame` once the song is loaded: every band's strip (row = its position in
    // `analyses`) and, with calculateTempo, the tracker's. Editor builds (dev, asan) draw it every frame.
    void DrawDebugLines() const;

    std::vector<std::unique_ptr<Analysis>> analyses;
    BeatTracker beatTracker;
    Segmenter segmenter;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    bool SettingsChangeable() const { return mAnalysisDone == mSongLoaded; }
    engine::Routine QueueNewSong(engine::AudioClipPtr clip);
    void LoadNewSong(engine::AudioClipPtr clip, bool inline_);
    bool TryRestore();
    engine::Routine AnalyzeRoutine(engine::AudioClipPtr clip, int frames);
    // Analyses `frames` frames of the clip's channel mean at the analysis rate (MonoSignal: converted as it
    // is read, no copy of the song).
    void AnalyzeFrames(const engine::AudioClip& clip, int frames, bool tempo);
    void FinishAnalysis(int frames);
    void EndOfAnalysis();
    void Ready();
    void StopThread();
    void PassData();
    void PassEvents(RhythmEventProvider& provider, int frame);
    void SubBeat(RhythmEventProvider& provider, float position);

    bool mPreCalculate = false;
    bool mCalculateTempo = true;
    bool mStoreAnalyses = false;

    engine::AudioClipPtr mClip;
    int mTotalFrames = 0;
    int mTotalSamples = 0;
    int mAnalysisSamples = 0;
    float mFrameLength = 1.0f / 30.0f;
    std::atomic<int> mLastFrame{0};
    bool mAnalysisDone = false;
    bool mSongLoaded = false;
    int mCurrentFrame = 0;
    float mInterpolation = 0.0f;
    int mLastDataFrame = 0;
    int mSampleIndex = 0;
    float mBpm = 0.0f;
    float mBeatLength = 0.0f;

    Analysis* mAll = nullptr;
    Analysis* mLow = nullptr;
    Analysis* mMid = nullptr;
    Analysis* mHigh = nullptr;

    engine::RoutineHandle mAnalyzeRoutine;
    engine::RoutineHandle mQueueRoutine;
    std::atomic<bool> mStopRequested{false};
    std::atomic<bool> mThreadDone{true};
    std::thread mAnalyzeThread;
    std::chrono::steady_clock::time_point mTime;
    DIYUtil::SpectrumWork mSpectrum;
    engine::Ref<engine::AudioSource> mAudioSource;
    int mProviderToken = 0;
};
