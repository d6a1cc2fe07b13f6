/*
 * Analyses a song frame by frame into bands, beats and segments, then follows the playback
 * position and hands the results to the enabled providers. A song enters through NewSong, which
 * waits in a routine and analyses on a worker thread, or through AnalyzeNow, which blocks the
 * caller; both meet in LoadNewSong. From there either a cache is restored or AnalyzeFrames and
 * FinishAnalysis run, and Ready opens playback to Play and Update. While the worker runs, it owns
 * the bands, the beat tracker and the segmenter; the main thread may touch them again once
 * mThreadDone is set.
 */
#include "rhythm/RhythmTool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlainName.h"
#include "engine/core/SendMessage.h"
#include "rhythm/DIYSongData.h"
#include "rhythm/Resample.h"

namespace {
constexpr int kWindowFrames = RhythmTool::fftWindowSize / 2;
// The beat tracker runs this many frames behind the bands: at frame 10 it is given the flux of
// frame 0.
constexpr int kTempoDelay = 10;
// The segmenter runs behind too and is handed negative frames at first: frame 349 gives it -1,
// frame 350 gives it 0.
constexpr int kSegmenterDelay = 350;
}  // namespace

RhythmTool::RhythmTool() : segmenter(AnalysisData()) {}

RhythmTool::~RhythmTool() { StopThread(); }

void RhythmTool::Awake() {
    Init();
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    mAudioSource.Reset(source);
    mProviderToken = RhythmEventProvider::OnEventProviderEnabled().Add(
        [this](RhythmEventProvider* p) { OnEventProviderEnabled(p); });
}

void RhythmTool::Init() {
    analyses.clear();
    analyses.push_back(std::make_unique<Analysis>(0, 900, "all"));
    // A plain pointer into the list. It survives AddAnalysis growing the vector, because the bands
    // live on the heap, but not the clear above, so it is set again here.
    mAll = analyses.back().get();
    // PassEvents skips a band whose pointer is null.
    mLow = mMid = mHigh = nullptr;
    segmenter.analysis = mAll->analysisData;
    mSongLoaded = false;
}

void RhythmTool::OnDestroy() {
    // The worker uses members of this object, so it is joined before anything is torn down. The
    // listener goes as well, since its callback holds `this`.
    StopThread();
    if (mProviderToken) RhythmEventProvider::OnEventProviderEnabled().Remove(mProviderToken);
    mProviderToken = 0;
}

void RhythmTool::StopThread() {
    // The request must precede the join, or the join would last until the whole song is analysed.
    // With no thread running, the call just leaves both flags set, so it can be repeated.
    mStopRequested.store(true, std::memory_order_release);
    if (mAnalyzeThread.joinable()) mAnalyzeThread.join();
    mThreadDone.store(true, std::memory_order_release);
}

void RhythmTool::SetPreCalculate(bool v) {
    if (SettingsChangeable()) mPreCalculate = v;
}
void RhythmTool::SetCalculateTempo(bool v) {
    if (SettingsChangeable()) mCalculateTempo = v;
}
void RhythmTool::SetStoreAnalyses(bool v) {
    if (SettingsChangeable()) mStoreAnalyses = v;
}

void RhythmTool::SetBeatWorkMode(BeatTracker::WorkMode mode) {
    if (!mThreadDone.load(std::memory_order_acquire)) return;  // the analysis thread owns the tracker now
    beatTracker.SetWorkMode(mode);
}

AnalysisData RhythmTool::AddAnalysis(int start, int end, const std::string& name) {
    for (auto& a : analyses) {
        if (a->name == name) {
            engine::Log::Warning("Analysis with name " + name + " already exists");
            return AnalysisData();
        }
    }
    // The worker walks the list of bands without a lock; growing it now could move the elements
    // under its loop.
    if (!mThreadDone.load(std::memory_order_acquire)) {
        engine::Log::Warning("Analysis " + name + " cannot be added while a song is being analysed");
        return AnalysisData();
    }
    analyses.push_back(std::make_unique<Analysis>(start, end, name));
    // Sizes the new band for the current song, but computes nothing for it: its values come with
    // the next analysis or restore.
    analyses.back()->Init(mTotalFrames);
    return analyses.back()->analysisData;
}

