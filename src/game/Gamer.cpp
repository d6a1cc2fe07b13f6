/*
 * Runs one song from scene set-up to its end message: loads materials, runners and camera, builds
 * the track, keeps the song clock and opens the windows around play. InitializeScene fills the
 * pools and works out the speed before InitAll spawns the runner, builds the track and picks the
 * first window. "StartGame" then leads through DelayStartGame to ProgressLogicAndMusicDelay, which
 * sets the playing flag; "GameContinue" enters that last routine directly. While the flag is set,
 * Update advances mPassedTime, the clock behind progress, stars and music sync, until it exceeds
 * mEndTime and EndUpdate finishes the run.
 */
#include "game/Gamer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/AnalyticHelper.h"
#include "core/ColorActionTime.h"
#include "core/GoldFingerManager.h"
#include "core/Saturating.h"
#include "core/Utils.h"
#include "core/Vibration.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/SongData.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/CameraScaleManager.h"
#include "game/GameWindows.h"
#include "game/WindowRegistry.h"
#include "game/GlobalFunc.h"
#include "game/InputManager.h"
#include "game/ScoreManager.h"
#include "player/Player.h"
#include "player/PlayerAutoMove.h"
#include "player/PlayerController.h"
#include "player/RoleActionManager.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/SkinTemplates.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/SceneModel.h"
#include "track/SceneMonoData.h"

namespace e = engine;

namespace {

// Callers test the result for null, since the selected id may have no row.
const ActorData* SelectedActor() { return ActorDataManager::Instance()->GetItem(DataManager::SelectedPlayerId()); }

// Stops or starts a runner with its animation.
void MoveRunner(Player* runner, bool move) {
    if (!runner) return;
    runner->Move(move);
    // A start clears the lock; a stop leaves IsLock as it was.
    if (move) runner->IsLock = false;
    if (PlayerController* controller = runner->Controller(); controller && controller->animator)
        controller->animator->SetSpeed(move ? 1.0f : 0.0f);
}

// The window is hidden in the open callback because it may not exist before it has been opened.
// DelayStartGame shows it again when play starts.
void OpenIngameHidden() {
    GlobalFunc::OpenWnd("IngameWnd", [] {
        if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->Hide();
    });
}

// Gives the listed cameras priority 0, then `live` priority 10.
void MakeLive(CameraScaleManager* part, e::VirtualCamera* live) {
    if (!part) return;
    for (e::VirtualCamera* cam : {part->speedCam.get(), part->normalCam.get(), part->plotVCam.get()})
        if (cam) cam->SetPriority(0);
    // Raised last because `live` is normally one of the cameras just set to 0. With no camera
    // given, the listed ones all stay at 0.
    if (live) live->SetPriority(10);
}

void RestartTail(Player* runner) {
    if (!runner || !runner->tail) return;
    // Drops the trail drawn at the old place, so callers move the runner first and restart the
    // tail afterwards.
    runner->tail->Clear();
    runner->tail->Play();
}

}  // namespace

Gamer::Gamer() = default;

Gamer::~Gamer() {
    // Withdraws the same three registrations as OnDestroy, so none outlives the object if
    // OnDestroy did not run.
    ISongContext::ClearCurrent(this);
    IPlayerHost::ClearCurrent(this);
    ISongPlayState::ClearCurrent(this);
}

Gamer* Gamer::Instance() { return mInstance.get(); }

// ---- Creation ----

void Gamer::Awake() {
    mInstance = this;
    ISongContext::SetCurrent(this, LifeToken());
    IPlayerHost::SetCurrent(this, LifeToken());
    ISongPlayState::SetCurrent(this, LifeToken());
    MainCamera();
    // Our renderer has no bloom post-effect: the developer bloom switch has nothing to drive.
    InputManager::Instance()->dragHandler = [life = engine::Ref<Gamer>(this)](float rate) {
        // The input manager can outlive this object, so the handler holds a weak reference and
        // does nothing once the Gamer is gone.
        if (Gamer* gamer = life.get()) gamer->DragHandlePlay(rate);
    };
}

void Gamer::Start() { HideSceneObjects(); }

void Gamer::HideSceneObjects() {
    for (const std::string& name : GoldFingerManager::Instance()->sceneHideObjs)
        if (e::GameObject* go = e::GameObject::Find(name)) go->SetActive(false);
}

