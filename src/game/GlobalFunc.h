#pragma once
// The game's facade: one static class reached from scenes, windows and tools. Its operations are grouped by area,
// each area in a source file of its own (GlobalFunc<Area>.cpp) and a block of its own below.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include "game/AdType.h"
#include "game/IAdRewarded.h"
#include "game/NativeAdShowType.h"
#include "game/WindowRegistry.h"

class IAvatarGet;
class ActorData;
class Item;
class SongData;
namespace engine {
class GameObject;
}

class GlobalFunc {
public:
    GlobalFunc() = delete;

    // ---- Scenes and the song flow (GlobalFuncScenes.cpp) ----
    // True while "Game" is being loaded on the way back from the planet map (set by every LoadScene).
    static inline bool IsPlanetGoBack = false;
    // Show requests of the loading screen not yet matched by a hide.
    static inline int LoadShowCount = 0;
    // The first hide of the loading screen is still to be swallowed.
    static inline bool isfirst = true;
    // The default shop skin.
    static constexpr int defaultSkinId = 8956;
    // The app-open ad may still be shown in this run.
    static inline bool couldShowOpenAd = true;

    // Loads the scene ("GameStart", "Home", "Game", "planet"), replacing the current one.
    static void LoadScene(std::string_view sceneName, bool isPlanetGoBack = false);
    // Only starts the engine's asynchronous load and hands it back.
    static std::shared_ptr<engine::AsyncOperation> LoadScene(std::string_view sceneName,
                                                             engine::LoadSceneMode mode);
    static void SetActiveScene(const engine::Scene& scene);
    static void SetActiveScene(std::string_view sceneName);
    // The counted loading screen: shows on every show request, hides once the hides catch up; the very first
    // time the count comes back to 0 the screen stays up and only `isfirst` clears.
    static void ShowLoading(bool show);
    // Waits 0.15 s, makes `song` the song to play and loads "Game" (after the song list has faded out, when
    // its interface is built).
    static engine::Routine GotoPlaySong(SongData* song);
    // Back from the planet map to "Game" and to the planet map; both run on a routine host kept across
    // scene loads. onStart and onEnd may be empty.
    static void GoBackGame(std::function<void()> onStart, std::function<void()> onEnd);
    static void GotoPlanet(std::function<void()> onStart, std::function<void()> onEnd);
    // A live in-song controller is playing.
    static bool InGamming();
    // Sends the message at once through the dispatcher; sender and filter are not used by it.
    static void SendMessage(const void* sender, std::string_view filter, std::string_view messageName,
                            const std::any& data);
    // The "switch_mode" toast with the difficulty's name (1 easy, 2 hard, 3 expert, 4 challenge).
    static void ShowTips(int difficulty);

    // Song choice: the rules live with the catalogue (data/SongChoice.h).
    static SongData* GetNextSong(const SongData* song);
    static SongData* GetNextSong1(const SongData* song);
    static SongData* GetNextSong2(const SongData* song);
    static SongData* GetNextSong3(const SongData* song);
    static SongData* GetNextSong4();
    static SongData* GetNextSongData(const std::vector<SongData*>& list, const SongData* song);
    static SongData* GetNextSongSettle(const SongData* song);
    static SongData* GetNextSongSettle2(const SongData* song);
    static SongData* GetNextSongSort(const SongData* song);
    static SongData* GetNextUnlockSong();
    static SongData* GetFirstSong(const std::vector<SongData*>& list);
    static SongData* GetLastSong(const std::vector<SongData*>& list);
    static SongData* GetSettleNextSong(const SongData* song);
    static SongData* GetRecommendedMusic();
    static std::vector<SongData*> GetRecommendedSongList();
    static SongData* GetNextLockMusic(const SongData* song);
    static SongData* GetLockRewardMusic();
    static SongData* GetRandomLockSong();
    static SongData* GetRandomSong(const SongData* current);
    static SongData* TryUnlockLevelSong(int level);
    static void CheckLevelSong();

    // ---- Device and platform services (GlobalFuncDevice.cpp) ----
    // Music files of the last scan: file name without extension -> full path.
    static inline std::map<std::string, std::string> songsDIY;
    // Cached country of the device locale.
    static inline std::string Country;

    // Opens the music search when the music-file permission is granted; otherwise asks for it and shows the
    // first-time or the later toast.
    static void GetPerMissionScanning();
    // Scans the device's music into songsDIY (the first file of a name wins).
    static void ScanningSongs();
    static void AddToDictionary(const std::string& key, const std::string& value);
    // The own songs whose charts are in "DIYNotes" of the data folder; empty without file access.
    static std::vector<SongData> GetDIYSongs();
    // The own-song id of a music file's name: 0 or less.
    static int GetDIYSongId(std::string_view fileName);
    static std::string GetCountryCode();
    static std::string GetSimCountryCode();
    static bool IsIpCode(std::string_view code);
    static bool IsCountryCode(std::string_view code);
    static bool IsChinaCountryCode(std::string_view code);
    // Free storage in the activity's unit (MB); the drive is not used.
    static int64_t GetFreeDiskSpace(std::string_view drive = {});
    // More than 10 free.
    static bool IsFreeDiskSpace();
    static void OpenSetting();
    static bool IsAndroidColdStart();
    static void SetWarmStart() {}
    static bool IsWifi();
    static bool InternetReachability();
    // Drops the resource kit's download tasks.
    static void StopBackgroudLoad(std::string_view exclude);
    // "file://" and the data folder.
    static std::string GetPersisentPath();
    // Whole seconds between the two, never negative.
    static int GetSubSeconds(const engine::DateTime& start, const engine::DateTime& end);
    // The privacy-policy and contact pages on the content server; nothing opens without one (logged).
    static void Privacy();
    static void TermOfService();

