/*
 * Calls the Register function of each library in one fixed sequence and prints the names that the
 * window and component registries then hold. RegisterLibraries has to run first, because
 * ListRegistrations only reads the registries and adds nothing to them.
 */
#include "app/Registration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Library.h"
#include "engine/Library.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/Library.h"
#include "game/WindowRegistry.h"
#include "player/Library.h"
#include "player/planets/Library.h"
#include "player/skins/Library.h"
#include "resources/Library.h"
#include "services/Library.h"
#include "track/Library.h"
#include "ui/ads/Library.h"
#include "ui/framework/Library.h"
#include "ui/home/levels/Library.h"
#include "ui/home/loading/Library.h"
#include "ui/home/prepare/Library.h"
#include "ui/home/settings/Library.h"
#include "ui/home/songs/Library.h"
#include "ui/ingame/hud/Library.h"
#include "ui/ingame/pause/Library.h"
#include "ui/ingame/results/Library.h"
#include "ui/ingame/revive/Library.h"
#include "ui/rewards/Library.h"
#include "ui/widgets/Library.h"
#if RINGBEAT_EDITOR
#include "devtools/panel/Library.h"
#include "devtools/scenes/Library.h"
#endif

namespace app {

// This function keeps no flag of its own: a repeated call runs each Register again, so a second
// call is harmless only as far as each library sees to it.
void RegisterLibraries() {
    library::engine::Register();
    library::data::Register();
    library::resources::Register();
    library::player_skins::Register();
    library::player_planets::Register();
    library::player::Register();
    library::track::Register();
    library::game::Register();
    library::services::Register();
    library::ui_widgets::Register();
    library::ui_framework::Register();
    library::ui_rewards::Register();
    library::ui_ads::Register();
    library::ui_home_settings::Register();
    library::ui_home_loading::Register();
    library::ui_home_prepare::Register();
    library::ui_home_songs::Register();
    library::ui_home_levels::Register();
    library::ui_ingame_hud::Register();
    library::ui_ingame_pause::Register();
    library::ui_ingame_revive::Register();
    library::ui_ingame_results::Register();
#if RINGBEAT_EDITOR
    // The same condition guards the includes of these two libraries above, so both blocks must
    // change together.
    library::devtools_scenes::Register();
    library::devtools_panel::Register();
#endif
}

void ListRegistrations(std::ostream& out) {
    // Window names are sorted here on a local copy. Component names are written in the order
    // ComponentRegistry returns them.
    std::vector<std::string> windows = WindowRegistry::Names();
    std::sort(windows.begin(), windows.end());
    for (const std::string& name : windows) out << "window " << name << '\n';
    for (const std::string& name : engine::ComponentRegistry::Names()) out << "component " << name << '\n';
}

}  // namespace app
