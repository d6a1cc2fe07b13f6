/*
 * Builds one playable level from DataManager::PlaySong and keeps its scenery states running.
 * BuildLevel starts the loads, CatalogueWait or OwnSongCheck judges what arrived, and
 * AssembleLevel turns the parsed notes into SceneInitData, which InitGameScene moves into the new
 * Gamer. The failure routines end in LoadFallBack, which sets another PlaySong and loads the scene
 * again, so the failure count is static and outlives the scene object. Later mode switches and
 * restarts read the chart again through ReBuildInitNoteList, keeping the colour the level started
 * with.
 */
#include "game/LevelScene.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/HintBoxWnd.h"
#include "core/Saturating.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/LevelSceneColor.h"
#include "data/TableParser.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "game/SettingGamer.h"
#include "resources/NoteAssetManager.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "track/ItemType.h"
#include "track/LineTicks.h"
#include "track/SceneModel.h"
#include "track/SectionCheck.h"

namespace e = engine;

namespace {

constexpr int kColorCount = 5;  // colour indexes of play, 0..4
constexpr const char* kStarToken = "s";
constexpr const char* kStarPart = "RingStar";

// Only the initialiser's side effect matters: it registers a hook that clears the static scene
// handle and failure count on an engine reset, so a new run does not start with an old count.
[[maybe_unused]] const bool kResetHooked = [] {
    e::Engine::AddResetHook([] {
        LevelScene::Instance.Reset();
        LevelScene::failedBuilds = 0;
    });
    return true;
}();

// Looked up anew for each use and null-checked by the callers, so progress reports and delayed
// calls do nothing when there is no loading window.
ILoadingWnd* Loading() { return GameWindows::Loading.Existing(); }

void SetCap(int percent) {
    if (ILoadingWnd* wnd = Loading()) wnd->SetMaxProgress(percent);
}

void ShowReturn(bool show) {
    if (ILoadingWnd* wnd = Loading()) wnd->ShowReturn(show);
}

// Speed 0 stops the bar, and the empty action replaces the one that would run when it is done.
void FreezeBar() {
    if (ILoadingWnd* wnd = Loading()) wnd->SetSpeedAndDoneAction(0, {});
}

void ShowHint(const std::string& key) { HintBoxWnd::Show(LanguagesManager::Instance()->Name(key)); }

bool IsInitialSong(const SongData* song) {
    if (!song) return false;
    const auto tuning = Utils::DefineValueTools();
    if (!tuning) return false;
    return std::find(tuning->InitSongs.begin(), tuning->InitSongs.end(), song->File) != tuning->InitSongs.end();
}

// A missing table or a setting of 0 or less gives 10, so LineTicks::MaxFor is given a positive
// value.
int LinePerfectTimes() {
    const auto tuning = Utils::DefineValueTools();
    return tuning && tuning->LinePerfectTimes > 0 ? tuning->LinePerfectTimes : 10;
}

// Used only to word the log about an unpaired note: these types open a section, and an unpaired
// note of another type is reported as an end.
bool IsSectionStart(int type) {
    return type == static_cast<int>(ItemType::LineRing) || type == static_cast<int>(ItemType::BlackHoleRing) ||
           type == static_cast<int>(ItemType::TimeTunnel) || type == static_cast<int>(ItemType::LineRingNew);
}

// The selected skin must be one the player may wear: tried on, or unlocked.
void CheckSelectedSkin() {
    Account* account = DataManager::mAccount.get();
    if (!account) return;
    const int id = account->GetSelectedSkinId()[0];
    const ShopSkinData* row = ShopSkinDataManager::Instance()->GetItem(id);
    // An id without a row fails this test too, so it is replaced by the default skin like a locked
    // one.
    if (row && (row->IsTrying() || row->IsUnlock() == 1)) return;
    account->SetSelectedSkinId(GlobalFunc::defaultSkinId, 0);
}

// The row of the selected scenery; the first row when the id has none.
const SceneData* PlayedScenery() {
    const int id = DataManager::SelectedScene();
    if (const SceneData* row = SceneDataManager::Instance()->GetItem(id)) return row;
    GameLog::Error("Play Scene == Null {0}", id);
    const auto& rows = SceneDataManager::Instance()->GetAllItem();
    return rows.empty() ? nullptr : &rows.front();
}

}  // namespace