AnalysisData RhythmTool::GetAnalysis(const std::string& name) const {
    for (auto& a : analyses)
        if (a->name == name) return a->analysisData;
    engine::Log::Warning("Analysis with name " + name + " was not found");
    return AnalysisData();
}

std::string RhythmTool::CachePath(const std::string& clipName) {
    // The clip name comes from the player's own file name: it must stay a plain file name in the data folder.
    if (!engine::IsPlainFileName(clipName)) return {};
    return engine::Application::persistentDataPath() + "/" + clipName + ".rthm";
}

void RhythmTool::NewSong(engine::AudioClipPtr clip) {
    // Update and Play do nothing from here until Ready sets this again.
    mSongLoaded = false;
    // The latest request wins: a song still waiting is dropped without being loaded.
    if (mQueueRoutine) StopRoutine(mQueueRoutine);
    mQueueRoutine = {};
    // While a song waits, the background loop stops at its next frame.
    mStopRequested.store(true, std::memory_order_release);
    auto handle = StartRoutine(QueueNewSong(std::move(clip)));
    // The routine may already have finished its wait (it always waits at least one frame, so it has not).
    if (IsRoutineRunning(handle)) mQueueRoutine = handle;
}

engine::Routine RhythmTool::QueueNewSong(engine::AudioClipPtr clip) {
    // Waits for the routine rather than joining the thread here, so the main loop keeps running
    // while the worker finishes its frame.
    if (mAnalyzeRoutine && IsRoutineRunning(mAnalyzeRoutine)) {
        engine::Until wait{[this] { return !IsRoutineRunning(mAnalyzeRoutine); }};
        co_await wait;
    } else {
        co_await engine::NextFrame{};
    }
    // Must be cleared before loading. AnalyzeRoutine takes a set handle to mean that another song
    // waits, and would end this one without reporting it ready.
    mQueueRoutine = {};
    LoadNewSong(std::move(clip), false);
}

void RhythmTool::AnalyzeNow(engine::AudioClipPtr clip) {
    if (mQueueRoutine) StopRoutine(mQueueRoutine);
    mQueueRoutine = {};
    // Stopping the routine does not stop its thread; LoadNewSong joins that before it resets any
    // results.
    if (mAnalyzeRoutine) StopRoutine(mAnalyzeRoutine);
    mAnalyzeRoutine = {};
    LoadNewSong(std::move(clip), true);
}

void RhythmTool::LoadNewSong(engine::AudioClipPtr clip, bool inline_) {
    // No earlier loop may still be writing the results that are about to be reset.
    StopThread();
    // Lowered only after the old thread has been joined; any earlier, the old loop could miss the
    // request and run on to its end.
    mStopRequested.store(false, std::memory_order_release);
    if (!clip) {
        engine::Log::Error("RhythmTool: no audio clip to analyse");
        return;
    }
    mClip = clip;
    if (auto* source = audioSource()) source->SetClip(clip);
    mAnalysisSamples = ConvertedLength(*clip, analysisRate);
    // The division drops an incomplete last frame: at 1470 samples a frame, 442000 samples make
    // 300 frames.
    mTotalFrames = mAnalysisSamples / frameSpacing;
    // The length of those whole frames at the clip's own rate, against which Update measures the
    // playback position. At 48 kHz, 300 frames are 441000 * 48000 / 44100 = 480000 samples; the
    // product is about 21 billion, hence the 64-bit arithmetic.
    mTotalSamples = static_cast<int>(static_cast<long long>(mTotalFrames) * frameSpacing * clip->frequency() /
                                     analysisRate);
    mFrameLength = static_cast<float>(frameSpacing / static_cast<double>(analysisRate));

    // Everything is reset before the restore below, which overwrites it, and before the worker
    // starts, which fills it.
    for (auto& a : analyses) a->Init(mTotalFrames);
    beatTracker.Init(mFrameLength);
    segmenter.Init();

    mCurrentFrame = mLastDataFrame = 0;
    mLastFrame.store(0, std::memory_order_relaxed);
    mAnalysisDone = mSongLoaded = false;

    if (mPreCalculate) {
        lead = 300;
        // A restored song has already gone through Ready, so no analysis is started.
        if (mStoreAnalyses && TryRestore()) return;
    } else {
        mStoreAnalyses = false;
    }

    if (inline_) {
        mTime = std::chrono::steady_clock::now();
        AnalyzeFrames(*clip, mTotalFrames, mCalculateTempo);
        FinishAnalysis(mTotalFrames);
        return;
    }
    auto handle = StartRoutine(AnalyzeRoutine(clip, mTotalFrames));
    // A routine that has already ended is not kept, so the handle stands for one that can still be
    // waited for or stopped.
    mAnalyzeRoutine = IsRoutineRunning(handle) ? handle : engine::RoutineHandle{};
}

