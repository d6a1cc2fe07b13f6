#include "data/tables/BlindBoxDataManager.h"

#include <algorithm>
#include <set>

#include "engine/Random.h"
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
            std::array<int, 8> ids = m->patchs;
            orders.insert(ids);
            ++firstPositions[static_cast<size_t>(ids[0] - 9)];
            std::sort(ids.begin(), ids.end());
            ASSERT_EQ(ids, sorted) << "seed " << seed << " draw " << draw;
        }
    }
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
