#pragma once
// The blind-box table "BlindBoxData" and the current draw of its eight boxes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/BlindBoxData.h"

class LevelUnlockData;

class BlindBoxDataManager : public TableManager<BlindBoxData, BlindBoxDataManager> {
public:
    static std::string GetTableName() { return "BlindBoxData"; }

    static constexpr int kBoxCount = 8;

    // Draws the eight box ids (9 to 16, engine random) in a new random order into `patchs`.
    void CreateBlindPatch();
    // The rewards of the current draw in draw order: revive coins for reward_type 1, diamonds for 0;
    // boxes of another type or without a row add nothing. Room is reserved for a ninth entry (the
    // blind-box window inserts a skin).
    std::vector<std::shared_ptr<LevelUnlockData>> BuildPatch() const;

    std::array<int, kBoxCount> patchs{};  // the ids of the current eight boxes (0 before the first draw)
};
RINGBEAT_EXTERN_TABLE_MANAGER(BlindBoxDataManager)
