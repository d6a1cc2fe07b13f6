/*
 * Reads and writes two of a skin's flags directly in CryptoPrefs, under keys that hold the row's
 * id, and maps its colour number to an icon name.
 */
#include "data/tables/ActorSkinData.h"

#include "core/CryptoPrefs.h"

namespace Table {



bool ActorSkinData::IsPlanetUnlock() const {
    return CryptoPrefs::GetInt("ActorSkinData_IsPlanetUnlock_" + IdText(), 0) == 1;
}

void ActorSkinData::SetIsPlanetUnlock(int value) {
    CryptoPrefs::SetInt("ActorSkinData_IsPlanetUnlock_" + IdText(), value);
}

// Despite its ending, this key holds the equipped flag; LockTypeKey() starts with
// "ActorDataManager", which keeps the two apart.
bool ActorSkinData::Equiped() const { return CryptoPrefs::GetInt("ActorSkinData" + IdText() + "_LockType", 0) == 1; }

void ActorSkinData::SetEquiped(int value) { CryptoPrefs::SetInt("ActorSkinData" + IdText() + "_LockType", value); }

std::string ActorSkinData::ColorSpriteName() const {
    if (AvatarColor == 2) return "icon_skin_pink";
    if (AvatarColor == 1) return "icon_skin_yellow";
    return "icon_skin_blue";
}

}  // namespace Table
