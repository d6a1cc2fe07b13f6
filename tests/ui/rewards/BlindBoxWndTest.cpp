// The blind box: nine boxes, one free pick and one after an ad, credits at the pick, the ways out.
#include <gtest/gtest.h>

#include <set>

#include "RewardFlowFixture.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/LevelUnlockData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/rewards/BlindBoxRewardItem.h"
#include "ui/rewards/BlindBoxWnd.h"

using namespace rewardtest;
using Progress = BlindBoxWnd::WndProgress;

namespace {

constexpr int kSkin = 4002;  // a weapon unlocked by ads

// Reaches into the window's own lists. One index means the same box in _list, preloadRewardItems
// and usedStatus, which is what lets a box be found by its content and then tapped.
class BlindBoxWndTest : public RewardFlowTest {
protected:
    // Opens the box for the weapon over a fresh draw; with `appear`, lets the boxes appear.
    BlindBoxWnd& Open(bool appear = true) {
        // The weapon must be queued before the window opens, since an empty queue makes it close
        // again. The draw follows, so every call starts from new boxes.
        Queue(LevelSkinType::Weapon, kSkin);
        BlindBoxDataManager::Instance()->CreateBlindPatch();
        GlobalFunc::OpenWnd<BlindBoxWnd>();
        EXPECT_TRUE(BlindBoxWnd::Exist()) << testing::PrintToString(mLog.Lines(engine::LogLevel::Error));
        BlindBoxWnd& wnd = *BlindBoxWnd::Instance();
        if (appear) {
            Seconds(1.0f);
            EXPECT_TRUE(wnd.appeared);
            EXPECT_EQ(wnd.CellCount(), 9);
        }
        return wnd;
    }
    // Finds a box by content, as the draw is random. skip counts down only on matches, because the
    // type test comes first: skip 1 returns the second match. Without one the result is -1, which
    // must not be passed on as an index.
    static int IndexOf(const BlindBoxWnd& wnd, LevelUnlockType type, int skip = 0) {
        for (size_t i = 0; i < wnd._list.size(); ++i)
            if (wnd._list[i]->levelUnlockType() == type && skip-- == 0) return static_cast<int>(i);
        return -1;
    }
    // Any box that is not a diamond is read as a reborn entry, so this may only be called for
    // those two types, never for the skin.
    static int Amount(const BlindBoxWnd& wnd, int index) {
        const LevelUnlockData* entry = wnd._list[static_cast<size_t>(index)].get();
        if (entry->levelUnlockType() == LevelUnlockType::Diamond)
            return static_cast<const LevelUnlockDiamondData*>(entry)->addGemCount;
        return static_cast<const LevelUnlockRebornData*>(entry)->addRebornCount;
    }
    // Only delivers the tap; whether it counts depends on the window's progress.
    void Pick(BlindBoxWnd& wnd, int index) { Tap(wnd.preloadRewardItems[static_cast<size_t>(index)].get()); }
    // Picks and waits out the reveal.
    void Reveal(BlindBoxWnd& wnd, int index) {
        Pick(wnd, index);
        Seconds(0.8f);
    }
    // Each opened box holds 1 and each unopened one 0, so the sum is the number of opened boxes.
    static int Opened(const BlindBoxWnd& wnd) {
        int n = 0;
        for (int used : wnd.usedStatus) n += used;
        return n;
    }
    // True only at the end of the fade, with the reward fully hidden and the lock fully shown. A
    // false result therefore also covers a fade still under way.
    static bool Covered(BlindBoxWnd& wnd, int index) {
        engine::GameObject* cell = wnd.preloadRewardItems[static_cast<size_t>(index)].get();
        auto alpha = [cell](const char* child) {
            return cell->transform()->Find(child)->gameObject()->GetComponent<engine::CanvasGroup>()->alpha();
        };
        return alpha("RewardItem") == 0.0f && alpha("Locked") == 1.0f;
    }
    bool WeaponOwned() { return WeaponDataManager::Instance()->GetItem(kSkin)->PrepareUnlock(); }
};

TEST_F(BlindBoxWndTest, EachProgressAcceptsOnlyItsTaps) {
    // Boxes can be taken in ALL_CLOSE and Idle, the window can be left in Done and Done2, and both
    // animations refuse everything. No state allows both.
    struct Case {
        Progress progress;
        bool boxTaken;
        bool closeTaken;
    } cases[] = {{Progress::ALL_CLOSE, true, false},  {Progress::OPEN_Animation, false, false},
                 {Progress::OPEN_Other_Animation, false, false}, {Progress::Done, false, true},
                 {Progress::Idle, true, false},       {Progress::Done2, false, true}};
    results.waitLevel = true;  // an accepted close hands over, so nothing leaves the scene
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.progress));
        BlindBoxWnd& wnd = Open();
        wnd._progress = c.progress;
        Pick(wnd, 0);
        EXPECT_EQ(wnd.useCount, c.boxTaken ? 1 : 0);
        // An accepted pick moves the progress on, so it is put back before the ways out are tried.
        wnd._progress = c.progress;
        const int pops = results.levelPops;
        // Both ways out are tapped, yet an accepted close may pop the level only once.
        Tap(wnd.closeArea.get());
        Tap(wnd.noThanksBtn.get());
        EXPECT_EQ(results.levelPops, pops + (c.closeTaken ? 1 : 0));
        EXPECT_EQ(BlindBoxWnd::Exist(), !c.closeTaken);
        results.waitLevel = true;
        if (BlindBoxWnd::Exist()) BlindBoxWnd::Instance()->Close();
        Frames(1);
    }
}

