/*
 * Carries out the handover of each reward kind, writing to the song, skin or wallet it concerns.
 * LevelManager::SettleLevelReward calls these one after another; a missing row or wallet makes an
 * entry return early, so the remaining entries still run.
 */
#include "data/tables/LevelUnlockData.h"

#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/SkinItemLookup.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"

void LevelUnlockSongData::Settlement() {
    SongData* song = SongDataManager::Instance()->GetItem(songId);
    if (!song) {
        GameLog::Warn("Level reward: song {0} has no row", songId);
        return;
    }
    song->SetLockType(LOCKTYPE::OPEN);
    song->SetIsUnLock(1);
}

void LevelUnlockSkinData::Settlement() {
    UnlockItem* item = SkinItemLookup::GetSkinItemData(skinId, static_cast<int>(SkinType));
    // SkinType picks the table and skinId the row, so ids need to be unique only within a kind.
    if (!item) {
        GameLog::Warn("Level reward: skin {0} of kind {1} has no row", skinId, static_cast<int>(SkinType));
        return;
    }
    // Virtual, so each kind unlocks in its own way; a board sets its flag and tracks the unlock.
    item->StartUnlock();
}

void LevelUnlockDiamondData::Settlement() {
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) {
        GameLog::Error("Level reward: no wallet yet, {0} gems not given", addGemCount);
        return;
    }
    wallet->AddGem(addGemCount);
}

void LevelUnlockRebornData::Settlement() { DataManager::AddResCoin(addRebornCount); }

void LevelUnlockActorData::Settlement() {
    ActorSkinDataManager* skins = ActorSkinDataManager::Instance();
    const int skinId = skins->GetActorDefaultAvatar(ActorId);
    // -1 means the character has no default skin.
    if (skinId == -1) return;
    Table::ActorSkinData* skin = skins->GetItem(skinId);
    // An unlocked skin returns before both writes, so settling twice does not unlock or report it
    // again.
    if (!skin || skin->IsUnlock()) return;
    // GeLevelUnlockDatasFilter tests this flag before it lists the character. It is written first,
    // so StartUnlock already runs with it set.
    skin->SetIsPlanetUnlock(1);
    skin->StartUnlock();
}
