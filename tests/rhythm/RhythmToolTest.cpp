#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "TestClips.h"
#include "engine/core/Application.h"
#include "engine/core/SendMessage.h"
#include "rhythm/DIYSongData.h"
#include "engine/render/Debug.h"
#include "rhythm/DebugView.h"
#include "rhythm/RhythmTool.h"
#include "support/TestSupport.h"

namespace {

// Counts "OnReadyToPlay" calls on its object.
class ReadyCounter : public engine::Behaviour {
public:
    int ready = 0;
    void OnReadyToPlay() { ++ready; }
};
const bool kRegistered = [] {
    engine::ComponentMessages::Register<ReadyCounter>("OnReadyToPlay", &ReadyCounter::OnReadyToPlay);
    return true;
}();

// What one analysis produced, for exact comparisons.
struct Results {
    int totalFrames = 0;
    std::vector<float> magnitude, flux, smooth, avg;
    std::vector<std::tuple<int, float, int>> onsets;
    std::vector<int> beatIndices;
    std::vector<Beat> beats;
    std::vector<std::pair<int, float>> changes;
    bool operator==(const Results&) const = default;
};

Results Collect(const ::RhythmTool& tool) {
    Results r;
    r.totalFrames = tool.totalFrames();
    AnalysisData all = tool.all();
    r.magnitude = all.magnitude();
    r.flux = all.flux();
    r.smooth = all.magnitudeSmooth();
    r.avg = all.magnitudeAvg();
    for (const auto& [f, o] : all.onsets()) r.onsets.emplace_back(f, o.strength, o.rank);
    r.beatIndices = tool.beatIndices();
    for (int f : r.beatIndices) r.beats.push_back(tool.beats().Get(f));
    for (const auto& [f, v] : tool.changes()) r.changes.emplace_back(f, v);
    return r;
}

// A 40 s drum-like pattern at 120 BPM: loud bursts on the beats, softer ones on off-beats.
std::vector<float> Pattern(double seconds = 40.0, int rate = 44100) {
    return testclips::BeatPattern(seconds, rate, 0.8f, 0.03, 7, 0.4f, 99);
}

class RhythmTool : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("basicControl");
        tool = go->AddComponent<::RhythmTool>();
        counter = go->AddComponent<ReadyCounter>();
    }
    // Steps frames until the song is loaded (the analysis thread runs in real time meanwhile).
    bool WaitLoaded(::RhythmTool* t = nullptr) {
        t = t ? t : tool;
        return FramesUntil([t] { return t->songLoaded(); }, 120, std::chrono::microseconds(200));
    }
    Results Analyse(engine::AudioClipPtr clip, BeatTracker::WorkMode mode = BeatTracker::WorkMode::Threaded) {
        tool->SetBeatWorkMode(mode);
        tool->NewSong(std::move(clip));
        EXPECT_TRUE(WaitLoaded());
        return Collect(*tool);
    }
    engine::GameObject* go = nullptr;
    ::RhythmTool* tool = nullptr;
    ReadyCounter* counter = nullptr;
};

TEST_F(RhythmTool, FindsTheOnsetsAndTempoOfADrumPattern) {
    Results r = Analyse(testclips::Clip("drums", Pattern(), 1));
    EXPECT_EQ(counter->ready, 1);
    EXPECT_EQ(r.totalFrames, 40 * 44100 / 1470);
    // Every loud beat from 0.5 s on is found within two frames after it starts.
    int found = 0, expected = 0;
    for (double t : testclips::Grid(120, 40.0)) {
        int frame = static_cast<int>(t * 44100) / 1470;
        if (frame + 40 >= r.totalFrames) continue;  // the last frames are never tested for onsets
        ++expected;
        for (auto& [f, s, rank] : r.onsets)
            if (f >= frame && f <= frame + 2) {
                ++found;
                break;
            }
    }
    EXPECT_EQ(found, expected);
    ASSERT_FALSE(r.beats.empty());
    EXPECT_EQ(r.beats.back().bpm, 120.0f);
    for (size_t i = 1; i < r.beatIndices.size(); ++i) EXPECT_NEAR(r.beatIndices[i] - r.beatIndices[i - 1], 15, 1);
}

