// The category song list: its template, the favourites tab with own songs, the tabs' stored positions, the
// holiday tab and the header's drag.
#include "SongListWndOldFixture.h"

using namespace songstest;

// Checks the old song list's tabs and header: the controls and cell templates the window depends
// on, the order of the favourites, the scroll position kept for each tab, the holiday tab and the
// drag limits. Tests fill the song tables and the values stored in DataManager before Open,
// because the window chooses its tab, position and layout from them as it opens. They then switch
// tabs, scroll or drag through the window's own methods and compare its lists and rectangles, and
// what it stored on leaving.
TEST_F(SongListWndOldTest, TheTemplateHoldsEveryControlTheCodeLooksUpWithItsKind) {
    SongListWndOld& wnd = Open();
    // The pointer passed as kind is null and never read; it only carries the type to look for. For
    // a plain GameObject, finding the name is enough.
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
        // Looked up under Top, and the label and flag under their own tab, because the same child
        // names occur in each tab.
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
    // Only these kinds are checked for a template, so the size check above does not promise that
    // the other places are filled.
    for (int kind : {C::kSongCell, C::kLikeFooter, C::kOwnSongCell, C::kOwnSearchCell, C::kLikeHeader})
        EXPECT_NE(wnd.scroll->m_CellGameObject[static_cast<size_t>(kind)], nullptr) << kind;
    for (int kind : {C::kOwnSongCell, C::kOwnSearchCell})
        EXPECT_NE(wnd.scroll->m_CellGameObject[static_cast<size_t>(kind)]->GetComponent<DIYSongItem>(), nullptr);
}

TEST_F(SongListWndOldTest, FavouritesListTheSearchEntryOwnSongsHeaderSongsAndFooterAndLoseAnUnlikedSongAtOnce) {
    for (int id : {1001, 1003, 1004}) Song(id)->SetFevorite(1);
    SongListWndOld& wnd = Open();
    SongData own1, own2;
    // Own songs are given negative ids here, which keeps them apart from the table's songs.
    own1.SongId = -5;
    own1.Name = "Mine";
    own2.SongId = -9;
    own2.Name = "Also mine";
    // Set straight into the window, so no music files are needed; the tab switch below builds its
    // list from them.
    wnd.diyPaths = {std::make_shared<ListItemData>(own1), std::make_shared<ListItemData>(own2)};
    wnd.SwitchTabOn(SongListWndOld::kLikeTab);
    Frames(2);
    using C = SongListWndOld::Cell;
    // One search entry, two own songs, a header, three songs and a footer make eight rows.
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
    // Cell positions count from 1 while the type list counts from 0: the search entry is 1, the
    // header 4 and the songs 5 to 7.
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
    // Song 1004 leaves without a tab switch or a further frame, so 1001 moves up from position 7
    // to 6.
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
    // Index 1 is the hot tab, so the window opens there while 300 waits as the main tab's stored
    // position.
    DataManager::lastSonglistTabIndex = 1;
    DataManager::SetLastSongListPos(0, 300);
    SongListWndOld& wnd = Open();
    ASSERT_TRUE(TabOn(wnd, SongListWndOld::kHotTab));
    wnd.scroll->ForceSetContentPos({0, 480});
    wnd.SwitchTabOn(SongListWndOld::kMainTab);
    // The 480 is stored under the tab being left, and the 300 of the tab being entered is applied
    // at once, before a frame passes.
    EXPECT_FLOAT_EQ(DataManager::GetLastSongListPos(1), 480);
    EXPECT_EQ(DataManager::lastSonglistTabIndex, 0);
    EXPECT_FLOAT_EQ(ContentY(wnd), 300);
    EXPECT_FALSE(TabOn(wnd, SongListWndOld::kHotTab));
    // The flags under the tabs are read only after two frames.
    Frames(2);
    EXPECT_TRUE(wnd.Control("selecetedFlag", wnd.Control("Main"))->activeSelf());
    EXPECT_FALSE(wnd.Control("selecetedFlag", wnd.Control("Hot"))->activeSelf());
}

TEST_F(SongListWndOldTest, TheMainTabOpensAtTheNextLevelSongOrItsStoredPositionWhenAllHaveThreeStars) {
    for (bool allStars : {false, true}) {
        SCOPED_TRACE(allStars);
        ManySongs(40);
        // Song 3021 is the level song in the middle of the forty. With one star it is still the
        // target; with three stars no target is left and the id is 0.
        Song(3021)->SetStarNum(allStars ? 3 : 1);
        DataManager::SetLastSongListPos(0, 250);
        SongListWndOld& wnd = Open();
        EXPECT_EQ(wnd.targetLevelSongId, allStars ? 0 : 3021);
        // Index 20 is song 3021. Row positions run downwards as negative values and the content
        // moves up by the same amount, hence the minus sign.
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
        // Asks for the Christmas tab as the last one used. When it cannot be shown, the window
        // falls back to the main tab and stores that index instead.
        DataManager::lastSonglistTabIndex = SongListWndOld::kXmasTab;
        SongListWndOld& wnd = Open();
        EXPECT_EQ(wnd.Control("Xmas")->activeSelf(), c.shown);
        EXPECT_EQ(wnd.Control("xmasBtn")->activeSelf(), c.shown);
        EXPECT_FALSE(wnd.Control("Cup")->activeSelf()) << "the cup tab never shows";
        EXPECT_EQ(DataManager::lastSonglistTabIndex, c.shown ? SongListWndOld::kXmasTab : SongListWndOld::kMainTab);
        // The Christmas tab lists its two songs, the main tab all five.
        EXPECT_EQ(wnd.mySongTypeList.size(), c.shown ? 2u : 5u);
        wnd.Close();
    }
}

TEST_F(SongListWndOldTest, TheHeaderDragsBetweenItsEndsAndAStoredPositionBelowItsRangeOpensAtItsLowest) {
    // With the layout marked as set, the window takes the stored header position instead of
    // working out a first layout.
    DataManager::SetSetNewSongSize(1);
    DataManager::SetLastSonglistTopRectPos(17);  // what the song list window writes
    DataManager::SetLastSonglistScrollRectSize(-770);
    SongListWndOld& wnd = Open();
    // The stored 17 lies under the lowest allowed position and is raised to 164.
    ASSERT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 164);
    const float size = wnd.scrollRectTransform->sizeDelta().y;
    const float pos = wnd.scrollRectTransform->anchoredPosition().y;
    e::PointerEventData data;
    // Twelve steps of 40 ask for 480, but only 402 lie between 164 and 566, so the header has to
    // stop at its upper end.
    for (int i = 0; i < 12; ++i) {
        data.delta = {0, 40};
        wnd.OnDrag(data);
    }
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 566);
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->sizeDelta().y, size + 402) << "the list grows by what the header rose";
    // The position moves by half the growth, 201 of 402, so the list's top follows the header
    // while its bottom edge stays in place.
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->anchoredPosition().y, pos + 201);
    for (int i = 0; i < 12; ++i) {
        data.delta = {0, -40};
        wnd.OnDrag(data);
    }
    EXPECT_FLOAT_EQ(wnd.topRt->anchoredPosition().y, 164);
    wnd.Close();
    // Closing stores the position within the range, replacing the 17.
    EXPECT_FLOAT_EQ(DataManager::lastSonglistTopRectPos(), 164);
}
