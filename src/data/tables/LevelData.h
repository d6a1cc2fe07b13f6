#pragma once
// One player level (table "LevelData", key `Level`): the stars it needs, what it gives and how its planet is
// shown. ProgressMem fills the lists of what the level gives from the other tables.
//
// Stored per level: "LevelReceived<Level>" (1: the reward was received, so the level is reached),
// "LevelWatched<Level>" and "LevelIsUnlock_<Level>" (rewarded advertisements still to watch, default AdvNum).
#include <memory>
#include <string>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "data/tables/LevelUnlockData.h"

class LevelData : public ITableItem {
public:
    using UnlockList = std::vector<std::shared_ptr<LevelUnlockData>>;

    int Level = 0;
    int StarCount = 0;  // total stars needed; 0 makes the level free
    int RebornReward = 0;
    int DiamondReward = 0;
    std::string SongListReward;
    std::string SkinReward;
    int AdvNum = 0;  // rewarded advertisements that can stand in for the missing stars
    std::string PlanetPrefabName;
    std::string PlanetName;
    std::vector<int> SongIdList;  // not a column: the songs of this level
    std::string PlanetNameKey;
    std::string PlanetIcon;
    std::string PlanetDanKey;
    int skinRewardType = 0;  // not a column: LevelSkinType of the last level-unlocked item found (0: none)
    int skinRewardId = 0;    // not a column: its id
    int MainRotateX = 0;
    int MainRotateY = 0;
    int MainRotateZ = 0;
    int MainScale = 0;
    int SettleRotateX = 0;
    int SettleRotateY = 0;
    int SettleRotateZ = 0;
    int SettleScale = 0;
    int ActorReward = 0;  // a character given (0: none)
    int SettlePosY = 0;
    UnlockList UnlockDatas;        // not a column: what the level unlocks
    UnlockList UnlockRewardDatas;  // not a column: its gem and revive-coin rewards
    bool useUnlockOther = false;

    int Key() const override { return Level; }

    // Rebuilds SongIdList, UnlockDatas and UnlockRewardDatas from this row and the song, character, board,
    // weapon and head-frame tables.
    void ProgressMem();

    int Received() const;
    void SetReceived(int value);
    int Watched() const;
    void SetWatched(int value);
    int haveAdvCount() const;
    void SethaveAdvCount(int value);

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("Level", &LevelData::Level);
        f.Add("StarCount", &LevelData::StarCount);
        f.Add("RebornReward", &LevelData::RebornReward);
        f.Add("DiamondReward", &LevelData::DiamondReward);
        f.Add("SongListReward", &LevelData::SongListReward);
        f.Add("SkinReward", &LevelData::SkinReward);
        f.Add("AdvNum", &LevelData::AdvNum);
        f.Add("PlanetPrefabName", &LevelData::PlanetPrefabName);
        f.Add("PlanetName", &LevelData::PlanetName);
        f.Add("PlanetNameKey", &LevelData::PlanetNameKey);
        f.Add("PlanetIcon", &LevelData::PlanetIcon);
        f.Add("PlanetDanKey", &LevelData::PlanetDanKey);
        f.Add("MainRotateX", &LevelData::MainRotateX);
        f.Add("MainRotateY", &LevelData::MainRotateY);
        f.Add("MainRotateZ", &LevelData::MainRotateZ);
        f.Add("MainScale", &LevelData::MainScale);
        f.Add("SettleRotateX", &LevelData::SettleRotateX);
        f.Add("SettleRotateY", &LevelData::SettleRotateY);
        f.Add("SettleRotateZ", &LevelData::SettleRotateZ);
        f.Add("SettleScale", &LevelData::SettleScale);
        f.Add("ActorReward", &LevelData::ActorReward);
        f.Add("SettlePosY", &LevelData::SettlePosY);
        f.Add("useUnlockOther", &LevelData::useUnlockOther);
    }

private:
    std::string LevelText() const { return std::to_string(Level); }
};
