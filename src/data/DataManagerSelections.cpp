// Equipped selections: the actor, weapon, board and ring skin used in songs, the scene, theme and player
// colour, and the previews of the preparation and shop windows.
#include <string>
#include <string_view>

#include "core/CryptoPrefs.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/WeaponDataManager.h"

namespace {

// Weapons and boards share the number 4001 but it is looked up in two separate tables, so changing
// one constant does not call for changing the other.
constexpr int kDefaultWeaponId = 4001;
constexpr int kDefaultCircleId = 4001;
constexpr int kShowPlayerDefault = 3001;
constexpr int kStoryScene = 2008;
// Used as the fallback when the phone level is 1, and also when the value settings cannot be
// obtained.
constexpr int kLowPhoneScene = 2007;
constexpr int kRandomSceneItem = 2000;

// The row of `id`; failing that the row of `defaultId`, then the table's first row (each fallback logged);
// nullptr only for an empty table.
template <typename Manager>
auto* RowOrDefault(Manager* manager, int id, int defaultId, std::string_view what) {
    // The normal case returns here without logging. With id 9999 missing and defaultId 4001
    // present, the result is row 4001 and a warning. The helper changes no stored selection, so
    // the same warning comes back on each call until a valid id is saved.
    if (auto* row = manager->GetItem(id)) return row;
    auto* fallback = manager->GetItem(defaultId);
    // The emptiness test has to come before front(), which is undefined on an empty container.
    if (!fallback && !manager->GetAllItem().empty()) fallback = &manager->GetAllItem().front();
    if (fallback)
        GameLog::Warn("{0} {1} has no row, using {2}", what, id, fallback->Key());
    else
        GameLog::Error("{0} {1} has no row and the table is empty", what, id);
    return fallback;
}

// Takes the common base of the row types, so one helper serves actors, weapons, boards and ring
// skins. A null row, which RowOrDefault gives for an empty table, becomes an empty name.
std::string NameOf(const UnlockItem* row) { return row ? row->Name : std::string(); }

}  // namespace

// Depends on the channel, so it is asked for on each call and not kept as a constant like the
// weapon and board defaults.
int DataManager::GetDefaultPlayerId() { return RoleChannel() ? 4003 : 4002; }

// Reads the saved id, checks it against the actor table and returns a usable one. Reading can have
// a side effect: a locked default actor has its unlock started. Use Data_SelectedPlayerId() for
// the saved number without these steps.
int DataManager::SelectedPlayerId() {
    const int defaultId = GetDefaultPlayerId();
    int id = CryptoPrefs::GetInt("SelectedPlayer", defaultId);
    ActorDataManager* actors = ActorDataManager::Instance();
    ActorData* row = actors->GetItem(id);
    if (!row) {
        GameLog::Warn("SelectedPlayer {0} has no actor row, using {1}", id, defaultId);
        // Replaces the id for this call only; the preference keeps the unknown one. The row is
        // fetched again so that the unlock test below looks at the actor being returned.
        id = defaultId;
        row = actors->GetItem(id);
    }
    // The channel's default actor is unlocked on demand when it is the one selected.
    if (row && !row->IsUnlock() && id == defaultId) row->StartUnlock();
    // If the default has no row either, its id is still returned, so a lookup with this result can
    // give null.
    return id;
}

// Saves the id unchecked; an id with no row is caught on reading, in SelectedPlayerId().
void DataManager::SetSelectedPlayerId(int value) { CryptoPrefs::SetInt("SelectedPlayer", value); }

// The saved id as it is, with no table check, no warning and no unlock.
int DataManager::Data_SelectedPlayerId() { return CryptoPrefs::GetInt("SelectedPlayer", GetDefaultPlayerId()); }

int DataManager::SelectedShowPlayerId() { return CryptoPrefs::GetInt("SelectedShowPlayer", kShowPlayerDefault); }
void DataManager::SetSelectedShowPlayerId(int value) { CryptoPrefs::SetInt("SelectedShowPlayer", value); }

