// Channel switches, the developer's song-table choice and the song list's positions.
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "data/tables/ChannelDataManager.h"

// Decides which channel the game runs as and derives channel switches from it, next to stored
// settings for the song table and the song list's scroll positions. OtherChannel is the source for
// the channel tests: it asks ChannelDataManager while IsInitChannel is set and reads the stored
// text otherwise. SetChannel writes just that stored text. The channel tests compare whole
// strings, so a different case or suffix does not match.
std::string DataManager::OtherChannel() {
    if (IsInitChannel) return ChannelDataManager::Instance()->GetChannel();
    return CryptoPrefs::GetString("OtherChannel", "");
}

void DataManager::SetChannel(std::string_view value) { CryptoPrefs::SetString("OtherChannel", value); }

bool DataManager::RoleChannel() { return OtherChannel() == "109_bot"; }
bool DataManager::IsAdvChannel() { return OtherChannel() == "1035_adv"; }
bool DataManager::IsHardChannel() {
    // Hard mode also applies on other channels when the stored "IsForceHard" is exactly 1; this is
    // the key that DataManager::SetIsForceHard writes.
    return OtherChannel() == "1013_hard" || CryptoPrefs::GetInt("IsForceHard", 0) == 1;
}

void DataManager::SetIsChina(int value) { CryptoPrefs::SetInt("ChinaNative", value); }
int DataManager::whiteChina() { return CryptoPrefs::GetInt("whiteChina", 0); }
void DataManager::SetWhiteChina(int value) { CryptoPrefs::SetInt("whiteChina", value); }
int DataManager::CreatShortScr() { return CryptoPrefs::GetInt("CreatShortScr", 1); }
void DataManager::SetCreatShortScr(int value) { CryptoPrefs::SetInt("CreatShortScr", value); }

bool DataManager::UseReloadSongDataTable() { return CryptoPrefs::GetInt("UseReloadSongDataTable", 0) == 1; }
void DataManager::SetUseReloadSongDataTable(bool value) {
    CryptoPrefs::SetInt("UseReloadSongDataTable", value ? 1 : 0);
}

std::string DataManager::ReloadSongDataTableName() {
    return CryptoPrefs::GetString("ReloadSongDataTableName", "SongData_Vorlen_VN");
}

void DataManager::SetReloadSongDataTableName(std::string_view value) {
    CryptoPrefs::SetString("ReloadSongDataTableName", value);
    // The size marker goes back to 0 with each table choice, so a value recorded for the previous
    // table is not applied to the new one.
    CryptoPrefs::SetInt("SetNewSongSize", 0);
}

// Despite its name this is the getter; SetSetNewSongSize stores the value.
int DataManager::SetNewSongSize() { return CryptoPrefs::GetInt("SetNewSongSize", 0); }
void DataManager::SetSetNewSongSize(int value) { CryptoPrefs::SetInt("SetNewSongSize", value); }

float DataManager::GetLastSongListPos(int tabIndex) {
    // Each tab has its own key, for example "lastSonglistPos_2" for tab 2. The setter must build
    // the key the same way, or the position reads back as 0.
    return CryptoPrefs::GetFloat("lastSonglistPos_" + std::to_string(tabIndex), 0.0f);
}

void DataManager::SetLastSongListPos(int tabIndex, float value) {
    CryptoPrefs::SetFloat("lastSonglistPos_" + std::to_string(tabIndex), value);
}

float DataManager::lastSonglistTopRectPos() { return CryptoPrefs::GetFloat("lastSonglistTopRectPos", 164.0f); }
void DataManager::SetLastSonglistTopRectPos(float value) { CryptoPrefs::SetFloat("lastSonglistTopRectPos", value); }
float DataManager::lastSonglistScrollRectSize() { return CryptoPrefs::GetFloat("lastSonglistScrollRectSize", -770.0f); }
void DataManager::SetLastSonglistScrollRectSize(float value) {
    CryptoPrefs::SetFloat("lastSonglistScrollRectSize", value);
}
float DataManager::lastSonglistScrollRectPos() { return CryptoPrefs::GetFloat("lastSonglistScrollRectPos", -385.0f); }
void DataManager::SetLastSonglistScrollRectPos(float value) {
    CryptoPrefs::SetFloat("lastSonglistScrollRectPos", value);
}
