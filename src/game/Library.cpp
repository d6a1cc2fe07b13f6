/*
 * Runs the track library's registrations first, then the game's own, once per process through a
 * static initialiser.
 */
#include "game/Library.h"

#include "game/GameComponents.h"
#include "game/MainScript.h"
#include "track/Library.h"

void library::game::Register() {
    static const bool registered = [] {
        track::Register();
        MainScript::Register();
        GameComponents::Register();
        return true;
    }();
    (void)registered;
}
