/*
 * Passes the effect to the Player beside it at start; without one, it logs the object's name and
 * stops.
 */
#include "devtools/scenes/TestPlayerEffect.h"

#include "core/log/GameLog.h"
#include "player/Player.h"

void TestPlayerEffect::Start() {
    auto* player = GetComponent<Player>();
    if (!player) {
        GameLog::Error("TestPlayerEffect: the object '{0}' has no runner", gameObject()->name());
        return;
    }
    player->LoadExploadeEffect(effect.get());
}
