/*
 * Registers the resources library's types before the skin components, once per process however
 * often it is called.
 */
#include "player/skins/Library.h"

#include "player/skins/SkinComponents.h"
#include "resources/Library.h"

void library::player_skins::Register() {
    static const bool registered = [] {
        resources::Register();
        SkinComponents::Register();
        return true;
    }();
    (void)registered;
}
