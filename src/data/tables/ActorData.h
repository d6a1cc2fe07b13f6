#pragma once
// One character row ("ActorData_backup", or "ActorData_backup_107" on the alternative-actor channel).
//
// Stored: unlocked flag "ActorIsUnlock_<Id>", lock kind "ActorSkinLock_<Id>_LockType", advertisement count
// "character<Id>", the skin worn "ActorData<Id>_Avatar" (default: the character's default skin) and the skin
// shown in previews "ActorData<Id>_ShowAvatar" (default: the skin worn).
#include <string>

#include "data/tables/UnlockItem.h"

namespace Table {
class ActorSkinData;
}

class ActorData : public UnlockItem {
public:
    std::string IconImage;
    int DefaultColor = 0;
    // A Radius of 0 becomes 8 when the row's key is read, which the table manager does at load.
    mutable float Radius = 0.0f;
    int CornerMarkType = 0;
    int IsNew = 0;      // new-item badge
    int RewardSort = 0;  // order among the characters
    float ViewScale = 0.0f;
    float ViewHeigh = 0.0f;  // hundredths
    float ViewRotate = 0.0f;
    int ViewJump = 0;

    int Key() const override;
    std::string AnalyticDataName() const override { return "character"; }
    // Unlocks the worn skin too when that skin is free, then sets the flag and reports the unlock.
    void StartUnlock() override;
    bool PrepareUnlock() const override { return IsUnlock(); }
    bool IsUseTempEquip() const override;


    // The skin worn; ActorSkinDataManager::GetActorDefaultAvatar(Id) (-1 when none) until one is stored.
    int CurrentAvatar() const;
    void SetCurrentAvatar(int value);
    // The skin shown in previews; CurrentAvatar() until one is stored.
    int CurrentShowAvatar() const;
    void SetCurrentShowAvatar(int value);
    // The skin rows of those ids and of the default skin; nullptr when there is none.
    Table::ActorSkinData* CurrentAvatarData() const;
    Table::ActorSkinData* CurrentShowAvatarData() const;
    Table::ActorSkinData* DefaultAvatarData() const;

    // By ascending RewardSort, ties by Id: 1 when this one comes later, else -1.
    int CompareTo(const ActorData& other) const;

    std::string UnlockKey() const override { return "ActorIsUnlock_" + IdText(); }
    std::string LockTypeKey() const override { return "ActorSkinLock_" + IdText() + "_LockType"; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("IconImage", &ActorData::IconImage);
        f.Add("DefaultColor", &ActorData::DefaultColor);
        f.Add("Radius", &ActorData::Radius);
        f.Add("CornerMarkType", &ActorData::CornerMarkType);
        f.Add("IsNew", &ActorData::IsNew);
        f.Add("RewardSort", &ActorData::RewardSort);
        f.Add("ViewScale", &ActorData::ViewScale);
        f.Add("ViewHeigh", &ActorData::ViewHeigh);
        f.Add("ViewRotate", &ActorData::ViewRotate);
        f.Add("ViewJump", &ActorData::ViewJump);
    }

protected:
    std::string KindIcon() const override { return Model; }
};
