/*
 * Builds a chart from a song's onsets and writes it as a text file. SetAudioClip puts the
 * controller in Waiting, OnReadyToPlay moves it to Running and starts Generate, and Finish records
 * how the run ended. timePointConfigList and onSetList are parallel: index i means the same note
 * in both, so each insertion or removal must touch both. timeTunnelIndex and blcakHoleIndex hold
 * positions in those lists and go stale when notes move. Draws consume the list from MakeSeeds in
 * order, so the sequence of stages and draws is part of the result.
 */
#include "rhythm/BasicController.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/FileUtility.h"
#include "data/UILocalization.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PlainName.h"
#include "engine/core/Random.h"
#include "engine/core/SendMessage.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/NoteKind.h"
#include "rhythm/RhythmTool.h"

namespace {

// Binds the message name to the method during static initialisation. The driver reaches
// OnReadyToPlay through this string, so the two must stay in step.
const bool kMessagesRegistered = [] {
    engine::ComponentMessages::Register<BasicController>("OnReadyToPlay", &BasicController::OnReadyToPlay);
    return true;
}();

}  // namespace

// One event shared by all controllers, built on the first call, so a listener can subscribe before
// any controller exists.
engine::Event<const std::string&>& BasicController::OnToast() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<>& BasicController::OnCloseLoading() {
    static engine::Event<> event;
    return event;
}

void BasicController::OnEnable() {
    (void)kMessagesRegistered;
    rhythmTool.Reset(GetComponent<RhythmTool>());
}

void BasicController::OnDisable() {
    // Routines end with their host: a generation cut short here must not leave an import waiting.
    if (isGenerating()) Finish(State::Stopped);
}

void BasicController::OnDestroy() {
    // If OnDisable has already finished the run, the state is Stopped and nothing happens here a
    // second time.
    if (isGenerating()) Finish(State::Stopped);
}

// A clip named "tune" gives "tune.txt", or "tune_challenge.txt" for the challenge variant, so the
// two charts can lie side by side. Without a clip the name part is empty.
std::string BasicController::ChartFileName() const {
    const std::string name = audioClip ? audioClip->name() : std::string();
    return name + (isChallenge ? "_challenge.txt" : ".txt");
}

void BasicController::SetAudioClip(engine::AudioClipPtr clip, bool batch, const std::string& path) {
    // A generation of an earlier clip would otherwise go on writing over the new clip's lists.
    StopGeneration();
    audioClip = std::move(clip);
    outputPath = path;
    isBatch = batch;
    if (!audioClip) {
        engine::Log::Error("BasicController: no audio clip to make a chart of");
        Finish(State::NoClip, "there was no sound to make a chart of");
        return;
    }
    // The clip name becomes the chart's (and the analysis cache's) file name: refuse it before any analysis.
    if (!engine::IsPlainFileName(audioClip->name())) {
        engine::Log::Error("BasicController: the clip name \"" + audioClip->name() + "\" is not a plain file name");
        Finish(State::WriteFailed, "the file's name cannot name a chart file");
        return;
    }
    if (!rhythmTool) rhythmTool.Reset(GetComponent<RhythmTool>());
    if (!rhythmTool) {
        engine::Log::Error("BasicController: no RhythmTool on " + gameObject()->name());
        Finish(State::NoClip, "there is no analysis to make a chart with");
        return;
    }
    // Waiting must be set before NewSong: OnReadyToPlay ignores a report in any other state, so
    // one sent during the call itself would be lost.
    mState = State::Waiting;
    mFailure.clear();
    rhythmTool->NewSong(audioClip);
}

void BasicController::OnReadyToPlay() {
    // The clip comparison drops a late report about an earlier clip, which would otherwise start a
    // run on the wrong analysis.
    if (mState != State::Waiting || !audioClip || !rhythmTool || rhythmTool->clip() != audioClip) return;
    mState = State::Running;
    auto handle = StartRoutine(Generate());
    // A run can end without ever waiting, as a too short song does. Finish has then already
    // cleared mRoutine, and storing the handle anyway would leave one to a routine that is over.
    mRoutine = IsRoutineRunning(handle) ? handle : engine::RoutineHandle{};
}

