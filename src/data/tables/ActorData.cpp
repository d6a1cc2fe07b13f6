/*
 * Keeps a character's worn and previewed skins in CryptoPrefs under keys built from its Id, and
 * resolves them to rows of the skin table. Reads fall back in a chain, from the preview skin to
 * the worn one and from there to the default. StartUnlock carries a character's unlock over to its
 * skins.
 */
#include "data/tables/ActorData.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"

int ActorData::Key() const {
    if (Radius == 0.0f) Radius = 8.0f;
    return Id;
}

void ActorData::StartUnlock() {
    const int skinId = CurrentAvatar();
    const Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(skinId);
    // AvatarUnlock passes over a skin that is already unlocked, so the worn skin and the default
    // one below may be the same.
    if (skin && skin->UnlockType == ToInt(SkinLockType::OPEN)) ActorSkinDataManager::AvatarUnlock(skinId);
    // The default skin stands for the character itself (its row carries the character's price, which the skin
    // shop asks): a character won or bought by any road owns it.
    if (const Table::ActorSkinData* base = DefaultAvatarData()) ActorSkinDataManager::AvatarUnlock(base->Id);
    SetIsUnlock(1);
    Track();
}

bool ActorData::IsUseTempEquip() const { return Id == DataManager::SelectedTempShowPlayerId(); }



int ActorData::CurrentAvatar() const {
    return CryptoPrefs::GetInt("ActorData" + IdText() + "_Avatar",
                               ActorSkinDataManager::Instance()->GetActorDefaultAvatar(Id));
}

void ActorData::SetCurrentAvatar(int value) { CryptoPrefs::SetInt("ActorData" + IdText() + "_Avatar", value); }

int ActorData::CurrentShowAvatar() const {
    // The fallback is worked out at each read and not stored, so the preview follows the worn skin
    // until it gets a value of its own.
    return CryptoPrefs::GetInt("ActorData" + IdText() + "_ShowAvatar", CurrentAvatar());
}

void ActorData::SetCurrentShowAvatar(int value) {
    CryptoPrefs::SetInt("ActorData" + IdText() + "_ShowAvatar", value);
}

Table::ActorSkinData* ActorData::CurrentAvatarData() const {
    return ActorSkinDataManager::Instance()->GetItem(CurrentAvatar());
}

Table::ActorSkinData* ActorData::CurrentShowAvatarData() const {
    return ActorSkinDataManager::Instance()->GetItem(CurrentShowAvatar());
}

Table::ActorSkinData* ActorData::DefaultAvatarData() const {
    ActorSkinDataManager* skins = ActorSkinDataManager::Instance();
    return skins->GetItem(skins->GetActorDefaultAvatar(Id));
}

int ActorData::CompareTo(const ActorData& other) const {
    // RewardSort 2 against 5 gives -1 whatever the Ids; with equal RewardSort, Id 7 against 3
    // gives 1.
    if (RewardSort != other.RewardSort) return RewardSort < other.RewardSort ? -1 : 1;
    return Id > other.Id ? 1 : -1;
}
