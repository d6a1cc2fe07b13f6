// Progress, scores, counters, first-time flags and the song-name cache.
#include <memory>

#include "CatalogueTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/DateText.h"
#include "data/tables/SongDataManager.h"

namespace datatest {

namespace {
// The song table the progress values look songs up in, read as the default country's table.
void UseSongs(std::map<std::string, std::string>& tables, const std::vector<Song>& songs) {
    // The country decides which song table is read, so a fixed locale keeps the result the same on
    // every machine.
    platform::JavaLocale::SetDefault(platform::JavaLocale("en", "US"));
    tables["SongData_Orvel2"] = SongTable(songs);
}
// The sort ids do not follow the row order. Sort id 1 belongs to the second row, so a fallback
// that simply took the first row would give 1003 and fail.
const std::vector<Song> kSongs = {S(1003).Sort(2), S(1005).Sort(1), S(1007).Sort(3)};
}  // namespace

TEST_F(DataManager, LastSongFallsBackToSortIdOneWithoutStoring) {
    UseSongs(mTables, kSongs);
    EXPECT_EQ(::DataManager::LastPlaySongId(), 1005);
    EXPECT_FALSE(::CryptoPrefs::HasKey("LastPlaySong"));
    // As long as the fallback finds a song, the background id is the same one and is not stored
    // either.
    EXPECT_EQ(::DataManager::mBackgroundId(), 1005);
    EXPECT_FALSE(::CryptoPrefs::HasKey("LastPlaySong"));
    ::CryptoPrefs::SetInt("LastPlaySong", -4);
    // A stored id below zero counts as no song and leads to the same fallback.
    EXPECT_EQ(::DataManager::LastPlaySongId(), 1005);
    ::CryptoPrefs::SetInt("LastPlaySong", 1007);
    EXPECT_EQ(::DataManager::LastPlaySongId(), 1007);
}

// No row has sort id 1 here, so the fallback finds nothing. LastPlaySongId then logs an error and
// returns 0, while mBackgroundId turns that 0 into 1001 and, unlike in the case above, stores it.
TEST_F(DataManager, BackgroundSongStores1001WhenNoSongIsKnown) {
    UseSongs(mTables, {S(1003).Sort(2)});
    EXPECT_EQ(::DataManager::LastPlaySongId(), 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "No such song sortId:   1"));
    EXPECT_EQ(::DataManager::mBackgroundId(), 1001);
    EXPECT_EQ(::CryptoPrefs::GetInt("LastPlaySong"), 1001);
}

TEST_F(DataManager, PreviousSongIsTheLastDifferentOneOfThisRun) {
    UseSongs(mTables, kSongs);
    struct Step {
        int assign;
        int previous;
    };
    // Assigning the same song again changes nothing: the second 1003 still has no previous song,
    // and the second 1005 keeps 1003. Only a different id moves the last one into PrePlaySongId.
    const Step steps[] = {{1003, 0}, {1003, 0}, {1005, 1003}, {1005, 1003}, {1007, 1005}, {1003, 1007}};
    for (const Step& s : steps) {
        ::DataManager::SetLastPlaySongId(s.assign);
        EXPECT_EQ(::DataManager::PrePlaySongId, s.previous) << s.assign;
        EXPECT_EQ(::DataManager::LastPlaySongId(), s.assign);
        EXPECT_EQ(::DataManager::lastSetSongId, s.assign);
    }
    // A new run starts with no previous song, whatever is stored.
    Restart();
    // The previous song comes from lastSetSongId, which lives in memory. The 1003 still in storage
    // therefore does not turn up as the song before 1005.
    EXPECT_EQ(::DataManager::PrePlaySongId, 0);
    ::DataManager::SetLastPlaySongId(1005);
    EXPECT_EQ(::DataManager::PrePlaySongId, 0);
    ::DataManager::SetLastPlaySongId(1007);
    EXPECT_EQ(::DataManager::PrePlaySongId, 1005);
}

