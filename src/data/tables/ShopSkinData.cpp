/*
 * Keeps an offer's unlock, ownership and trial state in the store under keys made from its id, and
 * works out from the stored start whether the trial still runs.
 */
#include "data/tables/ShopSkinData.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"

int ShopSkinData::IsUnlock() const { return CryptoPrefs::GetInt("Skin_" + IdText() + "_isUnlock", 0); }

void ShopSkinData::SetIsUnlock(int value) { CryptoPrefs::SetInt("Skin_" + IdText() + "_isUnlock", value); }

int ShopSkinData::IsOwn() const { return CryptoPrefs::GetInt("Skin_" + IdText() + "_IsOwn", 0); }

void ShopSkinData::SetIsOwn(int value) { CryptoPrefs::SetInt("Skin_" + IdText() + "_IsOwn", value); }

engine::DateTime ShopSkinData::tryPlayTime() const {
    return DataManager::GetDate("Skin_" + IdText() + "_tryPlayTime", "", DataManager::DateParse::Tolerant);
}

void ShopSkinData::SetTryPlayTime(engine::DateTime value) {
    DataManager::SetDateTime("Skin_" + IdText() + "_tryPlayTime", value);
}

// A trial never started reads as DateTime::MinValue, so the elapsed time dwarfs tryTime and the
// answer is false. With tryTime 10, a start 9 minutes 58 seconds ago still counts; at 9 minutes 59
// exactly one second is left and it does not.
bool ShopSkinData::IsTrying() const {
    if (canTry != 1) return false;
    const int64_t elapsed = engine::DateTime::Now().Ticks() - tryPlayTime().Ticks();
    const int64_t left = static_cast<int64_t>(tryTime) * engine::DateTime::TicksPerMinute - elapsed;
    return left > engine::DateTime::TicksPerSecond;
}
