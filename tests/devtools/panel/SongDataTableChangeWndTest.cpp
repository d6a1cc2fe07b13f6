/*
 * Opens the song table chooser over a table list written by each test and follows a choice through
 * to the loaded songs. Opening lists the song tables as rows, switching a row's toggle on records
 * its name in the window, and the confirm button closes the window and reloads the songs if a name
 * was chosen. The chosen name is also kept for later table loads.
 */
#include "devtools/panel/SongDataTableChangeWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevPanelFixture.h"
#include "core/CryptoPrefs.h"
#include "data/TableParser.h"
#include "data/tables/SongDataManager.h"
#include "devtools/panel/SongDataTableItem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace e = engine;

namespace {

class SongDataTableChangeWndTest : public devpaneltest::DevPanelTest {
protected:
    // The list is written and the resources refreshed before the window opens, since the window
    // builds its rows from that list.
    SongDataTableChangeWnd& Open(const std::string& tablesJson) {
        Write("LocalData/Tables.json", tablesJson);
        engine::Resources::Refresh();
        GlobalFunc::OpenWnd("SongDataTableChangeWnd");
        EXPECT_TRUE(SongDataTableChangeWnd::Exist());
        return *SongDataTableChangeWnd::Instance();
    }
    // Collects the rows in child order, passing over children without the row component.
    static std::vector<SongDataTableItem*> Rows(SongDataTableChangeWnd& wnd) {
        std::vector<SongDataTableItem*> rows;
        e::Transform* content = wnd.m_content->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* item = content->GetChild(i)->gameObject()->GetComponent<SongDataTableItem>()) rows.push_back(item);
        return rows;
    }
};

TEST_F(SongDataTableChangeWndTest, OneRowPerSongTableInListOrderStackedDownwards) {
    // The last name has a lower-case prefix and is still listed, so the prefix match ignores case,
    // and the name keeps its own spelling.
    SongDataTableChangeWnd& wnd = Open(R"(["SongData_A", "Tables_X", "songdata_B"])");
    EXPECT_EQ(wnd.m_songDataTables, (std::vector<std::string>{"SongData_A", "songdata_B"}));
    const std::vector<SongDataTableItem*> rows = Rows(wnd);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SongDataName, "SongData_A");
    EXPECT_EQ(rows[1]->m_text->text(), "songdata_B");
    const float h = rows[0]->gameObject()->rectTransform()->rect().height;
    EXPECT_FLOAT_EQ(rows[0]->gameObject()->rectTransform()->anchoredPosition().y, 0);
    // Each row takes its height plus a gap of 6, and y grows upwards. A height of 60 would put the
    // second row at -66 and make the content 132 high, the gap after the last row included.
    EXPECT_FLOAT_EQ(rows[1]->gameObject()->rectTransform()->anchoredPosition().y, -(h + 6));
    EXPECT_FLOAT_EQ(wnd.m_rectContent->sizeDelta().y, 2 * (h + 6));
    EXPECT_FALSE(wnd.Control("SongDataItem")->activeSelf()) << "the row template is hidden";
}

TEST_F(SongDataTableChangeWndTest, NoSongTableGivesAnEmptyListAndConfirmingWithoutARowOnlyCloses) {
    SongDataTableChangeWnd& wnd = Open(R"(["Channel", "Tables_X"])");
    EXPECT_TRUE(Rows(wnd).empty());
    EXPECT_FLOAT_EQ(wnd.m_rectContent->sizeDelta().y, 0);
    Click(wnd.Control("ConfirmBtn"));
    EXPECT_FALSE(SongDataTableChangeWnd::Exist());
    EXPECT_FALSE(DataManager::UseReloadSongDataTable());
    // Without a choice nothing may be stored, or a later load would look for a table with no name.
    EXPECT_FALSE(CryptoPrefs::HasKey("ReloadSongDataTableName"));
}

TEST_F(SongDataTableChangeWndTest, ConfirmingReloadsTheSongsFromTheChosenTableAndKeepsTheChoice) {
    // A smaller song table: the shipped one's header and its first three songs.
    const std::string shipped =
        testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/SongData_Orvel2.txt");
    std::string small;
    int lines = 0;
    for (std::string_view line : TableParser::SplitLines(shipped)) {
        // Stops after five lines: two of header and three songs, which is the count expected after
        // the reload.
        if (lines++ == 5) break;
        small += std::string(line) + "\n";
    }
    Write("Tables/SongData_Small.txt", small);
    // Given a value other than 0 so that the reset made by confirming can be seen.
    DataManager::SetSetNewSongSize(4);
    SongDataTableChangeWnd& wnd = Open(R"(["SongData_Orvel2", "SongData_Small"])");
    EXPECT_GT(SongDataManager::Instance()->GetAllCount(), 3);
    const std::vector<SongDataTableItem*> rows = Rows(wnd);
    ASSERT_EQ(rows.size(), 2u);
    // Only records the name in the window; the songs are not reloaded until the confirm button is
    // tapped.
    rows[1]->Toggle()->SetIsOn(true);
    EXPECT_EQ(wnd.m_songDataName, "SongData_Small");
    Click(wnd.Control("ConfirmBtn"));
    EXPECT_FALSE(SongDataTableChangeWnd::Exist());
    EXPECT_EQ(SongDataManager::Instance()->GetAllCount(), 3);
    EXPECT_TRUE(DataManager::UseReloadSongDataTable());
    EXPECT_EQ(DataManager::ReloadSongDataTableName(), "SongData_Small");
    EXPECT_EQ(DataManager::SetNewSongSize(), 0);
    EXPECT_EQ(SongDataManager::GetTableName(), "SongData_Small") << "the next table load uses it too";
}

}  // namespace