// The share of `reference` times matched by an onset (each onset used once) starting from one frame before to
// two frames after it, combined with the share of onsets that matched: the F-measure.
double OnsetF(const Results& r, float frameLength, const std::vector<double>& reference) {
    std::vector<bool> used(r.onsets.size(), false);
    int hits = 0;
    for (double t : reference) {
        for (size_t i = 0; i < r.onsets.size(); ++i) {
            const double at = std::get<0>(r.onsets[i]) * static_cast<double>(frameLength);
            if (used[i] || at < t - frameLength || at > t + 2 * frameLength) continue;
            used[i] = true;
            ++hits;
            break;
        }
    }
    if (hits == 0) return 0.0;
    const double precision = static_cast<double>(hits) / static_cast<double>(r.onsets.size());
    const double recall = static_cast<double>(hits) / static_cast<double>(reference.size());
    return 2 * precision * recall / (precision + recall);
}

TEST_F(RhythmTool, SongsAtOtherSampleRatesAreAnalysedAsAt44100) {
    const double seconds = 30.0;
    std::vector<double> reference = testclips::Grid(120, seconds);
    for (double t : testclips::Grid(120, seconds, 0.75)) reference.push_back(t);
    std::sort(reference.begin(), reference.end());
    std::erase_if(reference, [&](double t) { return t > seconds - 40 * 1470.0 / 44100; });  // last frames untested

    struct Outcome {
        int rate;
        float bpm;
        double onsetF;
        int totalFrames;
    };
    std::vector<Outcome> outcomes;
    for (int rate : {44100, 22050, 48000}) {
        Results r = Analyse(testclips::Clip("drums" + std::to_string(rate), Pattern(seconds, rate), 1, rate));
        ASSERT_FALSE(r.beats.empty()) << rate;
        EXPECT_FLOAT_EQ(tool->frameLength(), 1470.0f / 44100.0f) << rate;
        outcomes.push_back({rate, r.beats.back().bpm, OnsetF(r, tool->frameLength(), reference), r.totalFrames});
    }
    const Outcome& base = outcomes.front();
    EXPECT_GT(base.onsetF, 0.8);
    EXPECT_NEAR(base.bpm, 120.0f, 120.0f * 0.02f);
    for (const Outcome& o : outcomes) {
        EXPECT_NEAR(o.bpm, base.bpm, base.bpm * 0.02f) << o.rate;
        EXPECT_NEAR(o.onsetF, base.onsetF, 0.05) << o.rate;
        EXPECT_NEAR(o.totalFrames, base.totalFrames, 1) << o.rate;
    }
}

// The same song made at another rate is analysed to the same beats as at 44.1 kHz: as many, each within one
// frame of the 44.1 kHz one, at the same tempo, for a click track and for a music-like song, whichever
// converter the rate takes (44101: libsamplerate).
TEST_F(RhythmTool, BeatsAreTheSameAtEverySampleRate) {
    const double seconds = 30.0;
    struct Song {
        const char* what;
        std::function<engine::AudioClipPtr(int rate)> make;
    };
    const Song songs[] = {
        {"click track",
         [&](int rate) {
             return testclips::Clip("clicks", testclips::Bursts(testclips::Grid(128, seconds), seconds, rate, 0.9f, 0.002),
                                    1, rate);
         }},
        {"music-like", [&](int rate) { return testclips::Clip("music", testclips::MusicLike(seconds, rate), 2, rate); }},
    };
    for (const Song& song : songs) {
        SCOPED_TRACE(song.what);
        const Results base = Analyse(song.make(44100));
        ASSERT_GT(base.beats.size(), 40u);
        for (int rate : {22050, 32000, 48000, 96000, 44101}) {
            SCOPED_TRACE(rate);
            const Results r = Analyse(song.make(rate));
            EXPECT_NEAR(r.totalFrames, base.totalFrames, 1);
            ASSERT_EQ(r.beatIndices.size(), base.beatIndices.size());
            for (size_t i = 0; i < r.beatIndices.size(); ++i)
                EXPECT_NEAR(r.beatIndices[i], base.beatIndices[i], 1) << "beat " << i;
            // The tempo over the song (each beat's own figure is a histogram mode over its last ten beats, which
            // a beat one frame off can move by a step).
            auto tempo = [](const Results& x) {
                return static_cast<double>(x.beatIndices.back() - x.beatIndices.front()) /
                       static_cast<double>(x.beatIndices.size() - 1);
            };
            EXPECT_NEAR(tempo(r), tempo(base), tempo(base) * 0.005);
        }
    }
}