// What the loaders' callbacks report; shared with them, since a load may answer after the scene is gone.
struct LevelScene::Loads {
    int chartsLoaded = 0;
    int chartCount = 2;
    // Cleared only once chartCount charts have arrived; a chart that fails leaves it set, and the
    // time limit in CatalogueWait ends the wait.
    bool chartWait = true;
    bool chartMissing = false;  // own song: the chart file was not found
    // Cleared by an answer of either kind, so it says only that loading ended, not that it
    // succeeded.
    bool audioWait = true;
    // Stays negative until a catalogue load answers with an index of 0 or more, which is what
    // CatalogueWait takes as success.
    int audioIndex = -1;
};

bool LevelScene::IsOwnSong(const SongData* song) { return song && song->SongId <= 0; }

void LevelScene::Initialize() {
    Instance = this;
    // The listeners hold this handle instead of a bare `this` and check it on each message, so a
    // message that comes after the scene is gone is ignored.
    e::Ref<LevelScene> self(this);
    mListeners.emplace_back("ChangeSceneState", e::Messenger::AddListener("ChangeSceneState", [self](const std::any& m) {
                                if (LevelScene* scene = self.get()) scene->OnChangeSceneState(m);
                            }));
    mListeners.emplace_back("RestartSceneState",
                            e::Messenger::AddListener("RestartSceneState", [self](const std::any& m) {
                                if (LevelScene* scene = self.get()) scene->OnRestartSceneState(m);
                            }));
    BaseScene::Initialize();
}

// Undoes Initialize: each listener is removed with the name and token kept for it, then the state
// machine is cleared before it is freed.
void LevelScene::OnDestroy() {
    for (auto& [name, token] : mListeners) e::Messenger::RemoveListener(name, token);
    mListeners.clear();
    if (mMachine) mMachine->Clear();
    mMachine.reset();
    // Another LevelScene may have put itself into Instance by now; the check keeps this teardown
    // from wiping the newer handle.
    if (Instance.get() == this) Instance.Reset();
}

e::Routine LevelScene::StartSetup() {
    co_await BuildLevel();
    // Reached after failed builds too, since those return from BuildLevel normally.
    IUIRoot::isFirstLoading = false;
    co_await BaseScene::StartSetup();
}

// ---- The build ----

e::Routine LevelScene::BuildLevel() {
    SongData* song = DataManager::PlaySong;
    mSong = song;
    // Without a song there is nothing to fall back from, so the build stops with the return button
    // shown and no failure is counted.
    if (!song) {
        GameLog::Error("(LevelScene) no song to build");
        StopFallingBack("no song to build");
        co_return;
    }
    isDiy = IsOwnSong(song);
    if (!GlobalFunc::IsPlanetGoBack) {
        SoundManager::Instance()->StopTryMusic();
        SoundManager::Instance()->SetTrySongData(song);
    }
    // The next scenery must be selected before assembly, because PlayedScenery and
    // SetSelectedSceneID read the selection there.
    if (DataManager::RandomSceneOpen())
        DataManager::SetSelectedScene(SceneDataManager::Instance()->GetNextScene(DataManager::SelectedScene()));
    mMachine = SceneStates::PreloadSceneState();
    CheckSelectedSkin();
    GlobalFunc::StopBackgroudLoad("");
    if (ILoadingWnd* wnd = Loading()) wnd->UpdateProgress(0);
    SetCap(20);
    // Index 0 is the normal chart and index 1 the hard one; CurrentChart picks by this order.
    mNotes = {song->Note, song->DisplayHardNote()};

    // Each callback copies the shared pointer, so a late answer writes to memory that is still
    // alive.
    auto loads = std::make_shared<Loads>();
    if (isDiy) {
        SetCap(60);
        NoteAssetManager::Instance()->PreLoadDIY(mNotes[0], [loads] { loads->chartMissing = true; });
        // Both the success and the failure callback just end the wait; OwnSongCheck then tells
        // them apart by looking at the clip itself.
        SoundAssetManager::Instance()->PreLoadDIY(
            song->File, [loads] { loads->audioWait = false; }, [loads] { loads->audioWait = false; });
        while (loads->audioWait) co_await e::NextFrame{};
        co_await OwnSongCheck(song, loads);
        co_return;
    }
    loads->chartCount = static_cast<int>(mNotes.size());
    NoteAssetManager::Instance()->Preload({mNotes[0], mNotes[1]}, [loads](int index) {
        // A negative index reports a failed chart and is not counted, so chartsLoaded stays below
        // 2 and the catalogue wait treats the build as failed.
        if (index < 0) return;
        if (++loads->chartsLoaded == loads->chartCount) loads->chartWait = false;
    });
    loads->audioWait = true;
    loads->audioIndex = -1;
    co_await e::NextFrame{};
    co_await CatalogueWait(song, loads);
}

