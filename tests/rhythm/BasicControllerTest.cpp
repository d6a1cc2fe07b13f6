#include "rhythm/BasicController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "TestClips.h"
#include "data/TableParser.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/RhythmTool.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ReadText;

// A song with a loud hit every half second and softer ones between (a 40 s pattern at 120 BPM with accents).
std::vector<float> Song(double seconds, uint32_t seed = 7) {
    const int rate = 44100;
    auto mono = testclips::Bursts(testclips::Grid(120, seconds), seconds, rate, 0.9f, 0.03, seed);
    auto off = testclips::Bursts(testclips::Grid(120, seconds, 0.75), seconds, rate, 0.35f, 0.02, seed + 1);
    auto accents = testclips::Bursts(testclips::Grid(30, seconds, 2.5), seconds, rate, 1.6f, 0.05, seed + 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] += off[i] + accents[i];
    return mono;
}

class BasicController : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("basicControl");
        tool = go->AddComponent<RhythmTool>();
        gen = go->AddComponent<::BasicController>();
        toastToken = ::BasicController::OnToast().Add([this](const std::string& t) { toasts.push_back(t); });
        closeToken = ::BasicController::OnCloseLoading().Add([this] { ++closes; });
    }
    void TearDown() override {
        ::BasicController::OnToast().Remove(toastToken);
        ::BasicController::OnCloseLoading().Remove(closeToken);
        EngineTest::TearDown();
    }

    // Hands the clip over and analyses it at once; the generation then runs one stage per frame.
    void Generate(engine::AudioClipPtr clip, int frames = 20) {
        DIYNotesWriter::isWriting = true;
        gen->SetAudioClip(clip, false, "");
        tool->AnalyzeNow(clip);
        Frames(frames);
    }
    std::string ChartPath(const std::string& file) const {
        return engine::Application::persistentDataPath() + "/DIYNotes/" + file;
    }

    // A chart of plain notes at the given times (ms); strengths per note (default 10), rank 0.
    void Chart(const std::vector<float>& times, const std::vector<float>& strengths = {}, float seconds = 60.0f) {
        gen->Setup(seconds);
        gen->MakeSeeds();
        for (size_t i = 0; i < times.size(); ++i) {
            RingData n;
            n.Type = 1;
            n.Time = times[i];
            n.MidAngle = 270;
            n.AngleArea = 90;
            gen->timePointConfigList.push_back(n);
            gen->onSetList.push_back(Onset(static_cast<int>(i), i < strengths.size() ? strengths[i] : 10.0f, 0));
        }
    }
    std::vector<float> Times() const {
        std::vector<float> t;
        for (auto& n : gen->timePointConfigList) t.push_back(n.Time);
        return t;
    }
    std::vector<int> Types() const {
        std::vector<int> t;
        for (auto& n : gen->timePointConfigList) t.push_back(n.Type);
        return t;
    }
    static std::vector<float> Every(float from, float to, float step) {
        std::vector<float> t;
        for (float x = from; x <= to; x += step) t.push_back(x);
        return t;
    }

    engine::GameObject* go = nullptr;
    RhythmTool* tool = nullptr;
    ::BasicController* gen = nullptr;
    std::vector<std::string> toasts;
    int closes = 0;
    int toastToken = 0, closeToken = 0;
};

// ---- onset selection ----

struct SelectionCase {
    const char* what;
    int rate;
    std::vector<int> frames;      // frames that carry an onset
    std::vector<float> accepted;  // note times (ms) that become rings
};