// The setter stores a score only if it beats the one kept under the id of PlaySong, so PlaySong
// has to be set first. Without it a score is logged and dropped.
TEST_F(DataManager, BestScoreKeepsTheHighestOfTheCurrentSongOnly) {
    UseSongs(mTables, kSongs);
    ::SongDataManager* songs = ::SongDataManager::Instance();
    EXPECT_EQ(::DataManager::SaveScoreSong(), 0);  // no current song: logged, nothing stored
    ::DataManager::SetSaveScoreSong(50);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no current song"));
    EXPECT_FALSE(::CryptoPrefs::HasKey("ScoreHistory_1003"));

    ::DataManager::PlaySong = songs->GetItem(1003);
    ::DataManager::SetSaveScoreSong(500);
    ::DataManager::SetSaveScoreSong(300);
    // The 300 came after the 500 and was ignored.
    EXPECT_EQ(::CryptoPrefs::GetInt("ScoreHistory_1003"), 500);
    ::DataManager::SetSaveScoreSong(800);
    EXPECT_EQ(::DataManager::SaveScoreSong(), 800);
    ::DataManager::PlaySong = songs->GetItem(1005);
    EXPECT_EQ(::DataManager::SaveScoreSong(), 0);
    ::DataManager::SetSaveScoreSong(10);
    EXPECT_EQ(::CryptoPrefs::GetInt("ScoreHistory_1005"), 10);
    // The 10 for song 1005 went to its own key and left the 800 of this song alone.
    EXPECT_EQ(::CryptoPrefs::GetInt("ScoreHistory_1003"), 800);
}

// The setter checks the day, not the getter. If the stored day is not today, the given number is
// thrown away, 1 is stored and the day is updated; otherwise the number is stored as given.
TEST_F(DataManager, InGameCountRestartsWithTheFirstSongOfEachDay) {
    SetLocalNow(engine::DateTime(2024, 3, 6, 9, 0, 0));
    ::DataManager::SetInGameCount(5);  // no day recorded yet (1/1/1970): restarts at 1
    EXPECT_EQ(::DataManager::InGameCount(), 1);
    EXPECT_EQ(::CryptoPrefs::GetString("InGameTime"), "3/6/2024");
    ::DataManager::SetInGameCount(::DataManager::InGameCount() + 1);
    ::DataManager::SetInGameCount(::DataManager::InGameCount() + 1);
    EXPECT_EQ(::DataManager::InGameCount(), 3);
    SetLocalNow(engine::DateTime(2024, 3, 6, 23, 59, 59));
    ::DataManager::SetInGameCount(::DataManager::InGameCount() - 1);
    // Within the same day the count may also go down, here from 3 to 2, one second before
    // midnight.
    EXPECT_EQ(::DataManager::InGameCount(), 2);
    SetLocalNow(engine::DateTime(2024, 3, 7, 0, 0, 1));
    ::DataManager::SetInGameCount(::DataManager::InGameCount() + 1);
    // The caller passed 2 + 1 = 3, but the day had changed, so the result is 1.
    EXPECT_EQ(::DataManager::InGameCount(), 1);
    EXPECT_EQ(::CryptoPrefs::GetString("InGameTime"), "3/7/2024");
    SetLocalNow(engine::DateTime(2025, 3, 7, 12, 0, 0));  // the same day of another year is another day
    ::DataManager::SetInGameCount(9);
    EXPECT_EQ(::DataManager::InGameCount(), 1);
    ::CryptoPrefs::SetString("InGameTime", "garbage");  // unreadable: the minimum date, another day
    ::DataManager::SetInGameCount(9);
    EXPECT_EQ(::DataManager::InGameCount(), 1);
}

// Nothing is reset at midnight. The day is part of the key, so a new day simply reads a key that
// does not exist yet and gets 0, and the keys of earlier days remain.
TEST_F(DataManager, DailyCountersAreKeyedByTheDayAndOldDaysStay) {
    SetLocalNow(engine::DateTime(2024, 12, 31, 22, 0, 0));
    const int64_t midnight = engine::DateTime(2024, 12, 31).Ticks();
    // The time of day is cut off, so 22:00 gives the midnight before it. Despite the method's name
    // the value is in ticks, not milliseconds.
    EXPECT_EQ(::DataManager::GetTimeMillis(), midnight);
    EXPECT_EQ(::DataManager::now, engine::DateTime(2024, 12, 31));
    ::DataManager::RecordTodayGameCount();
    ::DataManager::RecordTodayGameCount();
    ::DataManager::SetTodayFreeUnlockSong(1);
    EXPECT_EQ(::DataManager::TodayOpenGame(), 2);
    EXPECT_EQ(::CryptoPrefs::GetInt("TodayOpenGame_" + std::to_string(midnight)), 2);
    // This counter uses the short date in its key, where the open-game counter uses the ticks of
    // midnight.
    EXPECT_EQ(::CryptoPrefs::GetInt("TodayFreeUnlockSong12/31/2024"), 1);

    SetLocalNow(engine::DateTime(2025, 1, 1, 0, 0, 5));
    EXPECT_EQ(::DataManager::TodayOpenGame(), 0);
    EXPECT_EQ(::DataManager::TodayFreeUnlockSong(), 0);
    ::DataManager::RecordTodayGameCount();
    EXPECT_EQ(::DataManager::TodayOpenGame(), 1);
    EXPECT_EQ(::CryptoPrefs::GetInt("TodayOpenGame_" + std::to_string(midnight)), 2);
    EXPECT_TRUE(::CryptoPrefs::HasKey("TodayFreeUnlockSong12/31/2024"));
}

