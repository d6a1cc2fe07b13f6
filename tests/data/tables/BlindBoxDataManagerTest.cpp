/*
 * Checks the blind box draw: its order, its dependence on the random seed, and the rewards built
 * from it. CreateBlindPatch leaves the drawn ids in the manager's patchs, and BuildPatch then
 * turns those ids into rewards by way of the table rows. The draw takes its randomness from
 * engine::Random, so a test that needs a known order seeds it first.
 */
#include "data/tables/BlindBoxDataManager.h"

#include <algorithm>
#include <set>

#include "data/tables/LevelUnlockData.h"
#include "engine/core/Random.h"
#include "TableTextTest.h"

namespace {
class BlindBoxDataManagerTest : public datatest::TableTextTest {};
}  // namespace

TEST_F(BlindBoxDataManagerTest, EveryDrawIsAPermutationOfNineToSixteen) {
    BlindBoxDataManager* m = BlindBoxDataManager::Instance();
    const std::array<int, 8> sorted = {9, 10, 11, 12, 13, 14, 15, 16};
    std::set<std::array<int, 8>> orders;
    std::array<int, 8> firstPositions{};
    for (int seed : {1, 2, 3, 99, 12345}) {
        engine::Random::InitState(seed);
        for (int draw = 0; draw < 200; ++draw) {
            m->CreateBlindPatch();
            // A copy, because the sort below would otherwise reorder the manager's own draw.
            std::array<int, 8> ids = m->patchs;
            orders.insert(ids);
            // Ids start at 9, so a draw led by box 12 counts in slot 3.
            ++firstPositions[static_cast<size_t>(ids[0] - 9)];
            std::sort(ids.begin(), ids.end());
            ASSERT_EQ(ids, sorted) << "seed " << seed << " draw " << draw;
        }
    }
    // Five seeds with 200 draws each give 1000 draws out of 40320 possible orders, so few repeats
    // are expected; the same total over eight boxes gives the 125 below.
    EXPECT_GT(orders.size(), 900u);  // the order changes from draw to draw
    for (int n : firstPositions) EXPECT_NEAR(n, 125, 45);  // every box leads about as often
}

TEST_F(BlindBoxDataManagerTest, TheSameSeedGivesTheSameDraw) {
    BlindBoxDataManager* m = BlindBoxDataManager::Instance();
    engine::Random::InitState(77);
    m->CreateBlindPatch();
    const std::array<int, 8> first = m->patchs;
    engine::Random::InitState(77);
    m->CreateBlindPatch();
    EXPECT_EQ(m->patchs, first);
}

TEST_F(BlindBoxDataManagerTest, BuildPatchGivesTheDrawnBoxesRewardsInDrawOrder) {
    Table("BlindBoxData", "Id\treward_type\treward_value",
          {"9\t0\t20", "10\t1\t2", "11\t0\t50", "12\t7\t99", "13\t1\t1", "14\t0\t80", "15\t0\t100", "16\t1\t3"});
    BlindBoxDataManager* m = BlindBoxDataManager::Instance();
    // Has to come before CreateBlindPatch, since it checks the manager while patchs holds no draw.
    EXPECT_TRUE(m->BuildPatch().empty());  // nothing drawn yet
    engine::Random::InitState(5);
    m->CreateBlindPatch();
    std::vector<std::shared_ptr<LevelUnlockData>> rewards = m->BuildPatch();
    EXPECT_GE(rewards.capacity(), 9u);  // room for the window's skin
    ASSERT_EQ(rewards.size(), 7u);      // box 12 has a type that gives nothing
    // Moves on just for boxes that gave a reward, which keeps rewards and patchs aligned once box
    // 12 is skipped.
    size_t next = 0;
    for (int id : m->patchs) {
        if (id == 12) continue;
        const BlindBoxData* box = m->GetItem(id);
        LevelUnlockData* reward = rewards[next++].get();
        if (box->reward_type == 0) {
            ASSERT_EQ(reward->levelUnlockType(), LevelUnlockType::Diamond) << id;
            EXPECT_EQ(static_cast<LevelUnlockDiamondData*>(reward)->addGemCount, box->reward_value);
        } else {
            ASSERT_EQ(reward->levelUnlockType(), LevelUnlockType::Reborn) << id;
            EXPECT_EQ(static_cast<LevelUnlockRebornData*>(reward)->addRebornCount, box->reward_value);
        }
    }
}