    // ---- Skins (GlobalFuncSkins.cpp) ----
    // Gives the ring skin row of `ringSkinId` to the running song's controller, when there is one, and to the
    // item manager, so rings already built take the new look at once; nothing for an id without a row.
    static void SwitchRing(int ringSkinId);
    // Dresses a runner model with the character's current avatar (the one tried on in the shop when `isTemp`).
    static void SetAvatar(IAvatarGet* model, const ActorData& actor, bool isTemp);
    // Unlocking a character's default avatar needs no step of its own: the avatar table already answers it.
    static void AvatarDefaultUnlock(int actorId);

    // ---- Windows (GlobalFuncWindows.cpp; the class forms are defined in ui/framework/WindowOpener.h) ----
    // Shows window class T when it is open (visible or hidden), opens it otherwise, then runs onOpen when
    // the window is open; logs the time the opening took at debug level.
    template <typename T>
    static void OpenWnd(std::function<void()> onOpen = {});
    // Runs onLoad at once when given; it loads nothing.
    template <typename T>
    static void PreloadWnd(std::function<void()> onLoad = {});
    // The same by class name (a table row's text), through the window registry; an unknown name logs a
    // warning and opens nothing.
    static void OpenWnd(std::string_view wnd, std::function<void()> onOpen = {});
    // The window class of that exact name, or null.
    static const WindowRegistry::Entry* typen(std::string_view typeName);

    // ---- Ads (GlobalFuncWindows.cpp until the ad layer gives it its body) ----
    // Shows a native ad for the placement; for now it only logs the request.
    static void ShowNativeAd(NativeAdShowType placement);

    // ---- Rings and guide arrows (GlobalFuncRings.cpp) ----
    // Whether `item` of `song` shows the first run's guide arrows: only on the app's first run, in the songs of
    // sort id 1 and 2 while the player is still learning them; then for hold-lines, the first 15 items of the
    // list and the 3 items after a colour ring.
    static bool CheckNeedShowArrow(const SongData* song, int itemType, const Item* item);
    // Sets the colour index of the object's colour scheme, when it carries one.
    static void SetMonoColor(engine::GameObject* obj, int colorIndex);

    // ---- Wallet (GlobalFuncWallet.cpp) ----
    // Spends `num` diamonds when the wallet holds them (the resource bar is told, "UpdateResource" 14) and
    // answers true. Short of them nothing is spent: the free-diamonds window opens when today's free diamonds
    // are still to collect, the "not_enough_diamond" toast shows when `needShowTips`, and the answer is false.
    static bool CostGem(int num, bool needShowTips);
    // Whether the player's planet level is at least `num`; below it, with `needShowTips`, the "tips_lv" toast
    // names the planet of level `num`. Takes nothing.
    static bool CostLevel(int num, bool needShowTips);

    // ---- Ads (GlobalFuncAds.cpp) ----
    // Asks for a rewarded video for `type` on behalf of `source` ("adv_ready" when one is loaded,
    // "adv_shouldshow" with the current placement, then AdsManager::TryShowRewardAds). The reward comes back
    // through OnAdDidCallback; when no video comes, the "ad_not_ready" toast shows and failCallback (may be
    // empty) gets "error".
    static void ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback, IAdRewarded* source,
                             bool wait);
    // Hands the reward of one finished rewarded ad out by its reason: SettlementWndNew, TurntableAD, SkipLevel
    // and spin to the handler their window installed (SetAdRewardWindow); NONE, ShowInts and next to nobody;
    // every other reason to source->OnAdRewarded. A missing source (or window handler), a source that takes no
    // rewards (AdSource::Of an object without IAdRewarded) and a source destroyed since the request are logged
    // and get nothing.
    static void OnAdDidCallback(AdType type, AdSource source);
    // Installs (or, with an empty function, removes) the receiver of a reason that rewards a fixed window.
    static void SetAdRewardWindow(AdType type, std::function<void()> onReward);
    // An interstitial request: the placement becomes the current ad position and the request goes to the
    // facade, which records it. No interstitial client exists yet, so none is shown: answers false.
    static bool ShowIntersAd(bool isSettlement, std::string_view adiPostion, bool IsOpenBeforeAdiWnd, bool IsNative,
                             bool needCompare);

    // ---- Resource bar (GlobalFuncResources.cpp) ----
    // Sends "UpdateResource" with the mask `style` (an int of ResourceOption bits) at once; the resource bar
    // refreshes its counters on it. Every caller passes 14 (stars, diamonds and revive coins).
    static void UpdateResourceBar(int style);
    // Marks the song list's shop-button badge to show ("IsSonglistShopItemRedPoint" 1) unless the player has
    // already seen it ("IsSonglistShopItemRedPointAlreadyShow" 1), in which case it is cleared.
    static void InitInSonglistShopItemRedPoint();

    // ---- Themes (GlobalFuncThemes.cpp) ----
    // The interface's theme id: while unset (-1) it is read once from the default theme group's ThemeId
    // (GroupThemeDataManager::DefaultThemeId) and kept. Setting -1 makes the next read ask the table again.
    static int currentTheme();
    static void SetCurrentTheme(int themeId);
    // Theme group ids by selection index (DataManager::SelectedTheme); empty unless filled.
    static inline std::vector<int> GroupSort;
};