TEST_F(BlindBoxWndTest, TapsWhileTheBoxesAppearAreIgnored) {
    // Opened without the wait, so the taps fall while rows are still arriving: after two frames,
    // about 0.4 seconds later, and at about one second, when the boxes are ready.
    BlindBoxWnd& wnd = Open(false);
    Frames(2);
    ASSERT_GE(wnd.CellCount(), 1);
    EXPECT_LT(wnd.CellCount(), 9) << "the rows come 0.2 s apart";
    Pick(wnd, 0);
    Seconds(0.4f);
    Pick(wnd, 1);
    EXPECT_EQ(wnd.useCount, 0);
    Seconds(0.6f);
    EXPECT_EQ(wnd._progress, Progress::ALL_CLOSE);
    // A box not tapped before, so this pick cannot be confused with the early ones.
    Pick(wnd, 2);
    EXPECT_EQ(wnd.useCount, 1);
}

TEST_F(BlindBoxWndTest, TheSkinIsNeverInTheLastBox) {
    std::set<int> places;
    // Fixed seeds make the 160 draws repeatable. Spread over eight allowed places that is about 20
    // draws for each, enough to expect every place to turn up.
    for (int seed = 1; seed <= 160; ++seed) {
        engine::Random::InitState(seed);
        // The list is filled on opening, so the draw can be read without waiting for the boxes to
        // appear.
        BlindBoxWnd& wnd = Open(false);
        ASSERT_EQ(wnd._list.size(), 9u);
        const int skin = IndexOf(wnd, LevelUnlockType::Skin);
        EXPECT_LT(skin, 8) << "seed " << seed;
        EXPECT_EQ(IndexOf(wnd, LevelUnlockType::Skin, 1), -1) << "one skin box";
        places.insert(skin);
        wnd.Close();
        Frames(1);
    }
    EXPECT_EQ(places.size(), 8u) << "every other box holds it for some draw";
}

