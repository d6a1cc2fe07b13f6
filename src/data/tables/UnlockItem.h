#pragma once
// The common base of every unlockable row: characters, their skins, weapons, boards, ring skins and head frames.
//
// Each kind keeps its unlocked flag, its current lock kind and its advertisement count in the encrypted
// preference store under keys of its own, built from a fixed text and the row's decimal Id; every read goes to
// the store (only UnLockValuePut is cached in the row).
//
// Two members are chosen by the type the caller holds the row as, not by the row's kind:
//   uiIcon()    through an UnlockItem it is the kind's icon (empty for ring skins and head frames);
//               RingSkinData adds its own uiIcon() (IconStr) that only RingSkinData callers reach.
//   LockType()  through an UnlockItem it is the kind's lock kind ("Skin_<Id>_LockType" unless the kind has its
//               own key); WeaponData adds its own pair over "Weapon_<Id>_LockType" that only WeaponData
//               callers reach.
// Main thread only.
#include <string>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "data/tables/SkinLockType.h"

class UnlockItem : public ITableItem {
public:
    int Id = 0;
    int UnlockType = 0;     // SkinLockType (weapons: also 6, 7, 8); the default of the stored lock kind
    std::string UnlockNum;  // the price, the advertisement count or the level; "|"-separated where several
    int UnlockValue = -1;   // not a column: cache of UnLockValuePut, -1 until first read
    std::string Name;       // display name (a language key where the views translate it)
    int SpecialLevel = 0;   // rarity 1..4 of the badge
    std::string Model;      // model or image name
    int Special = 0;        // the attribute the item's bonus raises (AttrType)
    int SpecialNum = 0;     // the size of the bonus
    // Display placement in the shop, level-up and blind-box views (hundredths; ShopRotateZ in degrees).
    int ModelY = 0;
    int ShopYOffest = 0;
    int LevelRotate = 0;
    int LevelXOffest = 0;
    int ShopDistance = 0;
    int LuckyY = 0;
    int LuckyX = 0;
    int ShopRotateZ = 0;
    std::string ShopRotate;  // a vector in text

    int Key() const override = 0;

    // The item's icon name, as the kind gives it (see the header note).
    std::string uiIcon() const { return KindIcon(); }
    // The item kind's name in analytics and in the advertisement-count key; empty in the base.
    virtual std::string AnalyticDataName() const { return {}; }
    // Unlocks the item; nothing in the base.
    virtual void StartUnlock() {}
    // Rewarded advertisements watched for this item: AnalyticDataName() + Id ("board4001"), default 0.
    virtual int AdvCount() const;
    virtual void SetAdvCount(int value);
    // Whether the item is unlocked; false in the base.
    virtual bool PrepareUnlock() const { return false; }
    // Whether the item is the one being previewed; false in the base.
    virtual bool IsUseTempEquip() const { return false; }
    // The current lock kind (see the header note), stored under LockTypeKey(); default UnlockType.
    int LockType() const { return ReadLockType(LockTypeKey()); }
    void SetLockType(int value) { WriteLockType(LockTypeKey(), value); }
    // Whether the stored unlocked flag under UnlockKey() is exactly 1 (default 0).
    bool IsUnlock() const;
    void SetIsUnlock(int value);

    // The number at `index` (from 0) of UnlockNum split on "|" (a piece that does not parse counts as 0);
    // 2147483647 when the index is past the end.
    int GetUnlockNum(int index) const;
    // UnlockNum read as one integer, parsed once and kept in UnlockValue. A text that is not one integer is
    // logged and gives its first "|" number (0 when that does not parse either).
    int UnLockValuePut();
    // "+<SpecialNum>" for the Heart attribute (4), else "+<SpecialNum>%".
    std::string FormatSpecialNum() const;
    // SpecialNum + 100 as text.
    std::string FormatSpecialShopNum() const;
    // Reports the unlock: event "unlock_<AnalyticDataName>" with the property AnalyticDataName = Name.
    void Track() const;

    // The store key of the unlocked flag; each kind has its own.
    virtual std::string UnlockKey() const = 0;
    // The store key of the lock kind LockType() uses: "Skin_<Id>_LockType" unless the kind has its own.
    virtual std::string LockTypeKey() const;

    // Rows of one kind that are unlocked, plus rows that are not but whose lock kind is OPEN. The lock kind is
    // read as the row type gives it (WeaponData: its own key).
    template <typename Row>
    static int CountUnlocked(const std::vector<Row>& rows) {
        int count = 0;
        for (const Row& row : rows)
            if (row.PrepareUnlock() || row.LockType() == ToInt(SkinLockType::OPEN)) ++count;
        return count;
    }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("Id", &UnlockItem::Id);
        f.Add("UnlockType", &UnlockItem::UnlockType);
        f.Add("UnlockNum", &UnlockItem::UnlockNum);
        f.Add("Name", &UnlockItem::Name);
        f.Add("SpecialLevel", &UnlockItem::SpecialLevel);
        f.Add("Model", &UnlockItem::Model);
        f.Add("Special", &UnlockItem::Special);
        f.Add("SpecialNum", &UnlockItem::SpecialNum);
        f.Add("ModelY", &UnlockItem::ModelY);
        f.Add("ShopYOffest", &UnlockItem::ShopYOffest);
        f.Add("LevelRotate", &UnlockItem::LevelRotate);
        f.Add("LevelXOffest", &UnlockItem::LevelXOffest);
        f.Add("ShopDistance", &UnlockItem::ShopDistance);
        f.Add("LuckyY", &UnlockItem::LuckyY);
        f.Add("LuckyX", &UnlockItem::LuckyX);
        f.Add("ShopRotateZ", &UnlockItem::ShopRotateZ);
        f.Add("ShopRotate", &UnlockItem::ShopRotate);
    }

protected:
    UnlockItem() = default;

    // The kind's icon; empty in the base.
    virtual std::string KindIcon() const { return {}; }
    // Reads a lock kind under `key` (default UnlockType) / stores one.
    int ReadLockType(const std::string& key) const;
    static void WriteLockType(const std::string& key, int value);
    // The decimal Id.
    std::string IdText() const { return std::to_string(Id); }
};