// Unlike Finish, this leaves DIYNotesWriter::isWriting as it is: SetAudioClip goes straight on to
// a new run or to Finish, and the flag is cleared there.
void BasicController::StopGeneration() {
    if (mRoutine) StopRoutine(mRoutine);
    mRoutine = {};
    if (isGenerating()) {
        mState = State::Stopped;
        mFailure = "the chart's making was stopped";
    }
}

// Drops the routine handle without stopping the routine, because Generate calls this from inside
// itself and then returns on its own. Each state but Written ends with a non-empty reason; a
// caller that gives none gets the general text.
void BasicController::Finish(State state, std::string why) {
    mState = state;
    if (state != State::Written && why.empty()) why = "the chart's making was stopped";
    mFailure = std::move(why);
    mRoutine = {};
    // Whoever waits for this chart must not wait for ever, whatever became of it.
    DIYNotesWriter::isWriting = false;
}

// The three whole numbers are milliseconds at about one third, two thirds and the end of the song:
// 180 s gives 59940, 119880 and 180000.
void BasicController::Setup(float seconds) {
    onSetList.clear();
    timePointConfigList.clear();
    noteSetList.clear();
    timeTunnelIndex.clear();
    blcakHoleIndex.clear();
    totalTime = seconds;
    totalTime333 = engine::Mathf::RoundToInt(totalTime * 333.0f);
    totalTime666 = engine::Mathf::RoundToInt(totalTime * 666.0f);
    totalTime1000 = engine::Mathf::RoundToInt(totalTime * 1000.0f);
}

engine::Routine BasicController::Generate() {
    // 1. Setup.
    Setup(audioClip->length());

    // 2. Too short.
    if (totalTime < static_cast<float>(kMinSeconds)) {
        OnToastText("over_30_seconds");
        char why[96];
        std::snprintf(why, sizeof why, "the song is %.1f s long; a chart needs at least %d s", static_cast<double>(totalTime), kMinSeconds);
        Finish(State::TooShort, why);
        co_return;
    }

    // 3. Output folder; the chart this run makes is removed first (the other variant stays).
    if (isBatch) {
        auto joined = FileUtility::JoinUnder(engine::Application::dataPath(), outputPath);
        if (!joined) {
            engine::Log::Error("BasicController: output folder \"" + outputPath + "\" is not inside the data folder");
            Finish(State::WriteFailed, "the chart's folder is not inside the data folder");
            co_return;
        }
        txtpath = *joined;
    } else {
        txtpath = engine::Application::persistentDataPath() + "/DIYNotes";
    }
    // With an error code these calls don't throw, and their result is not looked at: a missing old
    // chart is normal, and a folder that can't be made shows up when the write fails. Removing the
    // old chart first means that a run failing later leaves no earlier chart to be taken for its
    // result.
    std::error_code ec;
    std::filesystem::create_directories(txtpath, ec);
    const std::string fileName = ChartFileName();
    std::filesystem::remove(txtpath + "/" + fileName, ec);  // SetAudioClip refused a name that is not plain

    // 4. The analysis is complete once the driver reports the song loaded.
    const auto started = std::chrono::steady_clock::now();
    while (!rhythmTool || !rhythmTool->songLoaded()) {
        // The driver can go away between two frames, so the reference is tested again on each turn
        // before it is used.
        if (!rhythmTool) {
            Finish(State::Stopped);
            co_return;
        }
        co_await engine::NextFrame{};
    }

    // 5.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    engine::Log::Info("NewSong Start " + std::to_string(ms.count()) + "ms");

    // 6. Onset selection.
    if (const int notes = SelectOnsets(rhythmTool->all(), rhythmTool->totalFrames(), rhythmTool->analysisSamples());
        notes < kMinNotes) {
        OnToastText("error_song");
        Finish(State::TooFewNotes, "the song has " + std::to_string(notes) + " clear beats; a chart needs at least " +
                                       std::to_string(kMinNotes));
        co_return;
    }
    co_await engine::NextFrame{};

    // 7-15: one stage per frame.
    MakeSeeds();
    co_await engine::NextFrame{};
    // Tunnels are placed first because GetGroupIndex and the tunnel distance tests read
    // timeTunnelIndex. Swapping stages that draw random values would hand each of them other seeds
    // and change the chart.
    InsertTimeTunnels();
    co_await engine::NextFrame{};
    BlackHolePass();
    co_await engine::NextFrame{};
    ColorRingPass();
    co_await engine::NextFrame{};
    RotateRingPass();
    co_await engine::NextFrame{};
    SpiralPass();
    co_await engine::NextFrame{};
    HoldLinePass();
    co_await engine::NextFrame{};
    DiamondPass();
    FlexRingPass();
    co_await engine::NextFrame{};
    ShapePass();
    StarPass();
    ScenePulsePass();
    FlashPass();
    co_await engine::NextFrame{};

    // 16. Write.
    bool ok = DIYNotesWriter::write(fileName, timePointConfigList, txtpath);
    // The onset list is written just when the chart was, and the run counts as Written only if
    // both succeed.
    if (ok && isCreateOnset) {
        const std::string clipName = audioClip->name();
        ok = DIYNotesWriter::writeOneSet(clipName + "_oneset.txt", noteSetList, txtpath);
    }
    Finish(ok ? State::Written : State::WriteFailed, ok ? "" : "the chart could not be written to " + txtpath);
}

