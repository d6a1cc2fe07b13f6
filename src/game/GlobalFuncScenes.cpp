#include <string>

#include "core/HintBoxWnd.h"
#include "core/MonoSingleton.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/SongChoice.h"
#include "data/UILocalization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/WindowRegistry.h"

namespace {

// Runs the facade's scene routines on an object kept across scene loads, so a switch does not end them.
class FacadeRoutines : public MonoSingleton<FacadeRoutines> {};

struct SceneFacadeState {
    bool hooked = false;
};
SceneFacadeState& F() {
    static SceneFacadeState f;
    if (!f.hooked) {
        f.hooked = true;
        engine::Engine::AddResetHook([] {
            GlobalFunc::IsPlanetGoBack = false;
            GlobalFunc::LoadShowCount = 0;
            GlobalFunc::isfirst = true;
            GlobalFunc::couldShowOpenAd = true;
            ILoadingWnd::Pause = false;
            ILoadingWnd::IsLoadingPlanet = false;
            IUIRoot::isFirstLoading = true;
        });
    }
    return f;
}

void OpenLoadingWindow() {
    if (ILoadingWnd* wnd = GameWindows::Loading.Existing())
        wnd->Show();
    else
        GlobalFunc::OpenWnd("LoadingWnd");
}

// The engine keeps loaded assets until they are released; there is no collector to run after that.
void ReleaseUnusedAssets() {
    const int released = engine::Resources::UnloadUnusedAssets();
    GameLog::Debug("released {0} unused assets", released);
}

bool LoadingDoneOrAbsent() {
    ILoadingWnd* wnd = GameWindows::Loading.Existing();
    return !wnd || wnd->loadingDone();
}

void SpeedUpLoading(float speed) {
    ILoadingWnd* wnd = GameWindows::Loading.Existing();
    if (wnd && !wnd->loadingDone()) wnd->SetSpeedAndDoneAction(speed, {});
}

engine::Routine GoBackGameRoutine(std::function<void()> onStart, std::function<void()> onEnd) {
    ILoadingWnd::IsLoadingPlanet = true;
    GlobalFunc::LoadScene("Game", true);
    co_await engine::NextFrame{};
    if (onStart) {
        onStart();
        co_await engine::NextFrame{};
    }
    ReleaseUnusedAssets();
    SpeedUpLoading(2.0f);
    co_await engine::NextFrame{};
    if (onEnd) {
        onEnd();
        co_await engine::NextFrame{};
    }
}

engine::Routine GotoPlanetRoutine(std::function<void()> onStart, std::function<void()> onEnd) {
    ILoadingWnd::IsLoadingPlanet = true;
    GlobalFunc::ShowLoading(true);
    co_await engine::NextFrame{};
    if (onStart) {
        onStart();
        co_await engine::NextFrame{};
    }
    const std::shared_ptr<engine::AsyncOperation> load = GlobalFunc::LoadScene("planet", engine::LoadSceneMode::Single);
    while (load && !load->isDone) co_await engine::NextFrame{};
    ReleaseUnusedAssets();
    SpeedUpLoading(4.0f);
    // Without a loading window there is no progress to wait for.
    while (!LoadingDoneOrAbsent()) co_await engine::NextFrame{};
    GlobalFunc::OpenWnd("PlanetWnd");
    co_await engine::Seconds{0.15f};
    if (onEnd) {
        onEnd();
        co_await engine::NextFrame{};
    }
    GlobalFunc::ShowLoading(false);
}

const char* DifficultyKey(int difficulty) {
    switch (difficulty) {
        case 1: return "easy";
        case 2: return "hard";
        case 3: return "expert";
        case 4: return "challenge";
        default: return "";
    }
}

}  // namespace

void GlobalFunc::LoadScene(std::string_view sceneName, bool isPlanetGoBack) {
    F();
    IsPlanetGoBack = isPlanetGoBack;
    ILoadingWnd::Pause = sceneName == "Home";
    engine::SceneManager::LoadScene(sceneName);
}

std::shared_ptr<engine::AsyncOperation> GlobalFunc::LoadScene(std::string_view sceneName, engine::LoadSceneMode) {
    return engine::SceneManager::LoadSceneAsync(sceneName);
}

void GlobalFunc::SetActiveScene(const engine::Scene& scene) { engine::SceneManager::SetActiveScene(scene); }
void GlobalFunc::SetActiveScene(std::string_view sceneName) { engine::SceneManager::SetActiveScene(sceneName); }

