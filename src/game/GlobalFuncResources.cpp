#include <any>

#include "core/CryptoPrefs.h"
#include "core/EMessageType.h"
#include "engine/core/Messages.h"
#include "game/GlobalFunc.h"

void GlobalFunc::UpdateResourceBar(int style) { engine::Messenger::Send(EMessageType::UpdateResource, std::any(style)); }

void GlobalFunc::InitInSonglistShopItemRedPoint() {
    const bool seen = CryptoPrefs::GetInt("IsSonglistShopItemRedPointAlreadyShow", 0) == 1;
    CryptoPrefs::SetInt("IsSonglistShopItemRedPoint", seen ? 0 : 1);
}