TEST_F(BasicController, OnsetAcceptanceRules) {
    // 64 s songs: at 44.1 kHz a frame is 1/30 s and frame 30 lies at exactly 1.0 s, frame 1860 at exactly
    // 62.0 s (= T - 2); at 49 kHz a frame is 0.03 s, so three frames are 0.09 s.
    const SelectionCase cases[] = {
        {"t = 1.0 rejected, 1.1 accepted", 44100, {30, 33}, {1100}},
        {"gap 0.1 s accepted", 44100, {33, 36, 39}, {1100, 1200, 1300}},
        {"gap 0.09 s rejected", 49000, {100, 103, 106}, {3000, 3180}},
        {"t = T - 2 rejected", 44100, {1857, 1860}, {61900}},
        {"frames before 1 s never count", 44100, {0, 1, 29, 31}, {1033}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int samples = c.rate * 64;
        std::map<int, Onset> onsets;
        for (int f : c.frames) onsets[f] = Onset(f, 0.05f, 0);  // weak and unranked: still accepted
        const std::string name = "all";
        AnalysisData all(&name, nullptr, nullptr, nullptr, nullptr, &onsets);
        gen->Setup(static_cast<float>(samples) / static_cast<float>(c.rate));
        gen->SelectOnsets(all, samples / 1470, samples);
        EXPECT_EQ(Times(), c.accepted);
        // Every onset is listed, accepted or not, at its rounded time.
        ASSERT_EQ(gen->noteSetList.size(), c.frames.size());
        EXPECT_EQ(gen->noteSetList.front().time,
                  std::nearbyint(c.frames.front() * 1470.0 / c.rate * 1000.0));
        EXPECT_EQ(gen->onSetList.size(), gen->timePointConfigList.size());
        for (auto& n : gen->timePointConfigList) {
            EXPECT_EQ(n.Type, 1);
            EXPECT_EQ(n.MidAngle, 270);
            EXPECT_EQ(n.AngleArea, 90);
        }
    }
}

TEST_F(BasicController, ClipsUnderThirtySecondsWriteNothing) {
    Generate(testclips::Clip("short", std::vector<float>(static_cast<size_t>(29.9 * 44100), 0.0f), 1));
    EXPECT_EQ(gen->state(), ::BasicController::State::TooShort);
    // The toast shows the key's text in the current language (no language table is loaded here: the key).
    EXPECT_EQ(toasts, std::vector<std::string>{"over_30_seconds"});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(DIYNotesWriter::isWriting);  // an import waiting for this chart goes on
    EXPECT_FALSE(std::filesystem::exists(ChartPath("short.txt")));

    // 30.0 s goes on to the onset selection; silence has no onsets, so it ends there instead.
    toasts.clear();
    Generate(testclips::Clip("silent", std::vector<float>(30 * 44100, 0.0f), 1));
    EXPECT_EQ(gen->state(), ::BasicController::State::TooFewNotes);
    EXPECT_EQ(toasts, std::vector<std::string>{"error_song"});
    EXPECT_FALSE(DIYNotesWriter::isWriting);
    EXPECT_FALSE(std::filesystem::exists(ChartPath("silent.txt")));
}

// ---- seeds ----

TEST_F(BasicController, SeedListComesFromTheSongLength) {
    gen->Setup(180.0f);
    gen->MakeSeeds();
    ASSERT_EQ(gen->randomSeed.size(), 1260u);
    const std::vector<int> normal = gen->randomSeed;

    gen->isChallenge = true;
    gen->MakeSeeds();
    engine::Random::InitState(180000 + 100);
    std::vector<int> expected;
    for (int k = 0; k < 1260; ++k) expected.push_back(engine::Random::Range(0, 99999999));
    EXPECT_EQ(gen->randomSeed, expected);
    EXPECT_NE(gen->randomSeed, normal);
    for (int s : normal) {
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 99999999);
    }
}

TEST_F(BasicController, UsedUpSeedsKeepReusingTheLastOne) {
    gen->randomSeed = {11, 22, 33};
    gen->seedIndex = 0;
    const int first = gen->DrawInt(0, 1000000);
    EXPECT_FALSE(mLog.Contains("seed out of range"));
    const int second = gen->DrawInt(0, 1000000);  // takes 22, and the index now rests on the last seed
    EXPECT_EQ(mLog.Count("seed out of range"), 1);
    const int third = gen->DrawInt(0, 1000000);
    const int fourth = gen->DrawInt(0, 1000000);
    EXPECT_EQ(mLog.Count("seed out of range"), 3);
    EXPECT_EQ(gen->seedIndex, 2);
    EXPECT_EQ(third, fourth);
    engine::Random::InitState(11);
    EXPECT_EQ(first, engine::Random::Range(0, 1000000));
    engine::Random::InitState(22);
    EXPECT_EQ(second, engine::Random::Range(0, 1000000));
    engine::Random::InitState(33);
    EXPECT_EQ(third, engine::Random::Range(0, 1000000));
}

