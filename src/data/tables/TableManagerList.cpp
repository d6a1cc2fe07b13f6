// The game's table managers by type name: one line per manager, next to its header's include.
#include "data/TableManagerRegistry.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "data/tables/SongDataManager.h"

void TableManagerRegistry::RegisterGameManagers() {
    static const bool registered = [] {
        // Each manager of the game adds its Register<...>("...") line here as it is built.
        TableManagerRegistry::Register<ChannelDataManager>("ChannelDataManager");
        TableManagerRegistry::Register<RecommendCardDataManager>("RecommendCardDataManager");
        TableManagerRegistry::Register<SongConfigManager>("SongConfigManager");
        TableManagerRegistry::Register<SongDataManager>("SongDataManager");
        return true;
    }();
    (void)registered;
}
