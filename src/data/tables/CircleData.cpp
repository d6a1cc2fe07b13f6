/*
 * Unlocks a board by storing its flag before tracking, and compares its Id with the temporarily
 * shown skin's.
 */
#include "data/tables/CircleData.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"

void CircleData::StartUnlock() {
    SetIsUnlock(1);
    Track();
}

bool CircleData::IsUseTempEquip() const { return Id == DataManager::SelectedTempShowCircleSkinId(); }