TEST_F(DataManager, FirstOpenIsTrueForTheWholeFirstRunOnly) {
    EXPECT_TRUE(::DataManager::IsFirstOpen());
    // The first read has already stored 0 for the next launch, while the current run goes on
    // answering true from memory. The default 7 shows that the 0 was really written.
    EXPECT_EQ(::CryptoPrefs::GetInt("IsFirstOpen", 7), 0);
    EXPECT_TRUE(::DataManager::IsFirstOpen());
    // This one needs both the first run and IsFirstShow, so it can be switched off while
    // IsFirstOpen remains true.
    EXPECT_TRUE(::DataManager::IsFirstOpenAndShow());
    ::DataManager::IsFirstShow = false;
    EXPECT_FALSE(::DataManager::IsFirstOpenAndShow());
    Restart();
    EXPECT_FALSE(::DataManager::IsFirstOpen());
    EXPECT_FALSE(::DataManager::IsFirstOpen());
}

TEST_F(DataManager, NoFirstGameIsDecidedByTheFirstReadOfTheRun) {
    SetLocalNow(engine::DateTime(2024, 2, 3, 10, 0, 0));
    EXPECT_FALSE(::DataManager::IsNoFirstGame());
    // The first read stores the day of the year: 3 February is day 31 + 3 = 34. Any later run
    // finds a number other than 0 and knows that it is not the first.
    EXPECT_EQ(::CryptoPrefs::GetInt("is_first_game"), 34);
    EXPECT_FALSE(::DataManager::IsNoFirstGame());
    Restart();
    EXPECT_TRUE(::DataManager::IsNoFirstGame());
    ::CryptoPrefs::SetInt("is_first_game", 0);
    // The answer was fixed by the first read after the restart, so resetting the key to 0 has no
    // effect until the next run.
    EXPECT_TRUE(::DataManager::IsNoFirstGame());  // kept for the run
}

// Unlike the two flags above, this one is used up by its first read: the second read of the same
// run is already false.
TEST_F(DataManager, FirstPlanetShowIsTrueAtTheFirstReadOfTheInstallOnly) {
    EXPECT_TRUE(::DataManager::IsFirstShowPlanet());
    EXPECT_FALSE(::DataManager::IsFirstShowPlanet());
    Restart();
    EXPECT_FALSE(::DataManager::IsFirstShowPlanet());
}

TEST_F(DataManager, HardModeForcedOrForTheNextSong) {
    struct Case {
        int force, next;
        bool hard;
    };
    // Either value makes the next song hard, but only when it is exactly 1. The row with 2 and 2
    // is not hard, so a test for "not zero" would be wrong.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{2, 2, false}, Case{1, 1, true}}) {
        ::DataManager::SetIsForceHard(c.force);
        ::DataManager::SetNextSongHardMode(c.next);
        EXPECT_EQ(::DataManager::IsNextSongHard(), c.hard) << c.force << "/" << c.next;
    }
    ::DataManager::SetIsForceHard(0);
    ::DataManager::SetIsNextSongHard(true);
    // The bool setter stores plain 1 and 0 under the same key as the numeric setter.
    EXPECT_EQ(::CryptoPrefs::GetInt("NextSongHardMode"), 1);
    ::DataManager::SetIsNextSongHard(false);
    EXPECT_EQ(::CryptoPrefs::GetInt("NextSongHardMode"), 0);
    EXPECT_FALSE(::DataManager::IsNextSongHard());
}

TEST_F(DataManager, FreshInstallDefaultsWriteNothing) {
    // The number of stored entries is taken before the reads and compared after them, which
    // catches a getter that saves its own default under any key.
    const size_t entries = StoredEntryCount();
    EXPECT_EQ(::DataManager::ResCoin(), 4);
    EXPECT_EQ(::DataManager::RewardIndex(), -1);
    EXPECT_EQ(::DataManager::CurrentLevel(), 1);
    EXPECT_EQ(::DataManager::NeedTutorial(), 1);
    EXPECT_EQ(::DataManager::FirstTutorial(), 1);
    EXPECT_EQ(::DataManager::canPopMoreHotSongs(), 1);
    EXPECT_EQ(::DataManager::ScoreAccumulation(), "0");
    EXPECT_EQ(::DataManager::PlayCount(), 0);
    EXPECT_EQ(::DataManager::AdSkinCount(), 0);
    EXPECT_EQ(::DataManager::SongNamesCache(), "");
    EXPECT_EQ(::DataManager::LastPopMoreHardModeTip(), engine::DateTime(2000, 1, 1));
    EXPECT_FALSE(::DataManager::IsNeedTutorial());
    EXPECT_EQ(StoredEntryCount(), entries);
    // Keys whose names differ from their properties.
    ::DataManager::SetPlayCount(3);
    ::DataManager::SetAdSkinCount(2);
    EXPECT_EQ(::CryptoPrefs::GetInt("game_play_count"), 3);
    EXPECT_EQ(::CryptoPrefs::GetInt("adSkinCount"), 2);
}

