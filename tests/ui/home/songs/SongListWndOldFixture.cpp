// The old song list fixture's set-up and readers, compiled once for the test files that share it.
#include "SongListWndOldFixture.h"

namespace songstest {

// Prepares the old song list for its tests: the window's template, an open holiday and the main
// tab as the one to open on. The helpers rewrite a table and reload its manager at once, since
// rows already loaded would otherwise stay in use. Tests arrange tables and stored values first
// and call Open after that.
void SongListWndOldTest::SetUp() {
    SongsTest::SetUp();
    Write("SongListWndOld.prefab",
          testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/SongListWndOld.prefab"));
    SetHoliday(true);
    DataManager::lastSonglistTabIndex = 0;
}

void SongListWndOldTest::TearDown() {
    if (SongListWndOld::Exist()) SongListWndOld::Instance()->Close();
    SongsTest::TearDown();
}

void SongListWndOldTest::SetHoliday(bool open) {
    Rewrite("Tables/HolidayData.txt", std::string("Id\tOpen\tOpenTime\tCloseTime\nId\tOpen\tOpenTime\tCloseTime\n") +
                                        "10002\t" + (open ? "1" : "0") +
                                        "\t1/1/2024 12:00:00 AM\t12/31/2099 11:59:59 PM\n");
    HolidayDataManager::Instance()->Reload();
}

// ManySongs(40) makes 3001 to 3040 with the level song at index 20, id 3021. With xmas 2, songs
// 3001 and 3002 are the Christmas ones.
void SongListWndOldTest::ManySongs(int count, int xmas) {
    std::string table = "SongId\tSortId\tName\tUnlockType\tUnlockNum\tFile\tHard\tCardType\tLevel\n"
                        "SongId\tSortId\tName\tUnlockType\tUnlockNum\tFile\tHard\tCardType\tLevel\n";
    for (int i = 0; i < count; ++i)
        table += std::to_string(3001 + i) + "\t" + std::to_string(i + 1) + "\tSong " + std::to_string(i) +
                 "\t0\t0\tsong_x\t1\t" + (i < xmas ? "1225" : "0") + "\t" + (i == count / 2 ? "2" : "0") + "\n";
    Rewrite("Tables/" + SongDataManager::GetTableName() + ".txt", table);
    SongDataManager::Instance()->Reload();
}

SongListWndOld& SongListWndOldTest::Open() {
    GlobalFunc::OpenWnd("SongListWndOld");
    EXPECT_TRUE(SongListWndOld::Exist());
    // Two frames pass before the window is handed to the test.
    Frames(2);
    return *SongListWndOld::Instance();
}

bool SongListWndOldTest::TabOn(SongListWndOld& wnd, int tab) {
    return wnd.tabs[static_cast<size_t>(tab)]->GetComponentInChildren<e::Toggle>(true)->isOn();
}
}  // namespace songstest
