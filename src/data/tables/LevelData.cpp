/*
 * Builds the lists of what a level gives and keeps the level's progress values in the encrypted
 * store. ProgressMem turns the row's reward columns, and the rows of other tables that name this
 * level, into LevelUnlockData entries. Those entries only describe the rewards; nothing is handed
 * over until their Settlement runs.
 */
#include "data/tables/LevelData.h"

#include "core/CryptoPrefs.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"

namespace {

// Adds a Skin entry for every row of the table whose unlock kind is LEVEL at this level.
template <typename Manager>
void AddLevelSkins(Manager* manager, LevelSkinType type, LevelData& level) {
    for (const UnlockItem& item : manager->GetAllItem()) {
        if (item.UnlockType != ToInt(SkinLockType::LEVEL) || item.GetUnlockNum(0) != level.Level) continue;
        level.UnlockDatas.push_back(std::make_shared<LevelUnlockSkinData>(type, item.Id));
        // Each match overwrites the previous one, while UnlockDatas keeps them all. Weapons are
        // scanned last, so with a board and a weapon at this level both are listed but
        // skinRewardType ends as Weapon.
        level.skinRewardType = static_cast<int>(type);
        level.skinRewardId = item.Id;
    }
}

}  // namespace

void LevelData::ProgressMem() {
    // The lists are emptied first because LevelManager::Init can run this again on the same row;
    // otherwise entries would double and be settled twice.
    UnlockDatas.clear();
    SongIdList.clear();
    UnlockRewardDatas.clear();
    // A reward column of 0 or less adds no entry.
    if (DiamondReward > 0) UnlockRewardDatas.push_back(std::make_shared<LevelUnlockDiamondData>(DiamondReward));
    if (RebornReward > 0) UnlockRewardDatas.push_back(std::make_shared<LevelUnlockRebornData>(RebornReward));
    for (const SongData& song : SongDataManager::Instance()->GetAllItem()) {
        if (song.Level != Level) continue;
        UnlockDatas.push_back(std::make_shared<LevelUnlockSongData>(song.SongId));
        SongIdList.push_back(song.SongId);
    }
    AddLevelSkins(ActorDataManager::Instance(), LevelSkinType::Actor, *this);
    AddLevelSkins(CircleDataManager::Instance(), LevelSkinType::Skate, *this);
    AddLevelSkins(WeaponDataManager::Instance(), LevelSkinType::Weapon, *this);
    if (ActorReward > 0) UnlockDatas.push_back(std::make_shared<LevelUnlockActorData>(ActorReward));
    // GetLevel gives at most one row, so a level lists one head frame even if several share its
    // UnlockNum.
    if (const HeadFrameData* frame = HeadFrameDataManager::Instance()->GetLevel(Level))
        UnlockDatas.push_back(std::make_shared<LevelUnlockHeadFrame>(frame->Id, Level));
}

int LevelData::Received() const { return CryptoPrefs::GetInt("LevelReceived" + LevelText(), 0); }
void LevelData::SetReceived(int value) { CryptoPrefs::SetInt("LevelReceived" + LevelText(), value); }
int LevelData::Watched() const { return CryptoPrefs::GetInt("LevelWatched" + LevelText(), 0); }
void LevelData::SetWatched(int value) { CryptoPrefs::SetInt("LevelWatched" + LevelText(), value); }
// Despite the key's name this is a count, not a flag. AdvNum applies until the first write; after
// that a changed table value no longer affects this level.
int LevelData::haveAdvCount() const { return CryptoPrefs::GetInt("LevelIsUnlock_" + LevelText(), AdvNum); }
void LevelData::SethaveAdvCount(int value) { CryptoPrefs::SetInt("LevelIsUnlock_" + LevelText(), value); }
