// The song search: the query rules over a small catalogue, the popular songs, and typing into the box.
#include "ui/home/songs/SearchWnd.h"

#include <gtest/gtest.h>

#include "SongsFixture.h"
#include "data/tables/SongConfigManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "ui/home/songs/SongItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

using namespace songstest;

namespace {

struct Entry {
    int id;
    const char* name;
    const char* author;
    int unlockType;  // 0 open (unlocked at once), 1 diamonds, 2 ad, 99 hidden
};

class SearchWndTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        Write("SearchWnd.prefab", testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/SearchWnd.prefab"));
        for (const char* cell : {"SearchHeaderItem", "SearchNoticeItem"})
            Write(std::string(cell) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + cell + ".prefab"));
        Catalogue({{1, "Love Story", "Alice", 0}, {2, "Night (Live)", "Bob", 1}, {3, "a.b", "Carl", 1},
                   {4, "axb", "Dana", 1}, {5, "Hidden Love", "Eve", 99}, {6, "Dance", "Love Band", 2},
                   {7, "Seven", "Gus", 1}, {8, "Eight", "Hal", 1}, {9, "Nine", "Ivy", 1}},
                  "6|1|5|3");
    }
    void Catalogue(const std::vector<Entry>& entries, const std::string& hot) {
        std::string table = "SongId\tSortId\tName\tAuthor\tLevel\tUnlockType\tUnlockNum\tFile\tHard\n"
                            "SongId\tSortId\tName\tAuthor\tLevel\tUnlockType\tUnlockNum\tFile\tHard\n";
        for (const Entry& s : entries)
            table += std::to_string(s.id) + "\t" + std::to_string(s.id) + "\t" + s.name + "\t" + s.author + "\t0\t" +
                     std::to_string(s.unlockType) + "\t5\tsong_" + std::to_string(s.id) + "\t1\n";
        Replace("Tables/" + SongDataManager::GetTableName(), table);
        SongDataManager::Instance()->Reload();
        Replace("Tables/" + SongConfigManager::GetTableName(),
                "region\tdaily\thot\trec\tnew\nRegion\tDailyList\tHotList\tRecList\tNewList\nEnglish\t\t" + hot + "\t\t\n");
        SongConfigManager::Instance()->Reload();
    }
    // A table text written anew; the copy loaded before is dropped, so the next load reads the new one.
    void Replace(const std::string& path, const std::string& text) {
        if (auto loaded = e::Resources::Load<e::TextAsset>(path)) e::Resources::Unload(loaded);
        Write(path + ".txt", text);
    }
    SearchWnd& Open() {
        GlobalFunc::OpenWnd<SearchWnd>();
        EXPECT_TRUE(SearchWnd::Exist());
        return *SearchWnd::Instance();
    }
    // The ids of the song cells before the header, and whether the notice is listed.
    struct Listing {
        std::vector<int> matches, popular;
        bool notice = false;
    };
    static Listing Read(const SearchWnd& wnd) {
        Listing l;
        bool header = false;
        EXPECT_EQ(wnd.matchList.size(), wnd.itemTypeList.size());
        for (size_t i = 0; i < wnd.matchList.size(); ++i) {
            const int kind = wnd.itemTypeList[i];
            if (kind == SearchWnd::kHeaderCell) header = true;
            if (kind == SearchWnd::kNoticeCell) l.notice = true;
            if (kind == SearchWnd::kSongCell) (header ? l.popular : l.matches).push_back(wnd.matchList[i]->SongId);
        }
        EXPECT_TRUE(header);
        return l;
    }
};

TEST_F(SearchWndTest, QueriesMatchNameOrAuthorByLiteralPiecesAndNeverListHiddenSongs) {
    SearchWnd& wnd = Open();
    struct Case {
        const char* query;
        std::vector<int> matches;
        bool notice;
    };
    const std::vector<int> all = {1, 2, 3, 4, 6, 7, 8, 9};
    const Case cases[] = {
        {"", {}, false},
        {"   ", {}, false},
        {"love", {1, 6}, false},          // name or author; the hidden "Hidden Love" never
        {"  love  ", {1, 6}, false},      // spaces around a word change nothing
        {"LOVE night", {1, 2, 6}, false}, // either word, any letter case
        {"love  night", all, false},      // two spaces: an empty piece matches every listed song
        {"love\t", all, false},           // a trailing tab likewise
        {"a.b", {3}, false},              // the full stop is itself, not any character
        {"(", {2}, false},                // an opening parenthesis is ordinary
        {"zzz", {}, true},
    };
    for (const Case& c : cases) {
        wnd.Search(c.query);
        const Listing l = Read(wnd);
        EXPECT_EQ(l.matches, c.matches) << "'" << c.query << "'";
        EXPECT_EQ(l.notice, c.notice) << "'" << c.query << "'";
        EXPECT_EQ(l.popular, (std::vector<int>{6, 3, 2, 4, 7, 8})) << "'" << c.query << "'";
    }
}

TEST_F(SearchWndTest, PopularSongsAreLockedHotOnesThenLockedOnesThenUnlockedHotOnesSixAtMost) {
    SearchWnd& wnd = Open();
    for (int id : {4, 7, 8, 9}) Song(id)->SetIsUnLock(1);
    EXPECT_EQ(Ids(wnd.GetMostPopularList()), (std::vector<int>{6, 3, 2, 1}));
    for (int id : {2, 3, 6}) Song(id)->SetIsUnLock(1);
    EXPECT_EQ(Ids(wnd.GetMostPopularList()), (std::vector<int>{6, 1, 3})) << "the hot songs in their order";
    // No hot songs and every song unlocked: the list ends with the header.
    Catalogue({{1, "Love Story", "Alice", 0}}, "");
    EXPECT_TRUE(wnd.GetMostPopularList().empty());
    wnd.Search("");
    EXPECT_EQ(wnd.itemTypeList, std::vector<int>{SearchWnd::kHeaderCell});
}

TEST_F(SearchWndTest, OpeningShowsThePopularSongsAFrameLaterAndEveryEditSearches) {
    SearchWnd& wnd = Open();
    EXPECT_TRUE(wnd.matchList.empty());
    Frames(1);
    Listing l = Read(wnd);
    EXPECT_TRUE(l.matches.empty());
    EXPECT_FALSE(l.notice);
    EXPECT_EQ(l.popular.size(), 6u);
    // The cells are song cells filled with the listed rows.
    e::GameObject* first = wnd.scroll->GetCellObj(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetComponent<SongItem>(), nullptr);
    EXPECT_EQ(first->GetComponent<SongItem>()->sData, Song(6));

    // Typed text reaches the focused box; each edit searches again.
    ASSERT_TRUE(wnd.searchBox->isFocused());
    e::Input::FeedText("lov");
    Frames(1);
    EXPECT_EQ(Read(wnd).matches, (std::vector<int>{1, 6}));
    e::Input::FeedText("\b\b\bnight");
    Frames(1);
    EXPECT_EQ(Read(wnd).matches, (std::vector<int>{2}));
    // The clean button empties the query.
    Tap(wnd.cleanTxtBtn.get());
    EXPECT_EQ(wnd.searchBox->text(), "");
    EXPECT_TRUE(Read(wnd).matches.empty());

    // The back key and the tap outside close the window.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(SearchWnd::Exist());
    SearchWnd& again = Open();
    Tap(again.Control("cancelRaycaster"));
    EXPECT_FALSE(SearchWnd::Exist());
}

}  // namespace
