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
    // Nothing locked but 9999: the playable song after the last played one, wrapping to the first.
    ::DataManager::SetLastPlaySongId(3);
    EXPECT_EQ(IdOf(card.GetSongData()), 4);
    ::DataManager::SetLastPlaySongId(7);
    EXPECT_EQ(IdOf(card.GetSongData()), 9999);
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
