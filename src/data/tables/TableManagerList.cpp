// The game's table managers by type name: one line per manager, and its class declared above.
#include "data/TableManagerRegistry.h"

// Declarations are enough: each manager is made by the factory instantiated in its own source file.
class ActorDataManager;
// These names stay incomplete types here, which is enough to use them as template arguments but
// not to touch their members. A new manager needs three matching entries in this file: a class
// declaration, an extern template line and a Register line.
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
class NativeAdDataManager;
class NativeShowDataManager;
class PopupConfigManager;
class RecommendCardDataManager;
class RemoteDataManager;
class RewardDataManager;
class RingSkinDataManager;
class SceneDataManager;
// This class name starts with a small s, and C++ names are case-sensitive, so its lines further
// down must spell it the same way.
class shopDataManager;
class ShopSkinDataManager;
class SignRewardDataManager;
class SongConfigManager;
class SongDataManager;
class TaskDataManager;
class TutorialDataManager;
class WeaponDataManager;

// Each extern template line tells the compiler not to instantiate the factory here, where the
// class is incomplete, and to leave the symbol to the linker. The manager's own source file must
// therefore instantiate it, as the RINGBEAT_TABLE_MANAGER line does for the song, task and
// tutorial managers. If that source file is left out of the build, a factory used here stays
// undefined and the link fails.
extern template std::unique_ptr<ITableManager> MakeTableManager<ActorDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<ActorSkinDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<BlindBoxDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<BlockerDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<ChannelDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<ChestDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<CircleDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<GiftDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<GroupThemeDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<HeadFrameDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<HolidayDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<LevelManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<LvRewardDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<MissionDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<NativeAdDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<NativeShowDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<PopupConfigManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<RecommendCardDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<RemoteDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<RewardDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<RingSkinDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<SceneDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<shopDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<ShopSkinDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<SignRewardDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<SongConfigManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<SongDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<TaskDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<TutorialDataManager>();
extern template std::unique_ptr<ITableManager> MakeTableManager<WeaponDataManager>();

// Hands every manager type declared above to the registry together with its name as text. Callers
// may repeat the call freely, because the work hangs on a local static and runs only the first
// time.
void TableManagerRegistry::RegisterGameManagers() {
    // A local static is initialised once, even when several threads arrive together; the others
    // wait until the lambda has finished. If a Register call threw, the static would stay
    // uninitialised and the next call would run the whole list again from the top.
    static const bool registered = [] {
        // Each manager of the game adds its Register<...>("...") line here as it is built.
        TableManagerRegistry::Register<ActorDataManager>("ActorDataManager");
        // The type and the text are two separate spellings of one name. A wrong type does not
        // compile, but a wrong text does, and the manager would then be registered under that
        // other name.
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
        TableManagerRegistry::Register<NativeAdDataManager>("NativeAdDataManager");
        TableManagerRegistry::Register<NativeShowDataManager>("NativeShowDataManager");
        TableManagerRegistry::Register<PopupConfigManager>("PopupConfigManager");
        TableManagerRegistry::Register<RecommendCardDataManager>("RecommendCardDataManager");
        TableManagerRegistry::Register<RemoteDataManager>("RemoteDataManager");
        TableManagerRegistry::Register<RewardDataManager>("RewardDataManager");
        TableManagerRegistry::Register<RingSkinDataManager>("RingSkinDataManager");
        TableManagerRegistry::Register<SceneDataManager>("SceneDataManager");
        // The text keeps the small s of the class name; "ShopDataManager" would be a different
        // string.
        TableManagerRegistry::Register<shopDataManager>("shopDataManager");
        TableManagerRegistry::Register<ShopSkinDataManager>("ShopSkinDataManager");
        TableManagerRegistry::Register<SignRewardDataManager>("SignRewardDataManager");
        // SongDataManager reads SongConfigManager through Instance() inside its queries, not in
        // its constructor, so the order of these two lines does not matter to it.
        TableManagerRegistry::Register<SongConfigManager>("SongConfigManager");
        TableManagerRegistry::Register<SongDataManager>("SongDataManager");
        TableManagerRegistry::Register<TaskDataManager>("TaskDataManager");
        TableManagerRegistry::Register<TutorialDataManager>("TutorialDataManager");
        TableManagerRegistry::Register<WeaponDataManager>("WeaponDataManager");
        // The value carries no result; it only gives the static something to hold, and the cast to
        // void below keeps the compiler from warning about an unused variable.
        return true;
    }();
    (void)registered;
}