// Waits for both charts and the audio, retries an early audio failure once, and then checks the
// count, the clip and the parsed notes in turn. Each check that fails hands over to a failure
// routine and ends the build.
e::Routine LevelScene::CatalogueWait(SongData* song, std::shared_ptr<Loads> loads) {
    SetCap(40);
    SoundManager::Instance()->CleanExcessAudioClips();
    std::vector<std::string> audio{song->File};
    if (DataManager::IsPlotGame() == 0) audio.emplace_back("plot_guide");
    auto onAudio = [loads](int index) {
        loads->audioWait = false;
        loads->audioIndex = index;
        if (ILoadingWnd* wnd = Loading()) wnd->UpdateProgress(0);
    };
    auto onProgress = [](float progress) {
        if (ILoadingWnd* wnd = Loading()) wnd->UpdateProgress(static_cast<int>(progress * 100));
    };
    SoundAssetManager::Instance()->Preload(audio, onAudio, onProgress);
    // The button appears 5 seconds in, even if loading still runs. The call captures nothing from
    // the scene, so it may fire after the scene is gone.
    Tools::Invoke([] { ShowReturn(true); }, 5.0f);

    float timer = 0;
    bool waiting = true;
    while (waiting && (loads->chartWait || loads->audioWait)) {
        timer += e::Time::deltaTime();
        if (timer > 60) waiting = false;
        // Past 10 seconds the wait ends as soon as the audio or either chart is lacking. For
        // example, with one chart loaded and good audio at 10.1 s, chartsLoaded is 1 and the build
        // goes on to FailDownloads.
        if (timer > 10 && (loads->audioIndex < 0 || loads->chartsLoaded < 2)) waiting = false;
        co_await e::NextFrame{};
    }
    // True when the first wait ended early with both charts in but the audio refused. The audio is
    // then asked for once more and shares what is left of the 10 seconds: a refusal at 3 s leaves
    // about 7 s, and the one-second pause is not added to the timer.
    if (loads->audioIndex < 0 && timer < 10) {
        co_await e::Seconds{1};
        // Must be set again before the new request, since the first answer cleared it and the loop
        // below would otherwise not wait.
        loads->audioWait = true;
        SoundAssetManager::Instance()->Preload(audio, onAudio, onProgress);
        while (loads->audioWait && timer < 10) {
            timer += e::Time::deltaTime();
            co_await e::NextFrame{};
        }
    }
    if (loads->audioIndex < 0 || loads->chartsLoaded < 2) {
        co_await FailDownloads(song);
        co_return;
    }
    // A good index does not prove the clip can be opened, so it is loaded here before any level
    // object is made.
    if (!SoundAssetManager::Instance()->Load(song->File)) {
        co_await FailClip(song);
        co_return;
    }
    // The last argument makes this a first read, which draws a new start colour for the level.
    std::vector<RingData> notes = GetNoteDataList(CurrentChart(), false, true);
    if (notes.empty()) {
        co_await FailDownloads(song);
        co_return;
    }
    // The routine takes the notes by value, so its own frame keeps the rows across its waits.
    e::Routine assemble = AssembleLevel(song, std::move(notes));
    co_await std::move(assemble);
}