// The key is "SelectedShowWeapon", unlike the method name. Changing the string would make players
// lose their saved choice. The id is not checked here; SelectedWeaponData() does that.
int DataManager::SelectedWeaponId() { return CryptoPrefs::GetInt("SelectedShowWeapon", kDefaultWeaponId); }
void DataManager::SetSelectedWeaponId(int value) { CryptoPrefs::SetInt("SelectedShowWeapon", value); }

int DataManager::SelectedCircleSkinId() { return CryptoPrefs::GetInt("SelectedCircleSkinId", kDefaultCircleId); }
void DataManager::SetSelectedCircleSkinId(int value) { CryptoPrefs::SetInt("SelectedCircleSkinId", value); }

// The default is worked out on each call and applies only while nothing is saved.
int DataManager::SelectedRingSkinId() { return CryptoPrefs::GetInt("SelectedRingSkinId", GetDefaultRingSkinId()); }
void DataManager::SetSelectedRingSkinId(int value) { CryptoPrefs::SetInt("SelectedRingSkinId", value); }

int DataManager::RandomSelectRingSkinId() { return CryptoPrefs::GetInt("RandomSelectRingSkinId", 0); }
void DataManager::SetRandomSelectRingSkinId(int value) { CryptoPrefs::SetInt("RandomSelectRingSkinId", value); }

// Previews have keys of their own, so trying on an item leaves the equipped selection as it was.
int DataManager::SelectedTempShowPlayerId() {
    return CryptoPrefs::GetInt("SelectedTempShowPlayerId", GetDefaultPlayerId());
}
void DataManager::SetSelectedTempShowPlayerId(int value) { CryptoPrefs::SetInt("SelectedTempShowPlayerId", value); }

int DataManager::SelectedTempShowWeaponId() {
    return CryptoPrefs::GetInt("SelectedTempShowWeaponId", GetDefaultPlayerId());
}
void DataManager::SetSelectedTempShowWeaponId(int value) { CryptoPrefs::SetInt("SelectedTempShowWeaponId", value); }

int DataManager::SelectedTempShowCircleSkinId() {
    return CryptoPrefs::GetInt("SelectedTempShowCircleSkinId", kDefaultCircleId);
}
void DataManager::SetSelectedTempShowCircleSkinId(int value) {
    CryptoPrefs::SetInt("SelectedTempShowCircleSkinId", value);
}

int DataManager::SelectedTempShowRingSkinId() {
    return CryptoPrefs::GetInt("SelectedTempShowRingSkinId", GetDefaultRingSkinId());
}
void DataManager::SetSelectedTempShowRingSkinId(int value) {
    CryptoPrefs::SetInt("SelectedTempShowRingSkinId", value);
}

// Picks an id in order: the saved scene, else the fallback, then the story scene if the
// introduction is still due, and last a check against the table. With phone level 1, nothing
// saved, IsPlotGame at 1 and a row for 2007, it returns 2007. It may also write RandomSceneOpen
// and unlock the scene.
int DataManager::SelectedScene() {
    std::shared_ptr<DefineValueSetting> values = Utils::DefineValueTools();
    int fallback = kLowPhoneScene;
    // Level 1 phones keep scene 2007 whatever the settings say. The pointer is tested because the
    // settings may be absent.
    if (Utils::GetPhoneLevel() != 1) {
        if (values)
            fallback = values->defaultScene;
        else
            GameLog::Warn("SelectedScene: no value settings, using scene {0}", kLowPhoneScene);
    }
    // Zero stands for no saved scene, so it cannot serve as a real scene id.
    int id = CryptoPrefs::GetInt("SelectedScene", 0);
    if (id == 0) {
        // With no scene chosen, random scenes are switched on. The fallback id is not saved, so
        // SelectedScene stays at zero until SetSelectedScene() is called.
        CryptoPrefs::SetInt("RandomSceneOpen", 1);
        id = fallback;
    }
    // Until the story introduction has been played every song uses the story scene.
    if (CryptoPrefs::GetInt("IsPlotGame", 0) == 0) id = kStoryScene;
    // The lookup follows the story override, so scene 2008 also gets the row check and the unlock.
    // A saved scene such as 2003 is only overridden for the call and returns once IsPlotGame is no
    // longer zero.
    SceneData* row = SceneDataManager::Instance()->GetItem(id);
    if (!row) {
        row = RowOrDefault(SceneDataManager::Instance(), id, fallback, "SelectedScene");
        // The id is taken from the row because RowOrDefault may have given the table's first row
        // rather than the fallback. With an empty table the fallback id is returned without a row
        // behind it.
        id = row ? row->Id : fallback;
    }
    // The scene handed out must be usable, so a locked one is unlocked here; this covers fallback
    // and story scenes too.
    if (row && !row->IsUnlock()) row->SetIsUnlock(true);
    return id;
}

