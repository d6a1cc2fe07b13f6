#pragma once
// One character skin row ("ActorSkinData", or "ActorSkinData_107" on the alternative-actor channel).
//
// Stored: unlocked flag "ActorSkinData<Id>", lock kind "ActorDataManager<Id>_LockType", advertisement count
// "actorSkin<Id>", planet-unlock flag "ActorSkinData_IsPlanetUnlock_<Id>" and equipped flag
// "ActorSkinData<Id>_LockType".
#include <string>

#include "data/tables/UnlockItem.h"

namespace Table {

class ActorSkinData : public UnlockItem {
public:
    int AvatarColor = 0;
    int AvatarType = 0;  // 0 marks a character's default skin
    std::string AvatarName;  // the skin's model name
    int ActorId = 0;         // the owning character
    std::string IconImage;

    int Key() const override { return Id; }
    std::string AnalyticDataName() const override { return "actorSkin"; }
    // Sets the unlocked flag (no report).
    void StartUnlock() override { SetIsUnlock(1); }
    bool PrepareUnlock() const override { return IsUnlock(); }
    bool IsUseTempEquip() const override { return false; }

    // Unlocked by a level's character reward.
    bool IsPlanetUnlock() const;
    void SetIsPlanetUnlock(int value);
    bool Equiped() const;
    void SetEquiped(int value);
    // "icon_skin_pink" for colour 2, "icon_skin_yellow" for 1, else "icon_skin_blue".
    std::string ColorSpriteName() const;

    std::string UnlockKey() const override { return "ActorSkinData" + IdText(); }
    std::string LockTypeKey() const override { return "ActorDataManager" + IdText() + "_LockType"; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("AvatarColor", &ActorSkinData::AvatarColor);
        f.Add("AvatarType", &ActorSkinData::AvatarType);
        f.Add("AvatarName", &ActorSkinData::AvatarName);
        f.Add("ActorId", &ActorSkinData::ActorId);
        f.Add("IconImage", &ActorSkinData::IconImage);
    }

protected:
    std::string KindIcon() const override { return IconImage; }
};

}  // namespace Table
