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
#include <utility>
#include <vector>

#include "data/tables/LevelUnlockType.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include "game/AdType.h"
#include "game/IAdRewarded.h"
#include "game/NativeAdShowType.h"
#include "game/WindowRegistry.h"

class IAvatarGet;
class ActorData;
class Item;
class LevelUnlockData;
class RewardData;
class SongData;
class UnlockItem;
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
    // The names of songsDIY in the order the scan added them.
    static inline std::vector<std::string> songsDIYOrder;
    // Cached country of the device locale.
    static inline std::string Country;

    // Opens the music search when the music-file permission is granted; otherwise asks for it and shows the
    // first-time or the later toast.
    static void GetPerMissionScanning();
    // Scans the device's music into songsDIY (the first file of a name wins).
    static void ScanningSongs();
    static void AddToDictionary(const std::string& key, const std::string& value);
    // songsDIY as (name, path) in the order the scan added the names.
    static std::vector<std::pair<std::string, std::string>> ScannedSongs();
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

    // ---- Ads: the game's ad policy (GlobalFuncAds.cpp) ----
    // Asks for a rewarded video for `type` on behalf of `source` ("adv_ready" when one is loaded,
    // "adv_shouldshow" with the current placement). The price comparison puts the rewarded video against the
    // native units (NativeAds): a native winner becomes the pending reward and is shown in the video's place,
    // its close granting this request (no waiting overlay, no fail callback). Otherwise
    // AdsManager::TryShowRewardAds: the reward comes back through OnAdDidCallback; when no video comes, the
    // "ad_not_ready" toast shows and failCallback (may be empty) gets "error".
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
    // An interstitial request at the song end ("SettlementWnd", isSettlement) or the revive window: the
    // placement becomes the current ad position, then
    //   - the first results request of a launch after the first goes through whatever the count;
    //   - after that (or once the first launch has shown one) a results request needs a song started since
    //     the last results interstitial; other positions go through;
    //   - on the first launch every request goes through until one is shown.
    // The facade applies the cool-downs and the price comparison. When it shows an ad, the results position
    // resets the play count and other positions store today as the tab date. Answers whether it showed one.
    // IsNative and needCompare change nothing.
    static bool ShowIntersAd(bool isSettlement, std::string_view adiPostion, bool IsOpenBeforeAdiWnd, bool IsNative,
                             bool needCompare);
    // A native ad at a place of the interface: the place's name becomes the current ad position and the
    // facade's native-only road decides (global cool-down, native interval, a priced native unit).
    static void ShowNativeAd(NativeAdShowType adShowType);
    // Whether interstitials at `adiPos` are off their own cool-down: always.
    static bool CheckAdiPosIsCD(std::string_view) { return true; }

    // ---- Resource bar (GlobalFuncResources.cpp) ----
    // Sends "UpdateResource" with the mask `style` (an int of ResourceOption bits) at once; the resource bar
    // refreshes its counters on it. Every caller passes 14 (stars, diamonds and revive coins).
    static void UpdateResourceBar(int style);
    // Marks the song list's shop-button badge to show ("IsSonglistShopItemRedPoint" 1) unless the player has
    // already seen it ("IsSonglistShopItemRedPointAlreadyShow" 1), in which case it is cleared.
    static void InitInSonglistShopItemRedPoint();
    // The same for the shop's skin-tab badge ("IsShopWndSkinItemRedPoint", "IsShopWndSkinItemRedPointAlreadyShow").
    static void InitInShopWndSkinItemRedPoint();
    // The four stored badge flags (encrypted preferences, default 0) under their own key names.
    static int IsSonglistShopItemRedPoint();
    static void SetIsSonglistShopItemRedPoint(int value);
    static int IsSonglistShopItemRedPointAlreadyShow();
    static void SetIsSonglistShopItemRedPointAlreadyShow(int value);
    static int IsShopWndSkinItemRedPoint();
    static void SetIsShopWndSkinItemRedPoint(int value);
    static int IsShopWndSkinItemRedPointAlreadyShow();
    static void SetIsShopWndSkinItemRedPointAlreadyShow(int value);

    // ---- Themes (GlobalFuncThemes.cpp) ----
    // The interface's theme id: while unset (-1) it is read once from the default theme group's ThemeId
    // (GroupThemeDataManager::DefaultThemeId) and kept. Setting -1 makes the next read ask the table again.
    static int currentTheme();
    static void SetCurrentTheme(int themeId);
    // Theme group ids by selection index (DataManager::SelectedTheme); empty unless filled.
    static inline std::vector<int> GroupSort;

    // ---- Revive coins, run diamonds, rewards and offers (GlobalFuncWallet.cpp) ----
    // The rank percentages shown for planet levels 2 to 9.
    static constexpr int ranks[8] = {90, 70, 56, 44, 33, 21, 10, 1};
    // The store page's address without its path ("/store/apps/details?id=..."); empty opens nothing.
    static inline std::string StoreAddress;

    // Spends `num` revive coins when there are that many ("UpdateResource" 14); short of them nothing happens.
    static bool CostResCoin(int num);
    // `times` x (the run's real score / 200, truncated); 0 for times 0 or less.
    static int CalculateDiamond(int times);
    // The diamonds picked up in the run.
    static int CalculateSongDiamond();
    // Adds one diamond per whole minute since the last heartbeat to the offline total (at most 180) and moves
    // the heartbeat to now. A clock that is not past the heartbeat changes nothing.
    static void CalculateOfflineReward();
    // CalculateOfflineReward once the player has started the offline reward; before that nothing is gathered
    // (the heartbeat is not set yet). Run after the player data is read and at each return to the app.
    static void GatherOfflineReward();
    // The icon of a diamond amount (below 100, up to 499, 500 and more) and of a revive-coin amount (below
    // 10, up to 49, 50 and more).
    static std::string GetDiamondIconName(int amount);
    static std::string GetReviveIconName(int amount);
    // A reward row's icon: its character's (type 1) or board's (type 2); empty otherwise or without the row.
    static std::string GetRewardImage(const RewardData& reward);
    // Whether a reward row's character (type 1) or board (any other type) is unlocked; a missing row is locked.
    static bool IsRewardUnlock(const RewardData& reward);
    // ranks[index]; an index outside the table answers its nearest end.
    static int FormatRank(int index);
    // Keeps the star count and the next level's need from before a reward for the level-up animation.
    static void RecordLevelUpCache();
    // Once a day, queues the free-resources window in the song list with diamonds (400 to 500), a locked
    // reward character and a locked reward song; diamonds of the same amount stand in for what is missing.
    static void TryAddActorPopWndThree();
    // Once a day, queues the reward window with the first locked reward character, unlocked by an ad.
    static void TryAddActorPopWnd();
    // Whether the song-gift window is due: on a new day its state starts again (Not_Show) and it is; else
    // while the gift is not received.
    static bool NeedPopGiveSongWnd();
    // Queues the rating window in the song list when the player has not rated yet, no prompt came in this
    // run, and fewer than 2 came on the stored day (or that day is another day of the month).
    static void JudgePopRateUs();
    // Remembers that the player rated and opens the store page.
    static void RateUs();
    // StoreAddress followed by "/store/apps/details?id=" and the application identifier; empty without an address.
    static std::string GetAppUrl();

    // ---- Next game, skins and the scene camera (GlobalFuncNextGame.cpp) ----
    // Equips the character (1), board (2) or weapon (3) and answers "character", "board" or "weapon"; any
    // other kind changes nothing and answers "none".
    static std::string AutoUseSkin(LevelSkinType levelSkinType, int skinId);
    // From the level-reward window: equips the unlocked skins, makes an unlocked song the results' next song
    // and starts the results' next game. FlyLevel only calls PlayNext (fly and startPos are not used).
    static void PlayNext(const std::vector<LevelUnlockData*>& records);
    static void FlyLevel(bool fly, engine::Vector3 startPos, const std::vector<LevelUnlockData*>& records);
    // Blocks the results' clicks, runs the tap-catching mask and plays the chosen record.
    static void FlyLevelSelectSkin(bool fly, engine::Vector3 startPos, LevelUnlockData* record);
    // A skin record: equipped, then the next song after the current one; a song record: that song. Reports
    // the choice and loads "Game".
    static void SwitchSkinNextGame(LevelUnlockData* record);
    // After the blind box: flies the won diamonds and revive coins to the bar (one flight each) under the
    // mask and, once the last flight lands (at once with none), runs EquipSkinNextGame.
    static void PlayNextSongGame(int diaCount, int rebornCount, engine::Vector3 diaPos, engine::Vector3 rebornPos,
                                 LevelUnlockData* record);
    // Applies the record (may be null), then plays the results' next song after the current one.
    static void EquipSkinNextGame(LevelUnlockData* record);
    // Tracks the event with the current song's id and name ("mysong" for the player's own songs).
    static void SendSongEvent(std::string_view eventName);
    // On the planet map: shows the next level's reward unless it was received.
    static void PopLevelRewardWnd();
    // The character (1), board (2) or weapon (3) row of `id`; null otherwise.
    static UnlockItem* GetSkinItemData(int id, int type);
    // The skin to offer for diamonds: the first locked diamond weapon (unlockType 3), else the first locked
    // diamond board (2), else none (1).
    static UnlockItem* GetSkinItemData(int& unlockType);
    // After a skin's button succeeded: an ad skin counts one more ad and unlocks once the count is reached;
    // any other locked skin unlocks at once.
    static void UnlockChecker(UnlockItem* skin);
    // Disable / enable the camera of the object tagged "MainCamera".
    static void HideMainCamera();
    static void ShowMainCamera();

    // ---- Music previews (GlobalFuncMusic.cpp) ----
    // The song id StopBackMusic remembered, for PlayBackMusic(true) to resume; -1 or 0: none.
    static inline int backMusicID = -1;

    // Previews `song` (it becomes SoundManager::trySongData) looped from its start at `volume`. Its clip is
    // loaded (bundle progress to onProgress, which may be empty); when the load completes and this is still
    // the latest preview, of the same song, "StartTryMusic" (its id) and "StartTryMusicDIY" (-1) are sent,
    // the preview fades in and the song's downLoadProgress goes to -1. A clip found nowhere plays and sends
    // nothing and leaves downLoadProgress as it was. loop, startTime and endTime are not used.
    static void TryMusicStart(SongData* song, bool loop, float startTime, float endTime,
                              std::function<void(float)> onProgress, float volume);
    // Stops the preview (a load still running never plays) and sends "StartTryMusic" -1.
    static void TryMusicEnd();
    // Previews one of the player's own music files (a path or "file://" URL) looped from 0 s, once it is
    // read; a file that cannot be read runs onFailed (may be empty).
    static void TryMusicDIY(const std::string& path, std::function<void()> onFailed);
    // Stops the music source.
    static void StopMusic();
    static void SetBackMusicID(int id);
    // Stops the menu music, remembering its song (the previewed one, -1 with none) in backMusicID; a preview
    // still loading or fading in does not start afterwards.
    static void StopBackMusic();
    // The menu music: the preview of the last played song (1001 while that id is below 1), or with useCache
    // of the song StopBackMusic remembered. Nothing plays for an id without a song row.
    static void PlayBackMusic(bool useCache);

    // ---- Planet share (GlobalFuncPlanetShare.cpp) ----
    // The lit share of the planet the player works towards, as the windows that show its model light it:
    // 1 at the top level; else (curExp - S) / (maxExp - S) in floating point, S being the StarCount of the
    // current level's row (0 without a row). A need at or below S gives 1, never a division by zero. A star
    // total past the need gives a value above 1, passed on as it is.
    static float PlanetLightShare(int level, int maxLevel, int curExp, int maxExp, int levelStarCount);
    // The same from LevelManager's current values (its level, MaxLevel, CurExp, maxExp and level row).
    static float PlanetLightShare();

    // ---- Native-ad closes and the rewarded interstitial (GlobalFuncNativeAds.cpp) ----
    // A native ad closed: the native interval starts again (DataManager::LastNativeShowTime = now) and so
    // does the global ad cool-down. The unit is not used.
    static void OnNativeClose(std::string_view adUnitId);
    // Tracks "rwd_adi_request" and lets the activity show its rewarded interstitial; the outcome comes back
    // as the activity's messages to the ad facade.
    static void ShowInterRewardAd();
};
