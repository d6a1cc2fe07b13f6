// The game's table managers by type name: one line per manager, next to its header's include.
#include "data/TableManagerRegistry.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/GiftDataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/LvRewardDataManager.h"
#include "data/tables/MissionDataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/shopDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/TaskDataManager.h"
#include "data/tables/TutorialDataManager.h"
#include "data/tables/WeaponDataManager.h"

void TableManagerRegistry::RegisterGameManagers() {
    static const bool registered = [] {
        // Each manager of the game adds its Register<...>("...") line here as it is built.
        TableManagerRegistry::Register<ActorDataManager>("ActorDataManager");
        TableManagerRegistry::Register<ActorSkinDataManager>("ActorSkinDataManager");
        TableManagerRegistry::Register<BlindBoxDataManager>("BlindBoxDataManager");
        TableManagerRegistry::Register<BlockerDataManager>("BlockerDataManager");
        TableManagerRegistry::Register<ChannelDataManager>("ChannelDataManager");
        TableManagerRegistry::Register<ChestDataManager>("ChestDataManager");
        TableManagerRegistry::Register<CircleDataManager>("CircleDataManager");
        TableManagerRegistry::Register<GiftDataManager>("GiftDataManager");
        TableManagerRegistry::Register<GroupThemeDataManager>("GroupThemeDataManager");
        TableManagerRegistry::Register<HeadFrameDataManager>("HeadFrameDataManager");
        TableManagerRegistry::Register<HolidayDataManager>("HolidayDataManager");
        TableManagerRegistry::Register<LevelManager>("LevelManager");
        TableManagerRegistry::Register<LvRewardDataManager>("LvRewardDataManager");
        TableManagerRegistry::Register<MissionDataManager>("MissionDataManager");
        TableManagerRegistry::Register<PopupConfigManager>("PopupConfigManager");
        TableManagerRegistry::Register<RecommendCardDataManager>("RecommendCardDataManager");
        TableManagerRegistry::Register<RemoteDataManager>("RemoteDataManager");
        TableManagerRegistry::Register<RewardDataManager>("RewardDataManager");
        TableManagerRegistry::Register<RingSkinDataManager>("RingSkinDataManager");
        TableManagerRegistry::Register<SceneDataManager>("SceneDataManager");
        TableManagerRegistry::Register<shopDataManager>("shopDataManager");
        TableManagerRegistry::Register<ShopSkinDataManager>("ShopSkinDataManager");
        TableManagerRegistry::Register<SignRewardDataManager>("SignRewardDataManager");
        TableManagerRegistry::Register<SongConfigManager>("SongConfigManager");
        TableManagerRegistry::Register<SongDataManager>("SongDataManager");
        TableManagerRegistry::Register<TaskDataManager>("TaskDataManager");
        TableManagerRegistry::Register<TutorialDataManager>("TutorialDataManager");
        TableManagerRegistry::Register<WeaponDataManager>("WeaponDataManager");
        return true;
    }();
    (void)registered;
}