// False means that the song has to be analysed. A missing, damaged or mismatched record is no
// error for the caller.
bool RhythmTool::TryRestore() {
    const std::string path = CachePath(mClip->name());
    if (path.empty()) {
        engine::Log::Warning("RhythmTool: clip name \"" + mClip->name() + "\" cannot name a cache file; not cached");
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    std::string error;
    auto record = DIYSongData::Read(path, &error);
    if (!record) {
        engine::Log::Warning("RhythmTool: ignoring damaged analysis cache " + path + " (" + error +
                             "); the song is analysed again");
        return false;
    }
    // The file name alone does not prove a match: a clip of the same name but another length in
    // frames is analysed afresh.
    if (record->length != mTotalFrames || record->name != mClip->name()) return false;

    mAnalysisDone = true;
    mLastFrame.store(record->length, std::memory_order_relaxed);
    for (const auto& band : record->analyses)
        for (auto& a : analyses)
            if (a->name == band.name) a->Init(band.view());
    // The record was written after FillStart and FillEnd, so neither is run on a restored tracker.
    beatTracker.Init(*record);
    segmenter.Init(*record);
    Ready();
    return true;
}

engine::Routine RhythmTool::AnalyzeRoutine(engine::AudioClipPtr clip, int frames) {
    // Copied here so that the worker does not read a setting that belongs to the main thread.
    const bool tempo = mCalculateTempo;
    // Must come before the thread starts. Set afterwards, it could overwrite the worker's own
    // `true`, and the wait below would not end.
    mThreadDone.store(false, std::memory_order_release);
    mTime = std::chrono::steady_clock::now();
    // The mix (and its conversion) is made on the analysis thread too: clips are immutable once loaded.
    mAnalyzeThread = std::thread([this, clip = std::move(clip), frames, tempo] {
        AnalyzeFrames(*clip, frames, tempo);
        // The release pairs with the acquire in the wait loop: once the main thread sees `true`,
        // it also sees all the results written before it.
        mThreadDone.store(true, std::memory_order_release);
    });
    while (!mThreadDone.load(std::memory_order_acquire)) co_await engine::NextFrame{};
    if (mAnalyzeThread.joinable()) mAnalyzeThread.join();

    // The stop request may have cut the loop short, so the results can be incomplete and must not
    // reach the cache.
    if (mQueueRoutine) {
        // Another song is waiting: this one ends without being reported ready.
        mAnalyzeRoutine = {};
        co_return;
    }
    FinishAnalysis(frames);
}

void RhythmTool::FinishAnalysis(int frames) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - mTime);
    engine::Log::Info("Analyze time : " + std::to_string(ms.count()));
    mLastFrame.store(frames - 1, std::memory_order_relaxed);
    // Runs before EndOfAnalysis so that the cache record includes the filled start.
    if (mCalculateTempo) beatTracker.FillStart();
    EndOfAnalysis();
    // Cleared before Ready, whose callbacks may ask for another song: NewSong would otherwise wait
    // for the routine this call runs in, and AnalyzeNow would stop it.
    mAnalyzeRoutine = {};
    Ready();
}

