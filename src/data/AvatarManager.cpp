/*
 * Empties the avatar map once; mInited keeps later calls from clearing it.
 */
#include "data/AvatarManager.h"

void AvatarManager::Init() {
    if (mInited) return;
    mAvatars.clear();
    mInited = true;
}

AvatarManager* AvatarManager::This() {
    AvatarManager* manager = Instance();
    manager->Init();
    return manager;
}
