// The recommendation banner: the card table in order, the rolling list's timing and drags on the fixed step,
// the card kinds against scripted ads and the wallet, and the inputs the banner refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <type_traits>

#include "SongsFixture.h"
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

using namespace songstest;

namespace {

struct Card {
    int id, type;
    const char* column;
    const char* wnd;
    int cost, sort;
    float wait;
    const char* prefab;
};

class BannerTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
        for (const char* folder : {"UI", "IconImg", "IconImg/Sprites"})
            for (const auto& entry : std::filesystem::directory_iterator(shipped + folder))
                if (entry.is_regular_file())
                    Write(std::string(folder) + "/" + entry.path().filename().string(),
                          testsupport::ReadText(entry.path().string()));
        Write("RecommendCard.prefab", testsupport::ReadText(shipped + "RecommendCard.prefab"));
        // Lists of the song configuration: RecList the locked songs (1003 diamonds, 1004 ad only), List1D open
        // ones, RecList2 the ad-only one.
        Rewrite("Tables/SongConfig.txt",
              "Region\tDailyList\tHotList\tRecList\tList1D\tRecList2\n"
              "Region\tDailyList\tHotList\tRecList\tList1D\tRecList2\n"
              "English\t0\t1002\t1003|1004\t1001|1002\t1004\n");
        SongConfigManager::Instance()->Reload();
        chrometest::StandInByName("RecommendTestWnd");
        chrometest::OpenedByName().clear();
        e::Application::SetUrlOpener([this](const std::string& url) { urls.push_back(url); });
        AdsManager::Instance();
        if (auto* net = dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get())) net->playFrames = 1;
        refreshToken = e::Messenger::AddListener("UpdateResource", [this](const std::any& mask) {
            if (const int* bits = std::any_cast<int>(&mask); bits && *bits == 14) ++barRefreshes;
        });
    }
    void TearDown() override {
        e::Messenger::RemoveListener("UpdateResource", refreshToken);
        SongsTest::TearDown();
    }

    void WriteCards(const std::vector<Card>& cards) {
        std::string table = "id\tkind\tcolumn\twindow\tcost\torder\twait\ttemplate\n"
                            "Id\tType\tSongId\tWndName\tCost\tSortId\tWaitTime\tPrefabName\n";
        for (const Card& c : cards)
            table += std::to_string(c.id) + "\t" + std::to_string(c.type) + "\t" + c.column + "\t" + c.wnd + "\t" +
                     std::to_string(c.cost) + "\t" + std::to_string(c.sort) + "\t" + std::to_string(c.wait) + "\t" +
                     c.prefab + "\n";
        Rewrite("Tables/RecommendCardData.txt", table);
        RecommendCardDataManager::Instance()->Reload();
    }
    // The banner's host template under the sub-window canvas; it builds itself at its first frame.
    RecommendCard* Banner() {
        auto host = e::Resources::Load<e::GameObjectTemplate>("RecommendCard");
        EXPECT_TRUE(host);
        if (!host) return nullptr;
        e::GameObject* go = host->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        go->SetActive(true);
        Frames(1);
        return go->GetComponent<RecommendCard>();
    }
    static RollingList& List(RecommendCard& card) { return *card.recommendList; }
    // The cell of card `index` (counted from 0, in banner order).
    static e::GameObject* CellOf(RecommendCard& card, int index) {
        return List(card).m_CellInfos[static_cast<size_t>(index)].obj.get();
    }
    static void Tap(e::GameObject* cell) {
        e::PointerEventData data;
        EventTriggerListener::Get(cell)->onPointerClick(cell, data);
    }
    static std::vector<std::string> Values(const std::string& event, const char* param) {
        std::vector<std::string> values;
        if (const auto* client = AnalyticHelper::RecordingClient())
            for (const auto& ev : client->events())
                if (ev.name == event)
                    if (const auto* v = platform::AnalyticsParamsFind(ev.params, param))
                        if (const auto* s = std::get_if<std::string>(v)) values.push_back(*s);
        return values;
    }
    static int Events(const std::string& event) { return static_cast<int>(Values(event, "prefeb_sid").size()); }
    static int Gem() { return DataManager::mAccount->Gem(); }

    std::vector<std::string> urls;
    int barRefreshes = 0;
    int refreshToken = 0;
};