// ---- the whole routine ----

TEST_F(BasicController, SameClipGivesTheSameChartByteForByte) {
    auto clip = testclips::Clip("beat", Song(45.0), 1);
    Generate(clip);
    ASSERT_EQ(gen->state(), ::BasicController::State::Written);
    EXPECT_FALSE(DIYNotesWriter::isWriting);
    const std::string first = ReadText(ChartPath("beat.txt"));
    ASSERT_FALSE(first.empty());

    // A fresh generator on a fresh object, with the global generator stirred in between.
    engine::Object::DestroyImmediate(go);
    engine::Random::InitState(999);
    go = engine::GameObject::Create("basicControl");
    tool = go->AddComponent<RhythmTool>();
    gen = go->AddComponent<::BasicController>();
    std::filesystem::remove(ChartPath("beat.txt"));
    Generate(testclips::Clip("beat", Song(45.0), 1));
    EXPECT_EQ(ReadText(ChartPath("beat.txt")), first);

    // The chart loads as a chart, in time order, with notes of many kinds and the three stars.
    auto rows = TableParser::ParseValue<RingData>(first, "beat");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(static_cast<int>(rows->size()), DIYNotesWriter::noteNum);
    std::set<int> kinds;
    int stars = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        kinds.insert((*rows)[i].Type);
        if (i > 0) {
            EXPECT_LE((*rows)[i - 1].Time, (*rows)[i].Time);
        }
        if ((*rows)[i].Action == "s" || (*rows)[i].Action.rfind("s|", 0) == 0) ++stars;
    }
    EXPECT_GE(stars, 3);
    EXPECT_TRUE(kinds.count(1));
    EXPECT_TRUE(kinds.count(12) && kinds.count(13));
    EXPECT_GE(kinds.size(), 5u);
}

TEST_F(BasicController, HardVariantKeepsTheNormalChart) {
    auto clip = testclips::Clip("song", Song(40.0), 1);
    Generate(clip);
    const std::string normal = ReadText(ChartPath("song.txt"));
    ASSERT_FALSE(normal.empty());
    gen->isChallenge = true;
    Generate(clip);
    ASSERT_EQ(gen->state(), ::BasicController::State::Written);
    EXPECT_EQ(ReadText(ChartPath("song.txt")), normal);
    const std::string hard = ReadText(ChartPath("song_challenge.txt"));
    ASSERT_FALSE(hard.empty());
    EXPECT_NE(hard, normal);  // same onsets, other seeds

    // With the onset list on, every onset of the song is listed beside the chart.
    gen->isChallenge = false;
    gen->isCreateOnset = true;
    Generate(clip);
    auto oneset = ReadText(ChartPath("song_oneset.txt"));
    EXPECT_EQ(oneset.rfind("time\tStrength\tRank\n", 0), 0u);
    EXPECT_EQ(std::count(oneset.begin(), oneset.end(), '\n') - 1, static_cast<long>(gen->noteSetList.size()));
}

TEST_F(BasicController, SecondClipStopsTheRunningGeneration) {
    auto first = testclips::Clip("first", Song(40.0), 1);
    DIYNotesWriter::isWriting = true;
    gen->SetAudioClip(first, false, "");
    tool->AnalyzeNow(first);
    EXPECT_EQ(gen->state(), ::BasicController::State::Running);
    Frames(3);  // in the middle of its passes

    auto second = testclips::Clip("second", Song(42.0, 21), 1);
    gen->SetAudioClip(second, false, "");
    EXPECT_EQ(gen->state(), ::BasicController::State::Waiting);
    Frames(20);  // the first one's stages would have finished by now
    EXPECT_FALSE(std::filesystem::exists(ChartPath("first.txt")));
    tool->AnalyzeNow(second);
    Frames(20);
    EXPECT_EQ(gen->state(), ::BasicController::State::Written);
    EXPECT_TRUE(std::filesystem::exists(ChartPath("second.txt")));
    EXPECT_FALSE(std::filesystem::exists(ChartPath("first.txt")));
}

