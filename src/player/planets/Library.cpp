/*
 * Registers the skins library and then PlanetManager, once, however often Register is called.
 */
#include "player/planets/Library.h"

#include "player/planets/PlanetManager.h"
#include "player/skins/Library.h"

void library::player_planets::Register() {
    static const bool registered = [] {
        player_skins::Register();
        PlanetManager::Register();
        return true;
    }();
    (void)registered;
}