class RollingListTest : public BannerTest {};
class RecommendCellsTest : public BannerTest {};

}  // namespace

TEST_F(BannerTest, TheShippedTemplatesCarryTheirCellClassAndEveryPartTheyName) {
    UseShippedAssets();
    RecommendCardDataManager::Instance()->Reload();
    const std::map<std::string, std::vector<const char*>> parts = {
        {"QuickSongPlayItem", {"Cover", "musicName"}},
        {"QuickSongADUnlockItem", {"Cover", "musicName", "costContent"}},
        {"QuickSongDimondUnlockItem", {"Cover", "musicName", "costText"}},
        {"QuickRandomSongPlayItem", {"costContent"}},
        {"GetDiamondByAdItem", {"diamondNum"}},
        {"HomeLevelItem", {"blackImage", "blackHole"}},
        {"JumpToWndItem", {}},
        {"JumpToURLItem", {}},
        {"SongItem", {"SongItem"}}};
    for (const auto& [name, children] : parts) {
        auto tmpl = e::Resources::Load<e::GameObjectTemplate>("UI/" + name);
        ASSERT_TRUE(tmpl) << name;
        EXPECT_EQ(tmpl->root().name, name) << "a card finds its template by the template's object name";
        e::GameObject* go = tmpl->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        if (name == "SongItem")
            EXPECT_NE(go->GetComponentInChildren<SongItem>(true), nullptr);
        else
            EXPECT_NE(go->GetComponent<ComListItem>(), nullptr) << name;
        for (const char* child : children) EXPECT_NE(go->transform()->Find(child), nullptr) << name << "/" << child;
        e::Object::Destroy(go);
    }
    // Every shipped card's template loads; card 6 jumps to the shop.
    for (const RecommendCardData& card : RecommendCardDataManager::Instance()->GetAllItem()) {
        EXPECT_TRUE(e::Resources::Load<e::GameObjectTemplate>("UI/" + card.PrefabName)) << card.PrefabName;
        if (card.Id == 6) {
            EXPECT_EQ(card.WndName, "ShopWnd");
            EXPECT_NE(WindowRegistry::Find(card.WndName), nullptr) << "a class the opener knows";
        }
    }
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    EXPECT_NE(banner->toggleTemplate, nullptr);
    EXPECT_EQ(banner->pages.size(), 8u);
    auto* list = banner->recommendList->gameObject()->GetComponent<e::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->movementType(), e::ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(list->inertia());
}

TEST_F(RollingListTest, CardsRestForTheirOwnTimeAndRollOnInOneDirectionAroundTheRing) {
    // Two cards share SortId 1: Id decides. The card of SortId 0 comes first.
    WriteCards({{3, 1, "List1D", "", 0, 1, 3, "QuickSongPlayItem"},
                {7, 1, "List1D", "", 0, 0, 2, "JumpToWndItem"},
                {2, 1, "List1D", "", 0, 1, 5, "HomeLevelItem"}});
    AnalyticHelper::SetClient(nullptr);
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    ASSERT_EQ(banner->rcDataList.size(), 3u);
    EXPECT_EQ(banner->rcDataList[0]->Id, 7);
    EXPECT_EQ(banner->rcDataList[1]->Id, 2);
    EXPECT_EQ(banner->rcDataList[2]->Id, 3);
    EXPECT_EQ(Values("show_recbanner", "prefeb_sid"), std::vector<std::string>{"JumpToWndItem_1002"})
        << "the first card is reported at once";

    RollingList& list = List(*banner);
    std::vector<std::pair<int, float>> rests;  // card, game time
    list.SetRollOverEvent([&, banner](int index) {
        banner->OnRollOver(index);
        rests.emplace_back(index, e::Time::time());
    });
    const float start = e::Time::time();
    float lastX = list.scrollContentRTF->anchoredPosition().x;
    for (int i = 0; i < 60 * 13; ++i) {
        Frames(1);
        const float x = list.scrollContentRTF->anchoredPosition().x;
        EXPECT_LE(x, lastX + 1e-3f) << "the content only ever moves one way";
        lastX = x;
    }
    // Rest 2 s, roll (one cell plus its spacing at a cell width per 0.5 s), rest 5 s, roll, rest 3 s, roll.
    const float roll = 0.5f * 1020.0f / 1000.0f;
    ASSERT_EQ(rests.size(), 3u);
    const int order[] = {1, 2, 0};
    const float lasting[] = {2 + roll, 5 + roll, 3 + roll};  // from one rest to the next, to a frame or two
    float before = start;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rests[static_cast<size_t>(i)].first, order[i]);
        EXPECT_NEAR(rests[static_cast<size_t>(i)].second - before, lasting[i], 0.04f) << i;
        before = rests[static_cast<size_t>(i)].second;
    }
    EXPECT_EQ(Events("show_recbanner"), 4);
    EXPECT_EQ(list.waitTime, 2.0f) << "back on the first card, its own wait";
    // The marked dot follows the card in front.
    auto dot = [&](int i) { return banner->pages[static_cast<size_t>(i)]->GetComponent<e::Image>()->sprite(); };
    ASSERT_TRUE(dot(0) && dot(1));
    EXPECT_EQ(dot(0)->name(), RecommendCard::kMarkedDot);
    EXPECT_EQ(dot(1)->name(), RecommendCard::kUnmarkedDot);
    EXPECT_EQ(banner->lastPage.get(), banner->pages[0].get());
}

