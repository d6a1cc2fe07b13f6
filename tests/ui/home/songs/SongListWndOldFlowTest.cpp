// The old song list's back key, the disc over a preview, the drawn window, the daily song and an import
// started from the list.
#include "SongListWndOldFixture.h"

using namespace songstest;

// Follows the old song list through whole flows: leaving by the back key, previews reaching the
// disc, the drawn picture, the daily song's report and layout, and an import that ends in a game
// load. Each test sets tables and stored values, opens the window, then steps the clock or the
// frames and reads toasts, analytics or gameLoads. In the back key test a pair of presses 1501 ms
// apart only shows the toast twice, while 1500 ms still counts as a double press and quits after
// one toast.
TEST_F(SongListWndOldTest, ASecondBackPressWithin1500MsOnTheMainTabQuitsAndOffItGoesToTheMainTab) {
    DataManager::lastSonglistTabIndex = SongListWndOld::kHotTab;
    SongListWndOld& wnd = Open();
    Menu().SetToggle(0, true);
    ASSERT_TRUE(Menu().GetToggles(0));
    wnd.BackBtn();
    EXPECT_TRUE(TabOn(wnd, SongListWndOld::kMainTab));
    EXPECT_TRUE(toasts.empty());
    // The quitting case last: the frame loop stays ended.
    for (const int64_t apart : {1501, 1500}) {
        SCOPED_TRACE(apart);
        toasts.clear();
        // Moves beyond the 1500 ms limit, so the next press is a first press and does not pair
        // with an earlier one.
        AdvanceClockMs(2000);
        wnd.BackBtn();
        EXPECT_FALSE(e::Loop::quitRequested());
        AdvanceClockMs(apart);
        wnd.BackBtn();
        EXPECT_EQ(e::Loop::quitRequested(), apart <= 1500);
        EXPECT_EQ(toasts.size(), apart <= 1500 ? 1u : 2u);
    }
}

// The previews go from a locked song to an open one, so the play and unlock marks have to swap
// between the two rounds.
TEST_F(SongListWndOldTest, TheDiscFollowsAPreviewsCoverAndShowsPlayOrUnlock) {
    DataManager::SetLastPlaySongId(1001);
    SongListWndOld& wnd = Open();
    Settle(10);
    EXPECT_EQ(wnd.DiscSong(), Song(1001));
    EXPECT_EQ(wnd.Control("CurrentSongNameTxt")->GetComponent<e::Text>()->text(), "Song 1001");
    for (const auto& [id, unlocked] : {std::pair{1003, false}, std::pair{1002, true}}) {
        SCOPED_TRACE(id);
        Song(id)->Cover = "cover_" + std::to_string(id);
        GlobalFunc::TryMusicStart(Song(id), true, 0, 0, {}, 1.0f);
        Settle(40);
        EXPECT_EQ(wnd.DiscSong(), Song(id));
        EXPECT_EQ(wnd.playMark->activeSelf(), unlocked);
        EXPECT_EQ(wnd.unlockMark->activeSelf(), !unlocked);
    }
}

TEST_F(SongListWndOldTest, TheDrawnWindowShowsTheHeaderOverTheListWithTheMainTabMarked) {
    DrawnScreen screen;
    std::string error;
    // Drawing needs an offscreen window; where none can be opened the test is skipped, not failed.
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    for (const char* file : {"Atlas/Cover.atlas", "Atlas/Cover.png"})
        Write(file, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + file));
    ManySongs(12);
    Open();
    screen.Take(20, "SONGLISTOLD_SCREENSHOT");
    // Coordinates are fractions of the screen, so the list's top at 770 of 1920 lies at about
    // 0.40.
    auto at = [&](float x, float y) { return screen.At(x, y); };
    auto near = &DrawnScreen::Near;
    const e::Color cell{0x2A / 255.0f, 0x2F / 255.0f, 0x4A / 255.0f, 1};
    // The list's top is 770 of 1920 below the top: song cells are drawn under it, none above.
    int below = 0, above = 0;
    // Some 36 points are sampled down one column. More than five must have the cell colour, which
    // leaves room for text and pictures drawn over the cells.
    for (float y = 0.42f; y < 0.6f; y += 0.005f) below += near(at(0.55f, y), cell) ? 1 : 0;
    for (float y = 0.1f; y < 0.3f; y += 0.005f) above += near(at(0.9f, y), cell) ? 1 : 0;
    EXPECT_GT(below, 5) << "song cells under the header";
    EXPECT_EQ(above, 0) << "the header's upper part shows no list";
    bool marker = false;
    // The search covers a small box around the list's top edge on the left and stops at the first
    // yellow point.
    for (float y = 0.36f; y < 0.41f && !marker; y += 0.002f)
        for (float x = 0.05f; x < 0.2f && !marker; x += 0.005f) {
            const e::Color c = at(x, y);
            marker = c.r > 0.9f && c.g > 0.8f && c.b < 0.3f;
        }
    EXPECT_TRUE(marker) << "the main tab's yellow marker";
}