TEST_F(BasicController, BusyFlagIsClearedOnEveryWayOut) {
    auto clip = testclips::Clip("song", Song(40.0), 1);
    // A batch output folder outside the data folder is refused: nothing written, the flag still cleared.
    DIYNotesWriter::isWriting = true;
    gen->SetAudioClip(clip, true, "../outside");
    tool->AnalyzeNow(clip);
    Frames(20);
    EXPECT_EQ(gen->state(), ::BasicController::State::WriteFailed);
    EXPECT_FALSE(DIYNotesWriter::isWriting);

    // A chart that cannot be written (its folder is a file).
    std::ofstream(engine::Application::persistentDataPath() + "/DIYNotes") << "x";
    Generate(clip);
    EXPECT_EQ(gen->state(), ::BasicController::State::WriteFailed);
    EXPECT_FALSE(DIYNotesWriter::isWriting);

    // The generator taken away mid-run.
    std::filesystem::remove(engine::Application::persistentDataPath() + "/DIYNotes");
    DIYNotesWriter::isWriting = true;
    gen->SetAudioClip(clip, false, "");
    tool->AnalyzeNow(clip);
    Frames(2);
    go->SetActive(false);
    EXPECT_EQ(gen->state(), ::BasicController::State::Stopped);
    EXPECT_FALSE(DIYNotesWriter::isWriting);
}

// ---- time tunnels ----

TEST_F(BasicController, TimeTunnelsAtOneAndTwoThirds) {
    Chart(Every(1000, 58000, 500));  // 60 s: thirds at 19980 and 39960 ms
    gen->InsertTimeTunnels();
    const auto times = Times();
    const auto types = Types();
    ASSERT_EQ(gen->timeTunnelIndex.size(), 4u);
    const int a = gen->timeTunnelIndex[0], b = gen->timeTunnelIndex[1];
    const int c = gen->timeTunnelIndex[2], d = gen->timeTunnelIndex[3];
    EXPECT_EQ(types[a], 12);
    EXPECT_EQ(times[a], 19980);
    EXPECT_EQ(times[a + 1], 20000);  // the first note at or after the third follows the tunnel start
    EXPECT_EQ(types[b], 13);
    EXPECT_EQ(times[b], 23480);
    EXPECT_EQ(times[b + 1], 23500);
    EXPECT_EQ(types[c], 12);
    EXPECT_EQ(times[c], 39960);
    EXPECT_EQ(types[d], 13);
    EXPECT_EQ(times[d], 43460);
    EXPECT_EQ(gen->onSetList.size(), gen->timePointConfigList.size());
    EXPECT_EQ(gen->onSetList[a].strength, 0.0f);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_LE(times[i - 1], times[i]);
    // The notes inside stay plain and in place.
    for (int i = a + 1; i < b; ++i) EXPECT_EQ(types[i], 1);
    EXPECT_TRUE(gen->IsInTimeTunnel(a + 3));
    EXPECT_FALSE(gen->IsInTimeTunnel(b + 1));
    EXPECT_EQ(gen->GetGroupIndex(a), 0);
    EXPECT_EQ(gen->GetGroupIndex(b + 1), 1);
    EXPECT_EQ(gen->GetGroupIndex(d), 2);
}