e::Routine LevelScene::OwnSongCheck(SongData* song, std::shared_ptr<Loads> loads) {
    e::AudioClipPtr clip = SoundAssetManager::Instance()->AudioDIY;
    // An own song has no retry: a missing clip, one without samples or a missing chart file all
    // end in the same failure.
    if (!clip || clip->samples() < 1 || loads->chartMissing) {
        co_await FailOwnSong(song);
        co_return;
    }
    std::vector<RingData> notes = GetNoteDataList(mNotes[0], true, true);
    if (notes.empty()) {
        co_await FailOwnSong(song);
        co_return;
    }
    // Must come before AssembleLevel, which takes an own song's clip from SoundManager.
    SoundManager::Instance()->audioDIY = clip;
    e::Routine assemble = AssembleLevel(song, std::move(notes));
    co_await std::move(assemble);
}

// Runs only with a non-empty note list. It loads the scenery models, fills SceneInitData, starts
// the scenery states and then sets up the controller.
e::Routine LevelScene::AssembleLevel(SongData* song, std::vector<RingData> notes) {
    // The loads have succeeded at this point, so a later failure starts counting from one again.
    failedBuilds = 0;
    SetCap(70);
    e::AudioClipPtr clip = isDiy ? SoundManager::Instance()->audioDIY : SoundAssetManager::Instance()->Load(song->File);
    DataManager::PlaySongLength = clip ? clip->length() : 0.0f;
    SoundManager::Instance()->AddGameAudioClips(song->File);
    DataManager::SetInGameCount(Saturating::Add(DataManager::InGameCount(), 1));
    co_await SceneModel::Instance()->PreLoadAll();
    // Only a scene without a main camera gets one from the template, which avoids a second camera.
    if (!e::Camera::main()) {
        if (auto camera = e::Resources::Load<e::GameObjectTemplate>("Camera")) e::Object::Instantiate(camera);
        else GameLog::Error("(LevelScene) no template Camera");
    }
    // If the scenery table is empty, the name stays empty and the scenery pointer null, and the
    // build goes on.
    const SceneData* row = PlayedScenery();
    const std::string sceneName = row ? row->Name : std::string();
    SceneMonoData* scenery = row ? SceneModel::Instance()->LoadSceneMonoData(sceneName) : nullptr;
    SetCap(99);
    GlobalFunc::SetActiveScene("Game");

    SceneInitData data;
    data.sceneName = sceneName;
    data.musicName = song->File;
    data.noteDataList = std::move(notes);
    data.notes = mNotes;
    data.playSong = song;
    data.playerSpeed = static_cast<float>(song->RunSpeed);
    // The ground runs 10 slower than the player: a RunSpeed of 60 gives 60 and 50.
    data.groundSpeed = static_cast<float>(song->RunSpeed - 10);
    // Needs the notes already in `data`, and must run before `data` is moved away, because it also
    // writes linePerfectCount into those rows.
    data.perfectMaxCount = CalPerfectCount(data);
    song->SethasHardModeToPlay(1);
    if (mMachine) {
        // The states are preloaded and the first one started before the controller exists; Update
        // leaves the machine alone until that controller is playing.
        co_await mMachine->PreloadAll();
        mMachine->Start(sceneName, 0);
    }
    e::Routine init = InitGameScene(std::move(data), scenery, isDiy);
    co_await std::move(init);
    SetCap(100);
    // Own songs have ids of 0 or less and are not remembered as the last song played.
    if (DataManager::PlaySong && DataManager::PlaySong->SongId > 0)
        DataManager::SetLastPlaySongId(DataManager::PlaySong->SongId);
    Tools::Invoke([] { e::Resources::UnloadUnusedAssets(); }, 0.6f);
    mBuilt = true;
}

