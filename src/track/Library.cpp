/*
 * Registers the player library before the track's own components, once per process however often
 * it is called.
 */
#include "track/Library.h"

#include "player/Library.h"
#include "track/RayBlocker.h"
#include "track/SceneryComponents.h"

void library::track::Register() {
    static const bool registered = [] {
        player::Register();
        SceneryComponents::Register();
        RayBlocker::Register();
        return true;
    }();
    (void)registered;
}
