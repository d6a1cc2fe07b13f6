#pragma once
// Adds progress to the running missions (rows 1001 to 1004 of "MissionData"). Keeps no state of its own.
#include "core/Singleton.h"
#include "data/MissionType.h"

class MissionManager : public Singleton<MissionManager> {
public:
    // Adds `amount` to the progress of mission 1000 + type for KeyMission, StarMission and SongMission, and
    // of mission 1001 for any other type; nothing when that row does not exist.
    void DoMission(MissionType type, int amount);
};
