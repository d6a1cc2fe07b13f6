/*
 * Adds the board's own columns, store keys and icon choice to UnlockItem, whose base logic reaches
 * them through the virtual overrides.
 */
#pragma once
// One board row ("BoardData").
//
// Stored: unlocked flag "BoardIsUnlock_<Id>", lock kind "SkateSkinLock_<Id>_LockType", advertisement count
// "board<Id>".
#include <string>

#include "data/tables/UnlockItem.h"

class CircleData : public UnlockItem {
public:
    int ShopScale = 0;  // hundredths
    std::string MaterialName;
    std::string IconImage;
    int SceneX = 0;  // placement in hundredths
    int SceneY = 0;
    int SceneZ = 0;
    int ShopInScale = 0;

    int Key() const override { return Id; }
    std::string AnalyticDataName() const override { return "board"; }
    // Sets the flag and reports the unlock.
    void StartUnlock() override;
    // Follows the stored flag, so a board counts as prepared once StartUnlock has run.
    bool PrepareUnlock() const override { return IsUnlock(); }
    bool IsUseTempEquip() const override;

    // The cast comes before the division to keep the fraction: ShopScale 125 gives 1.25, not 1.
    float GetShopScale() const { return static_cast<float>(ShopScale) / 100.0f; }

    // Id 3 gives "BoardIsUnlock_3"; changing this text would lose the unlocks players already have
    // stored.
    std::string UnlockKey() const override { return "BoardIsUnlock_" + IdText(); }
    std::string LockTypeKey() const override { return "SkateSkinLock_" + IdText() + "_LockType"; }

    // T is the row type being registered, so the base columns and these land in the same
    // TableFields.
    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("ShopScale", &CircleData::ShopScale);
        f.Add("MaterialName", &CircleData::MaterialName);
        f.Add("IconImage", &CircleData::IconImage);
        f.Add("SceneX", &CircleData::SceneX);
        f.Add("SceneY", &CircleData::SceneY);
        f.Add("SceneZ", &CircleData::SceneZ);
        f.Add("ShopInScale", &CircleData::ShopInScale);
    }

protected:
    std::string KindIcon() const override { return Model; }
};
