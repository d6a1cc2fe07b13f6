// The recommendation banner fixture's set-up and readers, compiled once for the test files that share it.
#include "RecommendCardFixture.h"

#include <any>
#include <filesystem>

#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/Application.h"
#include "game/AdsManager.h"
#include "ui/home/songs/RecommendCard.h"
#include "ui/widgets/EventTriggerListener.h"

namespace recommendtest {

// Gives each banner test its own copy of the shipped banner art, a small song configuration, and
// recorders for opened windows, links and resource-bar refreshes. The base set-up comes first,
// because the files written here go through its helpers. A test then calls WriteCards, which
// reloads the card table, and after that Banner, which builds from that table. CellOf, Tap and
// Values let it reach a card, press it and read what was reported.
void BannerTest::SetUp() {
    SongsTest::SetUp();
    const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
    // The directory iterator does not descend into subfolders, so the sprites folder is listed on
    // its own and the folder entries themselves are skipped.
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
    // The manager has to read the table again after the rewrite, or the lists above would not be
    // the ones the cards draw from.
    SongConfigManager::Instance()->Reload();
    chrometest::StandInByName("RecommendTestWnd");
    // The list of opened windows lives outside the fixture, so names left by an earlier test are
    // dropped here.
    chrometest::OpenedByName().clear();
    e::Application::SetUrlOpener([this](const std::string& url) { urls.push_back(url); });
    AdsManager::Instance();
    // One frame of play keeps the scripted ad well inside the 30 frames the card tests wait. With
    // another kind of network the cast gives null and nothing is set.
    if (auto* net = dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get())) net->playFrames = 1;
    refreshToken = e::Messenger::AddListener("UpdateResource", [this](const std::any& mask) {
        // The pointer form of any_cast gives null for another type instead of throwing, and an int
        // other than 14 is not counted either.
        if (const int* bits = std::any_cast<int>(&mask); bits && *bits == 14) ++barRefreshes;
    });
}

void BannerTest::TearDown() {
    // The listener holds this fixture's address, so it has to go before the fixture does.
    e::Messenger::RemoveListener("UpdateResource", refreshToken);
    SongsTest::TearDown();
}

// Two heading lines come first, then one line per card. Card {7, 1, "List1D", "", 0, 0, 2,
// "JumpToWndItem"} becomes 7, 1, List1D, an empty cell, 0, 0, 2.000000 and JumpToWndItem, so an
// empty window name still keeps its column.
void BannerTest::WriteCards(const std::vector<Card>& cards) {
    std::string table = "id\tkind\tcolumn\twindow\tcost\torder\twait\ttemplate\n"
                        "Id\tType\tSongId\tWndName\tCost\tSortId\tWaitTime\tPrefabName\n";
    for (const Card& c : cards)
        table += std::to_string(c.id) + "\t" + std::to_string(c.type) + "\t" + c.column + "\t" + c.wnd + "\t" +
                 std::to_string(c.cost) + "\t" + std::to_string(c.sort) + "\t" + std::to_string(c.wait) + "\t" +
                 c.prefab + "\n";
    Rewrite("Tables/RecommendCardData.txt", table);
    RecommendCardDataManager::Instance()->Reload();
}

RecommendCard* BannerTest::Banner() {
    auto host = e::Resources::Load<e::GameObjectTemplate>("RecommendCard");
    EXPECT_TRUE(host);
    if (!host) return nullptr;
    e::GameObject* go = host->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
    go->SetActive(true);
    Frames(1);
    return go->GetComponent<RecommendCard>();
}

// The index is not checked: it must be below the number of cells, which needs a banner that has
// been built.
e::GameObject* BannerTest::CellOf(RecommendCard& card, int index) {
    return List(card).m_CellInfos[static_cast<size_t>(index)].obj.get();
}

// Calls the cell's click handler directly, without a raycast, so a tap arrives even if something
// covers the cell.
void BannerTest::Tap(e::GameObject* cell) {
    e::PointerEventData data;
    EventTriggerListener::Get(cell)->onPointerClick(cell, data);
}

// Events that lack the parameter, or hold something other than a string in it, are left out.
// Events() therefore counts only those with a text prefeb_sid. Without a recording client the
// result is empty.
std::vector<std::string> BannerTest::Values(const std::string& event, const char* param) {
    std::vector<std::string> values;
    if (const auto* client = AnalyticHelper::RecordingClient())
        for (const auto& ev : client->events())
            if (ev.name == event)
                if (const auto* v = platform::AnalyticsParamsFind(ev.params, param))
                    if (const auto* s = std::get_if<std::string>(v)) values.push_back(*s);
    return values;
}
}  // namespace recommendtest
