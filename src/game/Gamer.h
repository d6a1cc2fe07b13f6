#pragma once
// Gamer: the in-song controller, the scene component (template "GameManager") that runs one song on the level
// scene. The level scene creates it, hands it the level (m_SceneData, SetSceneMonoData, speedOrDis) and runs
// InitializeScene, which loads the runner, builds the track and opens the windows; "StartGame" then starts
// the music and the song clock.
//
// The song clock PassedTime advances by the engine's scaled frame time. Every frame before the end it is
// compared with the music's playback position and the engine's time scale is nudged (SpeedUp), so the clock
// follows the music less the latency offsets (musicDelay + m_gameChangeTime: 0.06 s with the defaults):
//
//   d = PassedTime - musicDelay - m_gameChangeTime - music position
//   |d| <= 0.05 -> 1    d > 0.05 -> 0.9    -0.2 < d < -0.05 -> 1.1    -0.5 <= d <= -0.2 -> 1.2    else 1.3
//
// One frame of play: the item manager updates every item against the clock, the clock advances, then either
// the end branch (past EndTime: "GamePassed" once, the end animation, "GameOver" 1 when it has finished) or
// the correction; then the progress goes to the in-song display. While the developer fast-run switch is on
// the correction stays off, so the switch's time scale of 18 holds for the whole song.
//
// The controller is the track's song context, the runner's host and the playing flag the touch input reads:
// it registers itself for all three while it lives. Instance() answers through a weak handle, so it is none
// once the controller is destroyed.
//
//   Gamer* gamer = engine::Object::Instantiate(gameManagerTemplate)->GetComponent<Gamer>();
//   gamer->SetSceneMonoData(scenery);
//   gamer->m_SceneData = level;
//   gamer->SetSpeedOrDis(level.playerSpeed);
//   gamer->StartRoutine(gamer->InitializeScene());
//   if (Gamer* live = Gamer::Instance(); live && live->isPlaying()) ...
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/EndAnima.h"
#include "game/ISongPlayState.h"
#include "game/SceneInitData.h"
#include "player/IPlayerHost.h"
#include "track/ISongContext.h"
#include "track/RunResult.h"

class IRunEndAds;

namespace engine {
class Camera;
}
class CameraScaleManager;
class ColorActionTime;
class Player;
class RingSkinData;
class SceneMonoData;
class SongData;
class Turntable;

class Gamer : public engine::Behaviour, public ISongContext, public IPlayerHost, public ISongPlayState {
public:
    Gamer();
    ~Gamer() override;

    // The live controller, or none (never created, or destroyed).
    static Gamer* Instance();

    // ---- Virtual operations (SettingGamer overrides both) ----
    // Opens the windows over the ready level: the preparation window, a tab the player came back to, or the
    // story intro on the first play.
    virtual void InitUI();
    // The "GameOver" listener: stops the run (playing flag, runners, music, auto-steering), then, for a
    // failure (0), counts it and opens the revive offer; any other value closes the run (ShowGameOver).
    virtual void GameOver(const std::any& message);

    // ---- Set-up ----
    // The set-up routine the level scene runs after creating the controller; one step per frame.
    engine::Routine InitializeScene();
    void SetSceneMonoData(SceneMonoData* scenery);
    void InitColorMaterials();
    // A new material with the source's shader and every property copied; none for none.
    static engine::MaterialPtr CopyMaterial(const engine::MaterialPtr& source);
    void ForceSwitchRing(const RingSkinData& row) override;
    void InitCam();
    void ResetSpeed(bool needRespawn);
    void ClearTurntable();
    // Makes the bonus wheel from "Turntable/Turntable" at the origin, wires it and keeps it hidden (a wheel
    // built before is cleared first). Play never builds one; the wheel is shown by RunTurntable.
    void BuildTurntable();
    // The wheel BuildTurntable made, while it lives.
    Turntable* CurrentTurntable() const;
    void InitAll(bool isInitUI);
    void InitRingItem();
    void InitStarValue();
    void AddStarValue(float value);
    int GetCurStarNumber() const;
    void ChangeHardMode();
    void DataReset();
    void ResetPlayerPos(engine::Vector3 pos);