void RhythmTool::AnalyzeFrames(const engine::AudioClip& clip, int frames, bool tempo) {
    // One value per sample frame: the mean of the channels (for two, exactly what the spectrum step computes
    // from an interleaved stereo window). Frames of 1470 samples only last 1/30 s at 44.1 kHz: a clip at
    // another rate is converted as it is read.
    MonoSignal signal(clip, analysisRate, static_cast<long long>(frames) * frameSpacing);
    if (!signal.error().empty())
        engine::Log::Error("RhythmTool: cannot resample \"" + clip.name() + "\" to 44.1 kHz: " + signal.error());
    std::vector<float> window(kWindowFrames);
    for (int k = 0; k < frames; ++k) {
        // The window holds the 2048 sample frames that end where frame k begins (frames 0 and 1 both start
        // at sample 0); past the end of the song it reads zeros.
        const long long from = std::max(k * frameSpacing - kWindowFrames, 0);
        // Frame 1 would start at 1470 - 2048 = -578 and is held at 0; frame 2 starts at 892, frame
        // 3 at 2362. The start does not go back, as Read requires.
        signal.Read(from, kWindowFrames, window.data());

        const std::vector<float>& spectrum = DIYUtil::GetSpectrumOfMix(window.data(), mSpectrum);
        // The bands come first: the tracker below reads flux that an earlier pass of this loop has
        // stored.
        for (auto& a : analyses) a->Analyze(spectrum, k);
        if (tempo && k >= kTempoDelay) beatTracker.TrackBeat(mAll->flux[k - kTempoDelay]);
        segmenter.DetectChanges(k - kSegmenterDelay);
        // Relaxed is enough for a progress number; the results themselves are handed over through
        // mThreadDone.
        mLastFrame.store(k, std::memory_order_relaxed);
        // Tested at the end of the pass, so a frame once begun is completed for the bands, the
        // tracker and the segmenter alike.
        if (mStopRequested.load(std::memory_order_acquire)) break;
    }
    // Every beat-finding step of this song is finished before anyone else touches the tracker.
    beatTracker.WaitForSteps();
}

void RhythmTool::EndOfAnalysis() {
    // Completes the beats before the record below copies them.
    if (mCalculateTempo) beatTracker.FillEnd();
    if (mPreCalculate && mStoreAnalyses && mClip) {
        const std::string path = CachePath(mClip->name());
        // An empty path means the name cannot be a file name; TryRestore has already warned about
        // it.
        if (!path.empty()) {
            std::vector<AnalysisData> data;
            for (auto& a : analyses) data.push_back(a->analysisData);
            DIYSongData record(data, mClip->name(), mTotalFrames, beatTracker, segmenter);
            std::string error;
            if (!record.Write(path, &error))
                engine::Log::Warning("RhythmTool: cannot write analysis cache " + path + " (" + error + ")");
        }
    }
    mAnalysisDone = true;
}

void RhythmTool::Ready() {
    // Set before the callbacks, since Play called from one of them would otherwise return without
    // effect.
    mSongLoaded = true;
    InitializeEventProviders();
    engine::SendMessage(gameObject(), "OnReadyToPlay");
}

// ---- playback and events ----

engine::AudioSource* RhythmTool::audioSource() const { return mAudioSource.get(); }

void RhythmTool::Play() {
    if (!mSongLoaded) return;
    // Events resume after the current frame, so what lies before the starting point is not passed
    // on.
    mLastDataFrame = mCurrentFrame;
    if (auto* source = audioSource()) source->Play();
}

void RhythmTool::Stop() {
    if (!mSongLoaded) return;
    if (auto* source = audioSource()) source->Stop();
}

void RhythmTool::Pause() {
    if (auto* source = audioSource()) source->Pause();
}

void RhythmTool::UnPause() {
    if (auto* source = audioSource()) source->UnPause();
}

float RhythmTool::volume() const { return audioSource() ? audioSource()->volume() : 0.0f; }
void RhythmTool::SetVolume(float v) {
    if (auto* source = audioSource()) source->SetVolume(v);
}
float RhythmTool::pitch() const { return audioSource() ? audioSource()->pitch() : 1.0f; }
void RhythmTool::SetPitch(float p) {
    if (auto* source = audioSource()) source->SetPitch(p);
}
bool RhythmTool::isPlaying() const { return audioSource() && audioSource()->isPlaying(); }