TEST_F(RhythmTool, ResultsDoNotDependOnThreadTiming) {
    auto clip = testclips::Clip("drums", Pattern(), 1);
    Results first = Analyse(clip);
    Results second = Analyse(clip);
    Results synchronous = Analyse(clip, BeatTracker::WorkMode::Synchronous);
    tool->AnalyzeNow(clip);
    Results inline_ = Collect(*tool);
    ASSERT_FALSE(first.beatIndices.empty());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == synchronous);
    EXPECT_TRUE(first == inline_);
}

TEST_F(RhythmTool, MonoEqualsStereoCarryingItOnBothChannels) {
    auto mono = Pattern(20.0);
    Results a = Analyse(testclips::Clip("a", mono, 1));
    Results b = Analyse(testclips::Clip("b", testclips::Spread(mono, 2), 2));
    ASSERT_FALSE(a.onsets.empty());
    EXPECT_TRUE(a == b);
}

TEST_F(RhythmTool, ClipsWithMoreChannelsAreMixedDown) {
    auto mono = Pattern(20.0);
    Results a = Analyse(testclips::Clip("a", mono, 1));
    Results six = Analyse(testclips::Clip("six", testclips::Spread(mono, 6), 6));
    EXPECT_EQ(six.totalFrames, a.totalFrames);
    ASSERT_EQ(six.onsets.size(), a.onsets.size());
    for (size_t i = 0; i < a.onsets.size(); ++i) EXPECT_EQ(std::get<0>(six.onsets[i]), std::get<0>(a.onsets[i]));
    EXPECT_EQ(six.beatIndices, a.beatIndices);
}

TEST_F(RhythmTool, TinyAndSilentClipsFinishWithoutNaN) {
    for (int samples : {0, 1, 2, 3, 1469, 1470, 2 * 1470, 3 * 1470, 4409, 60 * 44100}) {
        counter->ready = 0;
        Results r = Analyse(testclips::Clip("tiny", std::vector<float>(static_cast<size_t>(samples) * 2, 0.0f), 2));
        EXPECT_EQ(counter->ready, 1) << samples;
        EXPECT_EQ(r.totalFrames, samples / 1470);
        EXPECT_TRUE(tool->analysisDone());
        EXPECT_TRUE(r.onsets.empty()) << samples;
        for (auto* series : {&r.magnitude, &r.flux, &r.smooth, &r.avg})
            for (float v : *series) ASSERT_TRUE(std::isfinite(v)) << samples;
        for (const Beat& b : r.beats) {
            ASSERT_TRUE(std::isfinite(b.length));
            ASSERT_TRUE(std::isfinite(b.bpm));
        }
    }
}

TEST_F(RhythmTool, NewSongDuringAnAnalysisReportsOnlyTheSecond) {
    auto first = testclips::Clip("first", Pattern(60.0), 1);
    auto second = testclips::Clip("second", Pattern(10.0), 1);
    tool->NewSong(first);
    Frames(1);  // the first song's analysis starts
    tool->NewSong(second);
    EXPECT_FALSE(tool->songLoaded());
    ASSERT_TRUE(WaitLoaded());
    Frames(5);
    EXPECT_EQ(counter->ready, 1);
    EXPECT_EQ(tool->clip(), second);
    EXPECT_EQ(tool->totalFrames(), 10 * 44100 / 1470);
    // The results are the second song's, whole.
    Results r = Collect(*tool);
    tool->AnalyzeNow(second);
    EXPECT_TRUE(r == Collect(*tool));
}