TEST_F(BasicController, TimeTunnelsThatDoNotFit) {
    struct Case {
        const char* what;
        std::vector<float> times;
        size_t tunnelNotes;
    } cases[] = {
        {"no note between the third and 5 s before the end", Every(1000, 19000, 500), 0},
        {"nothing 3.5 s after the first third", {1000, 2000, 20000, 22000, 23000}, 0},
        {"first fits, the second finds no note after two thirds", Every(1000, 30000, 500), 2},
        {"second has no note 3.5 s later", [] {
             auto t = Every(1000, 40000, 500);
             t.push_back(43000);
             return t;
         }(),
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chart(c.times);
        gen->InsertTimeTunnels();
        EXPECT_EQ(gen->timeTunnelIndex.size(), c.tunnelNotes);
        EXPECT_EQ(gen->timePointConfigList.size(), c.times.size() + c.tunnelNotes);
    }
}

// ---- index tools ----

TEST_F(BasicController, RunsOfPlainNotes) {
    Chart(Every(1000, 2800, 200));  // ten notes 200 ms apart
    const auto runs = gen->GetAllGroup(250, 3, 8);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // A gap closes a run; a note of another kind closes it too (kept only from min to max notes); tunnel
    // notes are passed over.
    Chart({0, 100, 200, 1000, 1100, 1200, 1300, 1400, 1500, 5000, 5100});
    gen->timePointConfigList[4].Type = 12;
    gen->timePointConfigList[7].Type = 5;
    const auto more = gen->GetAllGroup(250, 3, 8);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(more[1], (std::vector<int>{3, 5, 6}));
}

TEST_F(BasicController, RandomGroupsAndDeletions) {
    Chart(Every(1000, 10000, 1000));
    EXPECT_EQ(gen->GetRandomGroup(std::vector<int>{7, 3}, 3), (std::vector<int>{7, 3}));
    const auto three = gen->GetRandomGroup(std::vector<int>{1, 2, 3, 4, 5, 6}, 3);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);

    gen->timePointConfigList[5].Type = 12;
    gen->DeletePoints({2, 2, 5, 8});
    // Note 2 goes once, the tunnel note stays, note 8 goes.
    EXPECT_EQ(Times(), (std::vector<float>{1000, 2000, 4000, 5000, 6000, 7000, 8000, 10000}));
    EXPECT_EQ(gen->onSetList.size(), 8u);
    EXPECT_EQ(gen->onSetList[2].index, 3);
    EXPECT_EQ(gen->timeTunnelIndex, std::vector<int>{4});
}

// ---- special rings ----

TEST_F(BasicController, ColourRingClearsItsSurroundings) {
    Chart({58000, 59200, 59201, 59600, 60000, 60300, 60499, 60500, 61500}, {10, 10, 10, 10, 150, 10, 10, 10, 10});
    gen->ColorRingPass();
    EXPECT_EQ(Times(), (std::vector<float>{58000, 59200, 60000, 60500, 61500}));
    EXPECT_EQ(Types(), (std::vector<int>{1, 1, 5, 1, 1}));
    EXPECT_EQ(gen->timePointConfigList[2].AngleArea, 360);

    // Only onsets of strength 100 or more, at least 800 ms apart, away from tunnels.
    Chart(Every(1000, 40000, 400), {});
    for (int i : {5, 6, 30, 60, 61}) gen->onSetList[i].strength = 120;
    gen->onSetList[61].strength = 130;  // beats its neighbour 60, which is then too close
    gen->timePointConfigList[29].Type = 12;
    gen->UpdateTimeTunnelIndex();
    gen->ColorRingPass();
    int colour = 0;
    for (auto& n : gen->timePointConfigList) colour += n.Type == 5;
    EXPECT_EQ(colour, 2);  // 61 and 5 (6 is too close to 5, 60 to 61); 30 is within a second of the tunnel

    Chart(Every(1000, 40000, 400));
    gen->ColorRingPass();
    for (int t : Types()) EXPECT_NE(t, 5);
}

TEST_F(BasicController, BlackHolesNeedIsolatedNotes) {
    Chart(Every(1000, 55000, 250));  // every gap under 300 ms
    gen->InsertTimeTunnels();
    gen->BlackHolePass();
    EXPECT_TRUE(gen->blcakHoleIndex.empty());
    for (int t : Types()) EXPECT_NE(t, 9);

    for (float seconds : {60.0f, 61.0f, 62.0f, 63.0f}) {
        Chart(Every(1000, 56000, 400), {}, seconds);
        gen->InsertTimeTunnels();
        gen->BlackHolePass();
        ASSERT_FALSE(gen->blcakHoleIndex.empty());
        for (size_t p = 0; p + 1 < gen->blcakHoleIndex.size(); p += 2) {
            const int x = gen->blcakHoleIndex[p], y = gen->blcakHoleIndex[p + 1];
            EXPECT_EQ(gen->timePointConfigList[x].Type, 9);
            EXPECT_EQ(gen->timePointConfigList[y].Type, 10);
            const float span = Times()[y] - Times()[x];
            EXPECT_GE(span, 6000);
            EXPECT_LE(span, 10000);
            EXPECT_EQ(gen->GetGroupIndex(x), gen->GetGroupIndex(y));
            for (int b = x + 1; b < y; ++b) {
                const auto& n = gen->timePointConfigList[b];
                EXPECT_GE(n.MidAngle, 170);
                EXPECT_LE(n.MidAngle, 225);
                EXPECT_GE(n.AngleArea, 60);
                EXPECT_LE(n.AngleArea, 80);
            }
        }
    }
}

