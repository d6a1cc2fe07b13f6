#pragma once
// One scenery row of "SceneData_random": the visual setting a level plays in, its place in the level order
// and how the shop unlocks it. The unlocked flag lives in the encrypted store under "SceneIsUnlock_<Id>".
#include <string>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class SceneData : public ITableItem {
public:
    int Id = 0;
    std::string Name;  // the scenery template, "Scene/" + Name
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
    std::string NameToView;  // display name in reward views
    std::string IconName;
    std::string IconNameSpecial;  // icon sprite in reward views
    int LockType = 0;  // 1 free, 2 diamonds (LockNum), 3 rewarded ad
    int LockNum = 0;

    int Key() const override { return Id; }

    // ObstacleNames split at "|", empty pieces kept.
    std::vector<std::string> Obstacles() const;
    bool IsUnlock() const;
    void SetIsUnlock(bool value);

    static void RegisterFields(TableFields<SceneData>& f);
};
