/*
 * Draws box ids into `patchs` and later turns that stored draw into reward objects. BuildPatch
 * draws nothing itself, so repeated calls describe the same boxes until CreateBlindPatch runs
 * again.
 */
#include "data/tables/BlindBoxDataManager.h"

#include "data/TableManagerFactory.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/tables/LevelUnlockData.h"
#include "engine/core/Random.h"

void BlindBoxDataManager::CreateBlindPatch() {
    std::array<int, kBoxCount> drawn{};
    for (int position = 0; position < kBoxCount; ++position) {
        // Bounds the search to the positions already filled; the zeros behind them are not
        // compared.
        const auto end = drawn.begin() + position;
        int value = 0;
        do {
            value = engine::Random::Range(1, kBoxCount + 1);
            // Shifts the draw to the second group of ids, for instance 3 to 11. It must come
            // before the duplicate test, which compares final ids.
            if (DataManager::IsAdvChannelAll()) value += kBoxCount;
        } while (std::find(drawn.begin(), end, value) != end);
        drawn[static_cast<size_t>(position)] = value;
    }
    patchs = drawn;
}

std::vector<std::shared_ptr<LevelUnlockData>> BlindBoxDataManager::BuildPatch() const {
    std::vector<std::shared_ptr<LevelUnlockData>> rewards;
    rewards.reserve(kBoxCount + 1);
    for (int id : patchs) {
        const BlindBoxData* box = GetItem(id);
        if (!box) continue;
        if (box->reward_type == 1) {
            rewards.push_back(std::make_shared<LevelUnlockRebornData>(box->reward_value));
        } else if (box->reward_type == 0) {
            rewards.push_back(std::make_shared<LevelUnlockDiamondData>(box->reward_value));
        }
    }
    return rewards;
}

RINGBEAT_TABLE_MANAGER(BlindBoxDataManager)
