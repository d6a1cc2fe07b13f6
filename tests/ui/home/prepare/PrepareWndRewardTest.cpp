// The preparation window's reward bar, skin-offer strip and ring offer, over the shipped skin tables, with
// rewarded ads played by the scripted network and the engine's random draws seeded.
#include "PrepareWndSkinsFixture.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Slider.h"
#include "game/AdsManager.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace {

using preparetest::PrepareWndSkinsTest;

namespace e = engine;

// ---- Reward bar ----

class PrepareWndRewardTest : public PrepareWndSkinsTest {
protected:
    // Writes the win-reward table, rows of (play, reward type, reward id), and loads it.
    void Rewards(const std::vector<std::array<int, 3>>& rows) {
        // Two header lines, then one line per row with the amount fixed at 1 and the last two
        // columns at 0. {3, 1, 3001} becomes the values 3, 1, 3001, 1, 0, 0.
        std::string text = "won\tkind\titem\tamount\tad\tpage\nplay\treward_type\treward_id\tamount\tadv\tpage\n";
        for (const auto& r : rows)
            text += std::to_string(r[0]) + "\t" + std::to_string(r[1]) + "\t" + std::to_string(r[2]) + "\t1\t0\t0\n";
        Write("Tables/RewardData_play_default.txt", text);
        e::Resources::UnloadUnusedAssets();  // the table's earlier text is cached
        // Reload has to come last, after the new text is written and the cached one is dropped, or
        // the manager would read the old rows.
        RewardDataManager::Instance()->Reload();
    }
    // The bar's nodes by template name ("Count1+" for a won node).
    static std::vector<std::string> Bar(PrepareWnd& wnd) {
        // Reads the direct children in their order, since the order of the nodes is part of what
        // is checked. A window without a bar gives an empty list.
        std::vector<std::string> nodes;
        if (!wnd.mBack) return nodes;
        for (e::Transform* child : wnd.mBack->transform()->children()) {
            std::string name = child->gameObject()->name();
            // Cuts a node's name down to its template's, whatever suffix follows. A name that
            // matches no template is kept whole, so an unexpected node shows up in the failure.
            for (const char* kind : {"Count1", "Count2", "Tiao1", "Tiao2"})
                if (name.rfind(kind, 0) == 0) name = kind;
            const e::GameObject* win = wnd.Control("Win", child->gameObject());
            if (win && win->activeSelf()) name += "+";
            nodes.push_back(name);
        }
        return nodes;
    }
};

// Each count node is followed by a connector. With rows at 3, 5 and 10 and 7 wins, the stage runs
// from 5 to 10: five wins long, two of them won. It shows four count nodes, the first two marked
// won, and the fifth win is the reward itself. The last connector is Tiao2, except where there is
// a single count node, as in the stages of 2 and 1, which look the same.
TEST_F(PrepareWndRewardTest, TheBarShowsOneNodePerWinOfTheCurrentStage) {
    using Nodes = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> rows;
        int wins;
        bool shown;
        Nodes nodes;
    };
    // Characters 3001, 3002 and 3010 are locked rewards; 4002 is the equipped, unlocked one.
    const Case cases[] = {
        {"3, 5, 10 with 7 won", {{3, 1, 3001}, {5, 1, 3002}, {10, 1, 3010}}, 7, true,
         Nodes{"Count1+", "Tiao1", "Count2+", "Tiao1", "Count2", "Tiao1", "Count2", "Tiao2"}},
        {"a stage of 2", {{3, 1, 3001}, {5, 1, 3002}}, 3, true, Nodes{"Count1", "Tiao1"}},
        {"a stage of 1", {{3, 1, 3001}, {4, 1, 3002}}, 3, true, Nodes{"Count1", "Tiao1"}},
        {"a stage of 4 with 1 won", {{4, 1, 3001}}, 1, true,
         Nodes{"Count1+", "Tiao1", "Count2", "Tiao1", "Count2", "Tiao2"}},
        {"wins at the last row", {{3, 1, 3001}, {5, 1, 3002}}, 5, false, Nodes{}},
        {"wins past the last row", {{3, 1, 3001}}, 9, false, Nodes{}},
        {"every reward ahead unlocked", {{3, 1, 3001}, {5, 1, 4002}, {10, 2, 4001}}, 3, false, Nodes{}},
    };
    Init();
    // These two are the rewards ahead of 3 wins in the last case, one of type 1 and one of type 2.
    // With both unlocked nothing is left to win, so the bar is hidden although rows remain.
    ActorDataManager::Instance()->GetItem(4002)->SetIsUnlock(1);
    CircleDataManager::Instance()->GetItem(4001)->SetIsUnlock(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewards(c.rows);
        DataManager::SetGameWinCount(c.wins);
        PrepareWnd& wnd = OpenReady();
        EXPECT_EQ(Shown(wnd.mBack), c.shown);
        if (c.shown) {
            EXPECT_EQ(Bar(wnd), c.nodes);
        }
        wnd.Close();
        Frames(1);
    }
}