    // ---- Play ----
    void StartGameHandle(const std::any& message);
    void StartGame();
    engine::Routine DelayStartGame();
    engine::Routine ProgressLogicAndMusicDelay(float startTime);
    // The clock correction of one frame.
    void SpeedUp();
    float GetProgress();
    void GamePause();
    void GameContinue(const std::any& message);

    // ---- Runners ----
    engine::Routine PreLoadAllPlayer();
    engine::Routine PreLoadAllWeapons();
    engine::Routine PreLoadAllSkate();
    engine::Routine PreLoadEffect();
    // Attaches a hit-effect object to a runner (activated, under its effect anchor, at rest).
    void SetEffect(Player* runner, engine::GameObject* effect);
    void LoadPlayer(const std::string& name, bool equip);
    void InitPlayer();
    void DragHandlePlay(float rate);

    // ---- In-song messages, hits and runner effects (GamerMessages.cpp) ----
    // The listeners of the track items, the runner's role actions and the windows, in their fixed order
    // (AddListeners adds them during the set-up; all go with RemoveListeners).
    void AddMessageListeners();
    // Each listener reads its data with a checked cast: data of another type is logged with the message's
    // name and the message is dropped, so a faulty sender never throws through its own call.
    void ModifyUVColor(const std::any& message);
    // "PlayerModifyColor" (int): the chart note whose colour the runner takes; outside the chart, ignored.
    void ModifyPlayerColor(const std::any& message);
    void ModifySceneColor(int colorIndex, bool isInit);
    void HitCrushHandle(const std::any& message);
    void HitKnifeCrushHandle(const std::any& message);
    void DiamondHitCrushHandle(const std::any& message);
    void ShowPlayLineEff(const std::any& message);
    void HidePlayLineEff(const std::any& message);
    void CamMotionEvent(const std::any& message);
    void CamMotionPlayerEvent(const std::any& message);
    // "ShakeCamera": shakes the scenery and the camera follow point; a new shake first resets both.
    void OnShake(const std::any& message);
    void ONComplete();
    void TriggerHandle(const std::any& message);
    void AttachRingHandler(const std::any& message);
    // "AttackSpeed" (float): picks the attacking hand ("atkSpeed") on both runners.
    void AtkSpeedHandle(const std::any& message);
    // "LineTrigger" (int): 0 slides both runners onto the hold-line height, anything else back to riding.
    void LineTrigger(const std::any& message);
    void MissLine(const std::any& message);
    // "JumpTrigger" (optional float): hides the trails and shows them again after the delay of song time.
    void JumpTrigger(const std::any& message);
    // "TrialSetState" (int): 1 hides the trails, anything else shows them after LineJumpDelayTime.
    void LineTrialState(const std::any& message);
    // "HidePlayerAnima": the attack-normal pose ends ActTimeDelay of song time after the latest call.
    void SetLastAcTime(const std::any& message);
    engine::Routine DelayShowTrail(float delay);
    engine::Routine DelayActAnimation();
    // The runner, and the mirrored runner while it is shown; none where absent.
    std::array<Player*, 2> BothRunners() const;
    // The message's data as T, or none after logging the message's name.
    template <typename T>
    static const T* MessageData(const std::any& data, std::string_view message) {
        const T* value = std::any_cast<T>(&data);
        if (!value) LogUnexpectedData(message);
        return value;
    }
    static void LogUnexpectedData(std::string_view message);
    // The colour-action timing asset, or a new asset's values when it is missing.
    static std::shared_ptr<const ColorActionTime> ActionTiming();
    // The runner model's sideways offset off a hold-line.
    static constexpr float kRideHeight = 1.375f;

    // Message state.
    float lastSetTime = 0;     // engine time of the last attack-speed change
    bool leftRightFlag = false;
    float lastActTime = 0;     // song time at which the attack-normal pose ends
    engine::RoutineHandle breakCo;
    engine::RoutineHandle acTimeCo;
    engine::Sequence _sequence;

