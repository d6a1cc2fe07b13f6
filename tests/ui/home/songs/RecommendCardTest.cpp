// The recommendation banner: the card table in order, the rolling list's timing and drags on the fixed step,
// and the inputs the banner refuses.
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

// Builds banners from the shipped card table or from small ones written per test, and runs them
// frame by frame at 60 frames a second. The rolling tests, grouped under this class, let the list
// move by its own timer or by pointer drags and then read the card in front and the content's
// position. The other tests cover the shipped templates, the replacement for a template that does
// not load, the hidden banner and the drawn dots. A table has to be written, or the shipped one
// reloaded, before the banner is made, because the banner builds itself from it in its first
// frame.
class RollingListTest : public BannerTest {};

TEST_F(BannerTest, TheShippedTemplatesCarryTheirCellClassAndEveryPartTheyName) {
    UseShippedAssets();
    // The set-up worked on the fixture's own folder, so the card table is read again after the
    // switch to the shipped one.
    RecommendCardDataManager::Instance()->Reload();
    // Template names with the children looked up in each. An empty list leaves only the name and
    // the cell class to check.
    const std::map<std::string, std::vector<const char*>> parts = {
        {"QuickSongPlayItem", {"Cover", "musicName"}},
        {"QuickSongADUnlockItem", {"Cover", "musicName", "costContent"}},
        {"QuickSongDimondUnlockItem", {"Cover", "musicName", "costText"}},
        {"QuickRandomSongPlayItem", {"costContent"}},
        {"GetDiamondByAdItem", {"diamondNum"}},
        {"HomeLevelItem", {"blackImage", "blackHole"}},
        {"JumpToWndItem", {}},
        {"JumpToSongListItem", {}},
        {"JumpToURLItem", {}},
        {"SongItem", {"SongItem"}}};
    for (const auto& [name, children] : parts) {
        auto tmpl = e::Resources::Load<e::GameObjectTemplate>("UI/" + name);
        ASSERT_TRUE(tmpl) << name;
        EXPECT_EQ(tmpl->root().name, name) << "a card finds its template by the template's object name";
        e::GameObject* go = tmpl->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        // The song card keeps its SongItem on a child, so this one is searched downwards, inactive
        // objects included, while the others need their cell class on the root.
        if (name == "SongItem")
            EXPECT_NE(go->GetComponentInChildren<SongItem>(true), nullptr);
        else
            EXPECT_NE(go->GetComponent<ComListItem>(), nullptr) << name;
        for (const char* child : children) EXPECT_NE(go->transform()->Find(child), nullptr) << name << "/" << child;
        e::Object::Destroy(go);
    }
    // Every shipped card's template loads; card 6 jumps to the shop, card 9 to the category list.
    for (const RecommendCardData& card : RecommendCardDataManager::Instance()->GetAllItem()) {
        EXPECT_TRUE(e::Resources::Load<e::GameObjectTemplate>("UI/" + card.PrefabName)) << card.PrefabName;
        if (card.Id == 6 || card.Id == 9) {
            EXPECT_EQ(card.WndName, card.Id == 6 ? "ShopWnd" : "SongListWndOld");
            EXPECT_NE(WindowRegistry::Find(card.WndName), nullptr) << "a class the opener knows";
        }
    }
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    EXPECT_NE(banner->toggleTemplate, nullptr);
    // One dot for each card of the shipped table.
    EXPECT_EQ(banner->pages.size(), 9u);
    // Each card's cell is made from its own template.
    ASSERT_EQ(banner->prefabIndex.size(), banner->rcDataList.size());
    // prefabIndex leads from a card's place in the order to an entry of prefabsList, so cards with
    // the same template can share one entry.
    for (size_t i = 0; i < banner->rcDataList.size(); ++i)
        EXPECT_EQ(banner->prefabsList[static_cast<size_t>(banner->prefabIndex[i])]->name(),
                  banner->rcDataList[i]->PrefabName);
    auto* list = banner->recommendList->gameObject()->GetComponent<e::ScrollRect>();
    ASSERT_NE(list, nullptr);
    // The ring lets the content travel on without end. Clamped or elastic movement would pull it
    // back to its bounds, and inertia would go on moving it after a release while the list rolls
    // by itself.
    EXPECT_EQ(list->movementType(), e::ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(list->inertia());
}

TEST_F(RollingListTest, CardsRestForTheirOwnTimeAndRollOnInOneDirectionAroundTheRing) {
    // Two cards share SortId 1: Id decides. The card of SortId 0 comes first.
    WriteCards({{3, 1, "List1D", "", 0, 1, 3, "QuickSongPlayItem"},
                {7, 1, "List1D", "", 0, 0, 2, "JumpToWndItem"},
                {2, 1, "List1D", "", 0, 1, 5, "HomeLevelItem"}});
    // Forgets the events reported so far, so that the counts below start with this banner.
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
    // This takes the place of the banner's own handler, so it has to pass the index on, or the
    // dots and the reports would stop following the list.
    list.SetRollOverEvent([&, banner](int index) {
        banner->OnRollOver(index);
        rests.emplace_back(index, e::Time::time());
    });
    // Banner() has already run one frame, so the first rest measures slightly short. The tolerance
    // of 0.04 s below covers a little more than two frames.
    const float start = e::Time::time();
    float lastX = list.scrollContentRTF->anchoredPosition().x;
    // The three rests and rolls take 2 + 5 + 3 + 3 x 0.51 = 11.53 s and a fourth would end near
    // 14.04 s, so 13 s catch exactly three.
    for (int i = 0; i < 60 * 13; ++i) {
        Frames(1);
        const float x = list.scrollContentRTF->anchoredPosition().x;
        // This holds across the ring's end too: going from the last card to the first must not
        // send the content back.
        EXPECT_LE(x, lastX + 1e-3f) << "the content only ever moves one way";
        lastX = x;
    }
    // Rest 2 s, roll (one cell plus its spacing at a cell width per 0.5 s), rest 5 s, roll, rest 3 s, roll.
    const float roll = 0.5f * 1020.0f / 1000.0f;
    ASSERT_EQ(rests.size(), 3u);
    const int order[] = {1, 2, 0};
    // The wait is that of the card being left: 2 s for Id 7, 5 s for Id 2 and 3 s for Id 3, each
    // followed by a roll of 0.51 s.
    const float lasting[] = {2 + roll, 5 + roll, 3 + roll};  // from one rest to the next, to a frame or two
    float before = start;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rests[static_cast<size_t>(i)].first, order[i]);
        EXPECT_NEAR(rests[static_cast<size_t>(i)].second - before, lasting[i], 0.04f) << i;
        before = rests[static_cast<size_t>(i)].second;
    }
    // One report when the banner was built and one for each of the three cards rolled to; the
    // first card counts again on its return.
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
    // Waits of 30 s keep the timer out of the way: the five drags together take only about five
    // seconds.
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
        // The pointer moves in six parts, so the list sees a real drag and can be checked in its
        // Drag state before the release.
        for (int i = 1; i <= 6; ++i) testsupport::PointerMoveTo({from.x + dx * static_cast<float>(i) / 6, from.y});
        EXPECT_EQ(list.mRollState, RollState::Drag);
        testsupport::PointerRelease({from.x + dx, from.y});
        // One second is enough for the roll to end, as a whole cell takes 0.51 s, and too short
        // for the next rest to run out.
        Frames(60);
        EXPECT_EQ(list.mRollState, RollState::Wait);
    };
    const struct {
        float dx;
        // A drag to the right brings the previous card. From card 0 the steps lead to 3 and 2,
        // then back over 3 and 0 to 1, so the ring's end is crossed both ways.
        int expected;
    } steps[] = {{200, 3}, {200, 2}, {-200, 3}, {-200, 0}, {-200, 1}};
    for (const auto& step : steps) {
        drag(step.dx);
        EXPECT_EQ(list.currentIndex, step.expected) << step.dx;
        const float x = list.CellPos(list.currentIndex).x;
        // A cell at x stands in front when the content is moved by -x.
        EXPECT_NEAR(list.scrollContentRTF->anchoredPosition().x, -x, 0.01f) << "the card rests exactly in front";
        // Both neighbours stand beside it, one cell and a spacing away.
        EXPECT_NEAR(list.CellPos((list.currentIndex + 1) % 4).x, x + 1020, 0.01f);
        // Adding 3 modulo 4 gives the previous card without going negative: for card 0 it is 3.
        EXPECT_NEAR(list.CellPos((list.currentIndex + 3) % 4).x, x - 1020, 0.01f);
    }
}