// Progress and the due row are worked out separately. `current` and `target` come from the
// thresholds around the win count, including those of skipped rows, while `row` is the next one
// still to be given. With 4 wins and 3002 unlocked, the stage runs from 3 to 5, so current is 4 -
// 3 = 1 and target is 5 - 3 = 2, yet the due row is the one at 10.
TEST_F(PrepareWndRewardTest, TheStageSkipsGivenAndUnlockedRowsAndGrantsNothing) {
    struct Case {
        const char* name;
        int rewardIndex;
        std::vector<int> unlocked;  // characters
        int wins;
        int current, target, row;  // row: the due row's play, 0 for none
    };
    const Case cases[] = {
        {"the first row", -1, {}, 1, 1, 3, 3},
        {"rows up to RewardIndex skipped", 1, {}, 1, 1, 3, 10},
        {"an unlocked reward skipped", -1, {3002}, 4, 1, 2, 10},
        {"a missing row counts as locked", -1, {3010}, 6, 1, 5, 20},
        {"the threshold reached: the next stage", -1, {}, 5, 0, 5, 10},
    };
    Init();
    // Id 777 has no character behind it. It is there for the case with 6 wins, where 3010 is
    // unlocked and the row at 20 becomes due.
    Rewards({{3, 1, 3001}, {5, 1, 3002}, {10, 1, 3010}, {20, 1, 777}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every character is set again, locked or unlocked, so that no unlock carries over from
        // the case before.
        for (ActorData& actor : ActorDataManager::Instance()->GetAllItem())
            actor.SetIsUnlock(std::count(c.unlocked.begin(), c.unlocked.end(), actor.Id) ? 1 : 0);
        DataManager::SetRewardIndex(c.rewardIndex);
        DataManager::SetGameWinCount(c.wins);
        // Starting values that no case expects, so a result that GetRewardData leaves unwritten
        // fails the comparison.
        int current = -9, target = -9;
        RewardData* row = nullptr;
        PrepareWnd::GetRewardData(current, target, row);
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(row ? row->play : 0, c.row);

        // The window only shows the stage: the due reward stays locked and RewardIndex as stored.
        PrepareWnd& wnd = OpenReady();
        EXPECT_EQ(DataManager::RewardIndex(), c.rewardIndex);
        // The row for 777 is left out because there is no character whose lock could be read.
        if (row && row->reward_id != 777) {
            EXPECT_FALSE(ActorDataManager::Instance()->GetItem(row->reward_id)->IsUnlock());
        }
        wnd.Close();
        Frames(1);
    }
}

// ---- Skin-offer strip ----

TEST_F(PrepareWndRewardTest, TheStripMarksThePassedSongsAndTheNextStep) {
    // The arrow points at the step after the passed songs, so 1 passed lights the first point and
    // shows arrow 2. At 3 passed both points are lit and no arrow is left. The slider does not
    // move evenly: 0, 0.25, 0.75, then 1.
    struct Case {
        int passed;
        bool point1, point2;
        int arrow;  // 1..3, 0 for none
        float slider;
    };
    Init();
    for (const Case c : {Case{0, false, false, 1, 0.0f}, Case{1, true, false, 2, 0.25f}, Case{2, true, true, 3, 0.75f},
                         Case{3, true, true, 0, 1.0f}}) {
        SCOPED_TRACE(c.passed);
        DataManager::SetSettleThreedStarCount(c.passed);
        PrepareWnd& wnd = OpenReady();
        ASSERT_TRUE(Shown(wnd.rewardNode)) << "a diamond weapon is still locked";
        EXPECT_EQ(wnd.PointToggle1->IsAtive(), c.point1);
        EXPECT_EQ(wnd.PointToggle2->IsAtive(), c.point2);
        EXPECT_EQ(wnd.arrowCompoent1->IsAtive(), c.arrow == 1);
        EXPECT_EQ(wnd.arrowCompoent2->IsAtive(), c.arrow == 2);
        EXPECT_EQ(wnd.arrowCompoent3->IsAtive(), c.arrow == 3);
        EXPECT_FLOAT_EQ(wnd._sliderCompoent->value(), c.slider) << "kept within the slider's range";
        wnd.Close();
        Frames(1);
    }
    // No diamond weapon or board left to offer: no strip.
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem())
        if (row.UnlockType == 1) row.SetIsUnlock(1);
    // Unlocking the weapons alone must not hide the strip. It goes only once the boards of
    // UnlockType 1 are unlocked as well, which the second loop does.
    EXPECT_TRUE(Shown(OpenReady().rewardNode)) << "a diamond board is still locked";
    PrepareWnd::Instance()->Close();
    Frames(1);
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem())
        if (row.UnlockType == 1) row.SetIsUnlock(1);
    EXPECT_FALSE(Shown(OpenReady().rewardNode));
}