TEST_F(BasicController, SpiralRunReachingTheEndIsNotOffered) {
    // Candidates have strength 80-100; the run of notes within 1.5 s of it becomes one spiral.
    Chart({1000, 1200, 1400, 3000, 5000, 5500, 6000}, {90, 10, 10, 10, 95, 10, 10});
    gen->SpiralPass();
    EXPECT_EQ(Types(), (std::vector<int>{4, 1, 1, 1, 1}));
    EXPECT_EQ(Times(), (std::vector<float>{1000, 3000, 5000, 5500, 6000}));
    EXPECT_EQ(gen->timePointConfigList[0].AngleArea, 1080);
}

TEST_F(BasicController, HoldLines) {
    // A candidate whose plain notes run on to the end of the chart is dropped.
    std::vector<float> open{1000};
    for (float t : Every(2000, 6000, 200)) open.push_back(t);
    Chart(open);
    gen->HoldLinePass();
    for (int t : Types()) EXPECT_EQ(t, 1);

    // Notes 0.2 s apart after a 0.5 s gap, ending before a 0.3 s gap: a line of 1-5 s with diamonds inside.
    for (float seconds : {60.0f, 70.0f, 80.0f, 90.0f, 100.0f}) {
        // 2000-4000 ms (the notes from 6000 on are trimmed off its end) and 6000-9000 ms; the note at
        // 12000 ms has nothing after it.
        std::vector<float> times{1000};
        for (float t : Every(2000, 4000, 200)) times.push_back(t);
        for (float t : Every(6000, 9000, 200)) times.push_back(t);
        times.push_back(12000);
        Chart(times, {}, seconds);
        gen->HoldLinePass();
        const auto types = Types();
        int lines = 0;
        for (size_t s = 0; s < types.size(); ++s) {
            if (types[s] != 14) continue;
            ++lines;
            size_t e = s + 1;
            while (e < types.size() && types[e] == 11) ++e;
            ASSERT_LT(e, types.size());
            EXPECT_EQ(types[e], 15);
            const auto& start = gen->timePointConfigList[s];
            const float half = start.AngleArea / 2;
            EXPECT_GE(start.MidAngle, 225);
            EXPECT_LE(start.MidAngle, 315);
            EXPECT_GE(Times()[e] - Times()[s], 1000);
            EXPECT_LE(Times()[e] - Times()[s], 5000);
            for (size_t k = s + 1; k < e; ++k) {
                EXPECT_GE(gen->timePointConfigList[k].MidAngle, start.MidAngle - half);
                EXPECT_LE(gen->timePointConfigList[k].MidAngle, start.MidAngle + half);
                EXPECT_EQ(gen->timePointConfigList[k].AngleArea, 80);
            }
        }
        EXPECT_EQ(lines, 2);
    }
}

TEST_F(BasicController, DiamondTrailTakesTheOnlyRun) {
    Chart({1000, 1400, 1800, 2200, 2600, 3000, 3400, 3800, 6000, 6100});
    gen->DiamondPass();
    const auto types = Types();
    int diamonds = 0;
    while (diamonds < 8 && types[diamonds] == 11) ++diamonds;
    EXPECT_GE(diamonds, 6);
    for (int i = diamonds; i < 10; ++i) EXPECT_EQ(types[i], 1);
    EXPECT_EQ(gen->timePointConfigList[0].MidAngle, 270);
    for (int i = 1; i < diamonds; ++i)
        EXPECT_EQ(std::fabs(gen->timePointConfigList[i].MidAngle - gen->timePointConfigList[i - 1].MidAngle), 20);
}