TEST_F(RhythmTool, TwoQueuedSongsLoadOnlyTheLast) {
    tool->NewSong(testclips::Clip("a", Pattern(5.0), 1));
    tool->NewSong(testclips::Clip("b", Pattern(6.0), 1));
    ASSERT_TRUE(WaitLoaded());
    Frames(3);
    EXPECT_EQ(counter->ready, 1);
    EXPECT_EQ(tool->clip()->name(), "b");
}

// Settings change only while analysisDone() equals songLoaded(). Both turn true in the same step at the end
// of an analysis, so they agree mid-analysis too and a change is taken at any time.
TEST_F(RhythmTool, SettingsChangeMidAnalysisAsBothFlagsTurnTogether) {
    tool->NewSong(testclips::Clip("a", Pattern(5.0), 1));
    Frames(1);
    ASSERT_FALSE(tool->songLoaded());
    EXPECT_FALSE(tool->analysisDone());
    tool->SetPreCalculate(true);
    EXPECT_TRUE(tool->preCalculate());
    ASSERT_TRUE(WaitLoaded());
    EXPECT_TRUE(tool->analysisDone());
    tool->SetPreCalculate(false);
    EXPECT_FALSE(tool->preCalculate());
}

TEST_F(RhythmTool, BandNamesAreUnique) {
    EXPECT_FALSE(tool->AddAnalysis(0, 10, "all"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "Analysis with name all already exists"));
    EXPECT_FALSE(tool->GetAnalysis("low"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "Analysis with name low was not found"));
    EXPECT_TRUE(tool->AddAnalysis(0, 10, "low"));
    EXPECT_EQ(tool->GetAnalysis("low").name(), "low");
    EXPECT_FALSE(tool->low()) << "the low slot is never filled";
}

// ---- cache ----

class RhythmToolCache : public RhythmTool {
protected:
    void SetUp() override {
        RhythmTool::SetUp();
        tool->SetPreCalculate(true);
        tool->SetStoreAnalyses(true);
    }
    std::string CacheFile(const std::string& name) {
        return engine::Application::persistentDataPath() + "/" + name + ".rthm";
    }
};

TEST_F(RhythmToolCache, StoredAnalysisIsRestoredWithoutAThread) {
    auto clip = testclips::Clip("cached", Pattern(20.0), 1);
    Results analysed = Analyse(clip);
    ASSERT_TRUE(std::filesystem::exists(CacheFile("cached")));

    mLog.Clear();
    counter->ready = 0;
    tool->NewSong(clip);
    Frames(1);
    EXPECT_TRUE(tool->songLoaded()) << "restored in the frame the song is loaded";
    EXPECT_TRUE(tool->analysisDone());
    EXPECT_EQ(counter->ready, 1);
    EXPECT_FALSE(mLog.Contains("Analyze time"));
    Results restored = Collect(*tool);
    EXPECT_EQ(restored.magnitude, analysed.magnitude);
    EXPECT_EQ(restored.onsets, analysed.onsets);
    EXPECT_EQ(restored.beatIndices, analysed.beatIndices);
    EXPECT_EQ(restored.beats, analysed.beats);
    EXPECT_EQ(restored.changes, analysed.changes);
}

