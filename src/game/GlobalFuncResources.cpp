/*
 * Sends the resource bar its refresh message and keeps the red-point flags of the song list's shop
 * item and the shop window's skin item. Each item has two stored values: whether the point shows
 * now, and whether it has already been shown. The Init functions derive the first from the second.
 */
#include <any>

#include "core/CryptoPrefs.h"
#include "core/EMessageType.h"
#include "engine/core/Messages.h"
#include "game/GlobalFunc.h"

// The payload is an int inside std::any, so a receiver must cast it to exactly int.
void GlobalFunc::UpdateResourceBar(int style) { engine::Messenger::Send(EMessageType::UpdateResource, std::any(style)); }

// Turns the point on unless the already-shown value is exactly 1. A missing value reads as 0, so a
// first run gets the point.
void GlobalFunc::InitInSonglistShopItemRedPoint() {
    const bool seen = CryptoPrefs::GetInt("IsSonglistShopItemRedPointAlreadyShow", 0) == 1;
    CryptoPrefs::SetInt("IsSonglistShopItemRedPoint", seen ? 0 : 1);
}

void GlobalFunc::InitInShopWndSkinItemRedPoint() {
    const bool seen = CryptoPrefs::GetInt("IsShopWndSkinItemRedPointAlreadyShow", 0) == 1;
    CryptoPrefs::SetInt("IsShopWndSkinItemRedPoint", seen ? 0 : 1);
}

int GlobalFunc::IsSonglistShopItemRedPoint() { return CryptoPrefs::GetInt("IsSonglistShopItemRedPoint", 0); }
void GlobalFunc::SetIsSonglistShopItemRedPoint(int value) { CryptoPrefs::SetInt("IsSonglistShopItemRedPoint", value); }
int GlobalFunc::IsSonglistShopItemRedPointAlreadyShow() {
    return CryptoPrefs::GetInt("IsSonglistShopItemRedPointAlreadyShow", 0);
}
void GlobalFunc::SetIsSonglistShopItemRedPointAlreadyShow(int value) {
    CryptoPrefs::SetInt("IsSonglistShopItemRedPointAlreadyShow", value);
}
int GlobalFunc::IsShopWndSkinItemRedPoint() { return CryptoPrefs::GetInt("IsShopWndSkinItemRedPoint", 0); }
void GlobalFunc::SetIsShopWndSkinItemRedPoint(int value) { CryptoPrefs::SetInt("IsShopWndSkinItemRedPoint", value); }
int GlobalFunc::IsShopWndSkinItemRedPointAlreadyShow() {
    return CryptoPrefs::GetInt("IsShopWndSkinItemRedPointAlreadyShow", 0);
}
void GlobalFunc::SetIsShopWndSkinItemRedPointAlreadyShow(int value) {
    CryptoPrefs::SetInt("IsShopWndSkinItemRedPointAlreadyShow", value);
}