// A name counts as cached if it is in the stored list or among the songs shipped with the game.
// Adding a name of either kind stores nothing.
TEST_F(DataManager, SongNameCacheSkipsShippedAndRecordedNames) {
    // The shipped value settings name the songs that come with the game.
    Ship("Setting/DefineValueSetting.json", R"({"InitSongs": ["1001_demo_pulse"]})");
    ::CryptoPrefs::SetString("SongNamesCache", "a,,b");
    EXPECT_TRUE(::DataManager::HasSongCache("a"));
    EXPECT_TRUE(::DataManager::HasSongCache(""));  // empty pieces are kept
    EXPECT_TRUE(::DataManager::HasSongCache("1001_demo_pulse"));
    EXPECT_FALSE(::DataManager::HasSongCache("c"));

    ::DataManager::AddSongCache("b");
    ::DataManager::AddSongCache("1001_demo_pulse");
    // Neither call brought a new name, so the stored text is left untouched, still in the older
    // comma form.
    EXPECT_EQ(::CryptoPrefs::GetString("SongNamesCache"), "a,,b");
    // A new name stores the list in the form that keeps any character.
    ::DataManager::AddSongCache("c");
    // The first new name rewrites the whole list as a JSON array. "a,,b" becomes three entries,
    // the middle one empty, and "c" is added at the end.
    EXPECT_EQ(::CryptoPrefs::GetString("SongNamesCache"), R"(["a","","b","c"])");
    EXPECT_TRUE(::DataManager::HasSongCache("c"));

    // The list is read once per run: a stored change shows only in the next run.
    ::CryptoPrefs::SetString("SongNamesCache", "z");
    // The list was loaded by the first lookup of this run, so writing the key directly goes
    // unnoticed. After Restart the stored "z" replaces the list, and "c" is gone with it.
    EXPECT_FALSE(::DataManager::HasSongCache("z"));
    Restart();
    EXPECT_TRUE(::DataManager::HasSongCache("z"));
    EXPECT_FALSE(::DataManager::HasSongCache("c"));
}

TEST_F(DataManager, SongNameCacheKeepsCommasAndQuotesInAPath) {
    // Each of these would be damaged by joining and splitting at commas, by unescaped quotes, or
    // by being taken for a list itself.
    const std::string names[] = {"/music/Live, Loud.mp3", "say \"hi\"", "[not, a list]", "ü,ß"};
    for (const std::string& name : names) ::DataManager::AddSongCache(name);
    Restart();
    for (const std::string& name : names) EXPECT_TRUE(::DataManager::HasSongCache(name)) << name;
    // The comma inside the path did not split it into two names.
    EXPECT_FALSE(::DataManager::HasSongCache("/music/Live"));
    EXPECT_FALSE(::DataManager::HasSongCache(" Loud.mp3"));
    // A stored text that only looks like a list is the older form, split at its commas.
    ::CryptoPrefs::SetString("SongNamesCache", "[x,y]");
    Restart();
    // Without quotes "[x,y]" is not valid JSON, so it is split at the comma and the brackets stay
    // in the pieces "[x" and "y]".
    EXPECT_TRUE(::DataManager::HasSongCache("[x"));
    EXPECT_TRUE(::DataManager::HasSongCache("y]"));
}

TEST_F(DataManager, NeedTutorialAndMoneyPercentRewriteTheirKeys) {
    ::DataManager::SetNeedTutorial(0);
    // The default is 1, so reading 0 shows that the stored value wins.
    EXPECT_EQ(::DataManager::NeedTutorial(), 0);
    ::DataManager::CalculationMoneyAddPercent();
    // The calculation writes its result even when it is 0, so the key exists afterwards.
    EXPECT_TRUE(::CryptoPrefs::HasKey("MoneyAddPercent"));
    EXPECT_EQ(::DataManager::MoneyAddPercent(), 0);
}

}  // namespace datatest