void Gamer::OnDestroy() {
    RemoveListeners();
    ISongContext::ClearCurrent(this);
    IPlayerHost::ClearCurrent(this);
    ISongPlayState::ClearCurrent(this);
}

e::Camera* Gamer::MainCamera() {
    // Looks the camera up again once the cached one is gone. The result can still be null, so
    // users of it test first.
    if (!mainCamera) mainCamera = e::Camera::main();
    return mainCamera.get();
}

void Gamer::AddListeners() {
    // Makes a repeated call harmless: without it each message would reach its handler twice.
    RemoveListeners();
    auto add = [this](const char* name, void (Gamer::*handler)(const std::any&)) {
        e::Ref<Gamer> self(this);
        mListeners.emplace_back(name, e::Messenger::AddListener(name, [self, handler](const std::any& data) {
                                    if (Gamer* gamer = self.get()) (gamer->*handler)(data);
                                }));
    };
    add("StartGame", &Gamer::StartGameHandle);
    add("GameContinue", &Gamer::GameContinue);
    AddRunEndListeners();
    // Through the virtual, so a derived controller's GameOver is the one heard.
    e::Ref<Gamer> self(this);
    mListeners.emplace_back("GameOver", e::Messenger::AddListener("GameOver", [self](const std::any& data) {
                                if (Gamer* gamer = self.get()) gamer->GameOver(data);
                            }));
    AddMessageListeners();
}

void Gamer::RemoveListeners() {
    for (auto& [name, token] : mListeners) e::Messenger::RemoveListener(name, token);
    mListeners.clear();
}

// ---- Set-up ----

e::Routine Gamer::InitializeScene() {
    // The order of the steps below matters. LoadPlayer finds its runner in the map that
    // PreLoadAllPlayer fills and its effect in the pool from PreLoadEffect, and it aims the
    // cameras through csm, which InitCam sets. InitPlayer, called from InitAll, copies the speed
    // that ResetSpeed works out.
    co_await e::NextFrame{};
    AddListeners();
    m_gameChangeTime = DataManager::GameChangeTime();
    InitColorMaterials();
    Vibration::Init();
    Vibration::enabled = [] { return true; };
    co_await PreLoadAllPlayer();
    co_await PreLoadAllWeapons();
    co_await PreLoadAllSkate();
    co_await PreLoadEffect();
    co_await SlotShowManager::Instance()->PreloadAll();

    RecycleHitEffects();
    InitCam();
    if (const ActorData* actor = SelectedActor()) LoadPlayer(actor->Model, false);
    if (Player* runner = player()) runner->PlayExplodeEffect();
    ResetSpeed(false);
    // GameEnter
    co_await e::NextFrame{};
    // Comes before InitAll, so the first window opens on a run whose clock stands at 0.
    DataReset();
    InitAll(true);
}

void Gamer::SetSceneMonoData(SceneMonoData* scenery) { SceneModel::Instance()->SetSceneMonoData(scenery); }

e::MaterialPtr Gamer::CopyMaterial(const e::MaterialPtr& source) {
    // Changes made to the copy do not reach the loaded resource, which other users may share.
    if (!source) return nullptr;
    return std::make_shared<e::Material>(*source);
}

void Gamer::InitColorMaterials() {
    auto load = [](const std::string& path) {
        e::MaterialPtr material = e::Resources::Load<e::Material>(path);
        if (!material) GameLog::Warn("Gamer: no material {0}", path);
        return material;
    };
    // File names count from 1 and slots from 0: texture4 goes into slot 3, the one ForceSwitchRing
    // replaces.
    for (int i = 0; i < static_cast<int>(mColors.size()); ++i) mColors[i] = load("Materials/texture" + std::to_string(i + 1));
    line_di = CopyMaterial(load("Materials/line_di"));
    line_bian = CopyMaterial(load("Materials/line_bian"));
    line_jiantou = CopyMaterial(load("Materials/line_jiantou"));
    line_jiantou2 = load("Materials/line_jiantou2");
    // Comes after the slots are filled, because ForceSwitchRing returns early while slots 0 and 3
    // are both empty.
    GlobalFunc::SwitchRing(DataManager::SelectedRingSkinId());
}

