// Recommendation cards and the recommended song behind the cards of type 0.
#include "data/tables/RecommendCardData.h"

#include <set>

#include "CatalogueTestSupport.h"
#include "data/SongChoice.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Random.h"

namespace datatest {

namespace {
::RecommendCardData Card(int type, std::string column) {
    ::RecommendCardData card;
    card.Id = 1;
    card.Type = type;
    card.SongId = std::move(column);
    return card;
}
int IdOf(const ::SongData* song) { return song ? song->SongId : 0; }
}  // namespace

class RecommendCardData : public CatalogueTest {
protected:
    ::SongDataManager* Songs(const std::vector<Song>& songs, const Config& config) {
        mTables["SongData_Orvel2"] = SongTable(songs);
        mTables["SongConfig"] = ConfigTable({config});
        return ::SongDataManager::Instance();
    }
};

TEST_F(RecommendCardData, ListCardsOfferALockedSongElseFallBack) {
    Config config;
    config.recList = "4|2|3|5";
    config.newList = "1|2|88";
    ::SongDataManager* songs = Songs({S(1).Lock(99), S(2).Lock(1), S(3).Lock(1), S(4), S(5).Lock(2), S(6)}, config);

    EXPECT_EQ(IdOf(Card(1, "RecList").GetSongData()), 2);  // the first locked song of the list
    songs->GetItem(2)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(Card(1, "RecList").GetSongData()), 3);

    std::set<int> drawn;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(IdOf(Card(6, "RecList").GetSongData()));
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 5}));  // type 6 draws among the locked ones

    // Every listed song unlocked: the row of the last id, unlocked or not.
    songs->GetItem(3)->SetIsUnLock(1);
    songs->GetItem(5)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(Card(1, "RecList").GetSongData()), 5);
    EXPECT_EQ(IdOf(Card(6, "RecList").GetSongData()), 5);
    // The last id has no row: the first song that is not hidden.
    songs->GetItem(1)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(Card(1, "NewList").GetSongData()), 2);
    // A column the table does not have is logged and falls back the same way.
    EXPECT_EQ(IdOf(Card(1, "NoSuchList").GetSongData()), 2);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "NoSuchList"));
    // An empty list cell is the id list [0].
    EXPECT_EQ(IdOf(Card(1, "HotList").GetSongData()), 2);
}

TEST_F(RecommendCardData, RecommendedSongPrefersTheLockedDailySongThenHotThenCatalogue) {
    SetLocalNow(engine::DateTime(2024, 3, 6, 12, 0, 0));  // a Wednesday: the fourth daily id
    Config config;
    config.daily = "0|0|0|3|0|0|0";
    config.hot = "9999|6|4";
    ::SongDataManager* songs =
        Songs({S(9999).Lock(1).Sort(1), S(2).Sort(50), S(3).Lock(1), S(4).Lock(1).Sort(40), S(5).Lock(1).Sort(30),
               S(6), S(7).Lock(1).Sort(20)},
              config);
    ::RecommendCardData card = Card(0, "");

    EXPECT_EQ(IdOf(card.GetSongData()), 3);  // the daily song while it is locked
    songs->GetItem(3)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(card.GetSongData()), 4);  // then the first locked hot song, never 9999
    songs->GetItem(4)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(card.GetSongData()), 7);  // then the catalogue in song order (sort 20 before 30)
    songs->GetItem(7)->SetIsUnLock(1);
    EXPECT_EQ(IdOf(card.GetSongData()), 5);
    songs->GetItem(5)->SetIsUnLock(1);
    // Nothing locked but 9999: the first playable row later in song order than the last played one (table
    // order decides among those), wrapping to the first.
    ::DataManager::SetLastPlaySongId(3);
    EXPECT_EQ(IdOf(card.GetSongData()), 2);  // sort 50, before 4 (sort 40) in the table
    ::DataManager::SetLastPlaySongId(2);
    EXPECT_EQ(IdOf(card.GetSongData()), 9999);  // nothing after sort 50
    ::DataManager::SetLastPlaySongId(12345);  // no such row
    EXPECT_EQ(IdOf(card.GetSongData()), 9999);

    // Without a daily song for today there is no recommendation at all.
    SetLocalNow(engine::DateTime(2024, 3, 7, 12, 0, 0));
    EXPECT_EQ(card.GetSongData(), nullptr);
}

