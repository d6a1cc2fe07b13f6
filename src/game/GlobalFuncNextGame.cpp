// From a results or reward window into the next game: the unlocked skin or song is applied, the song chosen and
// reported, and "Game" loaded. Also the skin to offer, the ad-count unlock and the scene camera.
#include <memory>
#include <string>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/SkinItemLookup.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/LevelUnlockData.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"

namespace {

constexpr int kWalletResources = 14;
constexpr int kFlightIcons = 4;
constexpr float kFlightStartAngle = 270.0f;

// The kind tag is what makes the static_cast valid: a record tagged Skin must really be a
// LevelUnlockSkinData. A null record or another kind gives null, so callers can chain this with
// AsSong.
const LevelUnlockSkinData* AsSkin(const LevelUnlockData* record) {
    return record && record->levelUnlockType() == LevelUnlockType::Skin
               ? static_cast<const LevelUnlockSkinData*>(record)
               : nullptr;
}

const LevelUnlockSongData* AsSong(const LevelUnlockData* record) {
    return record && record->levelUnlockType() == LevelUnlockType::Song
               ? static_cast<const LevelUnlockSongData*>(record)
               : nullptr;
}

// The song row a song record unlocked; null (logged) when the table has no such song.
SongData* RecordSong(const LevelUnlockSongData& record) {
    SongData* song = SongDataManager::Instance()->GetItem(record.songId);
    if (!song) GameLog::Warn("no song {0} for the unlocked song record", record.songId);
    return song;
}

// A null record is logged as kind -1, which keeps it apart from a real record of an unhandled
// kind.
void WarnUnknownRecord(std::string_view where, const LevelUnlockData* record) {
    GameLog::Warn("{0}: a record of kind {1} is neither a song nor a skin: skipped", std::string(where),
                  record ? static_cast<int>(record->levelUnlockType()) : -1);
}

// The player's own songs (id 0 or less) are reported as "mysong".
std::string SongIdText(const SongData& song) { return song.SongId <= 0 ? "mysong" : std::to_string(song.SongId); }

bool MaskShowing() {
    IMaskWnd* mask = GameWindows::Mask.Existing();
    return mask && mask->Visible();
}

void OpenMask() {
    if (!MaskShowing()) GlobalFunc::OpenWnd("MaskWnd");
}

void CloseMask() {
    if (MaskShowing()) GameWindows::Mask.Existing()->Close();
}

// Toggles the camera component and leaves its tagged object alone. A scene with no such object, or
// an object without a camera, is left as it is.
void SetMainCameraEnabled(bool enabled) {
    engine::GameObject* holder = engine::GameObject::FindWithTag("MainCamera");
    if (!holder) return;
    if (engine::Camera* camera = holder->GetComponent<engine::Camera>()) camera->SetEnabled(enabled);
}

}  // namespace

// Selects the skin in the slot its type names and returns the word SwitchSkinNextGame reports as
// "type". An unknown type selects nothing and gives "none".
std::string GlobalFunc::AutoUseSkin(LevelSkinType levelSkinType, int skinId) {
    switch (levelSkinType) {
        case LevelSkinType::Actor: DataManager::SetSelectedPlayerId(skinId); return "character";
        case LevelSkinType::Skate: DataManager::SetSelectedCircleSkinId(skinId); return "board";
        case LevelSkinType::Weapon: DataManager::SetSelectedWeaponId(skinId); return "weapon";
        default: return "none";
    }
}

// Applies every record before the results window starts the game. Where several records fill the
// same slot, the last one wins: of two song records, the second is the one the window keeps.
void GlobalFunc::PlayNext(const std::vector<LevelUnlockData*>& records) {
    ISettlementWnd* results = GameWindows::Settlement.Existing();
    for (const LevelUnlockData* record : records) {
        if (const LevelUnlockSkinData* skin = AsSkin(record)) {
            AutoUseSkin(skin->SkinType, skin->skinId);
        } else if (const LevelUnlockSongData* song = AsSong(record)) {
            if (SongData* row = RecordSong(*song); row && results) results->SetNextSongData(row);
        }
    }
    AnalyticDataHelper::Track("click_continue", {{"button", std::string("continue")}});
    if (results)
        results->PlayNextGame();
    else
        GameLog::Warn("PlayNext: the results window is not open");
}

