#include "data/AvatarManager.h"

void AvatarManager::Init() {
    if (mInited) return;
    mAvatars.clear();
    mInited = true;
}