e::Routine LevelScene::InitGameScene(SceneInitData data, SceneMonoData* scenery, bool) {
    if (!GlobalFunc::IsPlanetGoBack) SoundManager::Instance()->StopMusic();
    const char* templateName = "GameManager";
    // A one-shot request: the flag is cleared as it is read, so the next build uses the normal
    // template again unless it is set anew.
    if (ConstantData::isSettingScene) {
        DataManager::IsSetting = true;
        ConstantData::isSettingScene = false;
        templateName = SettingGamer::kTemplate;
    } else {
        DataManager::IsSetting = false;
    }
    auto tpl = e::Resources::Load<e::GameObjectTemplate>(templateName);
    e::GameObject* go = tpl ? e::Object::Instantiate(tpl) : nullptr;
    Gamer* gamer = go ? go->GetComponent<Gamer>() : nullptr;
    if (!gamer) {
        GameLog::Error("(LevelScene) the template {0} gives no in-song controller", std::string(templateName));
        co_return;
    }
    gamer->SetSceneMonoData(scenery);
    // Both values are copied out first, because `data` is moved into the controller before they
    // are used.
    const float speed = data.playerSpeed;
    const int perfect = data.perfectMaxCount;
    gamer->m_SceneData = std::move(data);
    gamer->SetSpeedOrDis(speed);
    ScoreManager::Instance()->SetMaxCombineNum(perfect);
    gamer->SetSelectedSceneID(DataManager::SelectedScene());
    // The controller keeps this callback, so it holds a checked handle to the scene and does
    // nothing once the scene is gone.
    gamer->switchMode = [self = e::Ref<LevelScene>(this)] {
        if (LevelScene* scene = self.get()) scene->SwitchMode();
    };
    co_await gamer->InitializeScene();
}

// ---- Failures ----

void LevelScene::ReportLoadFailure(const SongData* song, const std::string& hintKey) {
    // Without free storage nothing can be downloaded or kept: that is the failure then.
    if (GlobalFunc::IsFreeDiskSpace()) {
        SendLoadFaild(2, song->SongId, song->Name);
        ShowHint(hintKey);
    } else {
        SendLoadFaild(3, song->SongId, song->Name);
        ShowHint("storage_not_enough");
    }
}

// The hint stays up for 2 seconds before another song is loaded. The return button is hidden
// before MayFallBack runs, because on the last allowed failure that call shows it again; the other
// order would leave the player without it.
e::Routine LevelScene::FailDownloads(SongData* song) {
    ReportLoadFailure(song, "Download_tips");
    co_await e::Seconds{2};
    ShowReturn(false);
    FreezeBar();
    // The candidate is the song after the failed one, kept only if its audio is initial or cached,
    // so that the next build need not download it.
    if (MayFallBack()) LoadFallBack(FallBackSong(GlobalFunc::GetNextSongSettle(song)));
}

// For audio that was reported as loaded but gives no clip. It falls back to a random initial song
// instead of the next one.
e::Routine LevelScene::FailClip(SongData* song) {
    GameLog::Debug("Load Song Fail Name Is " + song->File);
    ReportLoadFailure(song, "net_connection_failed");
    co_await e::Seconds{2};
    ShowReturn(false);
    if (MayFallBack()) LoadFallBack(RandomFallBackSong());
}

// Reported as type 4 whatever the storage state, unlike the catalogue failures, which use types 2
// and 3.
e::Routine LevelScene::FailOwnSong(SongData* song) {
    ShowHint("unable_to_find_mp3_file");
    co_await e::Seconds{2};
    SendLoadFaild(4, song->SongId, song->Name);
    if (MayFallBack()) LoadFallBack(RandomFallBackSong());
}

bool LevelScene::MayFallBack() {
    // With a limit of 3, the first two failures raise the count to 1 and 2 and return true; the
    // third makes it 3 and stops. The count is not cleared here, so further failures stop as well
    // until a build reaches AssembleLevel.
    if (++failedBuilds < kMaxFailedBuilds) return true;
    StopFallingBack(std::to_string(failedBuilds) + " builds failed in a row");
    return false;
}

void LevelScene::StopFallingBack(const std::string& why) {
    GameLog::Error("(LevelScene) no level is loaded: " + why);
    FreezeBar();
    ShowReturn(true);
}

SongData* LevelScene::FallBackSong(SongData* song) {
    if (song && (IsInitialSong(song) || DataManager::HasSongCache(song->File))) return song;
    return SongDataManager::Instance()->GetSongBySortId(1);
}

SongData* LevelScene::RandomFallBackSong() {
    // The upper bound is exclusive. A sort id without a song gives null, which IsInitialSong
    // rejects, so song 1 is taken.
    SongData* song = SongDataManager::Instance()->GetSongBySortId(e::Random::Range(1, 8));
    return IsInitialSong(song) ? song : SongDataManager::Instance()->GetSongBySortId(1);
}

