/*
 * Draws one shop cell from a table row and equips that row when the cell's own button succeeds.
 * SetData stores the entry, sets the icon and the marks from the ids held in DataManager, and
 * binds the button to an Equip handler for the row's kind. The handlers write the new id back to
 * DataManager and then switch the cell to its equipped view. Subclasses change the look through
 * the virtual SetShopIcon, EquipView and SetEquipedState, which the base SetData reaches, so a
 * change in that call chain affects all three cell classes.
 */
#include "ui/rewards/shop/ShopItem.h"

#include "core/Const.h"
#include "core/Define.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/CircleData.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/SceneData.h"
#include "data/tables/WeaponData.h"
#include "engine/core/TypeName.h"
#include "game/GlobalFunc.h"
#include "player/skins/ShowcaseComponents.h"
#include "resources/ImageUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/ShopViewHelpers.h"
#include "ui/rewards/shop/ShopType.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;
using UI::InGame::ShopType;
using shopview::SetShown;

namespace {

// The skin shop section of a cell kind; None for scenes and empty cells.
ShopType SectionOf(ListItemDataType kind) {
    switch (kind) {
        case ListItemDataType::actor: return ShopType::Role;
        case ListItemDataType::circle: return ShopType::Skate;
        case ListItemDataType::weapon: return ShopType::Weapon;
        case ListItemDataType::ringskin: return ShopType::RingSkin;
        default: return ShopType::None;
    }
}

// The equipped and the previewed id of a kind; 0 for kinds without one.
int EquippedId(ListItemDataType kind) {
    switch (kind) {
        case ListItemDataType::actor: return DataManager::SelectedPlayerId();
        case ListItemDataType::circle: return DataManager::SelectedCircleSkinId();
        case ListItemDataType::weapon: return DataManager::SelectedWeaponId();
        case ListItemDataType::ringskin: return DataManager::SelectedRingSkinId();
        default: return 0;
    }
}

int PreviewedId(ListItemDataType kind) {
    switch (kind) {
        case ListItemDataType::actor: return DataManager::SelectedTempShowPlayerId();
        case ListItemDataType::circle: return DataManager::SelectedTempShowCircleSkinId();
        case ListItemDataType::weapon: return DataManager::SelectedTempShowWeaponId();
        case ListItemDataType::ringskin: return DataManager::SelectedTempShowRingSkinId();
        default: return 0;
    }
}

// The scene the player plays in: the random scene while it is chosen.
int CurrentScene() {
    return DataManager::RandomSelectScene() == ShopItem::kRandomScene ? ShopItem::kRandomScene
                                                                       : DataManager::SelectedScene();
}

// Fetches the row by type from the button's model. The result is null, with a warning, when the
// model was built from another kind of row, and the handlers then leave without changing the
// selection.
template <typename Row>
Row* RowOf(const BtnData& model) {
    Row* row = model.Catch<Row>();
    if (!row) GameLog::Warn("ShopItem: the button's model carries no row of the cell's kind");
    return row;
}

}  // namespace

// ---- ShopItem ----

