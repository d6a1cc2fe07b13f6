// The category song list: its template, the favourites tab with own songs, the tabs' stored positions, the
// holiday tab, the header's drag, the back key on the wall clock and the disc following the preview.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <type_traits>

#include "SongsFixture.h"
#include "data/DIYData.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/SongListWndOld.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

using namespace songstest;

namespace {

class SongListWndOldTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        Write("SongListWndOld.prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/SongListWndOld.prefab"));
        SetHoliday(true);
        DataManager::lastSonglistTabIndex = 0;
    }
    void TearDown() override {
        if (SongListWndOld::Exist()) SongListWndOld::Instance()->Close();
        SongsTest::TearDown();
    }
    void SetHoliday(bool open) {
        Rewrite("Tables/HolidayData.txt", std::string("Id\tOpen\tOpenTime\tCloseTime\nId\tOpen\tOpenTime\tCloseTime\n") +
                                            "10002\t" + (open ? "1" : "0") +
                                            "\t1/1/2024 12:00:00 AM\t12/31/2099 11:59:59 PM\n");
        HolidayDataManager::Instance()->Reload();
    }
    // Songs 3001.. with sort ids in order; `xmas` of them (from the first) of the Christmas card type; the
    // middle one is a level song.
    void ManySongs(int count, int xmas = 0) {
        std::string table = "SongId\tSortId\tName\tUnlockType\tUnlockNum\tFile\tHard\tCardType\tLevel\n"
                            "SongId\tSortId\tName\tUnlockType\tUnlockNum\tFile\tHard\tCardType\tLevel\n";
        for (int i = 0; i < count; ++i)
            table += std::to_string(3001 + i) + "\t" + std::to_string(i + 1) + "\tSong " + std::to_string(i) +
                     "\t0\t0\tsong_x\t1\t" + (i < xmas ? "1225" : "0") + "\t" + (i == count / 2 ? "2" : "0") + "\n";
        Rewrite("Tables/" + SongDataManager::GetTableName() + ".txt", table);
        SongDataManager::Instance()->Reload();
    }
    SongListWndOld& Open() {
        GlobalFunc::OpenWnd("SongListWndOld");
        EXPECT_TRUE(SongListWndOld::Exist());
        Frames(2);
        return *SongListWndOld::Instance();
    }
    static float ContentY(SongListWndOld& wnd) { return wnd.scroll->GetContentRectTransformPos().y; }
    static bool TabOn(SongListWndOld& wnd, int tab) {
        return wnd.tabs[static_cast<size_t>(tab)]->GetComponentInChildren<e::Toggle>(true)->isOn();
    }
    static e::GameObject* LiveCell(SongListWndOld& wnd, int position) { return wnd.scroll->GetCellObj(position); }
};

}  // namespace