void Gamer::ForceSwitchRing(const RingSkinData& row) {
    if (!mColors[3] && !mColors[0]) return;  // not loaded yet
    e::MaterialPtr material = e::Resources::Load<e::Material>("Materials/" + row.MaterialName);
    // A skin that cannot be loaded leaves the previous ring material in place.
    if (!material) {
        GameLog::Warn("Gamer: no ring skin material Materials/{0}", row.MaterialName);
        return;
    }
    mColors[3] = std::move(material);
}

// Gives null for an index outside the slots and also for a slot whose material failed to load, so
// callers need one test for both.
e::MaterialPtr Gamer::colors(int index) const {
    if (index < 0 || index >= static_cast<int>(mColors.size())) return nullptr;
    return mColors[index];
}

e::MaterialPtr Gamer::laneMaterial(LaneMaterial which) const {
    switch (which) {
    case LaneMaterial::Base: return line_di;
    case LaneMaterial::SideLine: return line_bian;
    case LaneMaterial::Arrow: return line_jiantou;
    case LaneMaterial::LightArrow: return line_jiantou2;
    }
    return nullptr;
}

void Gamer::InitCam() {
    e::Camera* camera = MainCamera();
    if (!camera) {
        GameLog::Warn("Gamer: no main camera for the camera part");
        return;
    }
    CameraScaleManager* part = camera->gameObject()->GetComponent<CameraScaleManager>();
    // Reuses the component when the camera already has one, so a second call does not add another.
    if (!part) part = camera->gameObject()->AddComponent<CameraScaleManager>();
    csm = part;
    part->InitCam();
}

// A developer speed above 0 replaces the song's RunSpeed; either one is scaled by TimeRate and
// SpeedRate. With RunSpeed 20, TimeRate 1 and SpeedRate 1.5 the result is 20 x 1 x 1.5 = 30. With
// neither source it is 0.
void Gamer::ResetSpeed(bool needRespawn) {
    const float override = GoldFingerManager::Instance()->playerSpeed;
    float base = 0;
    if (override > 0) base = override * DataManager::TimeRate;
    else if (const SongData* song = currentSong()) base = DataManager::TimeRate * static_cast<float>(song->RunSpeed);
    mSpeedOrDis = base * DataManager::SpeedRate();
    if (csm) csm->ResetCamFarClip();
    if (needRespawn) {
        // The respawn follows the calculation because InitAll hands mSpeedOrDis to the new runner
        // through InitPlayer.
        ClearTurntable();
        InitAll(true);
    }
}

void Gamer::ClearTurntable() {
    if (e::Component* wheel = tTurntable.get()) e::Object::Destroy(wheel->gameObject());
    tTurntable.Reset();
}