// Also closes the loading window, so it belongs where a run ends, not in the middle of one.
void BasicController::OnToastText(const std::string& key) {
    const std::string text = UILocalization::Name(key);
    if (OnToast().Empty()) engine::Log::Warning("BasicController: " + text);
    OnToast().Invoke(text);
    OnCloseLoading().Invoke();
}

int BasicController::SelectOnsets(const AnalysisData& all, int totalFrames, int sampleCount) {
    float lastTime = 0.0f;
    const float samples = static_cast<float>(sampleCount);
    for (int k = 0; k < totalFrames; ++k) {
        const Onset* onset = all.GetOnset(k);
        if (!onset) continue;
        // Frame k starts at sample frameSpacing * k, and its share of all samples gives its time.
        // In a 60 s song of 2646000 samples, frame 100 lies at 147000 / 2646000 of the length,
        // about 3.333 s, stored as 3333 ms.
        const float t = totalTime * (static_cast<float>(frameSpacing * k) / samples);
        const float ms = t * 1000.0f;
        const float rounded = static_cast<float>(engine::Mathf::RoundToInt(ms));
        noteSetList.push_back(NoteSet{rounded, onset->strength, onset->rank});
        const bool strongEnough = onset->strength > 0.2f || onset->rank >= -5;
        // The gap is measured from the last accepted onset, not the last one seen: of onsets at
        // 2.00, 2.06 and 2.12 s the second is dropped and the third kept. The first second and the
        // last two seconds of the song stay free of notes.
        if (t > 1.0f && strongEnough && t - lastTime > 0.099f && t < totalTime - 2.0f) {
            RingData note;
            note.Type = NoteKind::Ring2DRingforge;
            note.Time = rounded;
            note.MidAngle = 270.0f;
            note.AngleArea = 90.0f;
            timePointConfigList.push_back(std::move(note));
            onSetList.push_back(*onset);
            lastTime = t;
        }
    }
    return Count();
}

void BasicController::MakeSeeds() {
    // Songs of equal length in milliseconds get the same seeds; the offset of 100 gives the
    // challenge variant of a song a different list.
    engine::Random::InitState(totalTime1000 + (isChallenge ? 100 : 0));
    randomSeed.clear();
    seedIndex = 0;
    // About seven seeds per second of song, so 180 s gives 1260.
    const int n = engine::Mathf::RoundToInt(totalTime * 7.0f);
    randomSeed.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) randomSeed.push_back(engine::Random::Range(0, 99999999));
}

void BasicController::SetRandomSeed() {
    if (randomSeed.empty()) {
        engine::Log::Error("seed out of range");
        engine::Random::InitState(0);
        return;
    }
    const int s = randomSeed[static_cast<size_t>(seedIndex)];
    seedIndex += 1;
    const int last = static_cast<int>(randomSeed.size()) - 1;
    // The index stops at the last seed instead of running past the list. With 1260 seeds, the draw
    // that uses seed 1258 logs the error, and all later draws reuse seed 1259, so equal ranges
    // then give equal values.
    if (seedIndex >= last) {
        seedIndex = last;
        engine::Log::Error("seed out of range");
    }
    engine::Random::InitState(s);
}