TEST_F(SongListWndOldTest, TheDailySongShowsAboveTheListIsReportedAndSetsTheFirstLayout) {
    for (bool daily : {true, false}) {
        SCOPED_TRACE(daily);
        // All seven entries name the same song, so the result does not depend on which entry is
        // picked.
        Rewrite("Tables/SongConfig.txt", std::string("Region\tDailyList\nRegion\tDailyList\nEnglish\t") +
                                             (daily ? "1003|1003|1003|1003|1003|1003|1003" : "0") + "\n");
        SongConfigManager::Instance()->Reload();
        // Zero marks the layout as not set yet; opening the window must then choose the sizes and
        // turn the mark to 1.
        DataManager::SetSetNewSongSize(0);
        AnalyticHelper::SetClient(nullptr);
        SongListWndOld& wnd = Open();
        e::GameObject* cell = wnd.Control("DailySongItem");
        EXPECT_EQ(cell->activeSelf(), daily);
        // The list is 270 shorter when the daily song takes room above it, while its position is
        // the same in both cases.
        EXPECT_FLOAT_EQ(wnd.scrollRectTransform->sizeDelta().y, daily ? -770.0f : -500.0f);
        EXPECT_FLOAT_EQ(wnd.scrollRectTransform->anchoredPosition().y, -385.0f);
        EXPECT_EQ(DataManager::SetNewSongSize(), 1);
        if (daily) {
            EXPECT_EQ(cell->GetComponent<SongItem>()->sData, Song(1003));
            EXPECT_EQ(LastParam("show_recbanner", "prefeb_sid"), "dailyItem_1003");
            e::PointerEventData data;
            cell->GetComponent<SongItem>()->btn0->ClickEvent(data);
            EXPECT_EQ(LastParam("btn_recbanner", "position"), "songlistwnd");
            EXPECT_EQ(LastParam("btn_recbanner", "prefeb_sid"), "dailyItem_1003");
        } else {
            EXPECT_EQ(LastParam("show_recbanner", "prefeb_sid"), "");
        }
        // Closed so that the next round opens a fresh window and lays it out again.
        wnd.Close();
    }
}

// A first import too short for a chart leaves the writer idle, and the second must still wait for
// its own chart.
TEST_F(SongListWndOldTest, AfterAnImportThatWroteNoChartAnImportFromThisListLoadsTheGameOnlyOnceItsChartIsWritten) {
    const std::string music = mData.path() + "/Music";
    std::filesystem::create_directories(music);
    // Writes a mono 16-bit beat pattern; 10 seconds are too short for a chart and 40 are enough.
    auto song = [&](const std::string& name, double seconds) {
        const std::string path = music + "/" + name + ".wav";
        EXPECT_TRUE(testsupport::WriteSoundFile(path, testclips::BeatPattern(seconds, 44100, 0.9f, 0.03, 7, 0.35f, 8), 1,
                                                44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        return path;
    };
    auto chartWritten = [&](const std::string& name) {
        return std::filesystem::exists(e::Application::persistentDataPath() + "/DIYNotes/" + name + ".txt");
    };
    SongListWndOld& wnd = Open();
    wnd.StartDIY(song("Short", 10));
    // The outcome stays negative until the import has finished.
    ASSERT_TRUE(FramesUntil([] { return DIYImport::LastOutcome() >= 0; }, 60, std::chrono::microseconds(500)));
    ASSERT_EQ(DIYImport::LastOutcome(), 0) << "too short: no chart";
    ASSERT_FALSE(DIYNotesWriter::isWriting) << "the writer is idle, its flag clear";

    gameLoads.clear();
    wnd.StartDIY(song("Long Enough", 40));
    bool chartAtLoad = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (gameLoads.empty()) return false;
            // Looked up in the very step that first sees the load. A check after the loop could
            // find a chart that was written too late.
            chartAtLoad = chartWritten("Long Enough");
            return true;
        },
        120, std::chrono::microseconds(500)));
    EXPECT_TRUE(chartAtLoad) << "\"Game\" waited for the chart of its own clip";
    EXPECT_EQ(gameLoads, std::vector<int>{DIYData::SongIdOf("Long Enough")});
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "marked busy when the record was built";
}