// ---- Ring offer ----

TEST_F(PrepareWndRewardTest, TheRingOfferIsDrawnAtEveryOpeningUntilNoRingIsLeft) {
    // Each opening must store the id of a ring that exists and is still locked. The set gathers
    // the ids of eight openings, and more than one distinct id shows that the offer is not kept
    // from one opening to the next.
    Init();
    std::set<int> offered;
    for (int i = 0; i < 8; ++i) {
        DataManager::SetTodayOpenGame(0);  // the day's third opening would open the panel over the offer
        PrepareWnd& wnd = OpenReady();
        const int id = DataManager::RandomSelectRingSkinId();
        const RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(id);
        ASSERT_TRUE(ring) << id;
        EXPECT_FALSE(ring->IsUnlock());
        EXPECT_TRUE(Shown(wnd.adRing));
        offered.insert(id);
        wnd.Close();
        Frames(1);
    }
    EXPECT_GT(offered.size(), 1u) << "redrawn at every opening";

    for (RingSkinData& ring : RingSkinDataManager::Instance()->GetAllItem()) ring.SetIsUnlock(1);
    EXPECT_FALSE(Shown(OpenReady().adRing));
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);
    PrepareWnd::Instance()->Close();
    Frames(1);
    // Locking a ring again does not bring the offer back: the stored -1 is final for later
    // openings, not just a sign that no ring was free at that moment.
    RingSkinDataManager::Instance()->GetItem(9003)->SetIsUnlock(0);
    EXPECT_FALSE(Shown(OpenReady().adRing));
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1) << "no offer any more";
}

// The second pass unlocks the drawn ring by other means between the draw and the tap. The ad must
// still equip it and end the offer, but without a second unlock.
TEST_F(PrepareWndRewardTest, TheRingOffersAdUnlocksAndEquipsTheDrawnRingOnce) {
    for (const bool unlockedElsewhere : {false, true}) {
        SCOPED_TRACE(unlockedElsewhere);
        Init();
        // Clears a stored -1, which would stop the draw. The first pass itself ends with -1.
        DataManager::SetRandomSelectRingSkinId(0);
        // Leaves 9001 as the one unlocked ring, so the draw has locked rings to choose from and
        // cannot pick 9001.
        for (RingSkinData& ring : RingSkinDataManager::Instance()->GetAllItem()) ring.SetIsUnlock(ring.Id == 9001);
        PrepareWnd& wnd = OpenReady();
        const int id = DataManager::RandomSelectRingSkinId();
        ASSERT_GT(id, 0);
        RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(id);
        if (unlockedElsewhere) ring->StartUnlock();
        // Cleared after the unlock above, so that the count at the end holds only events caused by
        // the tap.
        AnalyticDataHelper::DefaultTracker()->Clear();
        e::PointerEventData tap;
        EventTriggerListener::Get(wnd.adRingBtn.get())->onPointerClick(wnd.adRingBtn.get(), tap);
        EXPECT_EQ(AdsManager::Instance()->currentAdPosition, "ring_ready");
        // The ad is played by the scripted network, and these frames let it finish and its reward
        // be applied before the checks.
        Frames(3);
        EXPECT_TRUE(ring->IsUnlock());
        EXPECT_EQ(DataManager::SelectedRingSkinId(), id);
        EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);
        // Checks the ring's look as well as the stored selection, since equipping has to change
        // both.
        EXPECT_EQ(RingLook(), ring->ColorName);
        EXPECT_FALSE(Shown(wnd.adRing));
        int unlocks = 0;
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events()) unlocks += ev.name == "unlock_ring";
        EXPECT_EQ(unlocks, unlockedElsewhere ? 0 : 1) << "never unlocked twice";
        wnd.Close();
        Frames(1);
    }
}

}  // namespace
