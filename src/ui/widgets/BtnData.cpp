/*
 * Turns a table row into a button model: kind, label, cost and tint follow from the row's lock
 * state. Characters, character skins, weapons, ring skins and boards share one path,
 * StartUnlockRow and then FromUnlockRow, with a RowKind for the differences in colour and text.
 * Scenes have their own branch because their lock kinds are numbered differently. Several
 * constructors also write to the row they read, so building a model can change stored state. Label
 * later joins the key's text and the plain text.
 */
#include "ui/widgets/BtnData.h"

#include <utility>

#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/CircleData.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/SceneData.h"
#include "data/tables/WeaponData.h"

namespace {

// Fully transparent, the same value as the model's default tint.
constexpr engine::Color kNoColor{0, 0, 0, 0};

// What the unlockable row kinds do differently.
struct RowKind {
    // These defaults serve weapons and ring skins through kPlainKind; characters and boards
    // override them.
    engine::Color openColor = kNoColor;
    engine::Color diamondColor = kNoColor;
    engine::Color adColor = kNoColor;
    const char* adFormat = "{0}/{1}";
    bool unknownKindClearsKey = false;  // boards show no key for a lock kind they do not know
};

// The stored lock kinds the row constructors write (SkinLockType values).
constexpr int kOpen = 0;
constexpr int kDiamond = 1;
constexpr int kAd = 2;
constexpr int kPlanetLevel = 4;

// Returns an empty key when the level has no row, which makes Label fall back to btnTxt.
std::string PlanetNameKeyOf(int level) {
    const LevelData* row = LevelManager::Instance()->GetItem(level);
    if (!row) {
        GameLog::Warn("BtnData: no level row {0} for a planet-level unlock", level);
        return {};
    }
    return row->PlanetNameKey;
}

// The shared steps of the unlockable rows; `levelReached` writes what the kind stores once the planet level
// of a level lock is reached.
template <typename Row, typename LevelReached>
void FromUnlockRow(BtnData& m, Row& row, bool unlocked, const RowKind& kind, LevelReached levelReached) {
    // An unlocked row is handled as kind 0 whatever its table says, so a bought diamond row gets a
    // free button and has the open kind stored.
    const int lockKind = unlocked ? kOpen : row.UnlockType;
    switch (lockKind) {
        case kOpen:
            m.btnType = BtnType::Normal;
            m.btnColor = kind.openColor;
            row.SetLockType(kOpen);
            break;
        case kDiamond:
            m.btnType = BtnType::Diamond;
            m.btnColor = kind.diamondColor;
            m.cost = row.UnLockValuePut();
            m.btnTxt = std::to_string(m.cost);
            // The "use" key set by StartUnlockRow must go, or Label would put its text in front of
            // the price.
            m.localizationKey.clear();
            row.SetLockType(kDiamond);
            break;
        case kAd:
            m.btnType = BtnType::Ad;
            m.btnColor = kind.adColor;
            row.SetLockType(kAd);
            // With 2 videos counted and 5 needed, a plain row or a board shows "2/5" and a
            // character " 2 / 5 " with the extra spaces.
            m.btnTxt = TextFormat::Format(kind.adFormat, row.AdvCount(), row.UnLockValuePut());
            m.localizationKey.clear();
            break;
        case kPlanetLevel:
            // The bound itself counts as reached: if the row needs level 5, a player at level 4
            // gets the Level button and one at level 5 the Normal button. Neither branch sets a
            // tint, so the model keeps the transparent default.
            if (LevelManager::Instance()->level < row.GetUnlockNum(0)) {
                m.btnType = BtnType::Level;
                m.cost = row.UnLockValuePut();
                // The label becomes the name key of the planet belonging to the level held in
                // cost.
                m.localizationKey = PlanetNameKeyOf(m.cost);
                row.SetLockType(kPlanetLevel);
            } else {
                m.btnType = BtnType::Normal;
                levelReached();
            }
            break;
        default:
            m.btnType = BtnType::Normal;
            // Other row kinds keep "shop_use" here. The row's stored lock kind is left untouched
            // for an unknown kind.
            if (kind.unknownKindClearsKey) m.localizationKey.clear();
            break;
    }
}

// Every unlockable row starts from its row, no text and the "use" key.
void StartUnlockRow(BtnData& m, ITableItem* row) {
    // Keeps a plain pointer, so the row must outlive the model.
    m.catchData = row;
    m.btnTxt.clear();
    m.localizationKey = "shop_use";
}

constexpr RowKind kPlainKind{};
constexpr RowKind kCharacterKind{kNoColor, ConstantData::BlueBtn, ConstantData::PurpleBtn, " {0} / {1} ", false};
constexpr RowKind kBoardKind{ConstantData::YellowBtn, ConstantData::BlueBtn, ConstantData::PurpleBtn, "{0}/{1}", true};

}  // namespace