void GlobalFunc::FlyLevel(bool, engine::Vector3, const std::vector<LevelUnlockData*>& records) { PlayNext(records); }

void GlobalFunc::FlyLevelSelectSkin(bool, engine::Vector3, LevelUnlockData* record) {
    if (ISettlementWnd* results = GameWindows::Settlement.Existing()) results->SetEmptyRay(true);
    OpenMask();
    CloseMask();
    SwitchSkinNextGame(record);
}

// Applies one record, then settles the song, reports and loads. The song must be stored before
// LoadScene, since PlaySong is how the choice is handed over.
void GlobalFunc::SwitchSkinNextGame(LevelUnlockData* record) {
    std::string type = "none";
    SongData* next = nullptr;
    if (const LevelUnlockSongData* song = AsSong(record)) {
        next = RecordSong(*song);
        type = "song";
    } else if (const LevelUnlockSkinData* skin = AsSkin(record)) {
        type = AutoUseSkin(skin->SkinType, skin->skinId);
    } else {
        WarnUnknownRecord("SwitchSkinNextGame", record);
    }
    // Reached without a song for a skin, for an unknown or null record, and for a song id missing
    // from the table. The choice then follows on from the current song; if that gives null too,
    // PlaySong stays as it was.
    if (!next) next = GetNextSong(DataManager::PlaySong);
    if (next) DataManager::PlaySong = next;
    AnalyticDataHelper::Track("click_continue", {{"button", std::string("skin")}});
    AnalyticDataHelper::Track("click_level_play",
                              {{"lv", std::to_string(LevelManager::Instance()->level)}, {"type", type}});
    LoadScene("Game");
}

// Flies the won diamonds and revive coins to the bar under the mask, then hands the record to
// EquipSkinNextGame once the last flight lands. The record is held as a plain pointer, so it must
// stay alive until then.
void GlobalFunc::PlayNextSongGame(int diaCount, int rebornCount, engine::Vector3 diaPos, engine::Vector3 rebornPos,
                                  LevelUnlockData* record) {
    OpenMask();
    // Both flights are counted before either starts, so a flight that lands at once cannot start the game
    // while the other is still to fly.
    struct Flights {
        // Flights still in the air, not icons or amounts: 50 diamonds and 0 revive coins give 1,
        // both amounts above 0 give 2.
        int left = 0;
        bool started = false;
    };
    // Shared by the callbacks, because they can run after this function has returned and its
    // locals are gone.
    auto flights = std::make_shared<Flights>();
    flights->left = (diaCount > 0 ? 1 : 0) + (rebornCount > 0 ? 1 : 0);
    auto startGame = [flights, record] {
        // A landing reported once too often must not equip the record and load the scene a second
        // time.
        if (flights->started) return;
        flights->started = true;
        CloseMask();
        EquipSkinNextGame(record);
    };
    if (flights->left == 0) {
        startGame();
        return;
    }
    auto landed = [flights, startGame] {
        // The bar is refreshed at each landing, so with two flights the first refresh does not
        // wait for the second.
        UpdateResourceBar(kWalletResources);
        if (--flights->left <= 0) startGame();
    };
    const std::shared_ptr<IGameInterface> ui = GameInterface::Get();
    if (diaCount > 0) ui->FlyResourceIcons(0, kFlightIcons, diaPos, kFlightStartAngle, landed);
    if (rebornCount > 0) ui->FlyResourceIcons(1, kFlightIcons, rebornPos, kFlightStartAngle, landed);
}