TEST_F(BannerTest, CardsWhoseTemplateDoesNotLoadUseTheFirstThatDidAndWithoutAnyTheBannerHides) {
    // The first card's template fails before any other has loaded, so its replacement can only
    // come from a later card.
    WriteCards({{1, 1, "List1D", "", 0, 1, 30, "../x"},
                {2, 1, "List1D", "", 0, 2, 30, "HomeLevelItem"},
                {3, 1, "List1D", "", 0, 3, 30, "NoSuchItem"}});
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    EXPECT_EQ(banner->prefabsList.size(), 1u);
    // HomeLevelItem is the sole entry, so the card that names it and the two that fell back all
    // point at index 0.
    EXPECT_EQ(banner->prefabIndex, (std::vector<int>{0, 0, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_NE(CellOf(*banner, i)->GetComponent<HomeLevelItem>(), nullptr);
    EXPECT_TRUE(mLog.Contains("NoSuchItem"));
    e::Object::Destroy(banner->gameObject());
    // A frame lets the destroyed banner go before the next one is made.
    Frames(1);

    // No cards at all, and one card whose template cannot load: both leave nothing to show.
    const std::vector<std::vector<Card>> hidden = {{}, {{1, 1, "List1D", "", 0, 1, 30, "../x"}}};
    for (const auto& cards : hidden) {
        WriteCards(cards);
        AnalyticHelper::SetClient(nullptr);
        RecommendCard* none = Banner();
        ASSERT_NE(none, nullptr);
        // More than three seconds, so a banner that built itself late or came back would be
        // noticed.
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
    // Without a window there are no pixels to read, so the test is skipped and not failed.
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    WriteCards({{1, 1, "RecList", "", 300, 1, 30, "QuickSongDimondUnlockItem"},
                {2, 1, "List1D", "", 50, 2, 30, "GetDiamondByAdItem"},
                {3, 1, "List1D", "", 0, 3, 30, "HomeLevelItem"}});
    RecommendCard* banner = Banner();
    ASSERT_TRUE(banner && banner->Built());
    screen.Take(5, "BANNER_SCREENSHOT");
    // Screen points of the dots' centres: the marked one is bright, the others dim.
    e::Canvas::ForceUpdateCanvases();
    // Adds the three colour channels, so pure white gives 3 and black 0.
    auto brightness = [&](int dot) {
        const e::Vector2 p = e::RectTransformUtility::WorldToScreenPoint(
            Root().MainUICamera(), banner->pages[static_cast<size_t>(dot)]->transform()->position());
        const e::Color c = screen.AtPoint(p);
        return c.r + c.g + c.b;
    };
    // 2.7 is an average of 0.9 per channel, while an unmarked dot must stay under about 0.67. The
    // gap between the limits leaves room for blending at the dots.
    EXPECT_GT(brightness(0), 2.7f);
    EXPECT_LT(brightness(1), 2.0f);
    EXPECT_LT(brightness(2), 2.0f);
}

}  // namespace
