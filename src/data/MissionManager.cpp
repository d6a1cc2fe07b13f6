/*
 * Turns a mission type into a row id and raises that row's progress; the row itself holds the
 * total.
 */
#include "data/MissionManager.h"

#include "core/Saturating.h"
#include "data/tables/MissionDataManager.h"

void MissionManager::DoMission(MissionType type, int amount) {
    int id = 1001;
    switch (type) {
        case MissionType::KeyMission:
        case MissionType::StarMission:
        case MissionType::SongMission:
            // StarMission is 3, so it counts towards row 1003; MissionCompletionMission takes the
            // default and stays at 1001.
            id = 1000 + static_cast<int>(type);
            break;
        default:
            break;
    }
    MissionData* mission = MissionDataManager::Instance()->GetItem(id);
    if (!mission) return;
    mission->SetMissionProgress(Saturating::Add(mission->MissionProgress(), amount));
}
