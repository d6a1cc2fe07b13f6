#pragma once
// DataManager: the one place through which the game reads and writes what it remembers about the player
// between launches, and the state of the current run that several parts of the game share.
//
// Stored values are never cached: every getter reads the encrypted preference store (CryptoPrefs) and every
// setter writes it at once, so what one screen writes the next reader sees. A getter that is never given a
// stored value answers its default and leaves the store as it was, except where its comment says it writes.
// Each key is used with one kind only:
//   int / flag    integer entry (a flag is 0 or 1 and is answered as stored)
//   flag==1, bool integer entry, answered as true only for exactly 1
//   float         float entry
//   text          string entry
//   long          string entry with the decimal text of a 64-bit integer; text that does not parse reads -1
//   date          string entry with the short en-US date text ("1/1/1970"; the time of day is dropped)
//   date-time     string entry with the full en-US text ("1/1/2000 12:00:00 AM")
// A date getter parses either tolerantly (text that does not parse reads as DateTime::MinValue) or strictly
// (text that does not parse is logged as an error and the getter's default day answers).
//
// The members are grouped by family, each family in its own source file:
//   DataManagerStore.cpp     kind helpers (long, date) shared by every family
//   DataManagerRunState.cpp  the run state: plain fields that live until the process ends
//   DataManagerSettings.cpp  settings, device class and tuning values
//   DataManagerChannel.cpp   channel switches, song-table choice and song-list positions
//   DataManagerAdPacing.cpp  ad cool-downs, thresholds and counters
//   DataManagerDates.cpp     dates, daily state and prompts
//   DataManagerSelections.cpp  equipped selections and previews
//   DataManagerProgress.cpp  progress, scores, counters and first-time flags
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/text/SystemLanguage.h"

class SongData;
class Account;
class ShopInChina;
class ActorData;
class WeaponData;

// State of the give-song offer.
enum class GiveSongState { Not_Show = 0, Shown = 1, Received = 2 };

class DataManager {
public:
    DataManager() = delete;

    // ======== store conventions (DataManagerStore.cpp) ========

    enum class DateParse { Tolerant, Strict };

    // A long: the stored decimal text; `defaultValue` when nothing is stored; -1 when the text does not parse.
    static int64_t GetLong(std::string_view key, int64_t defaultValue = -1);
    static void SetLong(std::string_view key, int64_t value);
    // A date or date-time: the stored text (or `defaultText` when nothing is stored) read in the given style.
    static engine::DateTime GetDate(std::string_view key, std::string_view defaultText, DateParse style);
    // Stores the short date text of the value (its time of day dropped).
    static void SetDate(std::string_view key, engine::DateTime value);
    // Stores the full date-and-time text of the value.
    static void SetDateTime(std::string_view key, engine::DateTime value);

    // ======== constants ========

    static constexpr int TodayReceiveDiamondCount = 1000;  // diamonds of one ad-rewarded diamond pick-up
    static constexpr int TodayReceiveRebornCount = 3;      // revive coins of one ad-rewarded pick-up
    static constexpr int DiamondDuration = 10800;          // seconds between two diamond pick-ups
    static constexpr int RebornDuration = 10800;           // seconds between two revive-coin pick-ups

    // ======== run state (DataManagerRunState.cpp) ========
    // Never stored. Each field takes its initial value when the process starts; Engine::Reset gives them their
    // initial values again, as a new process would.

