/*
 * Derives the player's level from the stored received flags and hands out level rewards when the
 * star total suffices. Init rebuilds the rows and their reward lists, then CalLevelExp sets level,
 * next_level, maxExp and checkReceiveDone, on which the settling, advertisement and display
 * methods rely. SettleLevelReward writes a received flag and recalculates, which moves the target
 * to the next level.
 */
#include "data/tables/LevelManager.h"

#include "core/Saturating.h"
#include "data/TableManagerFactory.h"

#include "core/DailyPushTest.h"
#include "core/EMessageType.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/LevelUnlockData.h"
#include "engine/core/Messages.h"

// Callers must handle nullptr; `user` only names the calling method in the log. CurExp reads the
// wallet directly, so asking for the stars early logs nothing.
Account* LevelManager::Wallet(const char* user) {
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) GameLog::Error("LevelManager.{0}: the wallet is not made yet", user);
    return wallet;
}

int LevelManager::CurExp() const {
    const Account* wallet = DataManager::mAccount.get();
    return wallet ? wallet->TotalStar() : 0;
}

void LevelManager::Init() {
    if (inited) return;
    TableManager::Init();
    cacheList.clear();  // it points into the rows just rebuilt
    // Reset because Init can run again, and an old maximum would otherwise outlive a table with
    // fewer levels.
    MaxLevel = 0;
    for (LevelData& row : GetAllItem()) {
        row.ProgressMem();
        if (row.Level > MaxLevel) MaxLevel = row.Level;
    }
    CalLevelExp();
}

// The level is the last row before the first gap. With StarCount 0, 10, 30 for levels 1 to 3 and
// only level 2 received, level is 2, next_level 3 and maxExp 30. A received row beyond a gap does
// not raise the level. With no gap, level and next_level both end on the last row. The result
// depends on the rows being in ascending order.
void LevelManager::CalLevelExp() {
    level = 0;
    next_level = 0;
    maxExp = 0;
    bool undone = false;
    bool walking = true;
    for (const LevelData& row : GetAllItem()) {
        const bool passed = row.Received() == 1 || row.StarCount == 0;
        if (!passed) undone = true;
        if (!walking) continue;
        if (passed) {
            level = row.Level;
            next_level = row.Level;
            maxExp = row.StarCount;
        } else {
            next_level = row.Level;
            maxExp = row.StarCount;
            walking = false;
        }
    }
    checkReceiveDone = !undone;
}

void LevelManager::SettleLevelReward() {
    if (level >= 1) {
        LevelData* row = GetItem(next_level);
        Account* wallet = row ? Wallet("SettleLevelReward") : nullptr;
        // With every level passed, next_level is the current level, and its received flag stops
        // the reward from being given again.
        if (row && wallet && wallet->TotalStar() >= maxExp && row->Received() != 1) {
            // The loops run over copies of the lists, so the entries stay alive and the iteration
            // valid even if a Settlement leads to the row's lists being rebuilt.
            for (const auto& reward : LevelData::UnlockList(row->UnlockRewardDatas)) reward->Settlement();
            for (const auto& unlock : LevelData::UnlockList(row->UnlockDatas)) unlock->Settlement();
            row->SetReceived(1);
            // Must follow SetReceived, since it reads the flag just written; it also refreshes
            // checkReceiveDone for the test below.
            CalLevelExp();
        }
    }
    if (checkReceiveDone) {
        DataManager::SetIsPlanetALLUnlock(1);
        DailyPushTest::Instance()->RePush();
    }
}

int LevelManager::UseAdLevelUp() {
    Account* wallet = Wallet("UseAdLevelUp");
    if (!wallet) return 0;
    const int stars = wallet->TotalStar();
    // With maxExp 50 and 42 stars this gives 8. The stars are widened before the negation so that
    // it cannot overflow.
    const int missing = maxExp > stars ? Saturating::Add(maxExp, -static_cast<std::int64_t>(stars)) : 0;
    wallet->AddTotalStar(missing);
    // Sent after the total is written, so listeners read the new value.
    engine::Messenger::Send(EMessageType::UpdateStar);
    return missing;
}

LevelData::UnlockList& LevelManager::GeLevelUnlockDatas(int lv) {
    _UnlockDatas.clear();
    if (const LevelData* row = GetItem(lv)) {
        // Copies shared pointers, so clearing the handed-out list later leaves the row's own lists
        // intact.
        _UnlockDatas.insert(_UnlockDatas.end(), row->UnlockRewardDatas.begin(), row->UnlockRewardDatas.end());
        _UnlockDatas.insert(_UnlockDatas.end(), row->UnlockDatas.begin(), row->UnlockDatas.end());
    }
    return _UnlockDatas;
}

LevelData::UnlockList& LevelManager::GeLevelUnlockDatasFilter(int lv) {
    _UnlockDatas.clear();
    const LevelData* row = GetItem(lv);
    if (!row) return _UnlockDatas;
    _UnlockDatas.insert(_UnlockDatas.end(), row->UnlockRewardDatas.begin(), row->UnlockRewardDatas.end());
    ActorSkinDataManager* skins = ActorSkinDataManager::Instance();
    for (const auto& unlock : row->UnlockDatas) {
        if (unlock->levelUnlockType() == LevelUnlockType::Actor) {
            // The cast relies on LevelUnlockActorData being the class that reports the type Actor;
            // another class reporting it would break this.
            const int actorId = static_cast<const LevelUnlockActorData&>(*unlock).ActorId;
            const Table::ActorSkinData* skin = skins->GetItem(skins->GetActorDefaultAvatar(actorId));
            if (!skin || !skin->IsPlanetUnlock()) continue;
        }
        _UnlockDatas.push_back(unlock);
    }
    return _UnlockDatas;
}

const std::vector<LevelData*>& LevelManager::GetShowLevelDatas() {
    if (cacheList.empty()) {
        std::vector<LevelData>& rows = GetAllItem();
        cacheList.assign(rows.size(), nullptr);
        // With four rows the slots are null, row 4, row 3, row 2. Users must expect the null in
        // slot 0. The pointers stay valid only while the row vector is not rebuilt, hence the
        // clear in Init.
        for (size_t slot = 1; slot < rows.size(); ++slot) cacheList[slot] = &rows[rows.size() - slot];
    }
    return cacheList;
}

int LevelManager::GetShowStartLevel() const {
    // Near the top the start stops moving: with MaxLevel 20 and cacheCount 4, level 10 gives 9,
    // while levels 17 and 18 both give 16.
    return MaxLevel - level + 1 < cacheCount ? MaxLevel - cacheCount : level - 1;
}

RINGBEAT_TABLE_MANAGER(LevelManager)
