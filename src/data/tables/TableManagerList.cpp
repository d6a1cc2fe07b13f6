// The game's table managers by type name: one line per manager, next to its header's include.
#include "data/TableManagerRegistry.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"

void TableManagerRegistry::RegisterGameManagers() {
    static const bool registered = [] {
        // Each manager of the game adds its Register<...>("...") line here as it is built.
        TableManagerRegistry::Register<ChannelDataManager>("ChannelDataManager");
        TableManagerRegistry::Register<ActorDataManager>("ActorDataManager");
        TableManagerRegistry::Register<ActorSkinDataManager>("ActorSkinDataManager");
        TableManagerRegistry::Register<CircleDataManager>("CircleDataManager");
        TableManagerRegistry::Register<HeadFrameDataManager>("HeadFrameDataManager");
        TableManagerRegistry::Register<LevelManager>("LevelManager");
        TableManagerRegistry::Register<RingSkinDataManager>("RingSkinDataManager");
        TableManagerRegistry::Register<SceneDataManager>("SceneDataManager");
        TableManagerRegistry::Register<ShopSkinDataManager>("ShopSkinDataManager");
        TableManagerRegistry::Register<WeaponDataManager>("WeaponDataManager");
        TableManagerRegistry::Register<RecommendCardDataManager>("RecommendCardDataManager");
        TableManagerRegistry::Register<SongConfigManager>("SongConfigManager");
        TableManagerRegistry::Register<SongDataManager>("SongDataManager");
        return true;
    }();
    (void)registered;
}
