#pragma once
// The chart generator of a player's own song. It sits on the scene object of the song analysis driver
// (RhythmTool): SetAudioClip hands it a clip, the driver analyses it and calls "OnReadyToPlay", and the
// generation routine then picks onsets as plain rings, lays the time tunnels, runs the special-ring and
// decoration passes and writes the chart with DIYNotesWriter, one stage per frame.
//
// Every random decision is drawn right after SetRandomSeed from a seed list made from the song length, so
// one clip always gives one chart byte for byte.
//
// The writer's busy flag (DIYNotesWriter::isWriting) is cleared on every way out of a generation: written,
// too short, too few notes, write error, or the generator going away mid-run. A second SetAudioClip stops a
// running generation before the new clip is analysed. state() tells how the last generation ended.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "rhythm/AnalysisData.h"
#include "rhythm/NoteSet.h"
#include "rhythm/Onset.h"
#include "rhythm/RingData.h"

class RhythmTool;

class BasicController : public engine::Behaviour {
public:
    // How the last generation went.
    enum class State { Idle, Waiting, Running, Written, TooShort, TooFewNotes, WriteFailed, Stopped, NoClip };

    engine::Ref<RhythmTool> rhythmTool;
    engine::AudioClipPtr audioClip;
    int frameSpacing = 1470;
    std::string txtpath;
    std::vector<RingData> timePointConfigList;  // the chart under construction; Time in milliseconds
    std::vector<Onset> onSetList;               // the onset of each note, same index
    std::vector<NoteSet> noteSetList;           // every onset of the song, accepted or not
    float totalTime = 0.0f;
    int totalTime333 = 0;
    int totalTime666 = 0;
    int totalTime1000 = 0;
    std::vector<int> randomSeed;
    int seedIndex = 0;
    bool isBatch = false;
    std::string outputPath;
    bool isChallenge = false;
    bool isCreateOnset = false;
    std::vector<int> timeTunnelIndex;
    std::vector<int> blcakHoleIndex;

    static constexpr int kMinSeconds = 30;
    static constexpr int kMinNotes = 20;

    // Starts the analysis of the clip (stopping a generation that is still running first). A clip whose name is
    // not a plain file name (it names the chart file) ends at once with WriteFailed, before any analysis.
    void SetAudioClip(engine::AudioClipPtr clip, bool batch, const std::string& path);
    // From the driver: the analysis of the stored clip is ready.
    void OnReadyToPlay();

    State state() const { return mState; }
    // Why the last generation made no chart, in a player's words; empty while one runs or after a written one.
    const std::string& failure() const { return mFailure; }
    bool isGenerating() const { return mState == State::Waiting || mState == State::Running; }
    // The file name the current settings write: clip name + ".txt", or + "_challenge.txt".
    std::string ChartFileName() const;

    // Notices for the player while importing. The toast shows a localized text; the loading window closes.
    // The interface layer listens here; without listeners the toast text goes to the log.
    static engine::Event<const std::string&>& OnToast();
    static engine::Event<>& OnCloseLoading();

    // ---- pipeline stages (public so each can be checked on its own) ----
    // Step 1: clears the lists and sets the song length fields from `seconds`.
    void Setup(float seconds);
    // Step 6: walks the analysis frames and appends accepted onsets as plain rings; returns the note count.
    int SelectOnsets(const AnalysisData& all, int totalFrames, int sampleCount);
    // Step 7: the seed list of this song.
    void MakeSeeds();
    // Step 8: tunnels at one third and two thirds of the song.
    void InsertTimeTunnels();
    // Inserts one tunnel from index s at time t (ms); the index after the first note past the tunnel, or -1.
    int InsertTimeTunnel(int s, int t);
    // The special-ring and decoration passes, in pipeline order.
    void BlackHolePass();
    void ColorRingPass();
    void RotateRingPass();
    void SpiralPass();
    void HoldLinePass();
    void DiamondPass();
    void FlexRingPass();
    void ShapePass();
    void StarPass();
    void ScenePulsePass();
    void FlashPass();

    // ---- shared tools ----
    void SetRandomSeed();
    int DrawInt(int minInclusive, int maxExclusive);  // SetRandomSeed, then an integer draw
    float DrawFloat();                                // SetRandomSeed, then a float draw in [0, 1]
    template <typename T>
    std::vector<T> GetRandomGroup(const std::vector<T>& candidates, int max);
    std::vector<std::vector<int>> GetAllGroup(float maxGap, int min, int max) const;
    void DeletePoints(std::vector<int> indices);
    void UpdateTimeTunnelIndex();
    void UpdateBlackHoleIndex();
    int GetGroupIndex(int i) const;
    bool IsInTimeTunnel(int i) const;
    bool IsInBlackHole(int i) const;
    bool IsCloseToTimeTunnel(int i, float min) const;
    bool IsCloseToBlackHole(int i, float min) const;
    float PreTime(int i) const;
    float NextTime(int i) const;
    float InterTime(int i, int j) const;
    void AddAction(int i, const std::string& token);
    // Note i becomes a new note at its own time with these values (every other field 0, no action).
    void Become(int i, int type, float midAngle, float angleArea, float rotateSpeed = 0.0f, float minAngleArea = 0.0f,
                float flexSpeed = 0.0f, float supplyNum = 0.0f, float supplySpace = 0.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Generate();
    void Finish(State state, std::string why = {});
    void StopGeneration();
    void OnToastText(const std::string& key);
    float Strength(int i) const { return onSetList[i].strength; }
    int Rank(int i) const { return onSetList[i].rank; }
    float TimeOf(int i) const { return timePointConfigList[i].Time; }
    int Type(int i) const { return timePointConfigList[i].Type; }
    int Count() const { return static_cast<int>(timePointConfigList.size()); }
    static bool InPairs(const std::vector<int>& pairs, int i);
    // Inside one of the (start, end) index pairs, or less than `min` ms from one of their notes.
    bool IsCloseToPairs(const std::vector<int>& pairs, int i, float min) const;
    // `out` = the indices of the notes of either type, in order.
    void CollectTypeIndices(std::vector<int>& out, int startType, int endType) const;

    State mState = State::Idle;
    std::string mFailure;
    engine::RoutineHandle mRoutine;
};

template <typename T>
std::vector<T> BasicController::GetRandomGroup(const std::vector<T>& candidates, int max) {
    if (max >= static_cast<int>(candidates.size())) return candidates;
    std::vector<int> pool(candidates.size());
    for (size_t k = 0; k < pool.size(); ++k) pool[k] = static_cast<int>(k);
    std::vector<T> result;
    result.reserve(static_cast<size_t>(std::max(max, 0)));
    for (int n = 0; n < max; ++n) {
        const int p = DrawInt(0, static_cast<int>(pool.size()));
        result.push_back(candidates[static_cast<size_t>(pool[static_cast<size_t>(p)])]);
        pool.erase(pool.begin() + p);
    }
    return result;
}
