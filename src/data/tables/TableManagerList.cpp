// The game's table managers by type name: one line per manager, next to its header's include.
#include "data/TableManagerRegistry.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "data/tables/LvRewardDataManager.h"
#include "data/tables/MissionDataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/TaskDataManager.h"
#include "data/tables/TutorialDataManager.h"
#include "data/tables/shopDataManager.h"

void TableManagerRegistry::RegisterGameManagers() {
    static const bool registered = [] {
        // Each manager of the game adds its Register<...>("...") line here as it is built.
        TableManagerRegistry::Register<ChannelDataManager>("ChannelDataManager");
        TableManagerRegistry::Register<ChestDataManager>("ChestDataManager");
        TableManagerRegistry::Register<GroupThemeDataManager>("GroupThemeDataManager");
        TableManagerRegistry::Register<LvRewardDataManager>("LvRewardDataManager");
        TableManagerRegistry::Register<MissionDataManager>("MissionDataManager");
        TableManagerRegistry::Register<PopupConfigManager>("PopupConfigManager");
        TableManagerRegistry::Register<RemoteDataManager>("RemoteDataManager");
        TableManagerRegistry::Register<RewardDataManager>("RewardDataManager");
        TableManagerRegistry::Register<SceneDataManager>("SceneDataManager");
        TableManagerRegistry::Register<shopDataManager>("shopDataManager");
        TableManagerRegistry::Register<SignRewardDataManager>("SignRewardDataManager");
        TableManagerRegistry::Register<TaskDataManager>("TaskDataManager");
        TableManagerRegistry::Register<TutorialDataManager>("TutorialDataManager");
        return true;
    }();
    (void)registered;
}