TEST_F(SongListWndOldTest, TheTemplateHoldsEveryControlTheCodeLooksUpWithItsKind) {
    SongListWndOld& wnd = Open();
    auto has = [&](const char* name, auto* kind, e::GameObject* parent = nullptr) {
        using T = std::remove_pointer_t<decltype(kind)>;
        e::GameObject* go = parent ? wnd.Control(name, parent) : wnd.Control(name);
        ASSERT_NE(go, nullptr) << name;
        if constexpr (!std::is_same_v<T, e::GameObject>) {
            EXPECT_NE(go->GetComponent<T>(), nullptr) << name;
        }
    };
    has("Top", static_cast<e::RectTransform*>(nullptr));
    has("ScrollViewPlus", static_cast<RandomGroupCircularScrollViewPlus*>(nullptr));
    has("ScrollViewPlus", static_cast<e::ScrollRect*>(nullptr));
    has("Scroll View", static_cast<e::ScrollRect*>(nullptr));
    has("CurrentSongNameTxt", static_cast<e::Text*>(nullptr));
    has("xmasCD", static_cast<ImageItem*>(nullptr));
    has("basicControl", static_cast<BasicController*>(nullptr));
    has("DailySongItem", static_cast<SongItem*>(nullptr));
    for (const char* name : {"DailyReward", "Search", "SearchInTab", "worldcup", "xmasBtn", "noteParent", "Play", "Unlock"})
        has(name, static_cast<e::GameObject*>(nullptr));
    for (const char* tab : SongListWndOld::kTabNames) {
        e::GameObject* go = wnd.Control(tab, wnd.Control("Top"));
        ASSERT_NE(go, nullptr) << tab;
        has("Txt", static_cast<e::Text*>(nullptr), go);
        has("selecetedFlag", static_cast<e::GameObject*>(nullptr), go);
        EXPECT_NE(go->GetComponentInChildren<e::Toggle>(true), nullptr) << tab;
    }
    has("football", static_cast<e::Image*>(nullptr), wnd.Control("Cup"));
    has("snowman", static_cast<e::Image*>(nullptr), wnd.Control("Xmas"));
    has("noteParent", static_cast<MusicWaver*>(nullptr));
    ASSERT_EQ(wnd.scroll->m_CellGameObject.size(), 7u) << "cell templates 0 to 6";
    using C = SongListWndOld::Cell;
    for (int kind : {C::kSongCell, C::kLikeFooter, C::kOwnSongCell, C::kOwnSearchCell, C::kLikeHeader})
        EXPECT_NE(wnd.scroll->m_CellGameObject[static_cast<size_t>(kind)], nullptr) << kind;
    for (int kind : {C::kOwnSongCell, C::kOwnSearchCell})
        EXPECT_NE(wnd.scroll->m_CellGameObject[static_cast<size_t>(kind)]->GetComponent<DIYSongItem>(), nullptr);
}

TEST_F(SongListWndOldTest, FavouritesListTheSearchEntryOwnSongsHeaderSongsAndFooterAndLoseAnUnlikedSongAtOnce) {
    for (int id : {1001, 1003, 1004}) Song(id)->SetFevorite(1);
    SongListWndOld& wnd = Open();
    SongData own1, own2;
    own1.SongId = -5;
    own1.Name = "Mine";
    own2.SongId = -9;
    own2.Name = "Also mine";
    wnd.diyPaths = {std::make_shared<ListItemData>(own1), std::make_shared<ListItemData>(own2)};
    wnd.SwitchTabOn(SongListWndOld::kLikeTab);
    Frames(2);
    using C = SongListWndOld::Cell;
    EXPECT_EQ(wnd.mySongTypeList, (std::vector<int>{C::kOwnSearchCell, C::kOwnSongCell, C::kOwnSongCell, C::kLikeHeader,
                                                    C::kSongCell, C::kSongCell, C::kSongCell, C::kLikeFooter}));
    auto songAt = [&](int position) {
        e::GameObject* cell = LiveCell(wnd, position);
        SongItem* item = cell ? cell->GetComponent<SongItem>() : nullptr;
        return item && item->sData ? item->sData->SongId : 0;
    };
    auto own = [&](int position) {
        e::GameObject* cell = LiveCell(wnd, position);
        return cell ? cell->GetComponent<DIYSongItem>() : nullptr;
    };
    ASSERT_TRUE(own(1) && own(2) && own(3));
    EXPECT_EQ(own(1)->item->mBtnData->localizationKey, "go") << "the entry that opens the music search";
    EXPECT_EQ(own(2)->songData, &own1);
    EXPECT_EQ(own(3)->songData, &own2);
    EXPECT_EQ(own(3)->nameTxt->text(), "Also mine");
    EXPECT_EQ(songAt(5), 1003);  // sorted by sort id: 1003 (2), 1004 (2), 1001 (3)
    EXPECT_EQ(songAt(6), 1004);
    EXPECT_EQ(songAt(7), 1001);

    // Un-favouriting through the cell's own heart.
    LiveCell(wnd, 6)->GetComponent<SongItem>()->ClickLikeState();
    EXPECT_EQ(wnd.mySongTypeList.size(), 7u);
    EXPECT_EQ(songAt(5), 1003);
    EXPECT_EQ(songAt(6), 1001);
}

