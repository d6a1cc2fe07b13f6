// The song catalogue: table choice, groups, unlock rules, tabs, the daily song and the full-star unlock.
#include "data/tables/SongDataManager.h"

#include <algorithm>
#include <memory>
#include <set>

#include "CatalogueTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/Account.h"
#include "data/DIYData.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/Random.h"

namespace datatest {

class SongDataManager : public CatalogueTest {
protected:
    ::SongDataManager* Load(const std::vector<Song>& songs) {
        // The rows go in before Instance() is called, because creating the manager reads the
        // table. This is the table chosen when no country rule applies, so a test that sets a
        // special country has to fill that country's table itself.
        mTables["SongData_Orvel2"] = SongTable(songs);
        return ::SongDataManager::Instance();
    }
    // Keeps the order of the rows, so comparing the result checks the order as well as the
    // members.
    static std::vector<int> Ids(const std::vector<SongData*>& rows) {
        std::vector<int> ids;
        for (const SongData* r : rows) ids.push_back(r->SongId);
        return ids;
    }
};

TEST_F(SongDataManager, TableFollowsTheFirstMatchingCountryOfDeviceSimOrNetwork) {
    struct Case {
        const char* device;
        const char* sim;
        const char* ip;
        const char* table;
    };
    // MX with RU gives the es table and RU with PT the ru one, so the device's country outranks
    // the SIM's. US has no table of its own and lets the SIM or the network decide. The lower-case
    // "br" matches nothing and ends at the default table.
    const Case cases[] = {
        {"BR", "", "", "Songdata_Orvel2_pt"},    {"MX", "RU", "", "Songdata_Orvel2_es"},
        {"US", "RU", "", "SongData_Orvel2_ru"},  {"US", "", "ES", "Songdata_Orvel2_es"},
        {"RU", "PT", "", "SongData_Orvel2_ru"},  {"GB", "", "", "Songdata_Orvel2_ip"},
        {"US", "", "HK", "Songdata_Orvel2_ip"},  {"US", "SG", "", "Songdata_Orvel2_ip"},
        {"CN", "", "", "Songdata_Orvel2_ip"},    {"PT", "CN", "", "Songdata_Orvel2_pt"},
        {"US", "", "", "SongData_Orvel2"},       {"br", "", "", "SongData_Orvel2"},
        {"", "", "", "SongData_Orvel2"},
    };
    int id = 1;
    // The tables get one row with ids 1 to 5, so the id that a manager has loaded tells which
    // table it read.
    for (const char* name : {"Songdata_Orvel2_pt", "Songdata_Orvel2_es", "SongData_Orvel2_ru", "Songdata_Orvel2_ip",
                             "SongData_Orvel2"})
        mTables[name] = SongTable({S(id++)});
    for (const Case& c : cases) {
        Country(c.device, c.sim, c.ip);
        EXPECT_EQ(::SongDataManager::GetTableName(), c.table) << c.device << "/" << c.sim << "/" << c.ip;
        // The manager reads the table it names.
        auto manager = std::make_unique<::SongDataManager>();
        // Stops here on an empty table, since the next line reads row 0.
        ASSERT_EQ(manager->GetAllCount(), 1);
        // Builds the table text again from the loaded id and compares it with the text stored
        // under the expected name.
        EXPECT_EQ(mTables[c.table], SongTable({S(manager->GetAllItem()[0].SongId)})) << c.table;
    }
}

TEST_F(SongDataManager, DeveloperSwitchReplacesTheCountrysTable) {
    Country("BR");
    mTables["Songdata_Orvel2_pt"] = SongTable({S(1)});
    mTables["SongData_Vorlen_VN"] = SongTable({S(2)});
    mTables["SongData_Custom"] = SongTable({S(3)});

    ::CryptoPrefs::SetInt("UseReloadSongDataTable", 2);  // only exactly 1 switches
    EXPECT_EQ(::SongDataManager::GetTableName(), "Songdata_Orvel2_pt");
    ::DataManager::SetUseReloadSongDataTable(true);
    // The switch is on but no name has been set in this test, so a default name serves until
    // SetReloadSongDataTableName replaces it.
    EXPECT_EQ(::SongDataManager::GetTableName(), "SongData_Vorlen_VN");
    ::DataManager::SetReloadSongDataTableName("SongData_Custom");
    EXPECT_EQ(::SongDataManager::GetTableName(), "SongData_Custom");
    ::SongDataManager* songs = ::SongDataManager::Instance();
    // Finding id 3 and not id 1 shows that the rows themselves came from the custom table, not
    // just the name.
    ASSERT_NE(songs->GetItem(3), nullptr);
    EXPECT_EQ(songs->GetItem(1), nullptr);
}

// At level 2, songs 2 and 4 tie on SortId 3 and are ordered by id, and song 1 with SortId 9 comes
// last, which gives 2, 4, 1.
TEST_F(SongDataManager, RowsGetTheirPreviewDefaultsAndGroupsAtLoad) {
    ::SongDataManager* songs = Load({S(1).Preview("0", "0").AtLevel(2).Sort(9), S(2).AtLevel(2).Sort(3),
                                     S(3).AtLevel(1).Lock(1), S(4).AtLevel(2).Sort(3).Lock(1)});
    // A preview of 0 to 0 would play nothing, so loading replaces it with 1 to 20; song 2 keeps
    // the 5 and 30 its row came with.
    EXPECT_FLOAT_EQ(songs->GetItem(1)->TryStart, 1.0f);
    EXPECT_FLOAT_EQ(songs->GetItem(1)->TryEnd, 20.0f);
    EXPECT_FLOAT_EQ(songs->GetItem(2)->TryStart, 5.0f);
    EXPECT_FLOAT_EQ(songs->GetItem(2)->TryEnd, 30.0f);

    // Level groups in catalogue order (SortId, then SongId); lock-kind groups in table order.
    EXPECT_EQ(Ids(songs->GetSongGroups().at(2)), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(Ids(songs->GetSongGroups().at(1)), (std::vector<int>{3}));
    EXPECT_EQ(Ids(songs->GetSongsByType(1)), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(songs->GetSongsByType(0)), (std::vector<int>{1, 2}));
    // A lock kind without songs gives an empty list, so callers can loop over the result without a
    // check.
    EXPECT_TRUE(songs->GetSongsByType(7).empty());
    EXPECT_EQ(Ids(songs->GetLevelSortSongs()).front(), 3);
}

TEST_F(SongDataManager, FreeSongsOpenByLevelOthersOnlyByTheirFlag) {
    ::SongDataManager* songs =
        Load({S(1).AtLevel(5), S(2).AtLevel(1).Lock(1), S(3).AtLevel(0).Lock(2), S(4).AtLevel(0)});
    SongData* open5 = songs->GetItem(1);
    SongData* diamond = songs->GetItem(2);

    struct Case {
        int level;
        int open5, diamond, ad, open0;
    };
    // The level limit is inclusive: song 1 needs 5 and is closed at 4 but open at 5. The diamond
    // song needs just level 1 and still stays closed at 9, because its lock kind takes it out of
    // the level rule.
    for (const Case& c : {Case{0, 0, 0, 0, 1}, Case{4, 0, 0, 0, 1}, Case{5, 1, 0, 0, 1}, Case{9, 1, 0, 0, 1}}) {
        mLevel = c.level;
        EXPECT_EQ(open5->IsUnLock(), c.open5) << c.level;
        EXPECT_EQ(diamond->IsUnLock(), c.diamond) << c.level;
        EXPECT_EQ(songs->GetItem(3)->IsUnLock(), c.ad) << c.level;
        EXPECT_EQ(songs->GetItem(4)->IsUnLock(), c.open0) << c.level;
    }
    // Asking for the state must not store it. If a query wrote the flag or the lock kind, later
    // changes to the table or the level could be hidden by the saved value.
    EXPECT_FALSE(::CryptoPrefs::HasKey("1_IsUnLock"));
    EXPECT_FALSE(::CryptoPrefs::HasKey("1_LockType"));

    // The stored lock kind starts as the table's and decides the level rule.
    EXPECT_EQ(diamond->LockType(), LOCKTYPE::DIAMOND);
    diamond->SetIsUnLock(1);
    EXPECT_EQ(diamond->IsUnLock(), 1);
    mLevel = 9;
    // The stored kind now overrides the table's, so song 1 leaves the level rule and is closed
    // again even at level 9.
    open5->SetLockType(LOCKTYPE::OnlyAD);
    EXPECT_EQ(open5->IsUnLock(), 0);
    EXPECT_EQ(open5->IsUnUsed(), 0);
    EXPECT_EQ(songs->GetItem(4)->IsUnUsed(), 1);
}

// The passes go through lock kinds 2, 1, 4 and 3 and then the free songs, which gives 4, 2, 5, 3,
// then 1 and 7. Songs 6 and 8 drop out because their flag is set. Song 7 is listed although it
// needs level 9, and song 9 has a kind that no pass takes.
TEST_F(SongDataManager, UnlockListPassesByLockKindThenEveryFreeSong) {
    ::SongDataManager* songs = Load({S(1), S(2).Lock(1), S(3).Lock(3), S(4).Lock(2), S(5).Lock(4), S(6).Lock(2),
                                     S(7).AtLevel(9), S(8).Lock(1), S(9).Lock(99)});
    songs->GetItem(8)->SetIsUnLock(1);  // an unlocked diamond song is left out
    songs->GetItem(6)->SetIsUnLock(1);
    EXPECT_EQ(Ids(songs->GetUnlockSongList()), (std::vector<int>{4, 2, 5, 3, 1, 7}));
    // Rebuilt on each call.
    songs->GetItem(4)->SetIsUnLock(1);
    EXPECT_EQ(Ids(songs->GetUnlockSongList()), (std::vector<int>{2, 5, 3, 1, 7}));
    // The member holds the same list as the last call returned, so a new call changes what its
    // readers see.
    EXPECT_EQ(Ids(songs->mUnlockSongList), (std::vector<int>{2, 5, 3, 1, 7}));
}

TEST_F(SongDataManager, UnlockListStopsAtItsLimit) {
    std::vector<Song> many;
    // The first three songs have kind 2 and lead the list. The free songs then fill the other 996
    // places with ids 4 to 999, and 1000 to 1005 are cut off.
    for (int id = 1; id <= 1005; ++id) many.push_back(S(id).Lock(id <= 3 ? 2 : 0));
    ::SongDataManager* songs = Load(many);
    const auto& list = songs->GetUnlockSongList();
    ASSERT_EQ(list.size(), 999u);
    EXPECT_EQ(list[0]->SongId, 1);
    EXPECT_EQ(list[3]->SongId, 4);
    EXPECT_EQ(list.back()->SongId, 999);
}

TEST_F(SongDataManager, UnlockedCountAddsFreeSongsWithinTheWalletsStars) {
    ::SongDataManager* songs = Load({S(1).Unlock("0"), S(2).AtLevel(3).Unlock("5|9"), S(3).AtLevel(3).Unlock("8"),
                                     S(4).Lock(1).Unlock("1"), S(5).Lock(1).Unlock("1")});
    songs->GetItem(5)->SetIsUnLock(1);
    ::DataManager::mAccount = std::make_shared<Account>();
    // At level 0 the level rule keeps songs 2 and 3 closed, so they can enter the count just
    // through the wallet.
    mLevel = 0;
    ::DataManager::mAccount->SetTotalStar(4);
    EXPECT_EQ(songs->GetUnLockSongsNum(), 2);  // song 1 (level 0) and song 5 (flag)
    ::DataManager::mAccount->SetTotalCrown(6);
    // Stars and crowns are not added up: 4 + 6 = 10 would reach the 8 of song 3 too and give 4.
    // The 6 crowns alone pass the 5 of song 2, whose first number counts and not the 9 after it.
    EXPECT_EQ(songs->GetUnLockSongsNum(), 3);  // song 2 needs 5
    ::DataManager::mAccount->SetTotalStar(8);
    EXPECT_EQ(songs->GetUnLockSongsNum(), 4);
}

TEST_F(SongDataManager, HotTabSkipsAndLogsIdsWithoutARow) {
    // 77 has no row and "x" is read as 0, so both are logged and skipped. The remaining ids keep
    // the order of the list, 3 before 1, not that of the table.
    mTables["SongConfig"] = ConfigTable({{"English", "", "3|77|1|x"}, {"French", "", "2"}});
    ::SongDataManager* songs = Load({S(1), S(2), S(3)});
    EXPECT_EQ(Ids(songs->GetTabSongs(SONGTYPE::HOT)), (std::vector<int>{3, 1}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Hot Song Item == Null 77"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Hot Song Item == Null 0"));
    ::DataManager::SetLanguage("French");
    // The plain number 2 selects the same hot tab as SONGTYPE::HOT.
    EXPECT_EQ(Ids(songs->GetTabSongs(2)), (std::vector<int>{2}));
    ::DataManager::SetLanguage("Thai");  // no row of its own: the first row serves
    EXPECT_EQ(Ids(songs->GetTabSongs(SONGTYPE::HOT)), (std::vector<int>{3, 1}));
}

TEST_F(SongDataManager, FavouriteCupAndChristmasTabsFollowTheTable) {
    ::SongDataManager* songs = Load({S(1).Card(1225), S(2).Card(1121), S(3), S(4).Card(1121), S(5).Card(1225)});
    songs->GetItem(4)->SetFevorite(1);
    // A value above 0 marks a favourite, so 2 counts like 1, while the -1 of song 3 does not. Song
    // 1 comes before song 4 in the tab although it was marked later, since the tab follows the
    // table.
    songs->GetItem(1)->SetFevorite(2);
    songs->GetItem(3)->SetFevorite(-1);
    EXPECT_EQ(Ids(songs->GetTabSongs(SONGTYPE::FAVORITE)), (std::vector<int>{1, 4}));
    EXPECT_EQ(Ids(songs->GetTabSongs(SONGTYPE::CUP)), (std::vector<int>{2, 4}));
    EXPECT_EQ(Ids(songs->GetTabSongs(SONGTYPE::XMAS)), (std::vector<int>{1, 5}));
    EXPECT_TRUE(songs->GetTabSongs(SONGTYPE::NORMAL).empty());
    EXPECT_TRUE(songs->GetTabSongs(SONGTYPE::DAILY).empty());
    EXPECT_TRUE(songs->GetTabSongs(42).empty());
}

TEST_F(SongDataManager, DailySongFollowsTheLocalWeekdayWithinItsList) {
    mTables["SongConfig"] = ConfigTable({{"English", "10|11|12|13|14"}, {"French", "20|21|22|23|24|25|99"}});
    ::SongDataManager* songs = Load({S(10), S(11), S(12), S(13), S(14), S(20), S(26)});
    struct Case {
        int day;  // of March 2024: the 3rd is a Sunday
        int english, french;
    };
    // Sunday is position 0, so Wednesday the 6th is position 3: 13 in the English list, but 23 in
    // the French one, which has no row and gives null. On Friday, position 5, the five English
    // entries are used up and there is no song.
    const Case cases[] = {{3, 10, 20}, {6, 13, 0}, {7, 14, 0}, {8, 0, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        // One minute before midnight still belongs to the same day, so the song must not change
        // early.
        SetLocalNow(engine::DateTime(2024, 3, c.day, 23, 59, 0));
        ::DataManager::SetLanguage("English");
        SongData* english = songs->GetDailySong();
        // Null is turned into 0 so that days without a song fit in the same table of cases.
        EXPECT_EQ(english ? english->SongId : 0, c.english) << c.day;
        ::DataManager::SetLanguage("French");
        SongData* french = songs->GetDailySong();
        EXPECT_EQ(french ? french->SongId : 0, c.french) << c.day;
    }
}

TEST_F(SongDataManager, FullStarUnlockGivesTheFirstLockedDiamondSongOnce) {
    ::SongDataManager* songs = Load({S(1), S(2).Lock(2), S(3).Lock(1), S(4).Lock(1), S(5).AtLevel(3)});
    songs->GetItem(1)->SetStarNum(3);
    songs->GetItem(3)->SetLockType(LOCKTYPE::OnlyAD);  // the table's kind decides, not the stored one
    songs->GetItem(2)->SetIsUnLock(1);
    // Song 2 is open with two stars, and one open song below three stars is enough to hold back
    // the unlock.
    songs->GetItem(2)->SetStarNum(2);
    EXPECT_FALSE(songs->IsUnlockSongThreeStar());
    EXPECT_EQ(songs->TryUnlockFullStarSong(), nullptr);

    // Now the open songs have three stars. Song 5 has none, but it is still locked by its level
    // and does not stand in the way.
    songs->GetItem(2)->SetStarNum(3);
    ASSERT_TRUE(songs->IsUnlockSongThreeStar());
    SongData* first = songs->TryUnlockFullStarSong();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SongId, 3);
    // The unlock writes both the flag and the stored lock kind, replacing the OnlyAD set above.
    EXPECT_EQ(first->LockType(), LOCKTYPE::OPEN);
    EXPECT_EQ(first->IsUnLock(), 1);
    // Song 3 is unlocked now with no stars: nothing more until it has three.
    EXPECT_EQ(songs->TryUnlockFullStarSong(), nullptr);
    first->SetStarNum(3);
    SongData* second = songs->TryUnlockFullStarSong();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SongId, 4);
    second->SetStarNum(3);
    // Songs 3 and 4 were the two diamond songs in the table. With both open there is nothing left
    // to give, even though the star condition holds.
    EXPECT_EQ(songs->TryUnlockFullStarSong(), nullptr);
    EXPECT_EQ(songs->GetItem(3)->LockType(), LOCKTYPE::OPEN);
}

// Songs 1 and 3 share a name and songs 1 and 2 a SortId; both searches return song 1, the first
// match. A failed search gives null and logs the value it looked for.
TEST_F(SongDataManager, SongsByNameAndSortIdAreExactAndLoggedWhenMissing) {
    ::SongDataManager* songs = Load({S(1).Named("Pulse").Sort(2), S(2).Named("Drift").Sort(2), S(3).Named("Pulse")});
    EXPECT_EQ(songs->GetSongByName("Pulse")->SongId, 1);
    EXPECT_EQ(songs->GetSongByName("pulse"), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "No such song named:   pulse"));
    EXPECT_EQ(songs->GetSongBySortId(2)->SongId, 1);
    EXPECT_EQ(songs->GetSongBySortId(5), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "No such song sortId:   5"));
}