    static SongData* PlaySong;  // the song of the current or next run (rows are owned by their table)
    static std::shared_ptr<Account> mAccount;          // the wallet, made by the data start-up
    static std::shared_ptr<ShopInChina> mshopInChina;  // the shop's ad-count record, made by the data start-up
    static ActorData* SelectActorData;                 // the selected actor's row, fetched by the data start-up
    static bool mIsTestSkin;
    static bool IsFirstPlayTime;
    static bool IsFirstAd;
    static int AchieveThreeStarTimesDuringThisRunning;
    static int PlayTimes;
    static int PrepareTimes;
    static int PopRateUsTimesDuringThisRunning;
    static int PlayCountForAd;
    static bool IsShowFirstInSettlement;
    static int ConsumeNative;
    static std::string NetWorkName;  // empty until an ad callback names its network
    static float lastShowAdTime;     // seconds since start at the last full-screen ad (-100 at start)
    static engine::DateTime LastNativeShowTime;
    static int PrePlaySongId;
    static int lastSetSongId;
    static bool hasInit;
    static bool isFirstOpen;
    static bool IsFirstShow;
    static bool IsInitChannel;  // set once start-up has loaded the channel table
    static int isLowLevel;      // cache of IsLowLevel(); -2 = not read yet in this run
    static bool IsTutorialGame;
    static bool IsWin;
    static bool IsOpenArrow;  // a developer switch (true at start); nothing reads it
    static int CurSongErrorCount;
    static bool IsEndAnima;
    static int OldLevel;
    static int OldExp;
    static int OldMaxExp;
    static int CurShowLevel;
    static int CurPlanetId;
    static int FlyStates;
    static float FixedOpenLevelTime;
    static SongData* NextUnlockLevelSongData;
    static int lastSonglistTabIndex;
    static std::string CountryCodeByIp;  // empty until the network look-up answers
    static std::map<std::string, engine::Ref<engine::GameObject>> allPlayers;
    static std::map<std::string, engine::Ref<engine::GameObject>> allWeapons;
    static std::map<std::string, engine::Ref<engine::GameObject>> allCircle;
    static engine::Ref<engine::GameObject> ExploreNormalPool;
    static bool CacheStarState;
    static std::function<void(bool)> TimeStateChangeEvent;
    static float TimeRate;
    static engine::Vector3 shakeArgs;
    static float hitValue;
    static bool isLoadBack;
    static bool PlotRunningGame;
    static int ShopSelect;
    static engine::DateTime now;
    static std::optional<std::vector<std::string>> songCache;
    static bool isInSetting;
    static bool IsSetting;  // the level being built is the settings scene's trial
    static bool IsFirstOpenShowRateUs;
    static float PlaySongLength;
    static int TotalPlayCount;
    static bool IsFirstSong;
    static int RecorderAddStar;
    // The star count and the next level's star need just before a reward is added, so the level-up animation
    // of the results and level windows starts from them (GlobalFunc::RecordLevelUpCache).
    static int RecordLevelUpBeforeStar;
    static int RecordLevelUpBeforeMaxExp;

    // The camera shake strength (the field shakeArgs).
    static engine::Vector3 shakeMemeber() { return shakeArgs; }
    static void SetShakeMemeber(engine::Vector3 value) { shakeArgs = value; }
    // A miss in the current song; ClearErrorCount starts a song afresh.
    static void CumulativeErrorCount() { ++CurSongErrorCount; }
    static void ClearErrorCount() {
        CurSongErrorCount = 0;
        IsEndAnima = false;
    }

    // Orders 2-D points by x: -1 when a.x is smaller, else 1 (equal x gives 1, never 0).
    struct ThemeComparer {
        int Compare(engine::Vector2 a, engine::Vector2 b) const { return a.x < b.x ? -1 : 1; }
    };

    // Puts every run-state field back to its initial value.
    static void ResetRunState();

    // ======== settings, device class and tuning values (DataManagerSettings.cpp) ========

    // "IsSoundOn", flag, 1.
    static int IsSoundOn();
    static void SetIsSoundOn(int value);
    // "IsMusicOn", flag, 1.
    static int IsMusicOn();
    static void SetIsMusicOn(int value);
    // "IsHitSoundOn", flag, 1 (the same entry as GoldFingerManager::hitSoundEnable).
    static int IsHitSoundOn();
    static void SetIsHitSoundOn(int value);
    // "HitSoundTouched", flag, 0: set the first time the player toggles hit sounds.
    static int HitSoundTouched();
    static void SetHitSoundTouched(int value);
    // "IsVibrate", flag, 1.
    static int IsVibrate();
    static void SetIsVibrate(int value);
    // "VibrationStrength", int, 15: milliseconds of the vibration on a missed ring.
    static int VibrationStrength();
    static void SetVibrationStrength(int value);
    // "IsCameraShake", flag; 1 by default for the channel "Shakeon", else 0.
    static int IsCameraShake();
    static void SetIsCameraShake(int value);
    // "Language", text: the player's interface language. With none stored: the system language (the generic
    // Chinese counts as ChineseSimplified; an unknown one is taken from the locale's language code) when the
    // language texts support it, else "English". Nothing is written: the choice is worked out at each read.
    // A stored name is answered as it is, supported or not.
    static std::string Language();
    static void SetLanguage(std::string_view value);
    // Language() as a system language; a name that is none of them ("Hindi" included) gives English.
    static engine::SystemLanguage SystemLanguage();
    // "DebugLevel", int, 0.
    static int DebugLevel();
    static void SetDebugLevel(int value);
    // "AutoMoveSetting", flag==1, 0: the runner moves by itself.
    static bool AutoMoveSetting();
    static void SetAutoMoveSetting(bool value);
    // "PlayerTrailActive", flag==1, 1.
    static bool PlayerTrailActive();
    static void SetPlayerTrailActive(bool value);