TEST_F(SongListWndOldTest, LeavingATabStoresItsPositionAndTheNextTabOpensAtItsOwn) {
    ManySongs(40);
    Rewrite("Tables/SongConfig.txt",
          "Region\tHotList\nRegion\tHotList\nEnglish\t" + [] {
              std::string ids;
              for (int i = 0; i < 30; ++i) ids += (i ? "|" : "") + std::to_string(3001 + i);
              return ids;
          }() + "\n");
    SongConfigManager::Instance()->Reload();
    DataManager::lastSonglistTabIndex = 1;
    DataManager::SetLastSongListPos(0, 300);
    SongListWndOld& wnd = Open();
    ASSERT_TRUE(TabOn(wnd, SongListWndOld::kHotTab));
    wnd.scroll->ForceSetContentPos({0, 480});
    wnd.SwitchTabOn(SongListWndOld::kMainTab);
    EXPECT_FLOAT_EQ(DataManager::GetLastSongListPos(1), 480);
    EXPECT_EQ(DataManager::lastSonglistTabIndex, 0);
    EXPECT_FLOAT_EQ(ContentY(wnd), 300);
    EXPECT_FALSE(TabOn(wnd, SongListWndOld::kHotTab));
    Frames(2);
    EXPECT_TRUE(wnd.Control("selecetedFlag", wnd.Control("Main"))->activeSelf());
    EXPECT_FALSE(wnd.Control("selecetedFlag", wnd.Control("Hot"))->activeSelf());
}

TEST_F(SongListWndOldTest, TheMainTabOpensAtTheNextLevelSongOrItsStoredPositionWhenAllHaveThreeStars) {
    for (bool allStars : {false, true}) {
        SCOPED_TRACE(allStars);
        ManySongs(40);
        Song(3021)->SetStarNum(allStars ? 3 : 1);
        DataManager::SetLastSongListPos(0, 250);
        SongListWndOld& wnd = Open();
        EXPECT_EQ(wnd.targetLevelSongId, allStars ? 0 : 3021);
        EXPECT_FLOAT_EQ(ContentY(wnd), allStars ? 250.0f : -wnd.scroll->GetPos(20).y);
        wnd.Close();
    }
}

TEST_F(SongListWndOldTest, TheChristmasTabShowsOnlyWhileItsHolidayIsOpenAndItHasSongs) {
    const struct {
        bool open;
        int xmasSongs;
        bool shown;
    } cases[] = {{true, 2, true}, {false, 2, false}, {true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " " << c.xmasSongs);
        SetHoliday(c.open);
        ManySongs(5, c.xmasSongs);
        DataManager::lastSonglistTabIndex = SongListWndOld::kXmasTab;
        SongListWndOld& wnd = Open();
        EXPECT_EQ(wnd.Control("Xmas")->activeSelf(), c.shown);
        EXPECT_EQ(wnd.Control("xmasBtn")->activeSelf(), c.shown);
        EXPECT_FALSE(wnd.Control("Cup")->activeSelf()) << "the cup tab never shows";
        EXPECT_EQ(DataManager::lastSonglistTabIndex, c.shown ? SongListWndOld::kXmasTab : SongListWndOld::kMainTab);
        EXPECT_EQ(wnd.mySongTypeList.size(), c.shown ? 2u : 5u);
        wnd.Close();
    }
}