bool RhythmTool::GetSpectrum(float* buffer, int size, int channel, engine::FFTWindow window) const {
    auto* source = audioSource();
    if (!source) {
        // Without a source the caller still gets a defined buffer, filled with zeros.
        if (buffer && size > 0) std::fill(buffer, buffer + size, 0.0f);
        return false;
    }
    return source->GetSpectrumData(buffer, size, channel, window);
}

void RhythmTool::EndOfSong() {
    if (mSongLoaded)
        if (auto* source = audioSource()) source->Stop();
    engine::SendMessage(gameObject(), "OnEndOfSong");
}

void RhythmTool::OnEventProviderEnabled(RhythmEventProvider* provider) {
    // A provider enabled before the song is ready is picked up by Ready instead.
    if (mSongLoaded) InitializeEventProvider(provider);
}

void RhythmTool::InitializeEventProvider(RhythmEventProvider* provider) {
    if (!provider) return;
    // Makes PassData catch up from the playback position: a provider with a target of 60 gets
    // those 60 frames in the next update.
    provider->offset = 0;
    provider->onNewSong.Invoke(mClip ? mClip->name() : std::string(), mTotalFrames);
    provider->totalFrames = mTotalFrames;
}

void RhythmTool::InitializeEventProviders() {
    // A callback may enable or disable providers: walk a snapshot and skip the ones gone meanwhile.
    std::vector<engine::Ref<RhythmEventProvider>> providers;
    for (auto* p : RhythmEventProvider::eventProviders()) providers.emplace_back(p);
    for (auto& p : providers)
        if (p) InitializeEventProvider(p.get());
}

void RhythmTool::Update() {
    auto* source = audioSource();
    if (!mSongLoaded || !source || !source->clip()) return;
    mSampleIndex = source->timeSamples();
    const double x =
        mTotalSamples > 0 ? static_cast<double>(mSampleIndex) / static_cast<double>(mTotalSamples) * mTotalFrames : 0.0;
    // The clamp keeps the cast within the range of int. With 480000 samples for 300 frames, sample
    // 240800 gives x = 150.5: frame 150, interpolation 0.5.
    mCurrentFrame = static_cast<int>(std::clamp(x, 0.0, 2.0e9));
    // The song ends on reaching its last frame, 299 of 300, and at once when it has no whole
    // frame.
    if (mCurrentFrame >= mTotalFrames - 1) {
        EndOfSong();
        return;
    }
    mInterpolation = static_cast<float>(x - mCurrentFrame);
    Beat beat = NextBeat(mCurrentFrame);
    mBeatLength = beat.length;
    mBpm = beat.bpm;
    PassData();
#if RINGBEAT_EDITOR
    DrawDebugLines();
#endif
}

void RhythmTool::DrawDebugLines() const {
    if (!mSongLoaded) return;
    for (size_t i = 0; i < analyses.size(); ++i) analyses[i]->DrawDebugLines(mCurrentFrame, static_cast<int>(i));
    if (mCalculateTempo) beatTracker.DrawDebugLines(mCurrentFrame);
}

