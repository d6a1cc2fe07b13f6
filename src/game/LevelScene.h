#pragma once
// LevelScene: the scene component of "Game", where the menus and play share one live level. Its start builds
// the level of DataManager::PlaySong and hands it to a new in-song controller (Gamer):
//
//   preparation -> the two charts and the audio (catalogue wait, or the own-song check)
//               -> level assembly (scenery, notes, perfect count, scene states) -> the controller's set-up
//
// Loading-bar caps rise 20 -> 40 (catalogue) or 60 (own song) -> 70 -> 99 -> 100. A load that fails shows a
// hint, reports "song_load_failed", waits 2 s and loads "Game" again with a fall-back song; the third failed
// build in a row loads nothing more and leaves the player the loading window's return button.
//
// The scene also owns the scenery's state machine (one state per scenery row): "ChangeSceneState" switches
// it, "RestartSceneState" restarts it on a new scenery after re-reading the chart, and the running state is
// updated every frame while a song plays.
//
// A chart is read into RingData rows, its unpaired section notes are dropped (logged with chart, row and
// time), every row is coloured from the level's start colour on (a colour ring always changes the colour)
// and numbered from 1, and star tokens on notes that cannot carry a star move to the nearest earlier note
// that can.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/BaseScene.h"
#include "game/SceneInitData.h"
#include "track/SceneStates.h"

class SceneMonoData;
class SongData;

class LevelScene : public BaseScene {
public:
    static inline engine::Ref<LevelScene> Instance;
    // Failed builds in a row in this run; reaching level assembly clears it.
    static inline int failedBuilds = 0;
    // At this many failed builds in a row the build stops falling back.
    static constexpr int kMaxFailedBuilds = 3;

    // An own song is one whose SongId is 0 or less.
    static bool IsOwnSong(const SongData* song);

    bool isDiy = false;
    // The level's start colour index; -1 until one has been drawn.
    int currentColor = -1;

    std::string SceneName() const override { return "GameScene"; }
    void Initialize() override;
    engine::Routine StartSetup() override;

    engine::Routine BuildLevel();
    // The chart's notes, checked, coloured and numbered (empty, logged, when the text is missing or unreadable).
    std::vector<RingData> GetNoteDataList(const std::string& chartName, bool isDIY, bool isFirst);
    // Colours one row with the running colour (a colour ring moves it on) and initialises it.
    static void InitRingData(RingData& row, int& runningColor);
    // Moves each star token on a note that cannot carry one to the nearest earlier note that can.
    static void PlaceStars(std::vector<RingData>& rows);
    // The perfect-judged notes of the level; also fills the hold-line ends' linePerfectCount.
    static int CalPerfectCount(SceneInitData& data);
    void SwitchMode();
    void ReBuildInitNoteList();
    engine::Routine InitGameScene(SceneInitData data, SceneMonoData* scenery, bool isDiy);
    // The song a failed load falls back to: `song` when its audio is an initial song or cached, else the song
    // of sort id 1 (none when that is missing too).
    static SongData* FallBackSong(SongData* song);
    // The random fall-back: the song of a sort id drawn from 1 to 7 when its audio is an initial song, else
    // the song of sort id 1.
    static SongData* RandomFallBackSong();
    // Fires "song_load_failed" to analytics and to the event tracking.
    static void SendLoadFaild(int failType, int songId, const std::string& songName);

    // The scenery's state machine (none before the build creates it).
    SceneStates::Machine* StateMachine() const { return mMachine.get(); }
    // The build ran to its end (the controller is set up).
    bool built() const { return mBuilt; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Loads;
    engine::Routine CatalogueWait(SongData* song, std::shared_ptr<Loads> loads);
    engine::Routine OwnSongCheck(SongData* song, std::shared_ptr<Loads> loads);
    engine::Routine AssembleLevel(SongData* song, std::vector<RingData> notes);
    // Type 2 with the hint, or type 3 "storage_not_enough" without free storage.
    void ReportLoadFailure(const SongData* song, const std::string& hintKey);
    engine::Routine FailDownloads(SongData* song);
    engine::Routine FailClip(SongData* song);
    engine::Routine FailOwnSong(SongData* song);
    // Counts the failed build; false when the build stops here instead of falling back.
    bool MayFallBack();
    void LoadFallBack(SongData* song);
    void StopFallingBack(const std::string& why);
    void OnChangeSceneState(const std::any& message);
    void OnRestartSceneState(const std::any& message);
    // The chart of the song's current mode: [0] for an own song or the normal mode, else [1].
    std::string CurrentChart() const;

    std::unique_ptr<SceneStates::Machine> mMachine;
    std::vector<std::pair<std::string, int>> mListeners;
    std::array<std::string, 2> mNotes;
    SongData* mSong = nullptr;
    bool mBuilt = false;
};
