// The player data start-up.
#include <memory>

#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/AvatarManager.h"
#include "data/DataManager.h"
#include "data/LevelSceneColor.h"
#include "data/NewPlayerRewardManager.h"
#include "data/SkinQueueManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/ShopInChina.h"

// Creates and initialises the account and the shop, then the data singletons one after another,
// and last resolves the selected player id to its actor row. An id without a row is only logged:
// start-up goes on and SelectActorData stays unset, so code that uses it has to check first.
void DataManager::InitAllData() {
    mAccount = std::make_shared<Account>();
    mAccount->Init();

    mshopInChina = std::make_shared<ShopInChina>();
    mshopInChina->Init();

    ActorSkinDataManager::Instance()->Init();
    AvatarManager::Instance()->Init();
    LevelSceneColor::Instance()->Init();
    SkinQueueManager::Instance()->Init();
    NewPlayerRewardManager::Instance()->Init();

    const int selected = SelectedPlayerId();
    SelectActorData = ActorDataManager::Instance()->GetItem(selected);
    if (!SelectActorData) GameLog::Warn("InitAllData: the selected actor {0} has no row", selected);
}