void RhythmTool::PassData() {
    // Callbacks may enable, disable or destroy providers. The snapshot keeps the loops valid, and
    // the references turn null for destroyed ones, which is why they are tested after calls.
    std::vector<engine::Ref<RhythmEventProvider>> providers;
    for (auto* p : RhythmEventProvider::eventProviders()) providers.emplace_back(p);
    // A lead of 300 allows 275 frames. The lower bound of 0 keeps the clamp below valid for a lead
    // under 25.
    const int maxOffset = std::max(lead - 25, 0);
    for (auto& ref : providers) {
        RhythmEventProvider* p = ref.get();
        if (!p) continue;
        const int t = std::clamp(p->targetOffset, 0, maxOffset);
        // Written back because the frame loop at the end copies targetOffset into offset.
        p->targetOffset = t;
        p->currentFrame = mCurrentFrame;
        p->interpolation = mInterpolation;
        // With a steady look-ahead the sub-beat is tested once per update, at the exact position;
        // while catching up, the loop below tests it for each frame instead.
        if (p->offset == t) SubBeat(*p, static_cast<float>(mCurrentFrame + t) + mInterpolation);
        // Example: playback moves from frame 99 to 100 and the target grows from 0 to 3. This loop
        // passes frames 100, 101 and 102, and the loop at the end passes 103, so nothing is missed
        // or repeated.
        while (ref && p->offset < t) {
            // Catching up a grown look-ahead: every frame in between is passed now.
            SubBeat(*p, static_cast<float>(mCurrentFrame + p->offset) + mInterpolation);
            if (!ref) break;
            PassEvents(*p, mCurrentFrame + p->offset);
            if (!ref) break;
            p->offset += 1;
        }
        if (!ref) continue;
        // A reduced look-ahead takes effect at once; events already passed are not taken back.
        if (p->offset > t) p->offset = t;
        if (p->timingUpdate.listenerCount() > 0) {
            const int f = mCurrentFrame + p->offset;
            p->timingUpdate.Invoke(f, mInterpolation, NextBeat(f).length,
                                   BeatTimer(static_cast<float>(f) + mInterpolation));
        }
    }
    // Passes on the frames skipped since the last update: from 100 to 103 it delivers 101, 102 and
    // 103 in order, and all providers get one frame before any gets the next.
    for (int i = mLastDataFrame + 1; i <= mCurrentFrame; ++i) {
        for (auto& ref : providers) {
            RhythmEventProvider* p = ref.get();
            if (!p) continue;
            PassEvents(*p, i + p->offset);
            if (ref) p->offset = p->targetOffset;
        }
        mLastDataFrame = i;
    }
}

void RhythmTool::PassEvents(RhythmEventProvider& p, int f) {
    // A listener may destroy the provider, so `p` must not be used after a call until this
    // reference has been tested.
    engine::Ref<RhythmEventProvider> alive(&p);
    p.onFrameChanged.Invoke(f, lastFrame());
    if (!alive) return;
    if (p.onOnset.listenerCount() > 0) {
        const Analysis* bands[] = {mLow, mMid, mHigh, mAll};
        const OnsetType kinds[] = {OnsetType::Low, OnsetType::Mid, OnsetType::High, OnsetType::All};
        for (int b = 0; b < 4; ++b) {
            if (!bands[b]) continue;
            const Onset* onset = bands[b]->GetOnset(f);
            if (onset && onset->strength > 0) {
                // Listeners get a copy, which stays valid even if a callback resets the band.
                Onset copy = *onset;
                p.onOnset.Invoke(kinds[b], copy);
                if (!alive) return;
            }
        }
    }
    // The listener count is tested first, which saves the beat lookup when nobody listens.
    if (p.onBeat.listenerCount() > 0 && IsBeat(f, 0.0f) == 1) {
        p.onBeat.Invoke(NextBeat(f));
        if (!alive) return;
    }
    if (p.onChange.listenerCount() > 0 && IsChange(f)) p.onChange.Invoke(f, NextChange(f));
}

void RhythmTool::SubBeat(RhythmEventProvider& p, float q) {
    engine::Ref<RhythmEventProvider> alive(&p);
    const float b = BeatTimer(q);
    const Beat prev = PrevBeat(static_cast<int>(std::ceil(q)));
    // The phase is read anew after every call: a listener that changes it affects the later tests.
    if (b < p.lastBeatTime) p.onSubBeat.Invoke(prev, 0);
    if (!alive) return;
    // The half is tested before the quarter: a jump from 0.1 to 0.6 reports 2 and then 1.
    if (b >= 0.5f && p.lastBeatTime < 0.5f) p.onSubBeat.Invoke(prev, 2);
    if (!alive) return;
    if (b >= 0.25f && p.lastBeatTime < 0.25f) p.onSubBeat.Invoke(prev, 1);
    if (!alive) return;
    if (b >= 0.75f && p.lastBeatTime < 0.75f) p.onSubBeat.Invoke(prev, 3);
    if (!alive) return;
    // Stored last, because the tests above compare against the phase of the previous call.
    p.lastBeatTime = b;
}
