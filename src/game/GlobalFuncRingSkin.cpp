/*
 * Forwards a ring skin change to the track's item manager.
 */
#include "game/GlobalFunc.h"
#include "track/ItemManager.h"

void GlobalFunc::SwitchRing(int ringSkinId) { ItemManager::SwitchRing(ringSkinId); }