void LevelScene::LoadFallBack(SongData* song) {
    if (!song) {
        StopFallingBack("the fall-back song of sort id 1 is missing");
        return;
    }
    // PlaySong must be set before the scene loads, because the new scene's BuildLevel reads it.
    DataManager::PlaySong = song;
    DataManager::SetLastPlaySongId(song->SongId);
    GlobalFunc::LoadScene("Game");
}

void LevelScene::SendLoadFaild(int failType, int songId, const std::string& songName) {
    AnalyticHelper::FireEvent("song_load_failed",
                              platform::AnalyticsParams{{"songid", songId}, {"songname", songName}, {"FaildType", failType}},
                              true, true);
    AnalyticDataHelper::Track("song_load_failed", {{"songid", int64_t{songId}},
                                                   {"songname", songName},
                                                   {"FaildType", int64_t{failType}}});
}

// ---- Notes ----

std::vector<RingData> LevelScene::GetNoteDataList(const std::string& chartName, bool isDIY, bool isFirst) {
    std::vector<RingData> list;
    e::TextAssetPtr text = NoteAssetManager::Instance()->Load(chartName, isDIY);
    if (!text) {
        GameLog::Error("(LevelScene) Note Text Not Loaded!!!!  :  " + chartName);
        return list;
    }
    std::optional<std::vector<RingData>> rows = TableParser::ParseValue<RingData>(text->text(), chartName);
    if (!rows || rows->empty()) {
        GameLog::Error("(LevelScene) Note Text Parser Error!!!!  :  " + chartName);
        return list;
    }
    // A row whose numbers would size a loop or a mesh past reason goes before the sections are paired, so that a
    // section losing a note is logged as such below.
    std::erase_if(*rows, [&chartName, row = 0](const RingData& note) mutable {
        ++row;
        const std::string problem = note.RangeProblem();
        if (problem.empty()) return false;
        GameLog::Warn("(LevelScene) chart {0}, row {1}: {2}; removed", chartName, row, problem);
        return true;
    });
    // Section notes without their partner would count for the perfect count but build nothing.
    const std::vector<bool> paired = SectionCheck::Paired(*rows);
    // A rebuild passes isFirst as false and so keeps the start colour. The running colour is a
    // copy, so colouring the rows does not change that start.
    if (currentColor == -1 || isFirst) currentColor = LevelSceneColor::Instance()->GetRandomStartColor();
    int running = currentColor;
    list.reserve(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
        RingData& row = (*rows)[i];
        // `paired` matches `rows` by position, so a dropped row is skipped here and not erased,
        // which would shift the later entries.
        if (!paired[i]) {
            GameLog::Warn("(LevelScene) chart {0}, row {1} at {2} ms: {3}; removed", chartName,
                          static_cast<int>(i + 1), static_cast<double>(row.Time),
                          std::string(IsSectionStart(row.Type) ? "a section start never closed"
                                                               : "a section end with no open start"));
            continue;
        }
        InitRingData(row, running);
        list.push_back(std::move(row));
        // Numbered by place in the new list, so dropped rows leave no gaps: if the second of three
        // rows is dropped, the others get 1 and 2.
        list.back().Index = static_cast<int>(list.size());
    }
    LevelSceneColor::Instance()->SetColorMode(LevelSceneColor::ColorMode::ALL);
    // Runs on the finished list, so a star cannot land on a row that was dropped.
    PlaceStars(list);
    return list;
}

// Example with a file value of -7: -7 % 5 is -2, adding 5 gives 3, and a random 1 or 2 makes 4 or
// 5, so the colour is 4 or 0. If that equals the running colour, the next index is used, which is
// how a colour ring is sure to change it. Other rows simply take the running colour.
void LevelScene::InitRingData(RingData& row, int& runningColor) {
    if (row.Type == static_cast<int>(ItemType::ColorRing)) {
        // The file's value is an offset of any size or sign: reduced first, so the sum neither overflows nor
        // gives a negative colour.
        int color = (row.Color % kColorCount + kColorCount + e::Random::Range(1, 3)) % kColorCount;
        if (color == runningColor) color = (runningColor + 1) % kColorCount;
        runningColor = color;
    }
    row.Color = runningColor;
    row.Init();
}

