// The own-music file search over a temporary music folder, and its road to the confirmation.
#include "ui/home/songs/DIYSearchWnd.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SongsFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/AndroidBridge.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

using namespace songstest;

namespace {

namespace fs = std::filesystem;

// Gives each test its own music folder, empty at first, and the prefabs of the search, the
// confirmation and the notice cell.
class DIYSearchWndTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        for (const char* name : {"DIYSearchWnd", "DIYSongCofirmWnd", "SearchNoticeItem"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        music = mData.path() + "/Music";
        fs::create_directories(music);
        // The scan runs when the window opens, so the folder has to be set before then; files are
        // added by the tests before they call Open.
        if (auto* activity = platform::AndroidBridge::currentActivity()) activity->SetMusicFolder(music);
    }
    // The scan reads file names only: the files need not hold audio.
    void File(const std::string& relative) {
        fs::create_directories(fs::path(music + "/" + relative).parent_path());
        testsupport::WriteText(music + "/" + relative, "x");
    }
    DIYSearchWnd& Open() {
        GlobalFunc::OpenWnd<DIYSearchWnd>();
        EXPECT_TRUE(DIYSearchWnd::Exist());
        Frames(1);
        return *DIYSearchWnd::Instance();
    }
    // Strips the music folder and its slash, so "<music>/a/Zed.wav" reads "a/Zed.wav". An empty
    // path is the list's entry for the notice cell.
    std::vector<std::string> Relative(const std::vector<std::string>& paths) const {
        std::vector<std::string> out;
        for (const std::string& p : paths) out.push_back(p.empty() ? "<notice>" : p.substr(music.size() + 1));
        return out;
    }
    std::string music;
};

// a/Zed.wav and c/Zed.mp3 share the name "Zed" once the extension is gone, so only the first in
// path order is listed.
TEST_F(DIYSearchWndTest, ListsOneCellPerFileNameInPathOrderAndSearchesTheNameOnly) {
    File("a/Zed.wav");
    File("b/Alpha.wav");
    File("c/Zed.mp3");
    File("love/Track.wav");
    DIYSearchWnd& wnd = Open();
    EXPECT_EQ(Relative(wnd.matchList), (std::vector<std::string>{"a/Zed.wav", "b/Alpha.wav", "love/Track.wav"}));
    EXPECT_EQ(wnd.itemTypeList, (std::vector<int>{0, 0, 0}));
    // Cells count from 1 while matchList counts from 0: cell 1 shows matchList[0].
    e::GameObject* cell = wnd.scroll->GetCellObj(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<DIYSongItem>()->nameTxt->text(), "Zed");

    struct Case {
        const char* query;
        std::vector<std::string> listed;
    };
    // Case and outer spaces don't matter, and one matching word is enough: "al tr" finds Alpha by
    // "al" and Track by "tr".
    const Case cases[] = {{"ZED", {"a/Zed.wav"}},
                          {"love", {"<notice>"}},  // the folder never matches
                          {" al  ", {"b/Alpha.wav"}},
                          {"al tr", {"b/Alpha.wav", "love/Track.wav"}}};
    for (const Case& c : cases) {
        // Setting the text is enough to search, and each query starts from the full list, not from
        // the previous result.
        wnd.searchBox->SetText(c.query);
        EXPECT_EQ(Relative(wnd.matchList), c.listed) << "'" << c.query << "'";
    }
}

TEST_F(DIYSearchWndTest, WithoutFilesTheListIsEmptyAndOnlyAQueryShowsTheNotice) {
    DIYSearchWnd& wnd = Open();
    EXPECT_TRUE(wnd.matchList.empty());
    // An empty list without a query stays blank; the same empty result for a query gets one notice
    // cell.
    wnd.Search("x");
    EXPECT_EQ(wnd.itemTypeList, std::vector<int>{DIYSearchWnd::kNoticeCell});
    // Each opening scans again.
    wnd.Close();
    File("New.wav");
    EXPECT_EQ(Relative(Open().matchList), std::vector<std::string>{"New.wav"});
}

TEST_F(DIYSearchWndTest, ATapOpensTheConfirmationWhoseBackKeyClosesOnlyItUntilConfirmed) {
    File("pop/Sunny Day.wav");
    DIYSearchWnd& wnd = Open();
    wnd.ClickCallBack(wnd.scroll->GetCellObj(1), 1);
    ASSERT_TRUE(DIYSongCofirmWnd::Exist());
    EXPECT_EQ(DIYSongCofirmWnd::Instance()->songNameTxt->text(), "Sunny Day");
    EXPECT_TRUE(DIYSongCofirmWnd::Instance()->continueEvent);

    // The last callback belongs to the window opened last, here the confirmation, so the search
    // below keeps its own.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
    EXPECT_TRUE(DIYSearchWnd::Exist()) << "the search stays open behind it";

    // Back closed the first confirmation, so a second tap is needed to get a fresh one with its
    // action set.
    wnd.ClickCallBack(wnd.scroll->GetCellObj(1), 1);
    auto confirm = DIYSongCofirmWnd::Instance();
    // No frame runs between this click and the final check. The file holds only "x", and a failed
    // import closes the confirmation by itself, which would hide what the back key did.
    confirm->continueBtn->Click();
    EXPECT_FALSE(confirm->continueEvent) << "the action clears itself once it ran";
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_TRUE(DIYSongCofirmWnd::Exist()) << "after confirming the back key is ignored";
}

}  // namespace
