// Conventions every key family shares: date and long kinds, fresh-install reads, the run state.
#include <functional>
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"

namespace datatest {

using engine::DateTime;

// Pins how DataManager's typed values are laid out in CryptoPrefs and what its getters do to the
// store. Dates and longs are kept as text, so the tests compare both directions: a value set
// through DataManager against the raw entry, and raw text against the getter's answer. Other tests
// separate getters that leave the store untouched from those that create an entry, and run state
// that a Restart resets from stored values that survive it. The last test ties int and float
// settings to their key and default; fresh values must be read before anything is set.
TEST_F(DataManager, DateSettersWriteEnUsTextAndGettersReadItBack) {
    const DateTime evening(2024, 3, 9, 17, 45, 12);
    ::DataManager::SetLastTabInterAdTime(evening);  // a date: the time of day is dropped
    ::DataManager::SetLastHeartbeatTime(evening);   // a date-time
    EXPECT_EQ(::CryptoPrefs::GetString("LastTabInterAdTime"), "3/9/2024");
    EXPECT_EQ(::CryptoPrefs::GetString("LastHeartbeatTime"), "3/9/2024 5:45:12 PM");
    EXPECT_EQ(::DataManager::LastTabInterAdTime(), DateTime(2024, 3, 9));
    EXPECT_EQ(::DataManager::LastHeartbeatTime(), evening);

    ::DataManager::SetLastAutoPopActorWndTime(DateTime(2001, 10, 2, 0, 7, 0));
    EXPECT_EQ(::CryptoPrefs::GetString("LastAutoPopActorWndTime"), "10/2/2001 12:07:00 AM");
}

// A date that was never written is a normal state: it gives a fixed day in the past, 1970 or 2000
// depending on the key, and logs no error. Swapping the two days for a key would change what a
// fresh install computes from it.
TEST_F(DataManager, UnwrittenDatesAnswerTheirDefaultDay) {
    struct Case {
        const char* name;
        std::function<DateTime()> get;
        DateTime expected;
    };
    const Case cases[] = {
        {"LastTabInterAdTime", ::DataManager::LastTabInterAdTime, DateTime(1970, 1, 1)},
        {"LastIntersAdTime", ::DataManager::LastIntersAdTime, DateTime(2000, 1, 1)},
        {"LastDailyRewardReceiveDate", ::DataManager::LastDailyRewardReceiveDate, DateTime(1970, 1, 1)},
        {"LastShowTime_GiveSong", ::DataManager::LastShowGiveSongTime, DateTime(1970, 1, 1)},
        {"LastPrePareWndDate", ::DataManager::LastPrePareWndDate, DateTime(1970, 1, 1)},
        {"LastAutoPopActorWndTime", ::DataManager::LastAutoPopActorWndTime, DateTime(2000, 1, 1)},
        {"FirstlyShowMission", ::DataManager::FirstlyShowMission, DateTime(2000, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Error, "no date"));
}

TEST_F(DataManager, JunkDateTextIsMinimumWhenTolerantAndTheDefaultDayWhenStrict) {
    struct Case {
        const char* key;
        std::function<DateTime()> get;
        // Strict getters log an error naming the key and answer with their default day. Tolerant
        // ones answer DateTime::MinValue and log no such error.
        bool strict;
        DateTime expected;
    };
    // For a tolerant key, unwritten and unreadable are different answers: LastTabInterAdTime gives
    // 1970-01-01 when missing but the minimum date for junk. For the strict LastIntersAdTime both
    // cases give 2000-01-01, and only the log tells them apart.
    const Case cases[] = {
        {"LastTabInterAdTime", ::DataManager::LastTabInterAdTime, false, DateTime::MinValue()},
        {"LastPrePareRedPointDate", ::DataManager::LastPrePareRedPointDate, false, DateTime::MinValue()},
        {"FristInGame", ::DataManager::FristInGame, false, DateTime::MinValue()},
        {"LastIntersAdTime", ::DataManager::LastIntersAdTime, true, DateTime(2000, 1, 1)},
        {"LastDailyRewardReceiveDate", ::DataManager::LastDailyRewardReceiveDate, true, DateTime(1970, 1, 1)},
        {"LastHeartbeatTime", ::DataManager::LastHeartbeatTime, true, DateTime(2000, 1, 1)},
        {"LastReviveTime", ::DataManager::LastReviveTime, true, DateTime(2000, 1, 1)},
    };
    for (const Case& c : cases) {
        ::CryptoPrefs::SetString(c.key, "31.12.2023");
        // The log is searched for each key in turn, so messages from earlier cases have to go
        // first; a tolerant case expects to find none.
        mLog.Clear();
        EXPECT_EQ(c.get(), c.expected) << c.key;
        EXPECT_EQ(mLog.Contains(engine::LogLevel::Error, c.key), c.strict) << c.key;
        EXPECT_EQ(::CryptoPrefs::GetString(c.key), "31.12.2023") << c.key;  // foreign text is left as it is
    }
}

TEST_F(DataManager, LongsParseTheirDecimalTextAndJunkReadsMinusOne) {
    EXPECT_EQ(::DataManager::DiamondReceiveLog(), -1);  // never written
    // The second argument is used only when the key is missing. Text that is present but
    // unreadable gives -1 instead, as the loop below shows with the same 5.
    EXPECT_EQ(::DataManager::GetLong("SomeLong", 5), 5);

    const int64_t big = 9007199254740993;  // beyond what a double holds exactly
    ::DataManager::SetRebornReceiveLog(big);
    EXPECT_EQ(::CryptoPrefs::GetString("RebornReceiveLog"), "9007199254740993");
    EXPECT_EQ(::DataManager::RebornReceiveLog(), big);

    // The whole text must be a decimal integer that fits 64 bits: trailing letters, a fraction and
    // the twenty-digit number, which is above the int64 maximum, all count as junk.
    for (const char* junk : {"abc", "", "12x", "1.5", "99999999999999999999"}) {
        ::CryptoPrefs::SetString("SomeLong", junk);
        EXPECT_EQ(::DataManager::GetLong("SomeLong", 5), -1) << junk;
    }
    ::CryptoPrefs::SetString("DiamondReceiveLog", "-1");
    // A stored -1 reads the same as junk or, for this key, as no entry at all, so -1 cannot serve
    // as a meaningful value.
    EXPECT_EQ(::DataManager::DiamondReceiveLog(), -1);
}

TEST_F(DataManager, FreshInstallReadsDefaultsWithoutCreatingEntries) {
    // Getters listed here promise to leave a fresh store empty. One that creates its entry on
    // first read belongs in the next test instead.
    std::vector<std::function<void()>> reads = {
        [] { ::DataManager::IsSoundOn(); },           [] { ::DataManager::IsMusicOn(); },
        [] { ::DataManager::IsHitSoundOn(); },        [] { ::DataManager::IsVibrate(); },
        [] { ::DataManager::IsCameraShake(); },       [] { ::DataManager::Language(); },
        [] { ::DataManager::SystemLanguage(); },      [] { ::DataManager::AutoMoveSetting(); },
        [] { ::DataManager::IsLowLevel(); },          [] { ::DataManager::isPad(); },
        [] { ::DataManager::MusicDelayTime(); },      [] { ::DataManager::SpeedRate(); },
        [] { ::DataManager::hardToPerfect(); },       [] { ::DataManager::SongDataPerfectRate<FakeSong>(nullptr); },
        [] { ::DataManager::BattleCameraArgs(); },    [] { ::DataManager::IsUseSpecBlocker(); },
        [] { ::DataManager::OtherChannel(); },        [] { ::DataManager::RoleChannel(); },
        [] { ::DataManager::IsHardChannel(); },       [] { ::DataManager::ReloadSongDataTableName(); },
        [] { ::DataManager::GetLastSongListPos(3); }, [] { ::DataManager::lastSonglistScrollRectPos(); },
        [] { ::DataManager::GlobalAdCd(); },          [] { ::DataManager::FirstGameShowIntsAdNeedPlayCount(); },
        [] { ::DataManager::ShowAdOnSwitchTab(); },   [] { ::DataManager::CanShowGlobalCdAd(); },
        [] { ::DataManager::LastIntersAdTime(); },    [] { ::DataManager::FristOpenAD(); },
        [] { ::DataManager::LastDailyRewardReceiveDate(); }, [] { ::DataManager::giveSongState(); },
        [] { ::DataManager::TodayReceiveDiamond(); }, [] { ::DataManager::TodayReceiveReborn(); },
        [] { ::DataManager::PopRateUsDateAndTimes(); }, [] { ::DataManager::HasShowRate(); },
        [] { ::DataManager::FinalSignPushDateTime(); }, [] { ::DataManager::LastAutoPopActorWndTime(); },
        [] { ::DataManager::HasPopBySortId(12); },    [] { ::DataManager::XmasOverTime(); },
    };
    for (auto& read : reads) read();
    // The count is taken once, after all the reads, so a failure says that some getter wrote but
    // not which one.
    EXPECT_EQ(StoredEntryCount(), 0u);
}

TEST_F(DataManager, GettersThatWriteCreateOnlyTheirOwnEntry) {
    struct Case {
        const char* key;
        std::function<void()> read;
    };
    // Reading one of these changes the store, so even a read made for display or logging uses up
    // the fresh state of its key.
    const Case cases[] = {
        {"IsFirstGetPermission", [] { ::DataManager::IsFirstGetPermission(); }},
        {"FristInGame", [] { ::DataManager::FristInGame(); }},
        {"LastReceiveRewardRecord", [] { ::DataManager::LastReceiveRewardRecord(); }},
        {"LastReceiveSongId", [] { ::DataManager::LastReceiveSongId(); }},
        {"DailyPushID", [] { ::DataManager::DailyPushID(); }},
        {"DailyPushContentID", [] { ::DataManager::DailyPushContentID(); }},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        // Checked just before the read, this shows that none of the getters already run has
        // created the key.
        EXPECT_FALSE(::CryptoPrefs::HasKey(c.key)) << c.key;
        c.read();
        EXPECT_TRUE(::CryptoPrefs::HasKey(c.key)) << c.key;
        // The entries add up over the loop because nothing is cleared between cases. After the
        // third read exactly 3 must exist; a getter that wrote a second key would make it 4.
        EXPECT_EQ(StoredEntryCount(), ++expected) << c.key;
    }
}

TEST_F(DataManager, RunStateStartsAgainWithEachRun) {
    // The starting values are checked before anything below changes them; these are static members
    // that live as long as the run.
    EXPECT_FLOAT_EQ(::DataManager::lastShowAdTime, -100.0f);
    EXPECT_TRUE(::DataManager::IsFirstAd);
    EXPECT_EQ(::DataManager::isLowLevel, -2);
    EXPECT_EQ(::DataManager::shakeMemeber(), (engine::Vector3{0.3f, 0.3f, 0.0f}));

    ::DataManager::PlayCountForAd = 4;
    ::DataManager::IsFirstAd = false;
    ::DataManager::IsInitChannel = true;
    ::DataManager::SetShakeMemeber({1, 2, 3});
    ::DataManager::CumulativeErrorCount();
    ::DataManager::CumulativeErrorCount();
    ::DataManager::IsEndAnima = true;
    // Each CumulativeErrorCount call adds one, so two calls give 2.
    EXPECT_EQ(::DataManager::CurSongErrorCount, 2);
    ::DataManager::ClearErrorCount();
    EXPECT_EQ(::DataManager::CurSongErrorCount, 0);
    // ClearErrorCount resets this flag along with the count, although its name mentions only the
    // errors.
    EXPECT_FALSE(::DataManager::IsEndAnima);
    ::DataManager::SetPerfectArea(1, 10);
    ::DataManager::songCache = std::vector<std::string>{"a"};

    // Starts a new run over the same store: the static members go back to their starting values,
    // while the area written by SetPerfectArea is still there to be read.
    Restart();
    EXPECT_EQ(::DataManager::PlayCountForAd, 0);
    EXPECT_TRUE(::DataManager::IsFirstAd);
    EXPECT_FALSE(::DataManager::IsInitChannel);
    // shakeArgs is the field behind shakeMemeber, so the {1, 2, 3} set earlier must be gone from
    // it.
    EXPECT_EQ(::DataManager::shakeArgs, (engine::Vector3{0.3f, 0.3f, 0.0f}));
    // The cache is an optional, so a new run starts with no list at all, which is not the same as
    // an empty list.
    EXPECT_FALSE(::DataManager::songCache.has_value());
    EXPECT_EQ(::DataManager::hardToPerfect().at(1), 10);  // the map is built again, from the store
}

TEST_F(DataManager, ThemeComparerOrdersByXAndNeverAnswersEqual) {
    ::DataManager::ThemeComparer compare;
    // Only x decides: {1, 9} comes before {2, 0} although its y is larger.
    EXPECT_EQ(compare.Compare({1, 9}, {2, 0}), -1);
    EXPECT_EQ(compare.Compare({2, 0}, {1, 9}), 1);
    // With equal x the answer is 1 and not 0, so a caller cannot use this comparer to recognise
    // equal entries.
    EXPECT_EQ(compare.Compare({2, 0}, {2, 5}), 1);
}

}  // namespace datatest

namespace datatest {

// The stored key names are a file format: installs keep their data under them.
TEST_F(DataManager, EachNumberKeepsToItsKeyAndDefault) {
    // The accessors are plain function pointers, so a row compiles only if its getter returns int
    // and its setter takes a single int.
    struct IntCase {
        const char* key;
        int (*get)();
        void (*set)(int);
        int fresh;
    };
    // Several keys differ from their accessor: MaxHp is stored as PlayerMaxHp, MusicDelayTime as
    // MusicDelayTime4 and EventFirstShowAdvSuccess as FirstShowAdvSuccess. SetNewSongSize is a
    // getter despite its prefix; its setter is SetSetNewSongSize. Renaming a key to match its
    // method would cut installs off from their stored value.
    const IntCase ints[] = {
        {"IsSoundOn", ::DataManager::IsSoundOn, ::DataManager::SetIsSoundOn, 1},
        {"IsMusicOn", ::DataManager::IsMusicOn, ::DataManager::SetIsMusicOn, 1},
        {"IsHitSoundOn", ::DataManager::IsHitSoundOn, ::DataManager::SetIsHitSoundOn, 1},
        {"HitSoundTouched", ::DataManager::HitSoundTouched, ::DataManager::SetHitSoundTouched, 0},
        {"IsVibrate", ::DataManager::IsVibrate, ::DataManager::SetIsVibrate, 1},
        {"VibrationStrength", ::DataManager::VibrationStrength, ::DataManager::SetVibrationStrength, 15},
        {"DebugLevel", ::DataManager::DebugLevel, ::DataManager::SetDebugLevel, 0},
        {"MusicDelayTime4", ::DataManager::MusicDelayTime, ::DataManager::SetMusicDelayTime, -90},
        {"PlayerMaxHp", ::DataManager::MaxHp, ::DataManager::SetMaxHp, 100},
        {"LvMuConst", ::DataManager::LvMuConst, ::DataManager::SetLvMuConst, 0},
        {"SettleStarTimes", ::DataManager::SettleStarTimes, ::DataManager::SetSettleStarTimes, 8},
        {"whiteChina", ::DataManager::whiteChina, ::DataManager::SetWhiteChina, 0},
        {"CreatShortScr", ::DataManager::CreatShortScr, ::DataManager::SetCreatShortScr, 1},
        {"SetNewSongSize", ::DataManager::SetNewSongSize, ::DataManager::SetSetNewSongSize, 0},
        {"GlobalAdCd", ::DataManager::GlobalAdCd, ::DataManager::SetGlobalAdCd, 0},
        {"NativeShowCD", ::DataManager::NativeShowCD, ::DataManager::SetNativeShowCD, 0},
        {"NativeDisplayCD", ::DataManager::NativeDisplayCD, ::DataManager::SetNativeDisplayCD, 3},
        {"FristOpenAD", ::DataManager::FristOpenAD, ::DataManager::SetFristOpenAD, 1},
        {"Is_First_Play_Inst", ::DataManager::IsFirstPlayInst, ::DataManager::SetIsFirstPlayInst, 0},
        {"EventFirstShowAdiSuccess", ::DataManager::EventFirstShowAdiSuccess,
         ::DataManager::SetEventFirstShowAdiSuccess, 0},
        {"FirstShowAdvSuccess", ::DataManager::EventFirstShowAdvSuccess, ::DataManager::SetEventFirstShowAdvSuccess,
         0},
        {"EventFirstPlay", ::DataManager::EventFirstPlay, ::DataManager::SetEventFirstPlay, 0},
        {"InterAdOpenCount", ::DataManager::InterAdOpenCount, ::DataManager::SetInterAdOpenCount, 0},
        {"RewardAdOpenCount", ::DataManager::RewardAdOpenCount, ::DataManager::SetRewardAdOpenCount, 0},
        {"DIYADIsAlreadyPlay", ::DataManager::DIYADIsAlreadyPlay, ::DataManager::SetDIYADIsAlreadyPlay, 0},
        {"InGamePrepare", ::DataManager::InGamePrepare, ::DataManager::SetInGamePrepare, 0},
        {"InGamePrepareADI", ::DataManager::InGamePrepareADI, ::DataManager::SetInGamePrepareADI, 0},
        {"ATTResult", ::DataManager::ATTResult, ::DataManager::SetATTResult, 0},
        {"RateUsIsAlready", ::DataManager::RateUsIsAlready, ::DataManager::SetRateUsIsAlready, 0},
        {"OpenRateUsCount", ::DataManager::OpenRateUsCount, ::DataManager::SetOpenRateUsCount, 0},
        {"GameDayofYear", ::DataManager::GameDayofYear, ::DataManager::SetGameDayofYear, 0},
        {"LastPrePareRedPoint", ::DataManager::LastPrePareRedPoint, ::DataManager::SetLastPrePareRedPoint, 0},
        {"OfflineDiamond", ::DataManager::OfflineDiamond, ::DataManager::SetOfflineDiamond, 0},
        {"IsStartOffline", ::DataManager::IsStartOffline, ::DataManager::SetIsStartOffline, 0},
        {"MissionClicked", ::DataManager::MissionClicked, ::DataManager::SetMissionClicked, 0},
        {"TodayReviveTimes", ::DataManager::TodayReviveTimes, ::DataManager::SetTodayReviveTimes, 0},
    };
    for (const IntCase& c : ints) {
        // Earlier rows have already left 77 in their keys, so this also catches two rows sharing a
        // key: the second would read 77 instead of its default.
        EXPECT_EQ(c.get(), c.fresh) << c.key;
        c.set(77);
        EXPECT_EQ(::CryptoPrefs::GetInt(c.key), 77) << c.key;
        EXPECT_EQ(c.get(), 77) << c.key;
    }

    struct FloatCase {
        const char* key;
        float (*get)();
        void (*set)(float);
        float fresh;
    };
    // BattleCameraArgs cannot be a row here, because its setter stores the negated number: setting
    // 2.25 would leave -2.25 in the store. It has its own test among the settings.
    const FloatCase floats[] = {
        {"GameSpeedRate", ::DataManager::SpeedRate, ::DataManager::SetSpeedRate, 1.0f},
        {"GameChangeTime", ::DataManager::GameChangeTime, ::DataManager::SetGameChangeTime, 0.03f},
        {"SoungDelay", ::DataManager::SoungDelay, ::DataManager::SetSoungDelay, 0.0f},
        {"DefineTempFov", ::DataManager::DefineTempFov, ::DataManager::SetDefineTempFov, 85.702f},
        {"StartBattleCameraArgs", ::DataManager::StartBattleCameraArgs, ::DataManager::SetStartBattleCameraArgs,
         0.15f},
        {"BattleCameraFovRate", ::DataManager::BattleCameraFovRate, ::DataManager::SetBattleCameraFovRate, -0.1f},
        {"SettleDiamondVol", ::DataManager::SettleDiamondVol, ::DataManager::SetSettleDiamondVol, 0.7f},
        {"LightScale", ::DataManager::LightScale, ::DataManager::SetLightScale, 1.05f},
        {"lastSonglistTopRectPos", ::DataManager::lastSonglistTopRectPos, ::DataManager::SetLastSonglistTopRectPos,
         164.0f},
        {"lastSonglistScrollRectSize", ::DataManager::lastSonglistScrollRectSize,
         ::DataManager::SetLastSonglistScrollRectSize, -770.0f},
        {"lastSonglistScrollRectPos", ::DataManager::lastSonglistScrollRectPos,
         ::DataManager::SetLastSonglistScrollRectPos, -385.0f},
        {"GameLowerCD", ::DataManager::GameLowerCD, ::DataManager::SetGameLowerCD, 10.0f},
    };
    for (const FloatCase& c : floats) {
        EXPECT_FLOAT_EQ(c.get(), c.fresh) << c.key;
        // 2.25 has an exact float representation and equals none of the defaults above, so neither
        // rounding nor an ignored write can pass as success.
        c.set(2.25f);
        EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat(c.key), 2.25f) << c.key;
        EXPECT_FLOAT_EQ(c.get(), 2.25f) << c.key;
    }
}

}  // namespace datatest