// Each draw uses up one seed, so an added or removed call shifts the seeds of all draws after it.
int BasicController::DrawInt(int minInclusive, int maxExclusive) {
    SetRandomSeed();
    return engine::Random::Range(minInclusive, maxExclusive);
}

float BasicController::DrawFloat() {
    SetRandomSeed();
    return engine::Random::value();
}

// The second tunnel is searched for behind the first, and is not tried at all when the first found
// no place.
void BasicController::InsertTimeTunnels() {
    timeTunnelIndex.clear();
    const int r = InsertTimeTunnel(0, totalTime333);
    if (r > 0) InsertTimeTunnel(r, totalTime666);
}

// k is the first note at or after t, j the first at or after the tunnel's end. With k = 10 and j =
// 15, the start goes in at 10 and moves old note 15 to 16; the end goes in at 16 and moves it to
// 17, so 18 is returned.
int BasicController::InsertTimeTunnel(int s, int t) {
    const int n = Count();
    const float from = static_cast<float>(t);
    const float to = static_cast<float>(totalTime1000 - 5000);
    int k = -1;
    for (int i = std::max(s, 0); i < n; ++i) {
        if (TimeOf(i) >= from && TimeOf(i) <= to) {
            k = i;
            break;
        }
    }
    if (k < 0) return -1;
    const float end = static_cast<float>(t + 3500);
    int j = k;
    while (j < n && TimeOf(j) < end) ++j;
    // At least one more note must follow note j. Both exits with -1 come before the first
    // insertion, so a refused tunnel leaves the lists unchanged.
    if (j >= n - 1) return -1;

    RingData start;
    start.Type = NoteKind::TimeTunnel;
    start.Time = from;
    start.MidAngle = 270.0f;
    timePointConfigList.insert(timePointConfigList.begin() + k, std::move(start));
    // A marker has no onset of its own; this entry of strength 0 keeps onSetList aligned with the
    // notes.
    onSetList.insert(onSetList.begin() + k, Onset(k, 0.0f, 0));
    timeTunnelIndex.push_back(k);

    RingData stop;
    stop.Type = NoteKind::TimeTunnelEnd;
    stop.Time = end;
    stop.MidAngle = 270.0f;
    timePointConfigList.insert(timePointConfigList.begin() + (j + 1), std::move(stop));
    onSetList.insert(onSetList.begin() + (j + 1), Onset(j + 1, 0.0f, 0));
    timeTunnelIndex.push_back(j + 1);
    return j + 3;
}

// ---- shared tools ----

float BasicController::PreTime(int i) const { return i < 1 ? 0.0f : TimeOf(i) - TimeOf(i - 1); }

// Gives 0 for the last note, as PreTime does for the first, so a 0 can mean "no neighbour" and a
// test for a small gap also catches the ends.
float BasicController::NextTime(int i) const { return i + 1 >= Count() ? 0.0f : TimeOf(i + 1) - TimeOf(i); }

float BasicController::InterTime(int i, int j) const { return std::fabs(TimeOf(i) - TimeOf(j)); }

// The list is flat: start, end, start, end. With 10, 16, 40, 47, index 16 is inside and 20 is not;
// a last entry without a partner is ignored.
bool BasicController::InPairs(const std::vector<int>& pairs, int i) {
    for (size_t p = 0; p + 1 < pairs.size(); p += 2)
        if (i >= pairs[p] && i <= pairs[p + 1]) return true;
    return false;
}

bool BasicController::IsInTimeTunnel(int i) const { return InPairs(timeTunnelIndex, i); }

bool BasicController::IsInBlackHole(int i) const { return InPairs(blcakHoleIndex, i); }

bool BasicController::IsCloseToPairs(const std::vector<int>& pairs, int i, float min) const {
    if (InPairs(pairs, i)) return true;
    // The distance is taken to the start and end notes, and a note exactly min ms away is not
    // close. Positions outside the list are skipped, not read.
    for (int m : pairs)
        if (m >= 0 && m < Count() && InterTime(i, m) < min) return true;
    return false;
}

bool BasicController::IsCloseToTimeTunnel(int i, float min) const { return IsCloseToPairs(timeTunnelIndex, i, min); }

bool BasicController::IsCloseToBlackHole(int i, float min) const { return IsCloseToPairs(blcakHoleIndex, i, min); }