void DataManager::SetSelectedScene(int value) { CryptoPrefs::SetInt("SelectedScene", value); }

// Only a stored 1 counts as on; a missing key reads as off.
bool DataManager::RandomSceneOpen() { return CryptoPrefs::GetInt("RandomSceneOpen", 0) == 1; }
void DataManager::SetRandomSceneOpen(bool value) { CryptoPrefs::SetInt("RandomSceneOpen", value ? 1 : 0); }

int DataManager::RandomSelectScene() {
    const int value = CryptoPrefs::GetInt("RandomSelectScene", 0);
    if (!CryptoPrefs::HasKey("RandomSelectScene")) CryptoPrefs::SetInt("RandomSelectScene", kRandomSceneItem);
    return value;
}

void DataManager::SetRandomSelectScene(int value) { CryptoPrefs::SetInt("RandomSelectScene", value); }

// Zero until something else is stored, and as long as it is zero SelectedScene() answers with the
// story scene.
int DataManager::IsPlotGame() { return CryptoPrefs::GetInt("IsPlotGame", 0); }
void DataManager::SetIsPlotGame(int value) { CryptoPrefs::SetInt("IsPlotGame", value); }

int DataManager::SelectedTheme() { return CryptoPrefs::GetInt("SelectedTheme", 0); }
void DataManager::SetSelectedTheme(int value) { CryptoPrefs::SetInt("SelectedTheme", value); }

int DataManager::LastPlayerColor() { return CryptoPrefs::GetInt("LastPlayerColor", 0); }
void DataManager::SetLastPlayerColor(int value) { CryptoPrefs::SetInt("LastPlayerColor", value); }

// Null only when the weapon table is empty, so callers need a null check for that case alone.
WeaponData* DataManager::SelectedWeaponData() {
    return RowOrDefault(WeaponDataManager::Instance(), SelectedWeaponId(), kDefaultWeaponId, "SelectedShowWeapon");
}

// SelectedPlayerId() has already replaced an unknown id, so the fallback here matters only when
// the default actor has no row. The possible unlock in that method happens on this path as well.
std::string DataManager::SelectedPlayerName() {
    return NameOf(RowOrDefault(ActorDataManager::Instance(), SelectedPlayerId(), GetDefaultPlayerId(),
                               "SelectedPlayer"));
}

std::string DataManager::SelectedCircleName() {
    return NameOf(RowOrDefault(CircleDataManager::Instance(), SelectedCircleSkinId(), kDefaultCircleId,
                               "SelectedCircleSkinId"));
}

std::string DataManager::SelectedWeaponName() { return NameOf(SelectedWeaponData()); }

// Names are resolved through the table each time, so an unknown saved skin shows the name of the
// row standing in for it.
std::string DataManager::SelectedRingSkinName() {
    return NameOf(RowOrDefault(RingSkinDataManager::Instance(), SelectedRingSkinId(), GetDefaultRingSkinId(),
                               "SelectedRingSkinId"));
}