TEST_F(SongListWndOldTest, TheHeaderDragsBetweenItsEndsAndAStoredPositionBelowItsRangeOpensAtItsLowest) {
    DataManager::SetSetNewSongSize(1);
    DataManager::SetLastSonglistTopRectPos(17);  // what the song list window writes
    DataManager::SetLastSonglistScrollRectSize(-770);
    SongListWndOld& wnd = Open();
    ASSERT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 164);
    const float size = wnd.scrollRectTransform->sizeDelta().y;
    const float pos = wnd.scrollRectTransform->anchoredPosition().y;
    e::PointerEventData data;
    for (int i = 0; i < 12; ++i) {
        data.delta = {0, 40};
        wnd.OnDrag(data);
    }
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 566);
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->sizeDelta().y, size + 402) << "the list grows by what the header rose";
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->anchoredPosition().y, pos + 201);
    for (int i = 0; i < 12; ++i) {
        data.delta = {0, -40};
        wnd.OnDrag(data);
    }
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 164);
    wnd.Close();
    EXPECT_FLOAT_EQ(DataManager::lastSonglistTopRectPos(), 164);
}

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
        AdvanceClockMs(2000);
        wnd.BackBtn();
        EXPECT_FALSE(e::Loop::quitRequested());
        AdvanceClockMs(apart);
        wnd.BackBtn();
        EXPECT_EQ(e::Loop::quitRequested(), apart <= 1500);
        EXPECT_EQ(toasts.size(), apart <= 1500 ? 1u : 2u);
    }
}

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
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    for (const char* file : {"Atlas/Cover.atlas", "Atlas/Cover.png"})
        Write(file, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + file));
    ManySongs(12);
    Open();
    screen.Take(20, "SONGLISTOLD_SCREENSHOT");
    auto at = [&](float x, float y) { return screen.At(x, y); };
    auto near = &DrawnScreen::Near;
    const e::Color cell{0x2A / 255.0f, 0x2F / 255.0f, 0x4A / 255.0f, 1};
    // The list's top is 770 of 1920 below the top: song cells are drawn under it, none above.
    int below = 0, above = 0;
    for (float y = 0.42f; y < 0.6f; y += 0.005f) below += near(at(0.55f, y), cell) ? 1 : 0;
    for (float y = 0.1f; y < 0.3f; y += 0.005f) above += near(at(0.9f, y), cell) ? 1 : 0;
    EXPECT_GT(below, 5) << "song cells under the header";
    EXPECT_EQ(above, 0) << "the header's upper part shows no list";
    bool marker = false;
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
        Rewrite("Tables/SongConfig.txt", std::string("Region\tDailyList\nRegion\tDailyList\nEnglish\t") +
                                             (daily ? "1003|1003|1003|1003|1003|1003|1003" : "0") + "\n");
        SongConfigManager::Instance()->Reload();
        DataManager::SetSetNewSongSize(0);
        AnalyticHelper::SetClient(nullptr);
        SongListWndOld& wnd = Open();
        e::GameObject* cell = wnd.Control("DailySongItem");
        EXPECT_EQ(cell->activeSelf(), daily);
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
        wnd.Close();
    }
}

TEST_F(SongListWndOldTest, AfterAnImportThatWroteNoChartAnImportFromThisListLoadsTheGameOnlyOnceItsChartIsWritten) {
    const std::string music = mData.path() + "/Music";
    std::filesystem::create_directories(music);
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
    ASSERT_TRUE(FramesUntil([] { return DIYImport::LastOutcome() >= 0; }, 60, std::chrono::microseconds(500)));
    ASSERT_EQ(DIYImport::LastOutcome(), 0) << "too short: no chart";
    ASSERT_FALSE(DIYNotesWriter::isWriting) << "the writer is idle, its flag clear";

    gameLoads.clear();
    wnd.StartDIY(song("Long Enough", 40));
    bool chartAtLoad = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (gameLoads.empty()) return false;
            chartAtLoad = chartWritten("Long Enough");
            return true;
        },
        120, std::chrono::microseconds(500)));
    EXPECT_TRUE(chartAtLoad) << "\"Game\" waited for the chart of its own clip";
    EXPECT_EQ(gameLoads, std::vector<int>{DIYData::SongIdOf("Long Enough")});
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "marked busy when the record was built";
}