// The later tunnel is tested first, since an index behind it is behind the first as well. With 10,
// 16, 40, 47, index 10 gives 0, 20 gives 1 and 41 gives 2: a start marker still counts to the part
// before it.
int BasicController::GetGroupIndex(int i) const {
    if (timeTunnelIndex.size() > 3 && timeTunnelIndex[2] < i) return 2;
    if (!timeTunnelIndex.empty() && timeTunnelIndex[0] < i) return 1;
    return 0;
}

void BasicController::CollectTypeIndices(std::vector<int>& out, int startType, int endType) const {
    out.clear();
    for (int i = 0; i < Count(); ++i)
        if (Type(i) == startType || Type(i) == endType) out.push_back(i);
}

void BasicController::UpdateTimeTunnelIndex() {
    CollectTypeIndices(timeTunnelIndex, NoteKind::TimeTunnel, NoteKind::TimeTunnelEnd);
}

void BasicController::UpdateBlackHoleIndex() {
    CollectTypeIndices(blcakHoleIndex, NoteKind::BlackHoleRing, NoteKind::BlackHoleRingEnd);
}

void BasicController::DeletePoints(std::vector<int> indices) {
    if (indices.empty()) return;
    // Going from the highest index down, an erase doesn't shift the ones still to come. Repeated
    // indices are skipped, because a second erase would hit the note that moved into the gap.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    int previous = -1;
    bool first = true;
    for (int index : indices) {
        if (!first && index == previous) continue;
        first = false;
        previous = index;
        // Just plain rings are removed, so tunnel and black hole markers survive and their pairs
        // stay whole.
        if (index < 0 || index >= Count() || Type(index) != NoteKind::Ring2DRingforge) continue;
        timePointConfigList.erase(timePointConfigList.begin() + index);
        onSetList.erase(onSetList.begin() + index);
    }
    // The erased notes shifted everything behind them, so both position lists are rebuilt; indices
    // a caller still holds are out of date too.
    UpdateTimeTunnelIndex();
    UpdateBlackHoleIndex();
}

std::vector<std::vector<int>> BasicController::GetAllGroup(float maxGap, int min, int max) const {
    std::vector<std::vector<int>> result;
    std::vector<int> run;
    bool open = false;
    for (int i = 0; i < Count(); ++i) {
        const int type = Type(i);
        // These notes are passed over without ending the run, so rings on both sides can share a
        // group if their gap in time allows it. Other special notes end the run.
        if (type == NoteKind::TimeTunnel || type == NoteKind::TimeTunnelEnd || IsInBlackHole(i)) continue;
        if (type != NoteKind::Ring2DRingforge) {
            if (open) {
                const int size = static_cast<int>(run.size());
                if (size >= min && size <= max) result.push_back(run);
                run.clear();
                open = false;
            }
            continue;
        }
        if (!open) {
            run = {i};
            open = true;
            continue;
        }
        if (TimeOf(i) - TimeOf(run.back()) > maxGap) {
            if (static_cast<int>(run.size()) >= min) result.push_back(run);
            run = {i};
            continue;
        }
        run.push_back(i);
        if (static_cast<int>(run.size()) >= max) {
            result.push_back(run);
            // The next run starts with the last note of the full one, so neighbouring groups share
            // a note: with max 4, close rings 0 to 6 give 0-3 and 3-6.
            run = {i};
        }
    }
    return result;
}

void BasicController::AddAction(int i, const std::string& token) {
    timePointConfigList[static_cast<size_t>(i)].AddAction(token);
}

// Replaces the whole note, so actions added earlier are lost, while its onset stays. The position
// lists are not updated: after a change to or from a tunnel or black hole type, the matching
// Update method must run.
void BasicController::Become(int i, int type, float midAngle, float angleArea, float rotateSpeed, float minAngleArea,
                             float flexSpeed, float supplyNum, float supplySpace) {
    RingData note;
    note.Type = type;
    note.Time = TimeOf(i);
    note.MidAngle = midAngle;
    note.AngleArea = angleArea;
    note.RotateSpeed = rotateSpeed;
    note.MinAngleArea = minAngleArea;
    note.FlexSpeed = flexSpeed;
    note.SupplyNum = supplyNum;
    note.SupplySpace = supplySpace;
    timePointConfigList[static_cast<size_t>(i)] = std::move(note);
}