TEST_F(BlindBoxWndTest, AFreePickThenAnAdPickThenTheNextSongWithTheWonSkin) {
    BlindBoxWnd& wnd = Open();
    EXPECT_TRUE(network->bannerShown);
    EXPECT_EQ(wnd.advBtnItem->mBtnData->btnType, BtnType::Ad);
    EXPECT_EQ(wnd.advBtnItem->mBtnData->ad_position_type, "blind");
    const int diamondBox = IndexOf(wnd, LevelUnlockType::Diamond);
    const int skinBox = IndexOf(wnd, LevelUnlockType::Skin);
    ASSERT_GE(diamondBox, 0);
    const int gems = Wallet().Gem();

    // Picked without waiting, so the credit and the progress are seen before any animation has
    // run.
    Pick(wnd, diamondBox);
    EXPECT_EQ(Wallet().Gem(), gems + Amount(wnd, diamondBox)) << "credited at the pick";
    EXPECT_EQ(wnd._progress, Progress::OPEN_Other_Animation);
    // Another box and the way out are both tried during the reveal; neither tap may be kept for
    // later.
    Pick(wnd, skinBox);
    Tap(wnd.closeArea.get());
    Seconds(0.8f);
    EXPECT_EQ(wnd.useCount, 1) << "nothing counts during the reveal";
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(wnd._progress, Progress::Done);
    EXPECT_TRUE(Shown(wnd.AdBtnItem.get()));
    EXPECT_FALSE(network->bannerShown) << "hidden while the ad offer shows";
    // After the free pick the player sees what the other boxes held, which is why they must be
    // covered before a second pick.
    EXPECT_FALSE(Covered(wnd, skinBox)) << "the other boxes are revealed";

    Tap(wnd.advBtnItem.get());
    EXPECT_TRUE(Covered(wnd, skinBox)) << "covered again at the tap";
    RunAd();
    EXPECT_EQ(wnd._progress, Progress::Idle);
    EXPECT_FALSE(Shown(wnd.AdBtnItem.get()));
    EXPECT_TRUE(Shown(wnd.ChooseTips.get()));
    EXPECT_TRUE(network->bannerShown);
    Tap(wnd.closeArea.get());
    EXPECT_TRUE(BlindBoxWnd::Exist()) << "no close before the second pick";

    Reveal(wnd, skinBox);
    EXPECT_TRUE(WeaponOwned());
    EXPECT_EQ(wnd._progress, Progress::Done2);
    EXPECT_TRUE(Shown(wnd.TapTips.get()));
    EXPECT_TRUE(network->bannerShown);
    // Every box still unopened is tapped, and the number of opened ones must stay at two.
    for (int i = 0; i < 9; ++i)
        if (wnd.usedStatus[static_cast<size_t>(i)] == 0) Pick(wnd, i);
    EXPECT_EQ(Opened(wnd), 2) << "two boxes at most";

    // Counted after both picks, so the one further refresh can only come from leaving the window.
    const int refreshes = barRefreshes;
    Tap(wnd.noThanksBtn.get());
    Seconds(2.0f);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(barRefreshes, refreshes + 1) << "one diamond flight, no coin flight";
    EXPECT_EQ(DataManager::SelectedWeaponId(), kSkin);
    EXPECT_EQ(Wallet().Gem(), gems + Amount(wnd, diamondBox)) << "the flight pays nothing more";
}

TEST_F(BlindBoxWndTest, WithoutACurrencyTheNextSongStartsAtOnceAndOnlyAnOpenedSkinIsEquipped) {
    struct Case {
        bool pickSkin;
    } cases[] = {{false}, {true}};  // the unopened skin first: the opened one stays owned
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickSkin);
        // A different weapon is selected first, so that equipping the won skin shows as a change
        // and leaving it alone does not.
        DataManager::SetSelectedWeaponId(4001);
        BlindBoxWnd& wnd = Open();
        const int box = c.pickSkin ? IndexOf(wnd, LevelUnlockType::Skin) : IndexOf(wnd, LevelUnlockType::Reborn);
        ASSERT_GE(box, 0);
        const int coins = DataManager::ResCoin();
        Reveal(wnd, box);
        // Loads and refreshes add up over the rounds, so each is compared with its count just
        // before the tap.
        const int loads = gameLoads;
        const int refreshes = barRefreshes;
        Tap(wnd.closeArea.get());
        // Two frames are enough when only a skin was won; the reborn case has a flight to sit
        // through and gets two seconds below.
        Frames(2);
        if (c.pickSkin) {
            EXPECT_EQ(gameLoads, loads + 1) << "no flight to wait for";
            EXPECT_EQ(barRefreshes, refreshes);
            EXPECT_EQ(DataManager::SelectedWeaponId(), kSkin);
        } else {
            EXPECT_EQ(DataManager::ResCoin(), coins + Amount(wnd, box));
            Seconds(2.0f);
            EXPECT_EQ(gameLoads, loads + 1);
            EXPECT_EQ(DataManager::SelectedWeaponId(), 4001) << "an unopened skin is not equipped";
            EXPECT_FALSE(WeaponOwned()) << "nor granted";
        }
        if (BlindBoxWnd::Exist()) BlindBoxWnd::Instance()->Close();
        Frames(1);
    }
}