    // Device class. "IsLowLevel", int, -1 = not decided: read once per run (cached in isLowLevel); when
    // undecided the device memory decides (not stored). Assigning stores 1 or 0, updates the cache and sets
    // the colour rings' particle rate switch to 12 (low-end) or 32.
    static bool IsLowLevel();
    static void SetIsLowLevel(bool value);
    // "IsPad", int, -1 = not decided: the screen size decides.
    static bool isPad();
    static void SetIsPad(bool value);
    // Logs the device memory (MB) and answers whether it is below 3500.
    static bool GetIsLowerByPlatfrom();
    // Whether the screen diagonal, sqrt(w * w + h * h) / dpi, is at least 7 inches (false with no known dpi).
    static bool GetIsPadByPlatform();
    // The device locale's language and country codes; "Error" when the locale cannot be asked.
    static std::string GetISOLanguage();
    static std::string GetISOCountryCode();
    // A language name for a locale language code (cut to its first 2 characters): "hi" gives "Hindi",
    // everything else "English".
    static std::string ISOToString(std::string_view code);
    static bool IsRussia() { return false; }

    // Tuning values.
    // "MusicDelayTime4", int, -90: music offset in milliseconds.
    static int MusicDelayTime();
    static void SetMusicDelayTime(int value);
    // "GameSpeedRate", float, 1.
    static float SpeedRate();
    static void SetSpeedRate(float value);
    // "GameChangeTime", float, 0.03.
    static float GameChangeTime();
    static void SetGameChangeTime(float value);
    // "IsFirstGetPermission", bool: true at the first read of the install only (that read stores 1).
    static bool IsFirstGetPermission();
    // "SoungDelay", float, 0.
    static float SoungDelay();
    static void SetSoungDelay(float value);
    // Perfect-area percentages by difficulty: {1: "perfectArea_1" (40), 2: "perfectArea_2" (30),
    // 3: "perfectArea_3" (20)}, read from the store on the first access of the run and kept.
    static const std::map<int, int>& hardToPerfect();
    // Sets the percentage of one difficulty in the map and under "perfectArea_" + index.
    static void SetPerfectArea(int index, int value);
    // The perfect fraction of a ring's hit area for a song of this displayed difficulty:
    // (100 - percentage) / 100, or 0 for a difficulty without a percentage.
    static float PerfectRateOfDifficulty(int displayHard);
    // The same for a song (anything with DisplayHard()); 0.1 with no song.
    template <typename Song>
    static float SongDataPerfectRate(const Song* song) {
        return song ? PerfectRateOfDifficulty(song->DisplayHard()) : 0.1f;
    }
    // The same for the current song, PlaySong.
    template <typename Song = SongData>
    static float SongDataPerfectRate() {
        return SongDataPerfectRate<Song>(PlaySong);
    }
    // "PlayerMaxHp", int, 100.
    static int MaxHp();
    static void SetMaxHp(int value);
    // "LvMuConst", int, 0.
    static int LvMuConst();
    static void SetLvMuConst(int value);
    // "DefineTempFov", float, 85.702.
    static float DefineTempFov();
    static void SetDefineTempFov(float value);
    // "BattleCameraArgs", float, -0.1. Assigning stores the negated value; reading answers what is stored.
    static float BattleCameraArgs();
    static void SetBattleCameraArgs(float value);
    // "StartBattleCameraArgs", float, 0.15.
    static float StartBattleCameraArgs();
    static void SetStartBattleCameraArgs(float value);
    // "BattleCameraFovRate", float, -0.1.
    static float BattleCameraFovRate();
    static void SetBattleCameraFovRate(float value);
    // "SettleDiamondVol", float, 0.7.
    static float SettleDiamondVol();
    static void SetSettleDiamondVol(float value);
    // "LightScale", float, 1.05.
    static float LightScale();
    static void SetLightScale(float value);
    // "SettleStarTimes", int, 8.
    static int SettleStarTimes();
    static void SetSettleStarTimes(int value);
    // "IsSpecBlocker", bool, false.
    static bool IsUseSpecBlocker();
    static void SetIsUseSpecBlocker(bool value);
    static bool IsUseBlocker() { return true; }
    static bool IsUseNewRing() { return false; }
    static bool IsBattleCameraChannel() { return true; }

    // ======== channel switches, song-table choice, song-list state (DataManagerChannel.cpp) ========

