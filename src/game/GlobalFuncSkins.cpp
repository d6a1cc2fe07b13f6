/*
 * Passes ring and avatar changes on to the track and player code; AvatarDefaultUnlock deliberately
 * has an empty body.
 */
#include "game/GlobalFunc.h"
#include "player/skins/AvatarController.h"
#include "track/ItemManager.h"

void GlobalFunc::SwitchRing(int ringSkinId) { ItemManager::SwitchRing(ringSkinId); }

void GlobalFunc::SetAvatar(IAvatarGet* model, const ActorData& actor, bool isTemp) {
    AvatarController::SetAvatar(model, actor, isTemp);
}

void GlobalFunc::AvatarDefaultUnlock(int /*actorId*/) {}
