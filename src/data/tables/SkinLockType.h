#pragma once
// How an unlockable item is unlocked: the value of an item's `UnlockType` column and of its stored lock kind.
// Weapons also use 6 and 7 (trial weapons) and 8 (the weapon slotted in by GetInsertWeapon) in `UnlockType`.
enum class SkinLockType : int {
    OPEN = 0,     // free
    DIAMOND = 1,  // bought with gems; the price is UnLockValuePut
    AD = 2,       // unlocked after UnLockValuePut rewarded advertisements
    LEVEL = 4,    // opens at the player level given by the first number of UnlockNum
};

constexpr int ToInt(SkinLockType type) { return static_cast<int>(type); }
