/*
 * Keeps a weapon's unlock flag, lock kind and trial state in stored preferences, under keys built
 * from the row's id. Storing a start time through SetLastTryDateTime is what sets the countdown in
 * IsTrying going, for the two unlock types that allow a trial.
 */
#include "data/tables/WeaponData.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"

namespace {
constexpr const char* kDefaultTryDate = "1/1/2000 12:00:00 AM";
}

void WeaponData::StartUnlock() {
    SetIsUnlock(1);
    Track();
}

bool WeaponData::IsUseTempEquip() const { return Id == DataManager::SelectedTempShowWeaponId(); }



int WeaponData::LockType() const { return ReadLockType(WeaponLockTypeKey()); }

void WeaponData::SetLockType(int value) { WriteLockType(WeaponLockTypeKey(), value); }

int WeaponData::TryTimes() const { return CryptoPrefs::GetInt("Weapon_" + IdText() + "_TryTimes", 0); }

void WeaponData::SetTryTimes(int value) { CryptoPrefs::SetInt("Weapon_" + IdText() + "_TryTimes", value); }

engine::DateTime WeaponData::LastTryDateTime() const {
    return DataManager::GetDate("Weapon_" + IdText() + "_LastTryDateTime", kDefaultTryDate,
                                DataManager::DateParse::Tolerant);
}

void WeaponData::SetLastTryDateTime(engine::DateTime value) {
    DataManager::SetDateTime("Weapon_" + IdText() + "_LastTryDateTime", value);
}

bool WeaponData::IsTrying() const {
    if (UnlockType != kTryUnlockType1 && UnlockType != kTryUnlockType2) return false;
    const int64_t elapsed = engine::DateTime::Now().Ticks() - LastTryDateTime().Ticks();
    // With a TryDuration of 30 and a start 29 min 58 s ago, 2 s are left and the trial runs; at 29
    // min 59 s exactly 1 s is left, which is not more than a second, so it is over.
    const int64_t left = static_cast<int64_t>(TryDuration) * engine::DateTime::TicksPerMinute - elapsed;
    return left > engine::DateTime::TicksPerSecond;
}