TEST_F(RollingListTest, DragsRollToTheNextOrPreviousCardAcrossTheRingsEnd) {
    WriteCards({{1, 1, "List1D", "", 0, 1, 30, "QuickSongPlayItem"},
                {2, 1, "List1D", "", 0, 2, 30, "HomeLevelItem"},
                {3, 1, "List1D", "", 0, 3, 30, "JumpToWndItem"},
                {4, 1, "List1D", "", 0, 4, 30, "QuickRandomSongPlayItem"}});
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    RollingList& list = List(*banner);
    const e::Vector2 from =
        e::RectTransformUtility::WorldToScreenPoint(Root().MainUICamera(), list.gameObject()->transform()->position());
    auto drag = [&](float dx) {
        testsupport::PointerPress(from);
        for (int i = 1; i <= 6; ++i) testsupport::PointerMoveTo({from.x + dx * static_cast<float>(i) / 6, from.y});
        EXPECT_EQ(list.mRollState, RollState::Drag);
        testsupport::PointerRelease({from.x + dx, from.y});
        Frames(60);
        EXPECT_EQ(list.mRollState, RollState::Wait);
    };
    const struct {
        float dx;
        int expected;
    } steps[] = {{200, 3}, {200, 2}, {-200, 3}, {-200, 0}, {-200, 1}};
    for (const auto& step : steps) {
        drag(step.dx);
        EXPECT_EQ(list.currentIndex, step.expected) << step.dx;
        const float x = list.CellPos(list.currentIndex).x;
        EXPECT_NEAR(list.scrollContentRTF->anchoredPosition().x, -x, 0.01f) << "the card rests exactly in front";
        // Both neighbours stand beside it, one cell and a spacing away.
        EXPECT_NEAR(list.CellPos((list.currentIndex + 1) % 4).x, x + 1020, 0.01f);
        EXPECT_NEAR(list.CellPos((list.currentIndex + 3) % 4).x, x - 1020, 0.01f);
    }
}