void GlobalFunc::ShowLoading(bool show) {
    F();
    if (show) {
        // The boot's cover: until the first hide of the run, a loading window that is already up stays one
        // request, so the scene switches it covers (the start scene to home) do not add to it and the home
        // scene's hide is the first one, which the home scene waits for.
        const bool bootCover = isfirst && LoadShowCount > 0 && GameWindows::Loading.Existing();
        if (!bootCover) ++LoadShowCount;
        GameLog::Info("ShowLoadingUI");
        OpenLoadingWindow();
        // A show the window could not answer (the boot asks before the interface root exists) puts nothing
        // up. Counted, it would keep the count above 0 through the home scene's hide, and the home scene would
        // wait for ever for the first hide of the run.
        if (WindowRegistry::Find("LoadingWnd") && !GameWindows::Loading.Existing()) --LoadShowCount;
        return;
    }
    if (LoadShowCount > 0) --LoadShowCount;
    if (LoadShowCount > 0) {
        // Without a loading window no screen stays up to be swallowed: this hide is the first one.
        if (!GameWindows::Loading.Existing()) isfirst = false;
        return;
    }
    // The first hide of the run is swallowed, window or not: the home scene waits for it.
    if (isfirst) {
        isfirst = false;
        return;
    }
    ILoadingWnd* wnd = GameWindows::Loading.Existing();
    if (!wnd) return;
    GameLog::Info("HideLoadingUI");
    wnd->Hide();
}

engine::Routine GlobalFunc::GotoPlaySong(SongData* song) {
    co_await engine::Seconds{0.15f};
    DataManager::PlaySong = song;
    if (ISongListWnd* list = GameWindows::SongList.Existing()) {
        list->FadeClose(false, [] { LoadScene("Game"); });
        if (IUIRoot* root = GameWindows::Root.Existing()) root->FadeOutBars();
    } else {
        LoadScene("Game");
    }
}

void GlobalFunc::GoBackGame(std::function<void()> onStart, std::function<void()> onEnd) {
    FacadeRoutines::Instance()->StartRoutine(GoBackGameRoutine(std::move(onStart), std::move(onEnd)));
}

void GlobalFunc::GotoPlanet(std::function<void()> onStart, std::function<void()> onEnd) {
    FacadeRoutines::Instance()->StartRoutine(GotoPlanetRoutine(std::move(onStart), std::move(onEnd)));
}

bool GlobalFunc::InGamming() {
    Gamer* live = Gamer::Instance();
    return live && live->isPlaying();
}

void GlobalFunc::SendMessage(const void*, std::string_view, std::string_view messageName, const std::any& data) {
    engine::Messenger::Send(messageName, data);
}

void GlobalFunc::ShowTips(int difficulty) {
    const std::string key = DifficultyKey(difficulty);
    const std::string name = key.empty() ? std::string() : UILocalization::Name(key);
    HintBoxWnd::Show(UILocalization::Name("switch_mode", name));
}

SongData* GlobalFunc::GetNextSong(const SongData* song) { return SongChoice::GetNextSong(song); }
SongData* GlobalFunc::GetNextSong1(const SongData* song) { return SongChoice::GetNextSong1(song); }
SongData* GlobalFunc::GetNextSong2(const SongData* song) { return SongChoice::GetNextSong2(song); }
SongData* GlobalFunc::GetNextSong3(const SongData* song) { return SongChoice::GetNextSong3(song); }
SongData* GlobalFunc::GetNextSong4() { return SongChoice::GetNextSong4(); }
SongData* GlobalFunc::GetNextSongData(const std::vector<SongData*>& list, const SongData* song) {
    return SongChoice::GetNextSongData(list, song);
}
SongData* GlobalFunc::GetNextSongSettle(const SongData* song) { return SongChoice::GetNextSongSettle(song); }
SongData* GlobalFunc::GetNextSongSettle2(const SongData* song) { return SongChoice::GetNextSongSettle2(song); }
SongData* GlobalFunc::GetNextSongSort(const SongData* song) { return SongChoice::GetNextSongSort(song); }
SongData* GlobalFunc::GetNextUnlockSong() { return SongChoice::GetNextUnlockSong(); }
SongData* GlobalFunc::GetFirstSong(const std::vector<SongData*>& list) { return SongChoice::GetFirstSong(list); }
SongData* GlobalFunc::GetLastSong(const std::vector<SongData*>& list) { return SongChoice::GetLastSong(list); }
SongData* GlobalFunc::GetSettleNextSong(const SongData*) { return SongChoice::GetSettleNextSong(); }
SongData* GlobalFunc::GetRecommendedMusic() { return SongChoice::GetRecommendedMusic(); }
std::vector<SongData*> GlobalFunc::GetRecommendedSongList() { return SongChoice::GetRecommendedSongList(); }
SongData* GlobalFunc::GetNextLockMusic(const SongData*) { return SongChoice::GetNextLockMusic(); }
SongData* GlobalFunc::GetLockRewardMusic() { return SongChoice::GetLockRewardMusic(); }
SongData* GlobalFunc::GetRandomLockSong() { return SongChoice::GetRandomLockSong(); }
SongData* GlobalFunc::GetRandomSong(const SongData* current) { return SongChoice::GetRandomSong(current); }
SongData* GlobalFunc::TryUnlockLevelSong(int level) { return SongChoice::TryUnlockLevelSong(level); }
void GlobalFunc::CheckLevelSong() { SongChoice::CheckLevelSong(); }