    // The install's channel: the channel draw once IsInitChannel is set, before that the stored
    // "OtherChannel" (empty on a fresh install).
    static std::string OtherChannel();
    // Stores a channel under "OtherChannel".
    static void SetChannel(std::string_view value);
    static bool RoleChannel();    // "109_bot"
    static bool IsAdvChannel();   // "1035_adv"
    static bool IsHardChannel();  // "1013_hard", or "IsForceHard" holding 1
    static bool IsAdvChannelAll() { return true; }
    static bool IsAdv2Channel() { return true; }
    static bool IsLaserChannel() { return true; }
    static bool IsSkipChannel() { return true; }
    static bool IsAWSLoad() { return true; }
    static bool IsNetworkInGame() { return false; }
    // Always false; assigning stores the value under "ChinaNative".
    static bool IsChina() { return false; }
    static void SetIsChina(int value);
    // "whiteChina", int, 0.
    static int whiteChina();
    static void SetWhiteChina(int value);
    // "CreatShortScr", flag, 1.
    static int CreatShortScr();
    static void SetCreatShortScr(int value);
    // "UseReloadSongDataTable", flag==1, 0: the table ReloadSongDataTableName replaces the song table.
    static bool UseReloadSongDataTable();
    static void SetUseReloadSongDataTable(bool value);
    // "ReloadSongDataTableName", text, "SongData_Vorlen_VN". Assigning also stores 0 under "SetNewSongSize".
    static std::string ReloadSongDataTableName();
    static void SetReloadSongDataTableName(std::string_view value);
    // "SetNewSongSize", int, 0.
    static int SetNewSongSize();
    static void SetSetNewSongSize(int value);
    // "lastSonglistPos_" + tab, float, 0: the scroll position of a song-list tab.
    static float GetLastSongListPos(int tabIndex);
    static void SetLastSongListPos(int tabIndex, float value);
    // "lastSonglistTopRectPos", float, 164.
    static float lastSonglistTopRectPos();
    static void SetLastSonglistTopRectPos(float value);
    // "lastSonglistScrollRectSize", float, -770.
    static float lastSonglistScrollRectSize();
    static void SetLastSonglistScrollRectSize(float value);
    // "lastSonglistScrollRectPos", float, -385.
    static float lastSonglistScrollRectPos();
    static void SetLastSonglistScrollRectPos(float value);

    // ======== ad pacing values (DataManagerAdPacing.cpp) ========

    // "GlobalAdCd", int, 0: minimum seconds between two full-screen ads.
    static int GlobalAdCd();
    static void SetGlobalAdCd(int value);
    // "NativeShowCD", int, 0.
    static int NativeShowCD();
    static void SetNativeShowCD(int value);
    // "NativeDisplayCD", int, 3.
    static int NativeDisplayCD();
    static void SetNativeDisplayCD(int value);
    // "GameLowerCD", float, 10.
    static float GameLowerCD();
    static void SetGameLowerCD(float value);
    // Songs before the first interstitial: 1 for the channel "850E", else the remote Ad_Show_FirstAdiCount.
    static int FirstGameShowIntsAdNeedPlayCount();
    static int ShowIntsAdNeedPlayCount() { return 1; }
    static float ShowIntsAdNeedTime() { return 0.0f; }
    // 0 unless today is a newer day than LastTabInterAdTime; then the remote Ad_Show_SwitchTab1 for the
    // channels "360E1" and "360E2", else the remote Ad_Show_SwitchTab.
    static int ShowAdOnSwitchTab();
    // The remote Ad_Show_BackMain.
    static int ShowAdOnBackMain();
    // "LastTabInterAdTime", date, tolerant, 1/1/1970.
    static engine::DateTime LastTabInterAdTime();
    static void SetLastTabInterAdTime(engine::DateTime value);
    // "LastIntersAdTime", date, strict, 1/1/2000.
    static engine::DateTime LastIntersAdTime();
    static void SetLastIntersAdTime(engine::DateTime value);
    // "FristOpenAD", int, 1.
    static int FristOpenAD();
    static void SetFristOpenAD(int value);
    // "Is_First_Play_Inst", int, 0.
    static int IsFirstPlayInst();
    static void SetIsFirstPlayInst(int value);
    // "EventFirstShowAdiSuccess", int, 0.
    static int EventFirstShowAdiSuccess();
    static void SetEventFirstShowAdiSuccess(int value);
    // "FirstShowAdvSuccess", int, 0.
    static int EventFirstShowAdvSuccess();
    static void SetEventFirstShowAdvSuccess(int value);
    // "EventFirstPlay", int, 0.
    static int EventFirstPlay();
    static void SetEventFirstPlay(int value);
    // "InterAdOpenCount", int, 0.
    static int InterAdOpenCount();
    static void SetInterAdOpenCount(int value);
    // "RewardAdOpenCount", int, 0.
    static int RewardAdOpenCount();
    static void SetRewardAdOpenCount(int value);
    // "DIYADIsAlreadyPlay", int, 0.
    static int DIYADIsAlreadyPlay();
    static void SetDIYADIsAlreadyPlay(int value);
    // "InGamePrepare", int, 0.
    static int InGamePrepare();
    static void SetInGamePrepare(int value);
    // "InGamePrepareADI", int, 0.
    static int InGamePrepareADI();
    static void SetInGamePrepareADI(int value);
    // "ATTResult", int, 0.
    static int ATTResult();
    static void SetATTResult(int value);
    // lastShowAdTime = the real seconds since start (pauses of the game clock do not count).
    static void UpdateShowAdTime();
    // Whether the real seconds since start minus lastShowAdTime reach GlobalAdCd.
    static bool CanShowGlobalCdAd();