TEST_F(RecommendCellsTest, EachCardKindDoesItsActionAndOnlyTheSongCardsReportTheTap) {
    struct Case {
        const char* name;
        Card card;
        int gemsBefore;
        bool reports;             // "btn_recbanner" on the tap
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
        for (int id : {1003, 1004}) Song(id)->SetIsUnLock(0);
        WriteCards({c.card});
        DataManager::mAccount->SetGem(c.gemsBefore);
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
        for (int id : {1003, 1004})
            EXPECT_EQ(Song(id)->IsUnLock() == 1, std::count(c.unlocked.begin(), c.unlocked.end(), id) == 1) << id;
        e::Object::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(RecommendCellsTest, AdDiamondsFlyFourIconsToTheCounterAndThenRefreshTheBar) {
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
    for (int i = 0; i < 180 && barRefreshes == 0; ++i) {
        Frames(1);
        most = std::max(most, ResourceTrackMoverManager::Instance()->allTrackObj.size());
    }
    EXPECT_EQ(Gem(), 60);
    EXPECT_EQ(most, 4u);
    EXPECT_EQ(barRefreshes, 1) << "once the last icon has landed";
}

TEST_F(RecommendCellsTest, JumpAndLinkCardsOpenByNameOrAddressAndReportNoTap) {
    const struct {
        const char* prefab;
        const char* target;
        std::vector<std::string> windows, addresses;
        const char* logged;
    } cases[] = {
        {"JumpToWndItem", "RecommendTestWnd", {"RecommendTestWnd"}, {}, nullptr},
        // The shipped card's shop: the real class is asked to open (its template is not in this folder).
        {"JumpToWndItem", "ShopWnd", {}, {}, "Window template 'ShopWnd' of ShopWnd is missing"},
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
        platform::DeviceInfo::SetSystemMemorySizeOverride(megabytes);
        RecommendCard* banner = Banner();
        ASSERT_TRUE(banner && banner->Built());
        auto* cell = CellOf(*banner, 0)->GetComponent<HomeLevelItem>();
        EXPECT_EQ(cell->blackHole->activeSelf(), blackHole) << megabytes;
        EXPECT_EQ(cell->blackImage->activeSelf(), !blackHole) << megabytes;
        e::Object::Destroy(banner->gameObject());
        Frames(1);
    }
}

TEST_F(RecommendCellsTest, TheSongCardShowsTheRecommendedSongAndReportsEveryTapOfItsButton) {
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
    item->btn0->ClickEvent(data);
    item->btn0->ClickEvent(data);
    EXPECT_EQ(Values("btn_recbanner", "prefeb_sid"), (std::vector<std::string>{"SongItem_1003", "SongItem_1003"}));
}

TEST_F(BannerTest, CardsWhoseTemplateDoesNotLoadUseTheFirstThatDidAndWithoutAnyTheBannerHides) {
    WriteCards({{1, 1, "List1D", "", 0, 1, 30, "../x"},
                {2, 1, "List1D", "", 0, 2, 30, "HomeLevelItem"},
                {3, 1, "List1D", "", 0, 3, 30, "NoSuchItem"}});
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    EXPECT_EQ(banner->prefabsList.size(), 1u);
    EXPECT_EQ(banner->prefabIndex, (std::vector<int>{0, 0, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_NE(CellOf(*banner, i)->GetComponent<HomeLevelItem>(), nullptr);
    EXPECT_TRUE(mLog.Contains("NoSuchItem"));
    e::Object::Destroy(banner->gameObject());
    Frames(1);

    const std::vector<std::vector<Card>> hidden = {{}, {{1, 1, "List1D", "", 0, 1, 30, "../x"}}};
    for (const auto& cards : hidden) {
        WriteCards(cards);
        AnalyticHelper::SetClient(nullptr);
        RecommendCard* none = Banner();
        ASSERT_NE(none, nullptr);
        Frames(200);
        EXPECT_FALSE(none->Built());
        EXPECT_FALSE(none->gameObject()->activeSelf()) << cards.size();
        EXPECT_TRUE(none->pages.empty());
        EXPECT_EQ(Events("show_recbanner"), 0);
        e::Object::Destroy(none->gameObject());
        Frames(1);
    }
}

TEST_F(BannerTest, TheDrawnBannerShowsOneCardWithItsDotMarked) {
    DrawnScreen screen;
    std::string error;
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    WriteCards({{1, 1, "RecList", "", 300, 1, 30, "QuickSongDimondUnlockItem"},
                {2, 1, "List1D", "", 50, 2, 30, "GetDiamondByAdItem"},
                {3, 1, "List1D", "", 0, 3, 30, "HomeLevelItem"}});
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    screen.Take(5, "BANNER_SCREENSHOT");
    // Screen points of the dots' centres: the marked one is bright, the others dim.
    e::Canvas::ForceUpdateCanvases();
    auto brightness = [&](int dot) {
        const e::Vector2 p = e::RectTransformUtility::WorldToScreenPoint(
            Root().MainUICamera(), banner->pages[static_cast<size_t>(dot)]->transform()->position());
        const e::Color c = screen.AtPoint(p);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(0), 2.7f);
    EXPECT_LT(brightness(1), 2.0f);
    EXPECT_LT(brightness(2), 2.0f);
}