TEST_F(SongDataManager, LocalSongIsDrawnAmongTheUnlockedListedSongs) {
    ::SongDataManager* songs = Load({S(1006).Lock(1), S(1007).Lock(1), S(1034).Lock(1), S(2000)});
    // Null while the listed songs are locked, so callers must check the result before they use it.
    EXPECT_EQ(songs->GetLocalData(), nullptr);
    songs->GetItem(1007)->SetIsUnLock(1);
    songs->GetItem(1034)->SetIsUnLock(1);
    songs->GetItem(2000)->SetIsUnLock(1);
    std::set<int> drawn;
    // Fixed seeds make the draws repeatable, and 40 of them give both candidates a chance to
    // appear. The set then shows that the locked 1006 and the unlisted 2000 were left out.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(songs->GetLocalData()->SongId);
    }
    EXPECT_EQ(drawn, (std::set<int>{1007, 1034}));
}

TEST_F(SongDataManager, SettleOrderWeighsUnlockAndLockKind) {
    ::SongDataManager* songs = Load(
        {S(1).Lock(3), S(2).Lock(1).Sort(7), S(3).Lock(2), S(4).Lock(4), S(5).Lock(1).Sort(4), S(6).AtLevel(0)});
    // The lock kind gives the base weight: 1000 for kind 3, 100 for 1, 10 for 2 and 0 for 4. An
    // open song gets 10000 more, so song 2 goes from 100 to 10100 once its flag is set.
    EXPECT_EQ(songs->GetItem(1)->GetSortSettle(), 1000);
    EXPECT_EQ(songs->GetItem(2)->GetSortSettle(), 100);
    EXPECT_EQ(songs->GetItem(3)->GetSortSettle(), 10);
    EXPECT_EQ(songs->GetItem(4)->GetSortSettle(), 0);
    EXPECT_EQ(songs->GetItem(6)->GetSortSettle(), 10000);
    songs->GetItem(2)->SetIsUnLock(1);
    EXPECT_EQ(songs->GetItem(2)->GetSortSettle(), 10100);
    // A negative result puts the first song ahead, so the lighter one leads: 100 comes before
    // 1000.
    EXPECT_LT(::SongDataManager::SortSettle(*songs->GetItem(5), *songs->GetItem(1)), 0);
    songs->GetItem(5)->SetIsUnLock(1);
    EXPECT_LT(::SongDataManager::SortSettle(*songs->GetItem(5), *songs->GetItem(2)), 0);  // equal weight: SortId
    EXPECT_EQ(::SongDataManager::SortSettle(*songs->GetItem(2), *songs->GetItem(2)), 0);
    EXPECT_EQ(::SongDataManager::SortUnlock(*songs->GetItem(5), *songs->GetItem(2)), -1);
    EXPECT_EQ(::SongDataManager::SortUnlock(*songs->GetItem(2), *songs->GetItem(5)), 1);
}