void LevelScene::PlaceStars(std::vector<RingData>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].partObjNames.contains(kStarPart) || rows[i].CanAsStar()) continue;
        // The test comes before the decrement, so the unsigned index ends cleanly at 0 and the
        // first row has nothing to search. If no earlier note can carry the star, the token stays
        // where it is.
        for (size_t j = i; j-- > 0;) {
            if (!rows[j].CanAsStar()) continue;
            rows[i].DelAction(kStarToken);
            rows[j].AddAction(kStarToken);
            break;
        }
    }
}

// An ordinary note counts 1, a line start counts 1, and its end adds the ticks of the hold; black
// hole and time tunnel notes add nothing. One ordinary ring and a held line worth 4 ticks give 1 +
// 1 + 4 = 6.
int LevelScene::CalPerfectCount(SceneInitData& data) {
    int count = 0;
    const RingData* lineStart = nullptr;
    for (RingData& note : data.noteDataList) {
        switch (static_cast<ItemType>(note.Type)) {
        case ItemType::BlackHoleRing:
        case ItemType::BlackHoleRingEnd:
        case ItemType::TimeTunnel:
        case ItemType::TimeTunnelEnd: break;
        case ItemType::LineRing:
        case ItemType::LineRingNew:
            ++count;
            // Points into the note list, which is safe to keep because the loop changes rows but
            // does not add or remove them.
            lineStart = &note;
            break;
        case ItemType::LineRingEnd:
        case ItemType::LineRingNewEnd:
            if (lineStart) {
                // The same count a held line gives (LineTicks).
                note.linePerfectCount = LineTicks::MaxFor(lineStart->Time, note.Time, LinePerfectTimes());
                count += note.linePerfectCount;
            }
            break;
        default: ++count; break;
        }
    }
    return count;
}

std::string LevelScene::CurrentChart() const {
    if (isDiy || !mSong) return mNotes[0];
    // The mode is read on each call, so a rebuild after a mode change picks the other chart.
    return mNotes[mSong->ChallengeMode() == 1 ? 1 : 0];
}

// Called through the controller's switchMode. The notes are replaced first, then counted, since
// the new rows need their linePerfectCount and the score needs the new chart's maximum.
void LevelScene::SwitchMode() {
    GlobalFunc::SetActiveScene("Game");
    Gamer* gamer = Gamer::Instance();
    if (!gamer) return;
    ReBuildInitNoteList();
    gamer->m_SceneData.perfectMaxCount = CalPerfectCount(gamer->m_SceneData);
    ScoreManager::Instance()->SetMaxCombineNum(gamer->m_SceneData.perfectMaxCount);
}

void LevelScene::ReBuildInitNoteList() {
    Gamer* gamer = Gamer::Instance();
    if (!gamer) return;
    gamer->m_SceneData.noteDataList = GetNoteDataList(CurrentChart(), isDiy, false);
}

// ---- Scene states ----

void LevelScene::OnChangeSceneState(const std::any& message) {
    if (!mMachine) return;
    // The pointer form of any_cast gives null on a wrong type instead of throwing; the message
    // must hold a SceneStateData itself.
    const SceneStateData* data = std::any_cast<SceneStateData>(&message);
    if (!data) {
        GameLog::Error("(LevelScene) ChangeSceneState without its scene state data");
        return;
    }
    mMachine->ChangeState(data->name, false, data->Time);
}

void LevelScene::OnRestartSceneState(const std::any& message) {
    if (!mMachine) return;
    const SceneStateData* data = std::any_cast<SceneStateData>(&message);
    if (!data) {
        GameLog::Error("(LevelScene) RestartSceneState without its scene state data");
        return;
    }
    SoundManager::Instance()->StopTryMusic();
    SoundManager::Instance()->SetTrySongData(DataManager::PlaySong);
    // The notes are read afresh before the machine starts on the named scenery, with the level's
    // start colour kept.
    ReBuildInitNoteList();
    mMachine->Start(data->name, 0);
}

void LevelScene::Update() {
    Gamer* gamer = Gamer::Instance();
    // The states stand still whenever the controller is missing or not playing.
    if (mMachine && gamer && gamer->isPlaying()) mMachine->Update();
}