    // ---- Steering, the mirrored black-hole runner and equipment (GamerRunners.cpp) ----
    engine::Routine StartDelaySplitBlack();
    void EquipNewPlayer(const std::any& message);
    void EquipNewWeapon(const std::any& message);
    void EquipNewSkate(const std::any& message);
    void ExitEquip(const std::any& message);
    void ResetEquip(const std::any& message);
    void ClearPlayerSkin(const std::any& message);
    // The common preview step: isExit puts the owned character back, otherwise `playerId` is shown with the
    // previewed weapon and board.
    void EquipShowPlayer(int playerId, bool isExit);
    // Gives every spawned hit-effect object back to its pool; the runners take fresh ones on their next attach.
    void RecycleHitEffects();
    // Stops a pending black-hole opening and the split sweep (a run set-up; the split also on a drag).
    void StopBlackHoleRoutines();

    // Runner state.
    int lastPlayerId = -1;      // character id of the last "EquipNewActor" handled
    float lastEquipTime = -1;   // engine time of that message
    float startTimer = 0;       // song time at which the current black-hole step began
    engine::RoutineHandle _mSplitCo;
    engine::RoutineHandle blackHoleCo;

    // ---- Opening windows ----
    engine::Routine WaitPlot();

    // ---- The song context, the runner's host and the playing flag ----
    std::vector<RingData>* noteDataList() override { return &m_SceneData.noteDataList; }
    bool isPlaying() const override { return mIsPlaying; }
    float PassedTime() const override { return mPassedTime; }
    void SetPassedTime(float time) { mPassedTime = time; }
    float EndTime() const override { return mEndTime; }
    void SetEndTime(float time) { mEndTime = time; }
    float ReviveTime() const override { return mReviveTime; }
    void SetReviveTime(float time) { mReviveTime = time; }
    bool IsShow(float time) const override;
    float speedOrDis() const override { return mSpeedOrDis; }
    void SetSpeedOrDis(float speed) { mSpeedOrDis = speed; }
    float NextRingTime() const override { return mNextRingTime; }
    Player* player() const override { return mPlayer.get(); }
    Player* blackplayer() const { return mBlackPlayer.get(); }
    bool IsShowblackplayer() const override { return mIsShowblackplayer; }
    float RunnerAngle() const override;
    float RunnerDepth() const override;
    RingData* WrongRingData() const override { return mWrongRingData; }
    void SetWrongRingData(RingData* note) override { mWrongRingData = note; }
    int m_SelectedSceneID() const override { return mSelectedSceneID; }
    void SetSelectedSceneID(int id) override { mSelectedSceneID = id; }
    void SetRayTriggerTime(int milliseconds) override { rayTriggerTime = milliseconds; }
    engine::MaterialPtr colors(int index) const override;
    engine::MaterialPtr laneMaterial(LaneMaterial which) const override;
    void ShowBlackHole() override;
    void HideBlackHole() override;
    void TimeTunnelScene(const std::string& sceneName) override;
    void SetSpeedCameraFollow(engine::Transform* target) override;
    void SetCameraScaling(bool on) override;
    void AIDragHandlePlay(float angle) override;
    void DoubleAttack(bool flag) override;
    void SetDoubleAtkEndTime() override;
    void ShowPlayerAtkState() override;
    void HidePlayerAtkState() override;
    void ShowPlayerWeaponEffect() override;
    void HidePlayerWeaponEffect() override;
    bool IsStar() const override;
    bool IsCheck() const override;
    int ItemCount() const override;
    IAIMove* ItemAt(int index) const override;

    SongData* currentSong() const { return m_SceneData.playSong; }
    // The main camera, looked up on first use and cached.
    engine::Camera* MainCamera();
    EndAnima& endAnima() { return m_EndAnim; }
    const std::array<engine::MaterialPtr, 5>& colorMaterials() const { return mColors; }