    // ======== dates, daily state and prompts (DataManagerDates.cpp) ========

    // "LastDailyRewardReceiveDate", date, strict, 1/1/1970.
    static engine::DateTime LastDailyRewardReceiveDate();
    static void SetLastDailyRewardReceiveDate(engine::DateTime value);
    // "LastReceiveRewardRecord", int, 0: bits 1 diamonds, 2 the reward song, 4 revive coins. When the stored
    // receive date is an earlier calendar day than today, the getter first stores 0.
    static int LastReceiveRewardRecord();
    static void SetLastReceiveRewardRecord(int value);
    // "LastReceiveSongId", int, 0: reset by the getter like the record.
    static int LastReceiveSongId();
    static void SetLastReceiveSongId(int value);
    // "LastDailyRewardPopTime", date, strict, 1/1/1970.
    static engine::DateTime LastDailyRewardPopTime();
    static void SetLastDailyRewardPopTime(engine::DateTime value);
    // "GiveSongState", int, Not_Show.
    static GiveSongState giveSongState();
    static void SetGiveSongState(GiveSongState value);
    // "LastShowTime_GiveSong", date, strict, 1/1/1970.
    static engine::DateTime LastShowGiveSongTime();
    static void SetLastShowGiveSongTime(engine::DateTime value);
    // "DiamondReceiveLog", long, -1: Unix seconds of the last diamond pick-up.
    static int64_t DiamondReceiveLog();
    static void SetDiamondReceiveLog(int64_t value);
    // "RebornReceiveLog", long, -1: Unix seconds of the last revive-coin pick-up.
    static int64_t RebornReceiveLog();
    static void SetRebornReceiveLog(int64_t value);
    // 1 when DiamondDuration seconds have passed since DiamondReceiveLog, else 0.
    static int TodayReceiveDiamond();
    // 1 when RebornDuration seconds have passed since RebornReceiveLog, else 0.
    static int TodayReceiveReborn();
    // "PopRateUsDateAndTimes", text, "1/1/1970#0": a day's date text, "#" and the running prompt count.
    static std::string PopRateUsDateAndTimes();
    static void SetPopRateUsDateAndTimes(std::string_view value);
    // "RateUsIsAlready", int, 0.
    static int RateUsIsAlready();
    static void SetRateUsIsAlready(int value);
    // "HasShowRate", bool, false.
    static bool HasShowRate();
    static void SetHasShowRate(bool value);
    // "OpenRateUsCount", int, 0.
    static int OpenRateUsCount();
    static void SetOpenRateUsCount(int value);
    // "GameDayofYear", int, 0: year * 1000 + day of the year of the last daily reset.
    static int GameDayofYear();
    static void SetGameDayofYear(int value);
    // "DailyPushID", int, 0: each read answers the stored value and stores it plus 1.
    static int DailyPushID();
    // "DailyPushContentID", int, 0: the same.
    static int DailyPushContentID();
    // "FinalSignPushDateTime", text: the stored text, or when none the decimal ticks of now minus one day
    // (not stored).
    static std::string FinalSignPushDateTime();
    static void SetFinalSignPushDateTime(std::string_view value);
    // "LastPrePareRedPointDate", date, tolerant, 1/1/1970.
    static engine::DateTime LastPrePareRedPointDate();
    static void SetLastPrePareRedPointDate(engine::DateTime value);
    // "LastPrePareRedPoint", int, 0.
    static int LastPrePareRedPoint();
    static void SetLastPrePareRedPoint(int value);
    // "LastPrePareWndDate", date, tolerant, 1/1/1970.
    static engine::DateTime LastPrePareWndDate();
    static void SetLastPrePareWndDate(engine::DateTime value);
    // "LastAutoPopActorWndTime", date-time, strict, 1/1/2000 12:00:00 AM.
    static engine::DateTime LastAutoPopActorWndTime();
    static void SetLastAutoPopActorWndTime(engine::DateTime value);
    // "OfflineDiamond", int, 0.
    static int OfflineDiamond();
    static void SetOfflineDiamond(int value);
    // "IsStartOffline", int, 0.
    static int IsStartOffline();
    static void SetIsStartOffline(int value);
    // "LastHeartbeatTime", date-time, strict, 1/1/2000 12:00:00 AM.
    static engine::DateTime LastHeartbeatTime();
    static void SetLastHeartbeatTime(engine::DateTime value);
    // "MissionClicked", int, 0.
    static int MissionClicked();
    static void SetMissionClicked(int value);
    // "FirstlyShowMission", date-time, strict, 1/1/2000 12:00:00 AM.
    static engine::DateTime FirstlyShowMission();
    static void SetFirstlyShowMission(engine::DateTime value);
    // "FristInGame", date-time, tolerant: the time of the first launch; the first read stores now.
    static engine::DateTime FristInGame();
    // "LastReviveTime", date-time, strict, 1/1/2000 12:00:00 AM.
    static engine::DateTime LastReviveTime();
    static void SetLastReviveTime(engine::DateTime value);
    // "TodayReviveTimes", int, 0.
    static int TodayReviveTimes();
    static void SetTodayReviveTimes(int value);
    // "HasPopBySortId_" + sort id, int, 0; SetPopBySortId stores 1.
    static int HasPopBySortId(int sortId);
    static void SetPopBySortId(int sortId);
    // Whether the remote Xmas_Triple_Snowflake is 1.
    static bool IsXmasTripleSnowflakesget();
    // The remote Xmas_Over_Time ("year_month_day_hour_minute_second") as a date-time. Text that is no such
    // time is logged and the built-in "2020_1_4_0_0_0" answers.
    static engine::DateTime XmasOverTime();
    // XmasOverTime plus 7 days.
    static engine::DateTime RankOverTime();