TEST_F(RecommendCardData, CardsOrderBySortIdThenId) {
    mTables["RecommendCardData"] =
        "id\ttype\nId\tType\tSongId\tWndName\tCost\tSortId\tWaitTime\tPrefabName\n"
        "3\t6\tRecList\tSongListWnd\t200\t2\t4.5\tcard_a\n"
        "1\t0\t\thttp://example.invalid\t0\t2\t3\tcard_b\n";
    auto* cards = ::RecommendCardDataManager::Instance();
    ASSERT_EQ(cards->GetAllCount(), 2);
    const ::RecommendCardData& a = *cards->GetItem(3);
    const ::RecommendCardData& b = *cards->GetItem(1);
    EXPECT_EQ(a.Cost, 200);
    EXPECT_FLOAT_EQ(a.WaitTime, 4.5f);
    EXPECT_EQ(a.PrefabName, "card_a");
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
}

class SongChoice : public CatalogueTest {};

TEST_F(SongChoice, FirstAndNextSongsSkipHiddenRows) {
    mTables["SongData_Orvel2"] = SongTable({S(1).Lock(99), S(2).Lock(1), S(3), S(4).Lock(99), S(5).Lock(1), S(6)});
    ::SongDataManager* songs = ::SongDataManager::Instance();
    EXPECT_EQ(IdOf(::SongChoice::GetFirstSong(songs->GetAllItem())), 2);
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong(songs->GetItem(2))), 3);
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong(songs->GetItem(3))), 6);  // 4 hidden, 5 locked
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong(songs->GetItem(6))), 2);  // nothing after: the first visible
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong(nullptr)), 3);
    std::vector<::SongData> hiddenOnly(1);
    hiddenOnly[0].UnlockType = 99;
    EXPECT_EQ(::SongChoice::GetFirstSong(hiddenOnly), nullptr);
}

}  // namespace datatest

namespace datatest {

// One catalogue through every song rule. Table order differs from sort order; the player is at level 1.
//   id  sort lock           state
//   10  5    OPEN           unlocked
//   11  2    hidden
//   12  8    DIAMOND        locked
//   13  3    OnlyAD         locked
//   14  9    Level (lv 5)   locked
//   15  7    OnlyDiamond    locked
//   16  6    OPEN (lv 4)    free but above the player's level: playable, not unlocked
//   17  4    OPEN           unlocked, played
//   18  1    OPEN           unlocked
class SongChoiceRules : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mLevel = 1;
        mTables["SongData_Orvel2"] =
            SongTable({S(10).Sort(5), S(11).Sort(2).Lock(99), S(12).Sort(8).Lock(1), S(13).Sort(3).Lock(2),
                       S(14).Sort(9).Lock(3).AtLevel(5), S(15).Sort(7).Lock(4), S(16).Sort(6).AtLevel(4), S(17).Sort(4),
                       S(18).Sort(1)});
        Song(17)->SetPlayCount(1);
    }
    ::SongData* Song(int id) { return ::SongDataManager::Instance()->GetItem(id); }
    std::vector<::SongData*> Rows(std::initializer_list<int> ids) {
        std::vector<::SongData*> rows;
        for (int id : ids) rows.push_back(Song(id));
        return rows;
    }
};

TEST_F(SongChoiceRules, NextSongsReadAfterAsSortOrderAndPlayableAsUnlockedOrOpen) {
    struct Case {
        const char* rule;
        int after;
        int expected;
    };
    const Case cases[] = {
        {"next", 10, 16},      // 12, 14, 15 are locked; 16 is OPEN though above the level
        {"next", 14, 10},      // nothing after the last: the first visible row
        {"next", 0, 10},       // no song: every row is after it
        {"next1", 18, 10},     // unlocked and never played
        {"next1", 10, 0},      // 16 is not unlocked, 17 was played, the rest are locked
        {"next3", 10, 16},     // next1 has none: next
        {"sort", 10, 12},      // the first visible row after sort 5 in table order, locked or not
        {"sort", 14, 10},
    };
    for (const Case& c : cases) {
        const ::SongData* s = c.after ? Song(c.after) : nullptr;
        ::SongData* got = std::string(c.rule) == "next"    ? ::SongChoice::GetNextSong(s)
                          : std::string(c.rule) == "next1" ? ::SongChoice::GetNextSong1(s)
                          : std::string(c.rule) == "next3" ? ::SongChoice::GetNextSong3(s)
                                                           : ::SongChoice::GetNextSongSort(s);
        EXPECT_EQ(IdOf(got), c.expected) << c.rule << " after " << c.after;
    }
    EXPECT_EQ(IdOf(::SongChoice::GetNextUnlockSong()), 10);
    EXPECT_EQ(IdOf(::SongChoice::GetRandomSong(Song(10))), 12);
}

