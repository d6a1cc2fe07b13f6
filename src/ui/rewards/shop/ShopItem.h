#pragma once
// The shop cells: one list cell per unlockable row (character, board, weapon, ring skin or scene), in one
// line of inheritance. Everything a cell shows is recomputed by SetData from the stored selection, so a
// window moves a highlight by binding the cells again and refreshes the "in use" marks with RefreshSelect.
//
//  - ShopItem: icon, "in use" mark (the equipped item), highlight (the previewed item) and an action button
//    of its own that equips or unlocks the row; the tabbed shop's board and scene pages use it.
//  - InPrepareShopItem: adds a background that follows the highlight, a rarity badge and a bonus badge, and
//    never shows the cell's own button or equipped image (the preparation screen's cells).
//  - MainShopItem: the skin shop's cell; its highlight comes from DataManager::ShopSelect (section x
//    Const::ShopMul + row id) and its 3D view spins while highlighted.
//
//   cell->SetData(std::make_shared<ListItemData>(*board));
//   cell->RefreshSelect(static_cast<int>(ListItemDataType::circle));   // after equipping a board
//
// The cell's button reports its ad placement as W + "_skin_" / "_circle_" / "_scene_" + id, W being the
// active window's class with its namespaces joined by "." (ActiveWindowName). One success of the button
// unlocks the row (the cells do not count ads). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ComListItem.h"

class AttributeAddItem;
class ButtonItem;
class RotateAnimation;
class SpriteToggle;
class UnlockItem;

class ShopItem : public ComListItem {
public:
    static constexpr const char* kShopAtlas = "ShopSkin";
    static constexpr const char* kRingAtlas = "RingSkin";
    static constexpr int kRandomScene = 2000;

    engine::Ref<engine::Image> rightTop;
    engine::Ref<engine::Image> icon;
    std::function<void()> clickEvent;
    engine::Ref<ButtonItem> buttonItem;
    engine::Ref<engine::GameObject> euipedImg;
    engine::Ref<engine::Text> shopTxt;
    engine::Ref<engine::Image> selectedImg;
    engine::Ref<engine::Text> advanceTxt;
    engine::Ref<engine::GameObject> usedObj;

    void SetData(std::shared_ptr<ListItemData> entry) override;
    // Shows the "in use" mark again when `type` (a ListItemDataType) is the cell's kind.
    void RefreshSelect(int type) override;

    // Whether the highlight follows DataManager::ShopSelect for every kind (the skin shop's cells).
    virtual bool useMain() const { return false; }
    virtual void SetName() {}
    virtual void SetShopIcon();
    // The highlight.
    virtual void SetEquipedState(bool on);
    // Equipped image when on, the cell's button when not; then the highlight.
    virtual void EquipView(bool on);
    // The unlock-at-stars note instead of the button.
    virtual void NeedStarUnlockView(int stars);
    // Success handlers of the cell's button.
    virtual void EquipActor(BtnData& model);
    virtual void EquipRingSkin(BtnData& model);
    virtual void EquipScene(BtnData& model);
    void EquipCircle(BtnData& model);
    void EquipWeapon(BtnData& model);

    // A tap on the cell: clickEvent, then the button's own tap while the button shows.
    void ClickEvent(engine::PointerEventData& data);

    // W of the ad placements: the active window's class name with "::" written as "."; empty without one.
    static std::string ActiveWindowName();
    // The kind and row of an entry; none for an empty entry.
    ListItemDataType Kind() const { return mData ? mData->type : ListItemDataType::none; }
    int RowId() const;
    // The row as an unlockable row (none for scenes and empty cells).
    UnlockItem* Unlockable() const;

protected:
    // Whether the row of this cell is the highlighted one.
    bool Highlighted() const;
};

class InPrepareShopItem : public ShopItem {
public:
    engine::Ref<engine::Image> shopBg;
    engine::Ref<engine::Image> newImageFlag;
    engine::Ref<AttributeAddItem> attrItem;
    engine::Ref<SpriteToggle> stg;

    void SetData(std::shared_ptr<ListItemData> entry) override;
    void SetName() override { ShopItem::SetName(); }
    void SetEquipedState(bool on) override;
    void EquipView(bool on) override;
    // The bonus badge with the highlight as its centre flag.
    virtual void SetAttrItemState(bool on);
};

class MainShopItem : public InPrepareShopItem {
public:
    engine::Ref<engine::GameObject> objView;
    engine::Ref<engine::GameObject> uiObject3D;
    engine::Ref<engine::Image> uiObject3Dimg;
    engine::Ref<RotateAnimation> animation;

    bool useMain() const override { return true; }
    void SetAttrItemState(bool on) override { InPrepareShopItem::SetAttrItemState(on); }
    void SetShopIcon() override;
    void SetEquipedState(bool on) override;
    // 0.5 on the weakest phones (tier below 2), else 1.
    static float GetPhoneLevel();
};