    // ---- Fields ----
    SceneInitData m_SceneData;
    // Set by the level scene: replaces the level's notes by those of the song's current chart mode.
    std::function<void()> switchMode;
    bool hasPassed = false;
    float musicDelay = 0;           // the audio latency setting, seconds
    float m_gameChangeTime = 0.03f; // fixed offset between song clock and music, seconds
    float m_ShowLength = 5;         // the visibility window ahead of the clock, seconds
    engine::Vector3 playerOriginalPos{0.0f, 1.653f, -6.0f};
    std::vector<float> starValues;  // song-progress fractions of the star marks
    int starCount = 0;              // stars lit in this run (written by the in-song display)
    int TestSkin = 0;               // the character tried out in this run; below 1 when none
    // The results window a run that is not quit ends in, by class name: the results window of every run,
    // or (set by a developer) one of the two results windows otherwise opened only by name.
    static inline std::string ResultsWindow = "SettlementWndNew2";
    int rayTriggerTime = 0;         // milliseconds of the last ray blocker that hit the runner
    engine::Ref<CameraScaleManager> csm;
    engine::Ref<engine::Component> tTurntable;  // the bonus wheel when one is present
    engine::MaterialPtr line_di, line_bian, line_jiantou, line_jiantou2;

    // Runner state.
    int blackPlayerId = -1000;
    engine::Ref<engine::GameObject> effect_player;
    engine::Ref<engine::GameObject> _blackHoleEff;
    float CurRingTime = 0;
    float endDoubleAtkTime = 0;
    // The time scale the developer fast-run switch sets at each start of play.
    static constexpr float kFastRunTimeScale = 18;

    // ---- End of a run (GamerRunEnd.cpp) ----
    // Closes the run and, a frame later, opens the next window: the song list for 2, the results otherwise.
    // Also the revive window's answer (0) when the player gives up at the offer.
    void ShowGameOver(int index);
    // The run's result: opened as play starts, closed with how it ended (RunResult.h).
    void OpenRun();
    void CloseRun(RunResult::Ending ending);
    void SampleClockLock();
    engine::Routine ShowGameOverDelay(int index);
    // The "Revive" listener: the run goes on 1.5 s before the failure (not before the song's start).
    void Revive(const std::any& message);
    // The "RestartGame" listener: a new scenery, the level set up again; the data, an optional bool, says
    // whether the opening windows run again (true when absent).
    void RestartGame(const std::any& message);
    // Draws another scenery row, makes it current and sends "RestartSceneState" with it.
    void RestartScene();
    // The scenery state the last restart sent.
    SceneStateData _sceneStateData;
    // The ad facade the end of a run asks; none: no ads.
    static inline IRunEndAds* runEndAds = nullptr;

private:
    void AddRunEndListeners();
    // The run-end ad policy at the results (index 2, the song list, shows none).
    void RunEndAd(int index);

protected:
    // The playing flag the touch input and the items read.
    void SetPlaying(bool playing) { mIsPlaying = playing; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddListeners();
    void RemoveListeners();
    // The track of the level's notes, EndTime 0.25 s after its last item, the star marks, the ending item.
    void BuildTrack();
    // The frame loop's end branch.
    void EndUpdate();
    void HideSceneObjects();
    void ReopenTab();
    engine::Routine EndAttack();
    engine::Routine StartBlackHole();

    static inline engine::Ref<Gamer> mInstance;

    bool mIsPlaying = false;
    float mPassedTime = 0;
    float mEndTime = 0;
    float mReviveTime = 0;
    float mSpeedOrDis = 0;
    float mNextRingTime = 0;
    int mSelectedSceneID = 0;
    RingData* mWrongRingData = nullptr;
    bool mIsShowblackplayer = false;
    engine::Ref<Player> mPlayer;
    engine::Ref<Player> mBlackPlayer;
    std::array<engine::MaterialPtr, 5> mColors;
    engine::Ref<engine::Camera> mainCamera;
    EndAnima m_EndAnim;
    bool mFirstFrameDone = false;
    engine::RoutineHandle endAtkCo;
    engine::RoutineHandle startCo;
    std::vector<std::pair<std::string, int>> mListeners;
};