TEST_F(SongChoiceRules, TheSecondRuleTakesAnUnloadedHardChartFirstThenTheNextPlayableEntry) {
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong2(Song(16))), 10);  // 10 never had its hard chart loaded
    for (int id : {10, 16, 17, 18}) Song(id)->SethasHardModeToPlay(1);
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong2(Song(16))), 17);  // playable rows 10, 16, 17, 18
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong2(Song(18))), 10);  // past the last: the first
    EXPECT_EQ(IdOf(::SongChoice::GetNextSong2(Song(12))), 16);  // absent: the second entry
    EXPECT_EQ(IdOf(::SongChoice::GetNextSongSettle(Song(10))), 16);
    EXPECT_EQ(IdOf(::SongChoice::GetNextSongSettle(Song(18))), 10);  // next1 answers first
    EXPECT_EQ(::SongChoice::GetNextSongData({}, Song(10)), nullptr);
    EXPECT_EQ(IdOf(::SongChoice::GetNextSongData(Rows({17}), Song(10))), 17);
}

TEST_F(SongChoiceRules, TheFourthRuleUnlocksTheFirstDiamondRowWithoutChargingElseDrawsAPlayableRow) {
    EXPECT_EQ(IdOf(::SongChoice::GetNextSongSettle2(Song(10))), 12);
    EXPECT_EQ(Song(12)->IsUnLock(), 1);
    for (int i = 0; i < 20; ++i) {
        const int id = IdOf(::SongChoice::GetNextSong4());
        EXPECT_TRUE(id == 10 || id == 12 || id == 16 || id == 17 || id == 18) << id;
    }
}

TEST_F(SongChoiceRules, LockedSongOffersFollowSortOrderAndSkipOpenRows) {
    EXPECT_EQ(IdOf(::SongChoice::GetNextLockMusic()), 13);  // 16 is locked but OPEN
    std::vector<int> offered;
    while (::SongData* s = ::SongChoice::GetLockRewardMusic()) offered.push_back(s->SongId);
    EXPECT_EQ(offered, (std::vector<int>{13, 15, 12, 14}));
    EXPECT_EQ(Song(13)->IsUnUsed(), 1);
}

TEST_F(SongChoiceRules, SettleNextSongFallsBackToTheFirstLockedNonLevelRowThenTheTablesFirstRow) {
    EXPECT_EQ(IdOf(::SongChoice::GetSettleNextSong()), 10);
    for (int id : {10, 16, 18}) Song(id)->SetPlayCount(1);
    EXPECT_EQ(IdOf(::SongChoice::GetSettleNextSong()), 12);

    mTables["SongData_Orvel2"] = SongTable({S(1).Lock(99), S(2), S(3).Lock(3).AtLevel(9)});
    ::SongDataManager::Instance()->Reload();
    Song(2)->SetPlayCount(1);
    EXPECT_EQ(IdOf(::SongChoice::GetSettleNextSong()), 1);  // hidden, but the table's first row
}

TEST_F(SongChoiceRules, LevelSongsOpenOnceAndOnlyTheFirstRowOfALevelDecides) {
    EXPECT_EQ(IdOf(::SongChoice::TryUnlockLevelSong(4)), 16);
    EXPECT_EQ(Song(16)->IsUnLock(), 1);
    EXPECT_EQ(::SongChoice::TryUnlockLevelSong(4), nullptr);  // already unlocked
    EXPECT_EQ(::SongChoice::TryUnlockLevelSong(7), nullptr);  // no row of that level
    ::SongChoice::CheckLevelSong();
    EXPECT_EQ(Song(14)->IsUnLock(), 0);  // level 5 not reached
    mLevel = 5;
    ::SongChoice::CheckLevelSong();
    EXPECT_EQ(Song(14)->IsUnLock(), 1);
    EXPECT_EQ(Song(12)->IsUnLock(), 0);  // only rows that unlock by level
}

TEST_F(SongChoiceRules, FirstLastAndRandomLockedPicksOverLists) {
    EXPECT_EQ(IdOf(::SongChoice::GetFirstSong(Rows({11, 13, 12}))), 13);
    EXPECT_EQ(IdOf(::SongChoice::GetLastSong(Rows({13, 12, 11}))), 12);
    for (int i = 0; i < 20; ++i) {
        const int id = IdOf(::SongChoice::GetRandomLockSong());
        EXPECT_TRUE(id == 0 || id == 11 || id == 12 || id == 13 || id == 14 || id == 15 || id == 16) << id;
    }
    mTables["SongData_Orvel2"] = SongTable({S(1), S(2)});
    ::SongDataManager::Instance()->Reload();
    EXPECT_EQ(::SongChoice::GetRandomLockSong(), nullptr);
}

}  // namespace datatest
