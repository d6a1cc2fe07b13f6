/*
 * Finds the actor row anew at each call and caches nothing, so a changed selection shows up in the
 * next result.
 */
#include "data/HeadManager.h"

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"

std::string HeadManager::GetPlayerImage() const {
    const int id = DataManager::SelectedPlayerId();
    if (const ActorData* actor = ActorDataManager::Instance()->GetItem(id)) return actor->IconImage;
    GameLog::Warn("HeadManager: actor {0} has no row", id);
    return {};
}