std::string ShopItem::ActiveWindowName() {
    IWindow* active = WindowManager::ActiveWindow();
    if (!active) return {};
    std::string name = e::TypeName::Of(active->WindowClass());
    // Each pass replaces one pair of colons and searches on from just behind the new dot:
    // UI::InGame::ShopNewWnd becomes UI.InGame::ShopNewWnd and then UI.InGame.ShopNewWnd.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

int ShopItem::RowId() const { return mData && mData->tableItem ? mData->tableItem->Key() : 0; }

UnlockItem* ShopItem::Unlockable() const {
    return mData && mData->tableItem ? dynamic_cast<UnlockItem*>(mData->tableItem) : nullptr;
}

// Expects a filled cell. An empty one has kind none, and both its row id and its previewed id are
// 0, which would compare as equal; SetData returns before it gets here in that case.
bool ShopItem::Highlighted() const {
    const ListItemDataType kind = Kind();
    const int id = RowId();
    if (!useMain() && PreviewedId(kind) == id) return true;
    const ShopType section = SectionOf(kind);
    if (section == ShopType::None) return false;
    // ShopSelect packs section and row id into one number, so division gives the section and the
    // remainder the id. With 2 * ShopMul + 5 the weapon cell of row 5 matches, while a board of
    // row 5 fails on the section. This holds only while row ids stay below ShopMul.
    const bool selected = DataManager::ShopSelect / Const::ShopMul == static_cast<int>(section) &&
                          DataManager::ShopSelect % Const::ShopMul == id;
    // Boards follow the shop's selection in every cell; the other kinds only in the skin shop's cells.
    return selected && (useMain() || kind == ListItemDataType::circle);
}

// Can be called again on the same cell, which is how a highlight moves. An empty entry is stored
// and hides the star note, but the icon, marks and button keep their previous state.
void ShopItem::SetData(std::shared_ptr<ListItemData> entry) {
    mData = std::move(entry);
    // NeedStarUnlockView may have shown this note for the previous entry, so it is cleared before
    // anything else.
    SetShown(advanceTxt.get(), false);
    if (!mData || !mData->tableItem) return;
    SetShopIcon();
    const ListItemDataType kind = Kind();
    const int id = RowId();
    const std::string idText = std::to_string(id);
    if (kind != ListItemDataType::scene) SetShown(usedObj.get(), EquippedId(kind) == id);

    // Binds the cell's button, when it has one, to the row's model.
    auto bind = [this](BtnData model, const std::string& pos, const std::string& posType, auto handler) {
        if (!buttonItem) return;
        model.SetADPos(pos, posType);
        buttonItem->SetData(std::move(model), [this, handler](BtnData& m) { (this->*handler)(m); });
    };
    const std::string w = ActiveWindowName();
    const bool highlighted = Highlighted();
    switch (kind) {
        // A character's button is bound even when the cell is highlighted. The kinds below bind
        // theirs only when not highlighted, because EquipView(true) hides the button there.
        case ListItemDataType::actor: {
            EquipView(highlighted);
            // The static casts here and below trust the entry's type to match the real class of
            // its row; nothing checks it at run time.
            bind(BtnData(*static_cast<ActorData*>(mData->tableItem)), w + "_skin_" + idText, "skin",
                 &ShopItem::EquipActor);
            SetShown(rightTop.get(), true);
            break;
        }
        case ListItemDataType::weapon:
        case ListItemDataType::ringskin:
        case ListItemDataType::circle: {
            if (highlighted) {
                EquipView(true);
            } else {
                EquipView(false);
                if (kind == ListItemDataType::weapon)
                    bind(BtnData(*static_cast<WeaponData*>(mData->tableItem)), w + "_skin_" + idText, "skin",
                         &ShopItem::EquipWeapon);
                else if (kind == ListItemDataType::ringskin)
                    bind(BtnData(*static_cast<RingSkinData*>(mData->tableItem)), w + "_skin_" + idText, "skin",
                         &ShopItem::EquipRingSkin);
                else
                    bind(BtnData(*static_cast<CircleData*>(mData->tableItem)), w + "_circle_" + idText, "circle",
                         &ShopItem::EquipCircle);
            }
            SetShown(rightTop.get(), false);
            break;
        }
        case ListItemDataType::scene: {
            // Scenes have no preview, so their highlight is simply the scene in use and does not
            // go through Highlighted.
            if (CurrentScene() == id) {
                EquipView(true);
            } else {
                EquipView(false);
                bind(BtnData(*static_cast<SceneData*>(mData->tableItem)), w + "_scene_" + idText, "scene",
                     &ShopItem::EquipScene);
            }
            break;
        }
        default: break;
    }
}

// Touches the "in use" mark and nothing else, so it can be sent to cells of every kind after one
// item is equipped. Scenes have no section and are left alone.
void ShopItem::RefreshSelect(int type) {
    const ListItemDataType kind = Kind();
    if (type != static_cast<int>(kind)) return;
    if (SectionOf(kind) != ShopType::None) SetShown(usedObj.get(), EquippedId(kind) == RowId());
}

void ShopItem::SetShopIcon() {
    if (!icon || !mData || !mData->tableItem) return;
    std::string atlas = kShopAtlas;
    std::string sprite;
    switch (Kind()) {
        case ListItemDataType::actor: sprite = static_cast<ActorData*>(mData->tableItem)->IconImage; break;
        case ListItemDataType::weapon:
        // The result of Unlockable is used directly, so weapon and board rows have to derive from
        // UnlockItem.
        case ListItemDataType::circle: sprite = Unlockable()->uiIcon(); break;
        case ListItemDataType::scene: sprite = static_cast<SceneData*>(mData->tableItem)->IconName; break;
        case ListItemDataType::ringskin: {
            // Ring art comes from its own atlas at native size and is then scaled to 0.64, so it
            // returns here instead of going through the shared sizing below.
            ImageUtil::SetImageNativeSizeAtAtlas(kRingAtlas, static_cast<RingSkinData*>(mData->tableItem)->uiIcon(),
                                                 icon.get());
            icon->transform()->SetLocalScale(e::Vector3::one() * 0.64f);
            icon->SetPreserveAspect(true);
            return;
        }
        default: return;
    }
    ImageUtil::SetImageSizeAtAtlas(atlas, sprite, icon.get());
    icon->SetPreserveAspect(true);
}

void ShopItem::SetEquipedState(bool on) { SetShown(selectedImg.get(), on); }

void ShopItem::EquipView(bool on) {
    SetShown(euipedImg.get(), on);
    SetShown(buttonItem.get(), !on);
    // This call is virtual: in the preparation and main cells it also changes the background, the
    // bonus badge and the animation.
    SetEquipedState(on);
}

// Replaces both the equipped image and the button with the note. The note stays until the next
// SetData hides it.
void ShopItem::NeedStarUnlockView(int stars) {
    SetShown(euipedImg.get(), false);
    SetShown(buttonItem.get(), false);
    SetEquipedState(false);
    if (!advanceTxt) return;
    SetShown(advanceTxt.get(), true);
    advanceTxt->SetFont(FontManager::GetFont(DataManager::SystemLanguage(), 1));
    advanceTxt->SetText(UILocalization::Name("unlock_when_x_stars", stars));
}

void ShopItem::EquipActor(BtnData& model) {
    auto* row = RowOf<ActorData>(model);
    if (!row) return;
    const int old = DataManager::SelectedPlayerId();
    // The new id is stored before the message goes out, so a listener that reads DataManager finds
    // the new choice, while the message itself carries the id that was replaced.
    DataManager::SetSelectedPlayerId(row->Id);
    shopview::SendId("RefreshShopActor", old);
    if (!row->IsUnlock()) row->SetIsUnlock(1);
    EquipView(true);
}

void ShopItem::EquipCircle(BtnData& model) {
    auto* row = RowOf<CircleData>(model);
    if (!row) return;
    const int old = DataManager::SelectedCircleSkinId();
    DataManager::SetSelectedCircleSkinId(row->Id);
    shopview::SendId("RefreshShopCircle", old);
    row->SetIsUnlock(1);
    EquipView(true);
}

void ShopItem::EquipWeapon(BtnData& model) {
    auto* row = RowOf<WeaponData>(model);
    if (!row) return;
    DataManager::SetSelectedWeaponId(row->Id);
    row->SetIsUnlock(1);
    EquipView(true);
}

void ShopItem::EquipRingSkin(BtnData& model) {
    auto* row = RowOf<RingSkinData>(model);
    if (!row) return;
    DataManager::SetSelectedRingSkinId(row->Id);
    row->SetIsUnlock(1);
    EquipView(true);
}

void ShopItem::EquipScene(BtnData& model) {
    // Scene models carry no row: the scene is the one this cell's button was bound for.
    auto* row = model.Catch<SceneData>();
    // Kind returns scene only when mData is set, so the entry can be read here without another
    // check.
    if (!row && Kind() == ListItemDataType::scene) row = static_cast<SceneData*>(mData->tableItem);
    if (!row) {
        GameLog::Warn("ShopItem: a scene button without a scene row");
        return;
    }
    // Read before the setters below run, since they change what CurrentScene returns.
    const int old = CurrentScene();
    if (row->Id == kRandomScene) {
        DataManager::SetRandomSelectScene(kRandomScene);
    } else {
        // The random flag has to be cleared as well, because CurrentScene would otherwise keep
        // returning kRandomScene. Choosing the random scene leaves the stored single scene
        // untouched.
        DataManager::SetRandomSelectScene(0);
        DataManager::SetSelectedScene(row->Id);
    }
    shopview::SendId("RefreshShopScene", old);
    row->SetIsUnlock(true);
    EquipView(true);
}

void ShopItem::ClickEvent(e::PointerEventData& data) {
    if (clickEvent) {
        // Works on a copy, so the callable stays alive even if the action replaces clickEvent
        // while it runs.
        auto action = clickEvent;
        action();
    }
    // Checked after the action, so it sees whatever view the action has left. A cell that has just
    // become equipped does not pass the tap on to its button.
    const bool equippedShown = euipedImg && euipedImg->activeSelf();
    if (!equippedShown && buttonItem && buttonItem->gameObject()->activeSelf()) buttonItem->ClickEvent(data);
}

// ---- InPrepareShopItem ----

void InPrepareShopItem::SetData(std::shared_ptr<ListItemData> entry) {
    ShopItem::SetData(std::move(entry));
    if (!newImageFlag) return;
    const UnlockItem* row = Unlockable();
    const int level = row ? row->SpecialLevel : 0;
    // Levels 1 to 4 have a badge. Level 0, which also stands for an empty cell or a scene, hides
    // it silently; level 5 hides it and logs a warning.
    if (level < 1 || level > 4) {
        if (level > 4) GameLog::Warn("InPrepareShopItem: rarity " + std::to_string(level) + " has no badge");
        SetShown(newImageFlag.get(), false);
        return;
    }
    SetShown(newImageFlag.get(), true);
    ImageUtil::SetImageNativeSize(Define::GetConstSpecialName(level), newImageFlag.get());
}

void InPrepareShopItem::EquipView(bool on) {
    // The base call is still needed, because it passes the highlight on through SetEquipedState.
    // It also shows either the equipped image or the button, so both are hidden afterwards and not
    // before.
    ShopItem::EquipView(on);
    SetShown(euipedImg.get(), false);
    SetShown(buttonItem.get(), false);
}

// Does not call the base version: the highlight is drawn by the background sprite, and selectedImg
// stays hidden in both states.
void InPrepareShopItem::SetEquipedState(bool on) {
    if (stg && shopBg) shopBg->SetSprite(stg->GetStateSprite(on));
    SetShown(selectedImg.get(), false);
    SetAttrItemState(on);
}

void InPrepareShopItem::SetAttrItemState(bool on) {
    if (attrItem) attrItem->SetData(Unlockable(), on, false);
}

// ---- MainShopItem ----

void MainShopItem::SetShopIcon() {
    // Both views are hidden before the entry is checked, so an empty cell or a kind without a case
    // below shows no picture.
    SetShown(icon.get(), false);
    SetShown(objView.get(), false);
    if (!icon || !mData || !mData->tableItem) return;
    switch (Kind()) {
        case ListItemDataType::actor:
            SetShown(icon.get(), true);
            ImageUtil::SetImageSizeAtAtlas(kShopAtlas, static_cast<ActorData*>(mData->tableItem)->IconImage, icon.get());
            icon->SetPreserveAspect(true);
            break;
        case ListItemDataType::ringskin:
            SetShown(icon.get(), true);
            icon->transform()->SetLocalScale(e::Vector3::one() * 0.8f);
            ImageUtil::SetImageNativeSizeAtAtlas(kRingAtlas, static_cast<RingSkinData*>(mData->tableItem)->uiIcon(),
                                                 icon.get());
            break;
        case ListItemDataType::circle:
        case ListItemDataType::weapon: {
            if (Kind() == ListItemDataType::circle) {
                // Boards are placed at a fixed height of 30 while x and z keep the template's
                // values, so binding the cell again does not move the icon any further.
                e::Vector3 at = icon->transform()->localPosition();
                icon->transform()->SetLocalPosition({at.x, 30.0f, at.z});
            }
            SetShown(icon.get(), true);
            ImageUtil::SetImageSizeAtAtlas(kShopAtlas, Unlockable()->uiIcon(), icon.get());
            break;
        }
        default: break;
    }
}

void MainShopItem::SetEquipedState(bool on) {
    InPrepareShopItem::SetEquipedState(on);
    // Runs on each binding, so the cell that loses the highlight gets false and the one that gains
    // it gets true.
    if (animation) animation->DoAnimation(on);
}

float MainShopItem::GetPhoneLevel() { return Utils::GetPhoneLevel() < 2 ? 0.5f : 1.0f; }