void Gamer::InitAll(bool isInitUI) {
    // Rebuilds runner, track and score for a new run, then opens a window if asked. LoadPlayer
    // recycles the old runner, so a Player pointer taken before this call must not be used after
    // it; the steps below fetch player() anew.
    const ActorData* actor = SelectedActor();
    if (actor) LoadPlayer(actor->Model, false);
    else GameLog::Error("Gamer: no actor row for the selected character {0}", DataManager::SelectedPlayerId());
    if (ItemManager::Instance()->LineEffect) e::ObjectPool::RecycleAll(ItemManager::Instance()->LineEffect);
    // A section left by a failure or a restart must not open or split on the new run's clock, nor keep the
    // auto-steering paused.
    StopBlackHoleRoutines();
    PlayerAutoMove::Instance()->isPause = false;
    // Hides the second runner while the flag still says it is shown. Clearing the flag first would
    // leave it on screen.
    if (mIsShowblackplayer && mBlackPlayer) mBlackPlayer->gameObject()->SetActive(false);
    starCount = 0;
    mIsShowblackplayer = false;
    // Converts milliseconds to seconds, so -300 becomes -0.3. A negative value means that the
    // music starts first and the run waits.
    musicDelay = static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f;
    starValues.clear();
    InitPlayer();
    if (Player* runner = player(); runner && actor) GlobalFunc::SetAvatar(runner, *actor, false);
    InitRingItem();
    ScoreManager::Instance()->Init();
    if (isInitUI) InitUI();
    e::Camera* camera = MainCamera();
    if (camera) camera->SetEnabled(true);
    if (Player* runner = player()) runner->ReStartGamePlayer();
    // Reads the colour index only after InitPlayer has given the runner the first note's colour.
    if (Player* runner = player()) SceneModel::Instance()->InitSceneColor(runner->playerInfo.colorIndex);
    if (camera)
        camera->SetBackgroundColor(DataManager::LvMuConst() == 1 ? e::Color{0.0f, 0.5f, 0.0f, 0.5f}
                                                                 : e::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void Gamer::InitRingItem() {
    // The interface effect pool lives in the interface libraries; it prepares itself when first used.
    BuildTrack();
}

void Gamer::BuildTrack() {
    ItemManager* items = ItemManager::Instance();
    items->BuildItem(m_SceneData.noteDataList);
    const auto& built = items->Items();
    if (built.empty()) GameLog::Error("Gamer: the level has no track items");
    // The song ends a quarter of a second after the last item in the list: an item at 120 s gives
    // 120.25. The list's last item is taken as the latest, without a search. An empty track gives
    // 0.25. InitStarValue divides by this value, so it must be set first.
    mEndTime = (built.empty() ? 0.0f : built.back()->CurTime()) + 0.25f;
    InitStarValue();
    m_EndAnim.Init();
}

void Gamer::InitStarValue() {
    starValues.clear();
    if (mEndTime > 0) {
        // A mark is a fraction of the song: a star note at 30 s with an end time of 120 s gives 30
        // / 120 = 0.25.
        for (const RingData& note : m_SceneData.noteDataList)
            if (note.partObjNames.contains("RingStar")) AddStarValue(note.Time / mEndTime);
    }
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->SetStarPos(starValues);
}

void Gamer::AddStarValue(float value) {
    for (float have : starValues) {
        const float larger = std::max(std::abs(have), std::abs(value));
        // Marks that differ only by rounding count as one, so two star notes at the same moment
        // give a single mark. For 0.5 and 0.5000003 the gap of 0.0000003 is below the tolerance of
        // 0.000001 x 0.5 = 0.0000005. The tiny floor makes two zeros match, because the comparison
        // is strict and 0 < 0 fails.
        const float tolerance = std::max(1e-6f * larger, 8.0f * std::numeric_limits<float>::denorm_min());
        if (std::abs(have - value) < tolerance) return;
    }
    starValues.push_back(value);
}

int Gamer::GetCurStarNumber() const {
    if (mEndTime == 0) return 0;
    // Not clamped: past the end it exceeds 1. A level without a track has no progress.
    const float progress = mEndTime != 0 ? mPassedTime / mEndTime : 0.0f;
    // With marks at 0.25, 0.5 and 0.9 and progress 0.6 the count is 2. A mark exactly at the
    // current progress already counts.
    int count = 0;
    for (float value : starValues)
        if (value <= progress) ++count;
    return count;
}

void Gamer::ChangeHardMode() {
    // The level scene replaces the notes of the level data for the song's current chart mode.
    if (switchMode) switchMode();
    BuildTrack();
}

// Returns clock, score, positions and revive price to their starting values. It does not rebuild
// the track or change the playing flag itself, so callers handle those separately.
void Gamer::DataReset() {
    mPassedTime = 0;
    mReviveTime = 0;
    hasPassed = false;
    ResetPlayerPos(playerOriginalPos);
    ScoreManager::Instance()->ResetData();
    mWrongRingData = nullptr;
    SceneModel::Instance()->SetBlackHoleScene(true);
    IReviveWnd::CoinCount = 1;
}

void Gamer::ResetPlayerPos(e::Vector3 pos) {
    if (e::Camera* camera = MainCamera()) camera->transform()->SetLocalPosition(playerOriginalPos);
    Player* runner = player();
    if (runner) {
        runner->transform()->SetLocalPosition(pos);
        RestartTail(runner);
    }
    if (Player* black = blackplayer(); black && mIsShowblackplayer) {
        black->transform()->SetLocalPosition(pos);
        black->transform()->SetLocalScale({1, 1, 1});
        RestartTail(black);
    }
    if (runner) {
        runner->SetPosX(1.375f);
        runner->HideLineEffect();
    }
}

// ---- Play ----

void Gamer::StartGameHandle(const std::any&) {
    if (m_SceneData.noteDataList.empty()) {
        GameLog::Error("Gamer: the level has no notes; play does not start");
        return;
    }
    DataManager::ClearErrorCount();
    StartGame();
    OpenRun();
    const SongData* song = currentSong();
    // A missing song counts as id 0 and is therefore reported as "mysong", like the songs with ids
    // below 1.
    const int songId = song ? song->SongId : 0;
    platform::AnalyticsParams params{
        {"play_type", std::string("Normal")},
        {"song_id", songId < 1 ? std::string("mysong") : std::to_string(songId)},
        {"stars", DataManager::mAccount ? DataManager::mAccount->TotalStar() : 0},
        {"scene_id", DataManager::SelectedScene()}};
    AnalyticHelper::FireEvent("gt_start_play", std::move(params), true, false);
}

void Gamer::StartGame() {
    // A second "StartGame" restarts the lead-in instead of running two of them side by side.
    if (startCo) StopRoutine(startCo);
    startCo = StartRoutine(DelayStartGame());
}

e::Routine Gamer::DelayStartGame() {
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->Show();
    // Puts mPassedTime at 0, the start time passed on below, so music and run begin together from
    // the top.
    DataReset();
    co_await e::NextFrame{};
    if (Player* runner = player()) runner->SmoothToTurnRun();
    const auto timing = Utils::ColorActionTimeTools();
    // The speed camera goes live only after the runner's turn. Without timing data the wait is 0
    // s.
    co_await e::Seconds{timing ? timing->turnTime : 0.0f};
    MakeLive(csm.get(), csm ? csm->speedCam.get() : nullptr);
    e::Messenger::Send("CameraSmooth");
    if (Player* runner = player()) runner->SetTail(true);
    co_await ProgressLogicAndMusicDelay(mPassedTime);
    if (Player* runner = player()) runner->ExplodeResetLayer();
}

e::Routine Gamer::ProgressLogicAndMusicDelay(float startTime) {
    if (GoldFingerManager::Instance()->fastForwardTest) {
        ScoreManager::Instance()->noDamage = true;
        e::Time::SetTimeScale(kFastRunTimeScale);
    }
    // With musicDelay -0.3 the music plays 0.3 s before the run moves. At release mPassedTime is 0
    // and the music stands near 0.3, so with no game change time SpeedUp finds 0 + 0.3 - 0.3 = 0
    // and leaves the speed alone. A delay of 0 or more adds no wait here.
    const float wait = musicDelay < 0 ? -musicDelay : 0.0f;
    const SongData* song = currentSong();
    if (song && song->SongId < 1) {
        SoundManager::Instance()->PlayMusicDIY(false, startTime);
    } else if (song) {
        const std::string file = song->File;
        // The file name is copied into the callback because that may run after this routine has
        // moved on. A negative index starts no music, yet the run still begins.
        SoundAssetManager::Instance()->Preload({file}, [file, startTime](int index) {
            if (index >= 0) SoundManager::Instance()->PlayMusic(file, startTime, false);
        });
    }
    if (wait > 0) co_await e::Seconds{wait};
    // From here Update advances the clock, so the flag must not be set before the wait is over.
    SetPlaying(true);
    MoveRunner(player(), true);
    if (mIsShowblackplayer) MoveRunner(blackplayer(), true);
    PlayerAutoMove::Instance()->StartAutoMove();
}

void Gamer::Update() {
    if (!mIsPlaying) return;
    // Runs before the clock advances, so during this call mPassedTime still has the previous
    // frame's value.
    ItemManager::Instance()->ShowUpdate();
    mPassedTime += e::Time::deltaTime();
    // Past the end the music sync stops, and EndUpdate runs every frame for as long as the playing
    // flag stays set.
    if (mPassedTime > mEndTime) EndUpdate();
    else SpeedUp();
    SampleClockLock();
    // Called to refresh the progress bar; the returned value is not needed here.
    GetProgress();
}

void Gamer::EndUpdate() {
    // EndUpdate runs on many frames, so this flag keeps the counters and "GamePassed" to once per
    // run. DataReset clears it.
    if (!hasPassed) {
        hasPassed = true;
        DataManager::SetSettleThreedStarCount(Saturating::Add(DataManager::SettleThreedStarCount(), 1));
        ++ItemManager::diamondType;
        e::Messenger::Send("GamePassed");
    }
    // One case runs per frame: -1 starts the end animation, 0 moves it on, and another value ends
    // the run by sending "GameOver" with 1. The message repeats each frame until something clears
    // the playing flag.
    switch (m_EndAnim.IsEnd) {
    case 0: m_EndAnim.UpdateAnim(); break;
    case -1: m_EndAnim.StartAnim(); break;
    default:
        DataManager::IsEndAnima = true;
        e::Messenger::Send("GameOver", 1);
        break;
    }
}

void Gamer::SpeedUp() {
    // The fast-run switch keeps its own time scale for the whole song.
    if (GoldFingerManager::Instance()->fastForwardTest) return;
    e::AudioSource* music = SoundManager::Instance()->audioSource;
    if (!music) return;
    // Seconds by which the run is ahead of the music. The time scale changes deltaTime and so
    // pulls mPassedTime towards the music; a gap of up to 0.05 s either way counts as in step.
    // With both offsets 0 and the run at 10.0, music at 9.9 gives 0.1 and scale 0.9, while music
    // at 10.3 gives -0.3 and scale 1.2. The further the run lags, the stronger the catch-up.
    const float d = mPassedTime - musicDelay - m_gameChangeTime - music->time();
    float scale;
    if (d >= -0.05f && d <= 0.05f) {
        if (e::Time::timeScale() == 1.0f) return;
        scale = 1.0f;
    } else if (d > 0.05f) {
        scale = 0.9f;
    } else if (d > -0.2f) {
        scale = 1.1f;
    } else if (d >= -0.5f) {
        scale = 1.2f;
    } else {
        scale = 1.3f;
    }
    e::Time::SetTimeScale(scale);
}

// Both ends are included: at 10 s with m_ShowLength 3, times from 10 to 13 pass, and an item whose
// time has gone by does not.
bool Gamer::IsShow(float time) const { return mPassedTime <= time && time <= mPassedTime + m_ShowLength; }

float Gamer::GetProgress() {
    // Not clamped: past the end it exceeds 1. A level without a track has no progress.
    const float progress = mEndTime != 0 ? mPassedTime / mEndTime : 0.0f;
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->RefreshProgress(progress);
    return progress;
}

void Gamer::GamePause() {
    // Stops the clock at once. The music is stopped rather than held, which is why continuing has
    // to start it again at a given time.
    SetPlaying(false);
    MoveRunner(player(), false);
    if (mIsShowblackplayer) MoveRunner(blackplayer(), false);
    SoundManager::Instance()->StopMusic();
    GlobalFunc::OpenWnd("PauseWnd");
    RoleActionManager::Instance()->ResetState();
}

// mPassedTime has stood still since the pause, so the song resumes from there. A negative music
// delay applies again, as at a fresh start.
void Gamer::GameContinue(const std::any&) { StartRoutine(ProgressLogicAndMusicDelay(mPassedTime)); }

void Gamer::OnApplicationPause(bool paused) {
    // Back from the background the run stays paused until the player continues from the pause window.
    if (paused && mIsPlaying) GamePause();
}

// ---- Runners ----

e::Routine Gamer::PreLoadAllPlayer() {
    // Old entries are dropped before loading. Waiting a frame after each preload keeps the runner,
    // weapon and board loads from falling into a single frame.
    DataManager::allPlayers.clear();
    SkinTemplates::PreloadPlayers();
    co_await e::NextFrame{};
}

e::Routine Gamer::PreLoadAllWeapons() {
    DataManager::allWeapons.clear();
    SkinTemplates::PreloadWeapons();
    co_await e::NextFrame{};
}

e::Routine Gamer::PreLoadAllSkate() {
    DataManager::allCircle.clear();
    SkinTemplates::PreloadBoards();
    co_await e::NextFrame{};
}

e::Routine Gamer::PreLoadEffect() {
    // The pool is held by DataManager, not by this object, so a later Gamer finds it there and
    // skips the load.
    if (!DataManager::ExploreNormalPool) {
        SkinTemplates::Map single;
        DataManager::ExploreNormalPool = SkinTemplates::Preload(single, "SceneObj/", "ExploreNormal", 2);
    }
    co_await e::NextFrame{};
}

void Gamer::SetEffect(Player* runner, e::GameObject* effect) {
    if (!runner || !effect) return;
    effect->SetActive(true);
    // Parenting without keeping the world pose and then clearing the local one puts the effect
    // exactly on the runner's anchor, wherever it was before.
    effect->transform()->SetParent(runner->explodeParent.get(), false);
    effect->transform()->SetLocalPosition({0, 0, 0});
    effect->transform()->SetLocalEulerAngles({0, 0, 0});
    effect->transform()->SetLocalScale({1, 1, 1});
    runner->LoadExploadeEffect(effect);
}

void Gamer::LoadPlayer(const std::string& name, bool equip) {
    // The old runner goes back to its pool before the new one is spawned. If the template is
    // missing or has no Player, mPlayer stays empty, so other methods must keep testing player().
    if (Player* old = player()) e::ObjectPool::Recycle(old->gameObject());
    mPlayer.Reset();
    auto found = DataManager::allPlayers.find(name);
    if (found == DataManager::allPlayers.end() || !found->second) {
        GameLog::Error("Gamer: no runner template {0}", name);
        return;
    }
    e::GameObject* go = e::ObjectPool::Spawn(found->second.get());
    if (!go) return;
    go->transform()->SetLocalPosition(playerOriginalPos);
    go->SetName(name);
    mPlayer = go->GetComponent<Player>();
    Player* runner = player();
    if (!runner) {
        GameLog::Error("Gamer: runner template {0} has no Player", name);
        return;
    }
    // One effect object is passed from runner to runner, and a new one is spawned only when none
    // is held.
    if (!effect_player && DataManager::ExploreNormalPool)
        effect_player = e::ObjectPool::Spawn(DataManager::ExploreNormalPool.get());
    SetEffect(runner, effect_player.get());
    // With `equip` true the selected weapon and board are not put on here.
    if (!equip) {
        runner->SwitchWeapon(DataManager::SelectedWeaponId());
        runner->SwitchSkate(DataManager::SelectedCircleSkinId());
    }
    if (CameraScaleManager* part = csm.get()) {
        // Each load may bring a different object, and the cameras would otherwise go on following
        // the recycled runner.
        for (e::VirtualCamera* cam : {part->normalCam.get(), part->speedCam.get(), part->plotVCam.get()})
            if (cam) cam->SetFollow(runner->followRoot());
    }
}

void Gamer::InitPlayer() {
    Player* runner = player();
    if (!runner) return;
    if (m_SceneData.noteDataList.empty()) {
        GameLog::Error("Gamer: the level has no notes to take the runner's colour from");
    } else {
        // The runner starts in the colour of the first note, which is also stored as the last
        // player colour. Without notes the colour is left as it was.
        const int color = m_SceneData.noteDataList.front().Color;
        runner->SetOriginalData(color);
        DataManager::SetLastPlayerColor(color);
    }
    runner->SetTail(false);
    runner->SetState("idlenormal");
    if (mIsShowblackplayer && blackplayer()) blackplayer()->SetState("idlenormal");
    runner->transform()->SetLocalEulerAngles({0, 0, 270});
    // This is a one-time copy: a later ResetSpeed without respawn changes mSpeedOrDis but not this
    // runner's speed.
    runner->speed = mSpeedOrDis;
    SceneModel::Instance()->SetFollowNode(runner->transform());
}

// The fallback of 270 equals the roll InitPlayer gives a fresh runner, so callers get the starting
// angle while there is none.
float Gamer::RunnerAngle() const { return mPlayer ? mPlayer->CurAngle() : 270.0f; }
float Gamer::RunnerDepth() const { return mPlayer ? mPlayer->transform()->localPosition().z : 0.0f; }

void Gamer::SetSpeedCameraFollow(e::Transform* target) {
    if (CameraScaleManager* part = csm.get(); part && part->speedCam) part->speedCam->SetFollow(target);
}

void Gamer::SetCameraScaling(bool on) {
    if (CameraScaleManager* part = csm.get()) part->useBattleMode = on;
}

bool Gamer::IsStar() const { return ItemManager::Instance()->IsStar; }
bool Gamer::IsCheck() const { return ItemManager::Instance()->IsCheck; }
int Gamer::ItemCount() const { return static_cast<int>(ItemManager::Instance()->Items().size()); }
IAIMove* Gamer::ItemAt(int index) const { return ItemManager::Instance()->GetIndexItem(index); }

// ---- Opening windows ----

void Gamer::InitUI() {
    // Each flag is cleared by the branch it selects, so it steers a single InitUI. isLoadBack is
    // tested first and wins when both are set.
    if (DataManager::isLoadBack) {
        DataManager::isLoadBack = false;
        ReopenTab();
    } else if (!DataManager::isInSetting) {
        StartRoutine(WaitPlot());
    } else {
        ReopenTab();
        DataManager::isInSetting = false;
    }
}

void Gamer::ReopenTab() {
    static constexpr const char* kTabWindows[] = {"SongListWnd", "LevelUpWnd", "ShopNewWnd"};
    const int toggle = IMainMenu::WindowToggle;
    // The table has entries for 0 to 2 only. Other values open the settings, and the main menu is
    // left untouched.
    if (toggle < 0 || toggle > 2) {
        GlobalFunc::OpenWnd("SettingWnd");
        return;
    }
    // The tab number is copied into the callback, which may run after this method has returned and
    // WindowToggle has changed.
    GlobalFunc::OpenWnd(kTabWindows[toggle], [toggle] {
        if (IMainMenu* menu = GameWindows::MainMenu.Registered()) menu->SetToggle(toggle, true);
    });
    if (IMainMenu* menu = GameWindows::MainMenu.Registered()) menu->Show();
}


// Opens the way into play. Once the story has been seen, the preparation window fades in and waits
// for a tap. Otherwise the story runs first on its own camera, with its own music and star, and
// the song normally starts by itself afterwards.
e::Routine Gamer::WaitPlot() {
    if (DataManager::IsPlotGame() != 0) {
        OpenIngameHidden();
        GlobalFunc::OpenWnd("PrepareWnd", [] {
            if (IPrepareWnd* wnd = GameWindows::Prepare.Existing()) wnd->FadeShow();
        });
        co_return;
    }

    // The story intro of the first play.
    e::Ref<e::GameObject> sceneStar = e::GameObject::Find("SceneStar");
    MakeLive(csm.get(), csm ? csm->plotVCam.get() : nullptr);
    SoundManager::Instance()->PlayMusic("plot_guide", 0, true);
    float endZ = 0;
    if (e::GameObject* star = sceneStar.get()) {
        e::Vector3 pos = star->transform()->localPosition();
        // Keeps the star's depth for its return: it is parked at z -3000 during the story, then
        // placed at 30 and moved back to this value over 2 s.
        endZ = pos.z;
        star->transform()->SetLocalPosition({pos.x, pos.y, -3000});
    }
    if (Player* runner = player(); runner && runner->Controller()) runner->Controller()->PlayStateForce("PlotRun");
    GlobalFunc::OpenWnd("PlotWnd", [] {
        if (IPlotWnd* wnd = GameWindows::Plot.Existing()) wnd->RunPlot(1);
    });
    // PlotRunningGame must be set by the time this load finishes, or the loop that waits for the
    // story's end falls through at once.
    auto request = e::Resources::LoadAsync<e::GameObjectTemplate>("SceneObj/PlotSceneStar");
    auto plotStar = co_await request;
    e::Ref<e::GameObject> plotStarObj;
    if (plotStar) {
        e::Camera* camera = MainCamera();
        plotStarObj = e::Object::Instantiate(plotStar.get(), camera ? camera->transform() : nullptr);
    } else {
        GameLog::Warn("Gamer: no template SceneObj/PlotSceneStar");
    }
    while (DataManager::PlotRunningGame) co_await e::NextFrame{};
    if (e::GameObject* obj = plotStarObj.get()) e::Object::Destroy(obj);
    MakeLive(csm.get(), csm ? csm->speedCam.get() : nullptr);
    // The star is looked up through its reference again because it can have been destroyed during
    // the waits.
    if (e::GameObject* star = sceneStar.get()) {
        e::Vector3 pos = star->transform()->localPosition();
        star->transform()->SetLocalPosition({pos.x, pos.y, 30});
        e::DOLocalMoveZ(star->transform(), endZ, 2);
    }
    OpenIngameHidden();
    GlobalFunc::OpenWnd("PrepareWnd", [] {
        if (IPrepareWnd* wnd = GameWindows::Prepare.Existing()) wnd->Hide();
    });
    co_await e::Seconds{1};
    // Fetched only after the wait, since the window can go away meanwhile; without it the song
    // does not start by itself. Its StartGame sends the message that StartGameHandle listens for.
    IPrepareWnd* wnd = GameWindows::Prepare.Existing();
    if (!wnd) co_return;
    // A song handed over during the story asks the player first: the chosen song does not start under its
    // confirmation, it waits for its tap as after any opening of the preparation window.
    if (WindowRegistry::Exists("DIYSongCofirmWnd")) wnd->FadeShow();
    else wnd->StartGame();
}
