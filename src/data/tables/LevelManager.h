#pragma once
// The player's level and the level rewards (table "LevelData").
//
// A level is reached once its reward has been received; the star total (Account::TotalStar) only decides
// whether the next reward may be received. Init rebuilds every level's reward lists and recomputes the level;
// CalLevelExp recomputes it from the received flags (the wallet runs it whenever the star total is written).
// Before the first Init or CalLevelExp the level is 0. Main thread only.
#include <string>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/LevelData.h"

class Account;

class LevelManager : public TableManager<LevelData, LevelManager> {
public:
    static std::string GetTableName() { return "LevelData"; }
    static inline int cacheCount = 4;

    int MaxLevel = 0;   // the highest Level of the table
    int level = 0;      // the current level
    int next_level = 0;  // the level being worked towards
    int maxExp = 0;     // the StarCount of next_level
    std::vector<LevelData*> cacheList;  // the display list, built once
    bool inited = false;  // never set: every Init does the full work
    LevelData::UnlockList _UnlockDatas;  // the list the two unlock-list operations hand out
    std::vector<int> cacheLevelList;
    bool checkReceiveDone = false;  // no level with stars is left unreceived

    int MaxLv() const { return MaxLevel; }
    int CurLevel() const { return level; }
    int NextLevel() const { return next_level; }
    // Account::TotalStar (0 before the wallet exists).
    int CurExp() const;
    int MaxExp() const { return maxExp; }

    // Rebuilds every level's lists and MaxLevel, then CalLevelExp.
    void Init() override;
    // level, next_level, maxExp and checkReceiveDone from the received flags, walking the rows in table order.
    void CalLevelExp();
    // Receives next_level's rewards when the stars suffice (one level per call); once no level with stars is
    // left unreceived, marks every planet lit and has the daily reminders scheduled again.
    void SettleLevelReward();
    // Adds the stars missing for next_level to the star total, sends "UpdateStar" and answers how many were
    // added (never a negative number: a star total already above the requirement is left as it is).
    int UseAdLevelUp();
    // The level's UnlockRewardDatas followed by its UnlockDatas (empty for a level without a row). The same
    // list object is handed out by every call and cleared by the next: copy entries that must be kept.
    LevelData::UnlockList& GeLevelUnlockDatas(int lv);
    // The same, leaving out a character entry until that character's default skin exists and is
    // planet-unlocked.
    LevelData::UnlockList& GeLevelUnlockDatasFilter(int lv);
    // Slot 0 empty, then the rows from the last one backwards down to the second (built on the first call).
    const std::vector<LevelData*>& GetShowLevelDatas();
    // MaxLevel - cacheCount when MaxLevel - level + 1 < cacheCount, else level - 1.
    int GetShowStartLevel() const;
    void ClearLevelCache() { cacheLevelList.clear(); }

private:
    static Account* Wallet(const char* user);
};
RINGBEAT_EXTERN_TABLE_MANAGER(LevelManager)
