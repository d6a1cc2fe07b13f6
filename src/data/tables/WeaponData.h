#pragma once
// One weapon row ("WeaponData").
//
// Stored: unlocked flag "Weapon_<Id>_isUnlock", advertisement count "weapon<Id>", trial count
// "Weapon_<Id>_TryTimes" and the start of the last trial "Weapon_<Id>_LastTryDateTime" (en-US date-time text,
// default 1/1/2000 12:00:00 AM). The lock kind has two keys: WeaponData's own LockType()/SetLockType() use
// "Weapon_<Id>_LockType"; the same calls made through an UnlockItem use the base "Skin_<Id>_LockType".
#include <string>

#include "data/tables/UnlockItem.h"
#include "engine/core/DateTime.h"

class WeaponData : public UnlockItem {
public:
    // Unlock types of weapons besides SkinLockType: trial weapons and the weapon found by GetInsertWeapon.
    static constexpr int kTryUnlockType1 = 6;
    static constexpr int kTryUnlockType2 = 7;
    static constexpr int kInsertUnlockType = 8;

    std::string LeftWeaponStr;
    std::string RightWeaponStr;
    std::string IconStr;
    std::string Info;
    std::string PositionPostfix;
    int ShowType = 0;
    bool isTest = false;
    std::string BuffList;
    int IsNew = 0;
    int IsNeedShowTryTips = 0;
    int TryDuration = 0;  // minutes of a trial
    int WeaponType = 0;

    int Key() const override { return Id; }
    std::string AnalyticDataName() const override { return "weapon"; }
    // Sets the flag and reports the unlock.
    void StartUnlock() override;
    bool PrepareUnlock() const override { return IsUnlock(); }
    bool IsUseTempEquip() const override;


    // The weapon's own lock kind, "Weapon_<Id>_LockType" (default UnlockType); hides the base pair.
    int LockType() const;
    void SetLockType(int value);

    bool IsKnife() const { return WeaponType == 1; }
    bool IsIce() const { return WeaponType == 2; }
    bool ExistBuff() const { return !BuffList.empty(); }

    int TryTimes() const;
    void SetTryTimes(int value);
    // A text that does not parse reads as DateTime::MinValue (no trial).
    engine::DateTime LastTryDateTime() const;
    void SetLastTryDateTime(engine::DateTime value);
    // UnlockType 6 or 7 and more than one second of the TryDuration minutes left since LastTryDateTime
    // (local clock).
    bool IsTrying() const;

    std::string UnlockKey() const override { return "Weapon_" + IdText() + "_isUnlock"; }
    std::string WeaponLockTypeKey() const { return "Weapon_" + IdText() + "_LockType"; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("LeftWeaponStr", &WeaponData::LeftWeaponStr);
        f.Add("RightWeaponStr", &WeaponData::RightWeaponStr);
        f.Add("IconStr", &WeaponData::IconStr);
        f.Add("Info", &WeaponData::Info);
        f.Add("PositionPostfix", &WeaponData::PositionPostfix);
        f.Add("ShowType", &WeaponData::ShowType);
        f.Add("isTest", &WeaponData::isTest);
        f.Add("BuffList", &WeaponData::BuffList);
        f.Add("IsNew", &WeaponData::IsNew);
        f.Add("IsNeedShowTryTips", &WeaponData::IsNeedShowTryTips);
        f.Add("TryDuration", &WeaponData::TryDuration);
        f.Add("WeaponType", &WeaponData::WeaponType);
    }

protected:
    std::string KindIcon() const override { return Model; }
};
