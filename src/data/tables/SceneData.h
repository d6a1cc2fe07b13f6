#pragma once
// One scene row (table "SceneData_random"): a level backdrop, its place in the level order and its shop unlock.
// Stored: "SceneIsUnlock_<Id>", 1 when unlocked.
#include <string>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class SceneData : public ITableItem {
public:
    int Id = 0;
    std::string Name;  // the visual template "Scene/<Name>"
    int NextScene = 0;  // the scene after this one in level order; 0 for none
    std::string ObstacleNames;  // "|"-separated
    int MinFireworkTime = 0;
    int MaxFireworkTime = 0;
    int RoadWidth = 0;
    int PerfectAreaX = 0;
    int PerfectAreaRate = 0;
    int PerfectAreaRateView = 0;
    int FrontDistance = 0;
    int BehindDistance = 0;
    int SceneDelay = 0;
    std::string NameToView;
    std::string IconName;
    std::string IconNameSpecial;
    int LockType = 0;  // 1 free, 2 diamonds, 3 an ad
    int LockNum = 0;   // price for LockType 2

    int Key() const override { return Id; }

    // ObstacleNames split at "|", empty pieces kept.
    std::vector<std::string> Obstacles() const;
    bool IsUnlock() const;
    void SetIsUnlock(bool value);

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("Id", &SceneData::Id);
        f.Add("Name", &SceneData::Name);
        f.Add("NextScene", &SceneData::NextScene);
        f.Add("ObstacleNames", &SceneData::ObstacleNames);
        f.Add("MinFireworkTime", &SceneData::MinFireworkTime);
        f.Add("MaxFireworkTime", &SceneData::MaxFireworkTime);
        f.Add("RoadWidth", &SceneData::RoadWidth);
        f.Add("PerfectAreaX", &SceneData::PerfectAreaX);
        f.Add("PerfectAreaRate", &SceneData::PerfectAreaRate);
        f.Add("PerfectAreaRateView", &SceneData::PerfectAreaRateView);
        f.Add("FrontDistance", &SceneData::FrontDistance);
        f.Add("BehindDistance", &SceneData::BehindDistance);
        f.Add("SceneDelay", &SceneData::SceneDelay);
        f.Add("NameToView", &SceneData::NameToView);
        f.Add("IconName", &SceneData::IconName);
        f.Add("IconNameSpecial", &SceneData::IconNameSpecial);
        f.Add("LockType", &SceneData::LockType);
        f.Add("LockNum", &SceneData::LockNum);
    }
};