TEST_F(BasicController, PlainRingFollowsItsNeighbour) {
    for (float seconds : {50.0f, 51.0f, 52.0f, 53.0f, 54.0f, 55.0f, 56.0f, 57.0f}) {
        Chart({1000, 1150, 1500, 3000}, {}, seconds);
        gen->timePointConfigList[0].Type = 2;  // a rotating ring centred at 350 stays as it is
        gen->timePointConfigList[0].MidAngle = 350;
        gen->ShapePass();
        const auto& n = gen->timePointConfigList;
        EXPECT_EQ(n[0].MidAngle, 350);
        EXPECT_GE(n[1].MidAngle, 330);
        EXPECT_LE(n[1].MidAngle, 360);
        EXPECT_LE(std::fabs(n[2].MidAngle - n[1].MidAngle), 45);
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(std::fmod(n[i].MidAngle, 5.0f), 0.0f);
            EXPECT_GE(n[i].AngleArea, 60);
            EXPECT_LE(n[i].AngleArea, 80);
            EXPECT_EQ(n[i].SupplyNum, 2);
            EXPECT_EQ(n[i].SupplySpace, 60);
        }
    }
}

// ---- decorations ----

TEST_F(BasicController, StarsAtOneThirdTwoThirdsAndTheLastNote) {
    Chart(Every(1000, 88000, 1000), {}, 90.0f);  // thirds at 29970 and 59940 ms
    // A tunnel start right at the first third is passed over.
    gen->timePointConfigList[29].Type = 12;
    gen->timePointConfigList[29].Time = 29970;
    gen->timePointConfigList.back().Type = 13;
    gen->StarPass();
    std::vector<float> starred;
    for (auto& n : gen->timePointConfigList)
        if (n.Action == "s") starred.push_back(n.Time);
    EXPECT_EQ(starred, (std::vector<float>{31000, 60000, 88000}));
}

TEST_F(BasicController, ScenePulsesAndFlashSection) {
    std::vector<float> strengths(80, 10);
    for (int i : {2, 4, 20, 30, 60, 70}) strengths[i] = 110;
    Chart(Every(1000, 80000, 1000), strengths, 90.0f);
    gen->timePointConfigList[29].Type = 12;  // 30000 ms: note 30 is within 2 s of it
    gen->UpdateTimeTunnelIndex();
    gen->ScenePulsePass();
    std::vector<float> pulses;
    for (auto& n : gen->timePointConfigList)
        if (n.Action == "uvMover_2") pulses.push_back(n.Time);
    EXPECT_EQ(pulses, (std::vector<float>{3000, 21000, 61000, 71000}));

    // No rank-5 onset after 38 s stronger than the first note's: no flash.
    for (auto& n : gen->timePointConfigList) n.Action.clear();
    gen->onSetList[0].strength = 500;
    gen->onSetList[50].rank = 5;
    gen->onSetList[50].strength = 200;
    gen->FlashPass();
    for (auto& n : gen->timePointConfigList) EXPECT_TRUE(n.Action.empty());

    // The strongest rank-5 onset after 38 s starts it; the strongest note 8-15 s later ends it.
    gen->onSetList[0].strength = 10;
    gen->onSetList[62].strength = 300;
    gen->timePointConfigList[62].Action = "s";
    gen->FlashPass();
    EXPECT_EQ(gen->timePointConfigList[50].Action, "flicker_start");
    EXPECT_EQ(gen->timePointConfigList[62].Action, "s|flicker_end");
}

TEST_F(BasicController, ClipNameThatIsNoPlainFileNameIsRefusedBeforeAnyAnalysis) {
    for (const std::string name : {"../outside", "sub/song", "..", ""}) {
        DIYNotesWriter::isWriting = true;
        auto clip = testclips::Clip(name, Song(40.0), 1);
        gen->SetAudioClip(clip, false, "");
        EXPECT_EQ(gen->state(), ::BasicController::State::WriteFailed) << name;
        EXPECT_FALSE(DIYNotesWriter::isWriting) << name;
        EXPECT_NE(tool->clip(), clip) << name;  // the song was never handed to the analysis
        Frames(3);
        EXPECT_EQ(gen->state(), ::BasicController::State::WriteFailed) << name;
    }
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "is not a plain file name"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) / "outside.txt"));
}

}  // namespace
