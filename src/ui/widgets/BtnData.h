#pragma once
// BtnData: the model of one action button: what it says, what it costs, how it pays and which table row it
// stands for. A window or cell builds one and hands it to an action button (ButtonItem and its variants):
//
//   auto model = std::make_shared<BtnData>(*weapon);          // from a row: kind, text, cost, colour
//   model->SetADPos("shop_weapon", "weapon");
//   button->SetData(model, [](BtnData& m) { Equip(m.Catch<WeaponData>()); });
//
//   BtnData get("get", " +3", BtnType::Ad, ConstantData::PurpleBtn, 0);   // by hand: the text of "get" + " +3"
//
// Building from a row is not free of effects: it brings the row's stored lock kind up to date, and it marks
// weapons and ring skins (planet level reached) and scenes (scene lock kind 1) unlocked.
//
// `catchData` points at the row without owning it: the table managers keep every row they handed out for the
// whole run (also across a reload), and level unlock entries live with their level row.
#include <cstdint>
#include <string>
#include <variant>

#include "data/ITableItem.h"
#include "data/tables/LevelUnlockData.h"
#include "engine/core/Math.h"

class ActorData;
class WeaponData;
class RingSkinData;
class CircleData;
class SceneData;
class LevelData;
namespace Table {
class ActorSkinData;
}

enum class BtnType : int {
    Normal = 0,                   // free action: play, use, equip, confirm
    Ad = 1,                       // pays by a rewarded video
    Diamond = 2,                  // pays `cost` diamonds
    Level = 3,                    // needs planet level `cost`
    ReviveCoin = 4,               // succeeds when `cost` is at most 9
    Endless = 5,                  // the entry of a planet level
    Time = 6,                     // a countdown to `receiveTime`; no action
    UnlockWithDefaultAvatar = 7,  // a character skin that needs the character's default skin first; no action
};

class BtnData {
public:
    using CatchData = std::variant<std::monostate, ITableItem*, LevelUnlockData*>;

    BtnType btnType = BtnType::Normal;
    engine::Color btnColor{0, 0, 0, 0};  // tint of the highlight animation
    int64_t receiveTime = 0;             // Time: Unix seconds (UTC) at which the countdown ends
    std::string btnTxt;                  // appended after the key's text; the whole label without a key
    std::string localizationKey;         // empty: no key
    int cost = 0;                        // diamonds, planet level, or a count
    bool costIsLocalizationParam = false;  // the key's text is formatted with `cost` as {0}
    bool IsSong = false;                 // the ad of this button unlocks a song
    CatchData catchData;                 // the row the model stands for
    std::string ad_position;
    std::string ad_position_type;
    bool needShowDiamondNotEnoughTips = true;  // the payment check shows its hint when the player cannot pay

    BtnData() = default;
    // General: the key's text (formatted with the cost when `costIsParam`) is the whole label.
    BtnData(std::string localKey, BtnType bType, engine::Color color, int costNum, bool costIsParam = false);
    // The key's text followed by `txt`.
    BtnData(std::string localKey, std::string txt, BtnType bType, engine::Color color, int costNum);
    // From an unlockable row, by its lock state.
    explicit BtnData(ActorData& data);
    explicit BtnData(Table::ActorSkinData& data);
    explicit BtnData(WeaponData& data);
    explicit BtnData(RingSkinData& data);
    explicit BtnData(CircleData& data);
    explicit BtnData(SceneData& data);
    // A planet level of the level list: Endless, its planet's name.
    explicit BtnData(LevelData& data);
    // A level unlock entry: Normal.
    explicit BtnData(LevelUnlockData& data);

    void SetADPos(std::string pos, std::string pos_type);

    // The label: the key's text in the current language (formatted with `cost` when `formatCost` and
    // costIsLocalizationParam) followed by btnTxt; btnTxt alone without a key.
    std::string Label(bool formatCost = true) const;

    // The row as `Row`, or nullptr when the model carries none of that class.
    template <typename Row>
    Row* Catch() const {
        if (auto* const* row = std::get_if<ITableItem*>(&catchData)) return dynamic_cast<Row*>(*row);
        if (auto* const* entry = std::get_if<LevelUnlockData*>(&catchData)) return dynamic_cast<Row*>(*entry);
        return nullptr;
    }
    bool HasCatch() const { return !std::holds_alternative<std::monostate>(catchData); }
};
