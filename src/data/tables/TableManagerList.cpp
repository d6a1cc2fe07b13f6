// The game's table managers by type name: one line per manager, and its class declared above.
#include "data/TableManagerRegistry.h"

// Declarations are enough: each manager is made by the factory instantiated in its own source file.
class ActorDataManager;
class ActorSkinDataManager;
class BlindBoxDataManager;
class BlockerDataManager;
class ChannelDataManager;
class ChestDataManager;
class CircleDataManager;
class GiftDataManager;
class GroupThemeDataManager;
class HeadFrameDataManager;
class HolidayDataManager;
class LevelManager;
class LvRewardDataManager;
class MissionDataManager;
class PopupConfigManager;
class RecommendCardDataManager;
class RemoteDataManager;
class RewardDataManager;
class RingSkinDataManager;
class SceneDataManager;
class shopDataManager;
class ShopSkinDataManager;
class SignRewardDataManager;
class SongConfigManager;
class SongDataManager;
class TaskDataManager;
class TutorialDataManager;
class WeaponDataManager;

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