BtnData::BtnData(std::string localKey, BtnType bType, engine::Color color, int costNum, bool costIsParam)
    : btnType(bType),
      btnColor(color),
      localizationKey(std::move(localKey)),
      cost(costNum),
      costIsLocalizationParam(costIsParam) {}

BtnData::BtnData(std::string localKey, std::string txt, BtnType bType, engine::Color color, int costNum)
    : btnType(bType), btnColor(color), btnTxt(std::move(txt)), localizationKey(std::move(localKey)), cost(costNum) {}

BtnData::BtnData(ActorData& data) {
    StartUnlockRow(*this, &data);
    FromUnlockRow(*this, data, data.IsUnlock(), kCharacterKind, [&] { data.SetLockType(kOpen); });
}

BtnData::BtnData(Table::ActorSkinData& data) {
    StartUnlockRow(*this, &data);
    // A skin with a nonzero AvatarType depends on its character's default skin. While that one is
    // not available, the button only says so and the early return skips the skin's own price. If
    // the character or its default skin is not found, the skin is treated by its own lock.
    if (data.AvatarType != 0) {
        const ActorData* actor = ActorDataManager::Instance()->GetItem(data.ActorId);
        const Table::ActorSkinData* defaultSkin = actor ? actor->DefaultAvatarData() : nullptr;
        if (defaultSkin && !defaultSkin->PrepareUnlock()) {
            btnType = BtnType::UnlockWithDefaultAvatar;
            btnColor = ConstantData::BlueBtn;
            localizationKey = "unlock_with_default_avatar";
            data.SetLockType(kAd);
            return;
        }
    }
    FromUnlockRow(*this, data, data.PrepareUnlock(), kCharacterKind, [&] { data.SetLockType(kOpen); });
}

BtnData::BtnData(WeaponData& data) {
    StartUnlockRow(*this, &data);
    FromUnlockRow(*this, data, data.IsUnlock(), kPlainKind, [&] {
        // Weapons and ring skins set their unlock flag as well as the lock kind; characters and
        // their skins store the lock kind alone.
        data.SetIsUnlock(1);
        data.SetLockType(kOpen);
    });
}

BtnData::BtnData(RingSkinData& data) {
    StartUnlockRow(*this, &data);
    FromUnlockRow(*this, data, data.IsUnlock(), kPlainKind, [&] {
        data.SetIsUnlock(1);
        data.SetLockType(kOpen);
    });
}

BtnData::BtnData(CircleData& data) {
    StartUnlockRow(*this, &data);
    // The empty callback means a board writes nothing to its row when the planet level is reached.
    FromUnlockRow(*this, data, data.IsUnlock(), kBoardKind, [] {});
}

BtnData::BtnData(SceneData& data) {
    localizationKey = "shop_use";
    if (data.IsUnlock()) {
        btnColor = ConstantData::YellowBtn;
        return;
    }
    // Scene kinds are not the row constants above: 1 opens the scene at once, 2 costs diamonds and
    // 3 takes a video. A kind 2 scene with LockNum 300 gets cost 300 and the label "300". A video
    // scene keeps the "shop_use" text, and any other kind leaves a Normal button without a tint.
    switch (data.LockType) {
        case 1:
            data.SetIsUnlock(true);
            btnColor = ConstantData::YellowBtn;
            break;
        case 2:
            btnType = BtnType::Diamond;
            btnColor = ConstantData::BlueBtn;
            cost = data.LockNum;
            btnTxt = std::to_string(data.LockNum);
            localizationKey.clear();
            break;
        case 3:
            btnType = BtnType::Ad;
            btnColor = ConstantData::PurpleBtn;
            break;
        default:
            break;
    }
}

BtnData::BtnData(LevelData& data) : btnType(BtnType::Endless), localizationKey(data.PlanetNameKey) {
    catchData = static_cast<ITableItem*>(&data);
}

// Uses the variant's second pointer type, which Catch checks separately from table rows.
BtnData::BtnData(LevelUnlockData& data) { catchData = &data; }

void BtnData::SetADPos(std::string pos, std::string pos_type) {
    ad_position = std::move(pos);
    ad_position_type = std::move(pos_type);
}

std::string BtnData::Label() const {
    // Only an empty key makes btnTxt the whole label; otherwise btnTxt is appended with no
    // separator, so it has to bring its own space.
    if (localizationKey.empty()) return btnTxt;
    if (costIsLocalizationParam) return UILocalization::Name(localizationKey, cost) + btnTxt;
    return UILocalization::Name(localizationKey) + btnTxt;
}