    // ======== equipped selections (DataManagerSelections.cpp) ========
    // Ids are row keys of the unlockable-item tables, the scene table and the shop skin table. A selection or
    // derived name whose id has no row falls back to the table's default row (and, failing that, its first
    // row) with a logged warning.

    // 4003 on the alternative-actor channel (RoleChannel), else 4002.
    static int GetDefaultPlayerId();
    // "SelectedPlayer", int, GetDefaultPlayerId(): the equipped actor. Reading unlocks the channel's default
    // actor when it is the one selected and still locked. A stored id without an actor row answers the
    // default id (not stored).
    static int SelectedPlayerId();
    static void SetSelectedPlayerId(int value);
    // The same stored value without the unlock rule or the fallback.
    static int Data_SelectedPlayerId();
    // "SelectedShowPlayer", int, 3001: the actor chosen in the shop's actor list.
    static int SelectedShowPlayerId();
    static void SetSelectedShowPlayerId(int value);
    // "SelectedShowWeapon", int, 4001: the equipped weapon.
    static int SelectedWeaponId();
    static void SetSelectedWeaponId(int value);
    // "SelectedCircleSkinId", int, 4001: the equipped board.
    static int SelectedCircleSkinId();
    static void SetSelectedCircleSkinId(int value);
    // "SelectedRingSkinId", int, 9001: the equipped ring skin.
    static int SelectedRingSkinId();
    static void SetSelectedRingSkinId(int value);
    static int GetDefaultRingSkinId() { return 9001; }
    // "RandomSelectRingSkinId", int, 0: the ring skin the preparation window drew at random.
    static int RandomSelectRingSkinId();
    static void SetRandomSelectRingSkinId(int value);
    // Previews of the preparation and shop windows; a row is "in temporary use" when its id equals these.
    // "SelectedTempShowPlayerId", int, GetDefaultPlayerId().
    static int SelectedTempShowPlayerId();
    static void SetSelectedTempShowPlayerId(int value);
    // "SelectedTempShowWeaponId", int, GetDefaultPlayerId() (an actor id, not the weapon default 4001).
    static int SelectedTempShowWeaponId();
    static void SetSelectedTempShowWeaponId(int value);
    // "SelectedTempShowCircleSkinId", int, 4001.
    static int SelectedTempShowCircleSkinId();
    static void SetSelectedTempShowCircleSkinId(int value);
    // "SelectedTempShowRingSkinId", int, 9001.
    static int SelectedTempShowRingSkinId();
    static void SetSelectedTempShowRingSkinId(int value);
    // "SelectedScene", int, 0: the scene of the next song. Reading: a stored 0 stores 1 under
    // "RandomSceneOpen" and gives the fallback scene (2007 on the weakest phone class, else defaultScene of
    // the value settings); until the story introduction is played ("IsPlotGame" 0) the answer is 2008; the
    // answer's scene row is marked unlocked. The getter never stores the id. An id without a scene row gives
    // the fallback scene.
    static int SelectedScene();
    static void SetSelectedScene(int value);
    // "RandomSceneOpen", flag==1, 0: every level build moves SelectedScene on to the next scene.
    static bool RandomSceneOpen();
    static void SetRandomSceneOpen(bool value);
    // "RandomSelectScene", int, 0: 2000 while the shop's random-scene item is equipped. A read that finds no
    // entry stores 2000 and answers 0.
    static int RandomSelectScene();
    static void SetRandomSelectScene(int value);
    // "IsPlotGame", int, 0: the story introduction has been played.
    static int IsPlotGame();
    static void SetIsPlotGame(int value);
    // "SelectedTheme", int, 0.
    static int SelectedTheme();
    static void SetSelectedTheme(int value);
    // "LastPlayerColor", int, 0: colour index last given to the player character.
    static int LastPlayerColor();
    static void SetLastPlayerColor(int value);

