// The per-language song lists.
#include "data/tables/SongConfigManager.h"

#include "CatalogueTestSupport.h"

namespace datatest {

// The fixture has the same name as the class it tests, so inside this namespace the tests must
// write ::SongConfigManager to reach the real one.
class SongConfigManager : public CatalogueTest {};

// A row here is region, daily list, hot list. Names match by exact case: "english" matches no
// region and falls back to the first row, whose hot list is 5, while "English" gets 7 and 8 from
// the third row.
TEST_F(SongConfigManager, RowsAreFoundByRegionTheLaterOneWinning) {
    mTables["SongConfig"] = ConfigTable({{"English", "1|2", "5"}, {"French", "3", "6"}, {"English", "4", "7|8"}});
    auto* configs = ::SongConfigManager::Instance();
    EXPECT_EQ(configs->GetItem(std::string_view("English"))->GetHotList(), (std::vector<int>{7, 8}));
    EXPECT_EQ(configs->GetItem(std::string_view("French"))->GetDailyList(), (std::vector<int>{3}));
    EXPECT_EQ(configs->GetItem(std::string_view("english"))->GetHotList(), (std::vector<int>{5}));  // first row
    EXPECT_EQ(configs->GetItem(0), nullptr);  // every row's key is 0
    ::DataManager::SetLanguage("French");
    EXPECT_EQ(configs->GetCurrent()->GetHotList(), (std::vector<int>{6}));
}

TEST_F(SongConfigManager, DailySongByPositionAndListsByColumnName) {
    mTables["SongConfig"] = ConfigTable({{"English", "1|2|3|4|5", "7||x", "9|10", "11"}});
    const ::SongConfig& row = *::SongConfigManager::Instance()->GetCurrent();
    EXPECT_EQ(row.GetDailySong(0), 1);
    EXPECT_EQ(row.GetDailySong(4), 5);
    EXPECT_EQ(row.GetDailySong(5), 0);
    EXPECT_EQ(row.GetDailySong(-1), 0);
    // The empty part and the "x" both become 0 instead of being dropped, so later entries keep
    // their positions.
    EXPECT_EQ(row.GetFiledData("HotList"), (std::vector<int>{7, 0, 0}));
    EXPECT_EQ(row.GetFiledData("RecList"), (std::vector<int>{9, 10}));
    EXPECT_EQ(row.GetFiledData("NewList"), (std::vector<int>{11}));
    // The row was given no value for RecList5, yet the result is one 0, while a name in the wrong
    // case gives an empty list. A non-empty result is therefore no proof of a filled cell.
    EXPECT_EQ(row.GetFiledData("RecList5"), (std::vector<int>{0}));
    EXPECT_TRUE(row.GetFiledData("reclist").empty());
}

TEST_F(SongConfigManager, AnEmptyTableServesNoLanguage) {
    EXPECT_EQ(::SongConfigManager::Instance()->GetCurrent(), nullptr);
}

}  // namespace datatest

namespace datatest {

TEST_F(SongConfigManager, RegionsFollowAReloadToAShorterTable) {
    mTables["SongConfig"] = ConfigTable({{"English", "1", "5"}, {"French", "2", "6"}, {"German", "3", "7"}});
    auto* configs = ::SongConfigManager::Instance();
    EXPECT_EQ(configs->GetItem(std::string_view("German"))->GetHotList(), (std::vector<int>{7}));

    // German was at index 2, which is past the end of this one-row table.
    mTables["SongConfig"] = ConfigTable({{"French", "4", "8"}});
    configs->Reload();
    ASSERT_EQ(configs->GetAllCount(), 1);
    // German's old row index no longer exists: the first row serves it now.
    EXPECT_EQ(configs->GetItem(std::string_view("German")), &configs->GetAllItem()[0]);
    EXPECT_EQ(configs->GetItem(std::string_view("French"))->GetHotList(), (std::vector<int>{8}));

    mTables["SongConfig"] = ConfigTable({{"English", "1", "5"}, {"German", "3", "9"}});
    configs->Reload();
    // English is now the first row, so a fallback would give 5; 9 shows that German was found
    // again at its new index 1.
    EXPECT_EQ(configs->GetItem(std::string_view("German"))->GetHotList(), (std::vector<int>{9}));
}

}  // namespace datatest