TEST_F(BlindBoxWndTest, TheLevelUpHandOverKeepsTheCreditsWithoutFlightOrEquip) {
    // With a level waiting, closing hands over to it in place of loading the next song.
    results.waitLevel = true;
    BlindBoxWnd& wnd = Open();
    const int gems = Wallet().Gem();
    const int diamondBox = IndexOf(wnd, LevelUnlockType::Diamond);
    // Skin and diamonds are both won, so a close that wrongly flew the diamonds or equipped the
    // skin would show up in the checks at the end.
    Reveal(wnd, IndexOf(wnd, LevelUnlockType::Skin));
    Tap(wnd.advBtnItem.get());
    RunAd();
    Reveal(wnd, diamondBox);
    const int refreshes = barRefreshes;
    Tap(wnd.closeArea.get());
    Seconds(2.0f);
    EXPECT_FALSE(BlindBoxWnd::Exist());
    EXPECT_EQ(results.levelPops, 1);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(barRefreshes, refreshes);
    EXPECT_TRUE(WeaponOwned());
    EXPECT_EQ(Wallet().Gem(), gems + Amount(wnd, diamondBox));
    EXPECT_NE(DataManager::SelectedWeaponId(), kSkin);
}

TEST_F(BlindBoxWndTest, AnAdThatDoesNotPayLeavesTheBoxesCoveredAndTheWayOut) {
    network->outcome = ScriptedAdNetwork::Outcome::Skip;
    BlindBoxWnd& wnd = Open();
    const int skinBox = IndexOf(wnd, LevelUnlockType::Skin);
    // Any box but the skin will do: box 0, or box 1 when the skin is in box 0.
    const int first = skinBox == 0 ? 1 : 0;
    Reveal(wnd, first);
    Tap(wnd.advBtnItem.get());
    RunAd();
    EXPECT_EQ(wnd._progress, Progress::Done);
    // The tap on the ad button covered the boxes, and an unpaid ad must not uncover them again.
    EXPECT_TRUE(Covered(wnd, skinBox));
    EXPECT_TRUE(Shown(wnd.AdBtnItem.get()));
    // The unpaid ad grants no second pick, so the count stays at one and the skin is not won.
    Pick(wnd, skinBox);
    EXPECT_EQ(wnd.useCount, 1);
    EXPECT_FALSE(WeaponOwned());
    Tap(wnd.closeArea.get());
    Seconds(2.0f);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(BlindBoxWndTest, ClosingReturnsTheCellsAndAShortOrMissingDrawIsHandled) {
    BlindBoxWnd& wnd = Open();
    // The pool counts its cells by the template they were made from, so the template is fetched
    // before the window closes.
    engine::GameObject* original = wnd.cellTemplate.get();
    EXPECT_EQ(engine::ObjectPool::CountSpawned(original), 9);
    wnd.Close();
    EXPECT_EQ(engine::ObjectPool::CountSpawned(original), 0);
    Frames(1);

    // Three rows of the table: three boxes and the skin.
    Queue(LevelSkinType::Weapon, kSkin);
    // Set by hand after queueing, and the window opened directly, because the Open helper would
    // draw anew. The zeros yield no boxes, so three entries and the skin make four cells.
    BlindBoxDataManager::Instance()->patchs = {9, 10, 11, 0, 0, 0, 0, 0};
    GlobalFunc::OpenWnd<BlindBoxWnd>();
    BlindBoxWnd& shortDraw = *BlindBoxWnd::Instance();
    Seconds(1.0f);
    EXPECT_EQ(shortDraw.CellCount(), 4);
    // The rule about the last box follows the number of boxes: of four, only indexes 0 to 2 may
    // hold the skin.
    EXPECT_LT(IndexOf(shortDraw, LevelUnlockType::Skin), 3);
    shortDraw.Close();
    Frames(1);

    // Both earlier windows have used up their queued weapon, which leaves the empty queue this
    // last opening needs.
    ASSERT_EQ(SkinQueueManager::Instance()->Count(), 0u);
    GlobalFunc::OpenWnd<BlindBoxWnd>();
    EXPECT_FALSE(BlindBoxWnd::Exist()) << "nothing queued: the window closes";
}

}  // namespace