    // Derived rows and names (for analytics); each falls back as described above.
    // The weapon row of "SelectedShowWeapon"; nullptr only when the weapon table is empty.
    static WeaponData* SelectedWeaponData();
    static std::string SelectedPlayerName();
    static std::string SelectedCircleName();
    static std::string SelectedWeaponName();
    static std::string SelectedRingSkinName();
    // ======== progress, scores, counters and first-time flags (DataManagerProgress.cpp) ========

    // "LastPlaySong", int: the song last entered. With nothing above 0 stored, the SongId of the song whose
    // SortId is 1 (not stored; 0 when the table has none). Assigning a value that differs from the last one
    // assigned in this run first moves that one into PrePlaySongId.
    static int LastPlaySongId();
    static void SetLastPlaySongId(int value);
    // LastPlaySongId, after storing 1001 as the last song when it is below 1.
    static int mBackgroundId();
    // "LastPlaySongIdNext", int, 0: the next song the results window chose.
    static int LastPlaySongIdNext();
    static void SetLastPlaySongIdNext(int value);
    // "CurrentLevel", int, 1.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // "ScoreHistory_" + PlaySong's SongId, int, 0: the best score of the current song. Assigning keeps the
    // higher of the stored and the new score. With no current song the getter answers 0 and the setter
    // stores nothing (both logged).
    static int SaveScoreSong();
    static void SetSaveScoreSong(int value);
    // "ScoreAccumulation", text, "0": decimal text of the sum of every score made.
    static std::string ScoreAccumulation();
    static void SetScoreAccumulation(std::string_view value);
    // "TodayFreeUnlockSong" + today's short date text, int, 0.
    static int TodayFreeUnlockSong();
    static void SetTodayFreeUnlockSong(int value);
    // "SongNamesCache", text, "": the recorded song file names joined with ",".
    static std::string SongNamesCache();
    static void SetSongNamesCache(std::string_view value);

    // "StarNumber", int, 0.
    static int StarNumber();
    static void SetStarNumber(int value);
    static void AddStarNumber(std::int64_t amount);  // saturating at the edges of int
    // "PlayerLevel", int, 0 (encrypted; the wallet's Level is a plain entry of the same name).
    static int PlayerLevel();
    static void SetPlayerLevel(int value);
    // "ResCoin", int, 4: revive coins.
    static int ResCoin();
    static void SetResCoin(int value);
    static void AddResCoin(std::int64_t amount);  // saturating at the edges of int
    // "StarUpEventNum", int, 0.
    static int StarUpEventNum();
    static void SetStarUpEventNum(int value);
    // "MoneyAddPercent", int, 0; CalculationMoneyAddPercent stores the current value again.
    static int MoneyAddPercent();
    static void SetMoneyAddPercent(int value);
    static void CalculationMoneyAddPercent();
    // "GemUnlockTime", int, 0.
    static int GemUnlockTime();
    static void SetGemUnlockTime(int value);
    // "RewardIndex", int, -1.
    static int RewardIndex();
    static void SetRewardIndex(int value);

    // Counters, int, 0 unless noted.
    static int PlayCount();  // "game_play_count"
    static void SetPlayCount(int value);
    static int GameWinCount();  // "GameWinCount"
    static void SetGameWinCount(int value);
    static int SettlementTimes();  // "SettlementTimes"
    static void SetSettlementTimes(int value);
    static int SettlementOccurCount();  // "SettlementOccurCount"
    static void SetSettlementOccurCount(int value);
    static int SettleThreedStarCount();  // "SettleThreedStarCount"
    static void SetSettleThreedStarCount(int value);
    static int SettleThreedStarCountTimes();  // "SettleThreedStarCountTimes"
    static void SetSettleThreedStarCountTimes(int value);
    static int SettleFullStar();  // "SettleFullStar": developer switch, 1 counts every run as three stars
    static void SetSettleFullStar(int value);
    static int DayAchieveThreeStarCount();  // "DayAchieveThreeStarCount"
    static void SetDayAchieveThreeStarCount(int value);
    static int DisPlayGuideTimes();  // "DisPlayGuideTimes"
    static void SetDisPlayGuideTimes(int value);
    static int showSettleGuide();  // "showSettleGuide"
    static void SetShowSettleGuide(int value);
    // "InGameCount": songs built today. Assigning on a day other than the one stored in "InGameTime" (date,
    // tolerant, 1/1/1970) stores 1 instead of the value; either way today becomes "InGameTime".
    static int InGameCount();
    static void SetInGameCount(int value);
    // "TodayOpenGame_" + the ticks of today's local midnight: preparation-window openings today.
    static int TodayOpenGame();
    static void SetTodayOpenGame(int value);
    static void RecordTodayGameCount();  // TodayOpenGame + 1
    // Sets `now` to today's local midnight and answers its ticks (a tick count, not milliseconds).
    static int64_t GetTimeMillis();
    static int NotClickWeaponBtnInPlayGameWndTimes();  // "NotClickWeaponBtnInPlayGameWndTimes"
    static void SetNotClickWeaponBtnInPlayGameWndTimes(int value);
    static int AdSkinCount();  // "adSkinCount"
    static void SetAdSkinCount(int value);