TEST_F(RhythmToolCache, RecordOfAnotherLengthIsIgnoredAndReplaced) {
    Analyse(testclips::Clip("same", Pattern(10.0), 1));
    mLog.Clear();
    auto longer = testclips::Clip("same", Pattern(12.0), 1);
    Results r = Analyse(longer);
    EXPECT_TRUE(mLog.Contains("Analyze time")) << "analysed again";
    auto record = DIYSongData::Read(CacheFile("same"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->length, r.totalFrames);
}

TEST_F(RhythmToolCache, DamagedFileIsIgnoredWithAWarningAndRewritten) {
    auto clip = testclips::Clip("damaged", Pattern(10.0), 1);
    Results good = Analyse(clip);
    const std::string path = CacheFile("damaged");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    mLog.Clear();
    Results again = Analyse(clip);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "ignoring damaged analysis cache"));
    EXPECT_TRUE(mLog.Contains("Analyze time"));
    EXPECT_TRUE(again == good);
    EXPECT_TRUE(DIYSongData::Read(path)) << "rewritten whole";
}

TEST_F(RhythmToolCache, NothingIsCachedWithoutPreCalculate) {
    tool->SetPreCalculate(false);
    Analyse(testclips::Clip("plain", Pattern(5.0), 1));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("plain")));
    EXPECT_FALSE(tool->storeAnalyses()) << "loading without preCalculate turns storing off";
}

TEST_F(RhythmToolCache, ClipNamesThatLeaveTheDataFolderAreNotCached) {
    const std::string outside =
        std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "escaped";
    Analyse(testclips::Clip("../escaped", Pattern(5.0), 1));
    EXPECT_EQ(counter->ready, 1);
    EXPECT_FALSE(std::filesystem::exists(outside + ".rthm"));
    EXPECT_TRUE(::RhythmTool::CachePath("../escaped").empty());
    EXPECT_TRUE(::RhythmTool::CachePath("a/b").empty());
    EXPECT_FALSE(::RhythmTool::CachePath("Song (live) 2").empty());
}

// The threads of this process, as the kernel lists them.
int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// Destroying the tool mid-analysis joins its analysis thread before the destroy returns, and the song is never
// reported ready: not to the tool's own object (when only the tool goes) and without touching freed memory
// (when the whole object goes; the address sanitizer build checks that part).
TEST_F(RhythmTool, DestroyingTheToolDuringAnAnalysisStopsItsThread) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "tool destroyed");
        if (wholeObject) {
            go = engine::GameObject::Create("basicControl");
            tool = go->AddComponent<::RhythmTool>();
            counter = go->AddComponent<ReadyCounter>();
        }
        const int before = ThreadCount();
        tool->NewSong(testclips::Clip("long", Pattern(120.0), 1));
        Frames(1);
        ASSERT_FALSE(tool->songLoaded());
        ASSERT_GT(ThreadCount(), before) << "the analysis should be running on a thread of its own";
        if (wholeObject) {
            engine::Object::DestroyImmediate(go);
        } else {
            engine::Object::DestroyImmediate(tool);
        }
        // The kernel drops a joined thread from its list a moment after the join; an analysis still running
        // would stay for seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (ThreadCount() > before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_LE(ThreadCount(), before);
        if (!wholeObject) {
            EXPECT_FALSE(FramesUntil([&] { return counter->ready > 0; }, 2.0)) << "OnReadyToPlay arrived";
            EXPECT_EQ(counter->ready, 0);
        } else {
            Frames(2);
        }
    }
}


TEST_F(RhythmTool, DebugViewNeedsALoadedSongAndDrawsEveryBand) {
    tool->DrawDebugLines();
    EXPECT_TRUE(engine::Debug::lines().empty());
    tool->SetCalculateTempo(false);
    tool->AnalyzeNow(testclips::Clip("drums", Pattern(10.0), 1));
    ASSERT_TRUE(tool->songLoaded());
    tool->DrawDebugLines();
    // Every band's magnitude over the 100 frames from the current one; no tracker view without the tempo.
    size_t magnitude = 0, tempoBars = 0;
    for (const auto& l : engine::Debug::lines()) {
        magnitude += l.color == engine::Color::white();
        tempoBars += l.color == engine::Color(1, 0, 1, 1);
    }
    EXPECT_EQ(magnitude, 99 * tool->analyses.size());
    EXPECT_EQ(tempoBars, 0u);
}

}  // namespace
