#include "data/tables/BlindBoxDataManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/Random.h"

void BlindBoxDataManager::CreateBlindPatch() {
    std::array<int, kBoxCount> drawn{};
    for (int position = 0; position < kBoxCount; ++position) {
        const auto end = drawn.begin() + position;
        int value = 0;
        do {
            value = engine::Random::Range(1, kBoxCount + 1);
            if (DataManager::IsAdvChannelAll()) value += kBoxCount;
        } while (std::find(drawn.begin(), end, value) != end);
        drawn[static_cast<size_t>(position)] = value;
    }
    patchs = drawn;
}