    // First-time and tutorial flags.
    // "IsFirstOpen", bool, true: the first read of a run reads it, keeps it for the run and stores false.
    static bool IsFirstOpen();
    static bool IsFirstOpenAndShow() { return IsFirstOpen() && IsFirstShow; }
    // Whether the game was started in an earlier launch: the first read of a run reads "is_first_game"
    // (int, 0), keeps whether it is above 0 for the run and stores today's day of the year there.
    static bool IsNoFirstGame();
    // "IsFirstShowPlanet", bool, true: every read stores false.
    static bool IsFirstShowPlanet();
    // "NeedTutorial", int, 1; assigning reads the key first, then stores.
    static int NeedTutorial();
    static void SetNeedTutorial(int value);
    static bool IsNeedTutorial() { return false; }
    static int FirstTutorial();  // "FirstTutorial", 1
    static void SetFirstTutorial(int value);
    static int ColorTutorialAlreadyShow();  // "ColorTutorialAlreadyShow", 0
    static void SetColorTutorialAlreadyShow(int value);
    static int WelldoneOrNewbiesReward();  // "WelldoneOrNewbiesReward", 0
    static void SetWelldoneOrNewbiesReward(int value);
    static int NewPlayerPoped();  // "NewPlayerPoped", 0
    static void SetNewPlayerPoped(int value);
    // The received flag of the new-player reward (NewPlayerRewardManager::Received).
    static bool IsNewPlayerReward();
    static void SetIsNewPlayerReward(bool value);

    // Hard mode and planets.
    static int IsForceHard();  // "IsForceHard", 0
    static void SetIsForceHard(int value);
    static int NextSongHardMode();  // "NextSongHardMode", 0
    static void SetNextSongHardMode(int value);
    // True when "IsForceHard" or "NextSongHardMode" holds 1; assigning stores 1 or 0 under "NextSongHardMode".
    static bool IsNextSongHard();
    static void SetIsNextSongHard(bool value);
    static int canPopMoreHardModeTip();  // "canPopMoreHardModeTip", 0
    static void SetCanPopMoreHardModeTip(int value);
    static int hasPopMoreHardModeTip();  // "hasPopMoreHardModeTip", 0
    static void SetHasPopMoreHardModeTip(int value);
    // "LastPopMoreHardModeTip", date, strict, 1/1/2000.
    static engine::DateTime LastPopMoreHardModeTip();
    static void SetLastPopMoreHardModeTip(engine::DateTime value);
    static int canPopMoreHotSongs();  // "canPopMoreHotSongs", 1
    static void SetCanPopMoreHotSongs(int value);
    static int MainPlanetRed();  // "MainPlanetRed", 0
    static void SetMainPlanetRed(int value);
    static int IsPlanetALLUnlock();  // "IsPlanetALLUnlock", 0
    static void SetIsPlanetALLUnlock(int value);

    // The song-name cache: song file names recorded when songs start, kept in `songCache` and stored under
    // "SongNamesCache". Names of the shipped songs (InitSongs of the value settings) are never recorded.
    static void InitSongCache();
    static void AddSongCache(std::string_view name);
    static bool HasSongCache(std::string_view name);
    static void SaveSongDataScore() {}

    // ======== player data start-up (DataManagerStartup.cpp) ========

    // Builds the run state that needs the tables, once per launch after every table is loaded and the
    // channel is settled: the wallet (mAccount), the ad-paid shop record (mshopInChina), the initialisation of
    // the actor-skin map, avatar, scene-colour, skin-tip queue and new-player reward managers (in that order),
    // and the selected actor's row (SelectActorData; reading SelectedPlayerId unlocks the channel's default
    // actor when it is selected but locked). A second call replaces the wallet and runs the steps again.
    static void InitAllData();
};