TEST_F(SongDataManager, OwnSongRowComesFromItsStoredRecord) {
    ::SongDataManager* songs = Load({S(1)});
    // The id is computed from the song's name and forms part of the storage keys below, so the
    // record can be found again from the name alone.
    const int id = DIYData::SongIdOf("My Song");
    ::CryptoPrefs::SetString("DIYaudioPath" + std::to_string(id), "file:///music/My Song.mp3");
    ::CryptoPrefs::SetString("DIYnoteName" + std::to_string(id), "My Song");
    ::CryptoPrefs::SetInt("DIYspeed" + std::to_string(id), 20);
    ::CryptoPrefs::SetInt(std::to_string(id) + "_hasHardModeToPlay", 1);

    // The folder and the extension are cut from the path; what remains, "My Song", leads to the
    // same id as above.
    SongData row = songs->GetOneDIYData("/data/DIYNotes/My Song.txt");
    EXPECT_EQ(row.SongId, id);
    EXPECT_EQ(row.Name, "My Song");
    EXPECT_EQ(row.Note, "My Song");
    EXPECT_EQ(row.File, "file:///music/My Song.mp3");
    EXPECT_EQ(row.RunSpeed, 20);
    EXPECT_EQ(row.UnlockNum, "0");
    EXPECT_EQ(row.Snowflake, "0_0");
    EXPECT_EQ(row.SceneOriginalColor, 1);
    EXPECT_EQ(row.LockType(), LOCKTYPE::OPEN);
    EXPECT_EQ(row.IsUnLock(), 1);
    EXPECT_FLOAT_EQ(row.downLoadProgress, -1.0f);
    // The record stores 1 for the hard mode, yet the built row reports 0.
    EXPECT_EQ(row.hasHardModeToPlay(), 0);
    EXPECT_EQ(songs->GetAllCount(), 1);  // not added to the table
    EXPECT_EQ(songs->GetItem(id), nullptr);
}

}  // namespace datatest
