/*
 * Registers the skin and planet component types before the player's own, once per process however
 * often it is called.
 */
#include "player/Library.h"

#include "player/PlayerComponents.h"
#include "player/planets/Library.h"
#include "player/skins/Library.h"

void library::player::Register() {
    static const bool registered = [] {
        player_skins::Register();
        player_planets::Register();
        PlayerComponents::Register();
        return true;
    }();
    (void)registered;
}