// Unlike SwitchSkinNextGame, a null record is normal here (nothing was unlocked) and passes
// without a warning.
void GlobalFunc::EquipSkinNextGame(LevelUnlockData* record) {
    if (const LevelUnlockSkinData* skin = AsSkin(record)) {
        AutoUseSkin(skin->SkinType, skin->skinId);
    } else if (const LevelUnlockSongData* song = AsSong(record)) {
        if (SongData* row = RecordSong(*song)) DataManager::PlaySong = row;
    } else if (record) {
        WarnUnknownRecord("EquipSkinNextGame", record);
    }
    // Read after the record is applied, so a song record's own song is the one reported below and
    // the one the next song is chosen from.
    const SongData* current = DataManager::PlaySong;
    const std::string songText = current ? SongIdText(*current) : std::string("mysong");
    AnalyticHelper::FireEvent("gt_button_play",
                              {{"btn_position", GameInterface::Get()->ActiveWindowName() + "_song_" + songText},
                               {"btn_position_type", "song"},
                               {"method", "next"}},
                              true, false);
    if (SongData* next = GetNextSongSettle(current))
        DataManager::PlaySong = next;
    else
        GameLog::Warn("EquipSkinNextGame: no next song: the current one plays again");
    // Must follow the choice above: SendSongEvent reads PlaySong, so "click_next" names the song
    // about to play, while "gt_button_play" named the one before it.
    SendSongEvent("click_next");
    LoadScene("Game");
}

// Reports whatever PlaySong holds at the time of the call, so callers set it first. With no
// current song the event is dropped with a warning.
void GlobalFunc::SendSongEvent(std::string_view eventName) {
    const SongData* song = DataManager::PlaySong;
    if (!song) {
        GameLog::Warn("SendSongEvent {0}: no current song", std::string(eventName));
        return;
    }
    const bool own = song->SongId <= 0;
    AnalyticDataHelper::Track(eventName, {{"songid", SongIdText(*song)}, {"songname", own ? "mysong" : song->Name}});
}

// Publishes the next level as the one to show, then goes to the planet scene unless
// checkReceiveDone is set. CurShowLevel and FlyStates are updated in both cases, CurPlanetId only
// when the trip is made.
void GlobalFunc::PopLevelRewardWnd() {
    const LevelManager* levels = LevelManager::Instance();
    DataManager::CurShowLevel = levels->next_level;
    DataManager::FlyStates = DataManager::CurShowLevel;
    if (levels->checkReceiveDone) return;
    DataManager::CurPlanetId = DataManager::CurShowLevel;
    // The first callback hides the results window once loading has been requested; the second
    // plays its sound after the planet window has been opened.
    GotoPlanet(
        [] {
            if (ISettlementWnd* results = GameWindows::Settlement.Existing()) results->Hide();
        },
        [] { SoundManager::Instance()->PlaySound("enter_light", 0.0f, 1.0f); });
}

UnlockItem* GlobalFunc::GetSkinItemData(int id, int type) { return SkinItemLookup::GetSkinItemData(id, type); }

// Picks a skin to offer among locked rows with UnlockType 1. A weapon takes precedence over a
// board, and within a table the first match wins. unlockType tells the caller which it got: 3 for
// a weapon, 2 for a board, 1 together with a null result when neither table has one.
UnlockItem* GlobalFunc::GetSkinItemData(int& unlockType) {
    unlockType = 1;
    UnlockItem* board = nullptr;
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem()) {
        if (!row.PrepareUnlock() && row.UnlockType == 1) {
            // Only remembered, not returned: the weapon table still has to be searched, and a
            // match there replaces this one.
            board = &row;
            unlockType = 2;
            break;
        }
    }
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem()) {
        if (!row.PrepareUnlock() && row.UnlockType == 1) {
            unlockType = 3;
            return &row;
        }
    }
    return board;
}

// Unlocks a skin, or counts one more ad towards it when its UnlockType is 2. With a required count
// of 3, the first two calls only raise the counter and the third starts the unlock. Other types
// unlock on the first call; a null or already unlocked skin is ignored.
void GlobalFunc::UnlockChecker(UnlockItem* skin) {
    if (!skin || skin->PrepareUnlock()) return;
    if (skin->UnlockType == 2) {
        // The saturating add keeps a counter at its limit from overflowing.
        skin->SetAdvCount(Saturating::Add(skin->AdvCount(), 1));
        if (skin->AdvCount() < skin->UnLockValuePut()) return;
    }
    skin->StartUnlock();
}

void GlobalFunc::HideMainCamera() { SetMainCameraEnabled(false); }
void GlobalFunc::ShowMainCamera() { SetMainCameraEnabled(true); }
