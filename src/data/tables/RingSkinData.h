#pragma once
// One ring skin row ("RingSkinData").
//
// Stored: unlocked flag "RingSkinData_<Id>_isUnlock", lock kind "Skin_<Id>_LockType" (the base key),
// advertisement count "ring<Id>". The icon IconStr is reached through RingSkinData only: through an UnlockItem
// the ring skin's uiIcon() is empty.
#include <string>

#include "data/tables/UnlockItem.h"

class RingSkinData : public UnlockItem {
public:
    std::string IconStr;
    std::string MaterialName;  // ring material
    std::string PerfectName;   // perfect-line template
    std::string ColorName;     // colour-ring resource

    int Key() const override { return Id; }
    std::string AnalyticDataName() const override { return "ring"; }
    // Sets the flag, reports the unlock and shows the hint "shop_unlock" with the skin's translated Name.
    void StartUnlock() override;
    bool PrepareUnlock() const override { return IsUnlock(); }
    bool IsUseTempEquip() const override;

    // The ring skin's own icon; hides the base's (see the header note).
    std::string uiIcon() const { return IconStr; }

    std::string UnlockKey() const override { return "RingSkinData_" + IdText() + "_isUnlock"; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("IconStr", &RingSkinData::IconStr);
        f.Add("MaterialName", &RingSkinData::MaterialName);
        f.Add("PerfectName", &RingSkinData::PerfectName);
        f.Add("ColorName", &RingSkinData::ColorName);
    }
};
