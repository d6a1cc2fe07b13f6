// The recommendation banner's card kinds against scripted ads and the wallet: each kind's action, the flying
// diamonds, jump and link cards, the planet card on small phones and the song card.
#include "RecommendCardFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <type_traits>

#include "data/UILocalization.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "platform/DeviceInfo.h"
#include "support/PointerInput.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/home/songs/RecommendCard.h"
#include "ui/home/songs/RecommendCells.h"
#include "ui/home/songs/RollingList.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"

namespace {

using namespace recommendtest;

// Taps one card at a time on a freshly built banner and checks what its kind does: loads, toasts,
// diamonds, unlocked songs, opened windows and links. The loops over several cases reset what
// their checks read, build a banner, and destroy it again before the next case. Actions that pass
// through an ad or a delayed start need frames to run before their results are read.
class RecommendCellsTest : public BannerTest {};

TEST_F(RecommendCellsTest, EachCardKindDoesItsActionAndOnlyTheSongCardsReportTheTap) {
    struct Case {
        const char* name;
        Card card;
        int gemsBefore;
        bool reports;             // "btn_recbanner" on the tap
        // The expected song comes from the list named in the card's column: the fixture's RecList
        // is 1003|1004, List1D is 1001|1002 and RecList2 is 1004 alone.
        std::vector<int> loads;   // "Game" loads, by song
        const char* toast;        // the last toast's key, or null for none
        int gemsAfter;
        std::vector<int> unlocked;  // songs unlocked afterwards
    } cases[] = {
        {"a quick play card plays a locked song once as a trial", {1, 1, "RecList", "", 0, 1, 9, "QuickSongPlayItem"},
         0, true, {1003}, nullptr, 0, {}},
        {"an ad card for an unlocked song says so and still plays after the reward",
         {1, 1, "List1D", "", 0, 1, 9, "QuickSongADUnlockItem"}, 0, true, {1002}, "unlocked_song", 0, {1002}},
        {"an ad card unlocks its locked song after the reward", {1, 1, "RecList2", "", 0, 1, 9, "QuickSongADUnlockItem"},
         0, true, {1004}, nullptr, 0, {1004}},
        {"a diamond card short of diamonds stops", {1, 1, "RecList", "", 300, 1, 9, "QuickSongDimondUnlockItem"}, 100,
         true, {}, "not_enough_diamond", 100, {}},
        {"a diamond card pays, unlocks and plays", {1, 1, "RecList", "", 300, 1, 9, "QuickSongDimondUnlockItem"}, 500,
         true, {1003}, nullptr, 200, {1003}},
        {"a random card with every candidate unlocked says so and still plays",
         {1, 6, "List1D", "", 200, 1, 9, "QuickRandomSongPlayItem"}, 500, true, {1002}, "all_song_unlocked", 500, {}},
        {"a random card pays for its drawn song", {1, 6, "RecList2", "", 200, 1, 9, "QuickRandomSongPlayItem"}, 500, true,
         {1004}, nullptr, 300, {1004}},
        {"the ad diamond card adds its diamonds", {1, 1, "List1D", "", 50, 1, 9, "GetDiamondByAdItem"}, 10, false, {},
         nullptr, 60, {}},
        {"the planet card has no action of its own", {1, 1, "List1D", "", 0, 1, 9, "HomeLevelItem"}, 0, true, {},
         nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSongs({{1001, 3, 1, 0, "0", 0}, {1002, 1, 2, 0, "0", 0}, {1003, 2, 1, 1, "50", 0}, {1004, 2, 2, 2, "0", 0}});
        // Earlier cases unlock these two songs, so each case locks them again; otherwise the
        // payment and ad cases would depend on their order.
        for (int id : {1003, 1004}) Song(id)->SetIsUnLock(0);
        WriteCards({c.card});
        // The balance is set before the tap, as it decides the diamond cases: at a cost of 300, a
        // wallet of 100 stays as it is, while 500 goes down to 200.
        DataManager::mAccount->SetGem(c.gemsBefore);
        // Drops the events of the case before, so the count of taps below belongs to this card
        // alone.
        AnalyticHelper::SetClient(nullptr);
        toasts.clear();
        gameLoads.clear();
        barRefreshes = 0;
        RecommendCard* banner = Banner();
        ASSERT_TRUE(banner && banner->Built());
        Tap(CellOf(*banner, 0));
        Frames(30);  // the ad plays and rewards; a start waits 0.15 s
        EXPECT_EQ(Events("btn_recbanner"), c.reports ? 1 : 0);
        EXPECT_EQ(gameLoads, c.loads);
        if (c.toast) {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.front(), UILocalization::Name(c.toast));
        } else {
            EXPECT_TRUE(toasts.empty()) << testing::PrintToString(toasts);
        }
        EXPECT_EQ(Gem(), c.gemsAfter);
        // Compares the lock of both songs with the list in either direction, so a song unlocked by
        // mistake fails too. The trial case relies on this: 1003 is played but must stay locked.
        for (int id : {1003, 1004})
            EXPECT_EQ(Song(id)->IsUnLock() == 1, std::count(c.unlocked.begin(), c.unlocked.end(), id) == 1) << id;
        e::Object::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(RecommendCellsTest, AdDiamondsFlyFourIconsToTheCounterAndThenRefreshTheBar) {
    // The fixture copies only the UI and icon folders, so the flying icons' effects are added
    // here.
    for (const char* name : {"ReceivedFX1", "ReceivedFX2"})
        Write(std::string("Effect/") + name + ".prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Effect/" + name + ".prefab"));
    Root().ResourceBar()->Show();
    WriteCards({{1, 1, "List1D", "", 50, 1, 30, "GetDiamondByAdItem"}});
    DataManager::mAccount->SetGem(10);
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    EXPECT_EQ(CellOf(*banner, 0)->GetComponent<GetDiamondByAdItem>()->diamondNum->text(), "+50");
    Tap(CellOf(*banner, 0));
    EXPECT_EQ(Gem(), 10) << "nothing before the ad's reward";
    size_t most = 0;
    // Runs single frames so that the peak number of icons is not missed. It ends at the first bar
    // refresh, or after 180 frames, which are three seconds, if none comes.
    for (int i = 0; i < 180 && barRefreshes == 0; ++i) {
        Frames(1);
        most = std::max(most, ResourceTrackMoverManager::Instance()->allTrackObj.size());
    }
    // The 10 from before plus the card's 50.
    EXPECT_EQ(Gem(), 60);
    EXPECT_EQ(most, 4u);
    EXPECT_EQ(barRefreshes, 1) << "once the last icon has landed";
}

TEST_F(RecommendCellsTest, JumpAndLinkCardsOpenByNameOrAddressAndReportNoTap) {
    // Each row gives the card's template and its target, then the windows and addresses expected
    // to open, and a piece of the log where the target does not open.
    const struct {
        const char* prefab;
        const char* target;
        std::vector<std::string> windows, addresses;
        const char* logged;
    } cases[] = {
        {"JumpToWndItem", "RecommendTestWnd", {"RecommendTestWnd"}, {}, nullptr},
        // The shipped card's shop: the real class is asked to open (its template is not in this folder).
        {"JumpToWndItem", "ShopWnd", {}, {}, "Window template 'ShopWndTabs' of ShopWnd is missing"},
        {"JumpToWndItem", "NoSuchWnd", {}, {}, "NoSuchWnd"},
        {"JumpToURLItem", "https://example.org/a?b=1&c=%41", {}, {"https://example.org/a?b=1&c=%41"}, nullptr},
        {"JumpToURLItem", "http://another.host/page", {}, {"http://another.host/page"}, nullptr},
        {"JumpToURLItem", "file:///etc/passwd", {}, {}, "only http and https"},
        {"JumpToURLItem", "javascript:alert(1)", {}, {}, "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        WriteCards({{1, 1, "List1D", c.target, 0, 1, 30, c.prefab}});
        AnalyticHelper::SetClient(nullptr);
        chrometest::OpenedByName().clear();
        urls.clear();
        // The log is emptied for each case, so a message left by an earlier target cannot satisfy
        // the check below.
        mLog.Clear();
        RecommendCard* banner = Banner();
        ASSERT_TRUE(banner && banner->Built());
        Tap(CellOf(*banner, 0));
        Frames(2);
        EXPECT_EQ(chrometest::OpenedByName(), c.windows);
        EXPECT_EQ(urls, c.addresses) << "an address opens unchanged, as one argument";
        if (c.logged) {
            EXPECT_TRUE(mLog.Contains(c.logged));
        }
        EXPECT_EQ(Events("btn_recbanner"), 0);
        e::Object::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(RecommendCellsTest, ThePlanetCardShowsItsStillImageOnPhonesOfLittleMemory) {
    WriteCards({{1, 1, "List1D", "", 0, 1, 30, "HomeLevelItem"}});
    for (const auto& [megabytes, blackHole] : {std::pair{2000, false}, std::pair{4000, true}, std::pair{8000, true}}) {
        // The memory size has to be set before the banner is built, because the cell makes its
        // choice while it is being set up.
        platform::DeviceInfo::SetSystemMemorySizeOverride(megabytes);
        RecommendCard* banner = Banner();
        ASSERT_TRUE(banner && banner->Built());
        auto* cell = CellOf(*banner, 0)->GetComponent<HomeLevelItem>();
        // Exactly one of the two objects may be active: the still image at 2000 MB, the black hole
        // at 4000 and 8000.
        EXPECT_EQ(cell->blackHole->activeSelf(), blackHole) << megabytes;
        EXPECT_EQ(cell->blackImage->activeSelf(), !blackHole) << megabytes;
        e::Object::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(RecommendCellsTest, TheSongCardShowsTheRecommendedSongAndReportsEveryTapOfItsButton) {
    // The daily list names 1003 seven times, so the song does not depend on the day the test runs.
    // The hot list holds 1002, which tells the two sources apart.
    Rewrite("Tables/SongConfig.txt",
          "Region\tDailyList\tHotList\n" "Region\tDailyList\tHotList\n"
          "English\t1003|1003|1003|1003|1003|1003|1003\t1002\n");
    SongConfigManager::Instance()->Reload();
    WriteCards({{1, 0, "HotList", "", 0, 1, 30, "SongItem"}});
    AnalyticHelper::SetClient(nullptr);
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    auto* item = CellOf(*banner, 0)->GetComponentInChildren<SongItem>(true);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->sData, Song(1003)) << "the day's locked song";
    e::PointerEventData data;
    // Two presses on the same button must give two reports, so the card may not remember that it
    // has already reported a tap.
    item->btn0->ClickEvent(data);
    item->btn0->ClickEvent(data);
    EXPECT_EQ(Values("btn_recbanner", "prefeb_sid"), (std::vector<std::string>{"SongItem_1003", "SongItem_1003"}));
}

}  // namespace
