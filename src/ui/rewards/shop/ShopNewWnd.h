#pragma once
// ShopNewWnd: the skin shop, the main menu's shop tab. One vertical list holds four sections (characters,
// boards, weapons, ring skins), each a header counting unlocked rows over a three-column grid of cells;
// above it a preview shows the selected item with its bonuses, the character's skin choices and one action
// button that equips the item or unlocks it (diamonds, rewarded ads, planet level).
//
//   GlobalFunc::OpenWnd<UI::InGame::ShopNewWnd>();            // the main menu's third tab
//   shop->ShowSkin(SkinQueueManager::SkinData(LevelSkinType::Skate, 4002));   // the board section
//
// Selecting a cell previews its row: only the previewed ids (DataManager::SelectedTempShow*) and
// DataManager::ShopSelect change, and the preview parts hear "EquipNewActor", "EquipNewCircle",
// "EquipNewWeapon" or "EquipNewRing" with the row id. Only the action button's success changes an equipped
// id. Every activation and every Hide put the character, board and weapon previews back to the equipped
// items; the ring-skin preview changes only by selection.
//
// The window builds one cell per table row when it opens and keeps them for its life; selections only bind
// cells again. The section toggles are switched on only by SetToggleOn (opening, the scroll listener,
// ShowSkin); their changes only redraw the toggles' looks, and the list scrolls only through the section
// buttons' taps and SetVerProgress. Main thread only; the messages are delivered at once.
#include <array>
#include <memory>
#include <vector>

#include "data/SkinQueueManager.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/Window.h"
#include "ui/rewards/shop/ShopType.h"
#include "ui/rewards/shop/SkinUnlockItem.h"
#include "ui/widgets/ComListItem.h"

class ActorData;
class AttributeAddItem;
class AvatarListItem;
class ButtonItem;
class MainShopItem;
class ShopItem;
class SkinUIShowController;
class ToggleCompoent;
class UnlockItem;

namespace UI::InGame {

class ShopNewWnd : public Window<ShopNewWnd>, public IReturnable {
public:
    RINGBEAT_WINDOW(ShopNewWnd, "ShopWnd");
    using ShopType = UI::InGame::ShopType;
    using Entries = std::vector<std::shared_ptr<ListItemData>>;

    ~ShopNewWnd() override;

    static constexpr float layoutOffest = 80;   // a section's header band
    static constexpr float DefineHeight = 440;  // one grid row and one cell
    static constexpr float CellWidth = 363;
    static constexpr int Columns = 3;
    static inline float StartOffest = 0;        // the content's position when the window opened

    void Hide() override;
    void OnReturnClick() override { Hide(); }

    // Switches on the section toggle of the skin's kind (Actor 1, Skate 2, Weapon 3, Avatar 4 the ring-skin
    // toggle); another kind is logged and changes nothing.
    void ShowSkin(const SkinQueueManager::SkinData& data);
    // Switches on toggle i (0 to 3); the toggle group switches the others off.
    void SetToggleOn(int i);
    // Scrolls to the start of a section; RingSkin and other values go to the list's bottom end.
    void SetVerProgress(int type);
    // Normalized position of a section's start: Role 1, Skate below the characters, others 0.
    float GetVerProgress(int type) const;
    // Previews entry `index` of the section last tapped; true when the previewed id changed.
    bool SetClick(int index);
    void SetEquipState(bool isEquip, bool unlockDefault);
    void RefreshAttr();
    void DisplayRings();
    void SetToggleComment();
    void OnPlayerToggle(bool on) { if (on) SetVerProgress(0); }
    void OnSkateToggle(bool on) { if (on) SetVerProgress(1); }
    void OnWeaponToggle(bool on) { if (on) SetVerProgress(2); }
    void OnRingSkinToggle(bool on) { if (on) SetVerProgress(3); }
    void EquipActor(BtnData& model);
    void EquipCircle(BtnData& model);
    void EquipWeapon(BtnData& model);
    void EquipRing(BtnData& model);
    void OnSelectAvatar(int avatarId);
    void ShowSkinePannel();
    void RefreshLanguage();
    // A tap on entry i of section k (what the cells' taps run).
    void OnCellTap(ShopType section, int index);
    // The scroll listener's step for the content's current position.
    void OnScrollChanged();
    // The section whose band holds the content position y.
    int SectionAt(float y) const;
    // The content's position where a section starts (SetVerProgress's targets for Role to Weapon).
    float SectionStart(int type) const;

    ShopType _shopStyle = ShopType::None;
    Entries skinList, skateList, weaponList, ringSkinList, allSkinDataList;
    const Entries* currentList = nullptr;
    std::vector<engine::Ref<MainShopItem>> ActorList;
    std::array<std::unique_ptr<SkinUnlockItem>, 4> allSkinUnlock;
    std::vector<engine::Ref<AttributeAddItem>> _attributeAddItems;
    std::vector<UnlockItem*> unlockItems;
    engine::Ref<MainShopItem> currentSelectItem;
    std::shared_ptr<ListItemData> currentSelectItemData;
    std::vector<int> currentPlayerAvatarList;
    std::array<engine::Ref<engine::Toggle>, 4> skinTgs;
    std::array<engine::Ref<ToggleCompoent>, 4> skinTgcs;

    engine::ScrollRect* scroll() const { return mScroll.get(); }
    engine::RectTransform* content() const { return mContent.get(); }
    ButtonItem* actionButton() const { return mActorBtn.get(); }
    AvatarListItem* avatarList() const { return mAvatarList.get(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

private:
    class View : public GameWindowView<ShopNewWnd, IShopNewWnd> {
    public:
        using GameWindowView::GameWindowView;
    };

    void FindControls();
    void FillLists();
    void BuildCells();
    // The section's entries and grid.
    Entries& SectionList(ShopType section);
    // Character, board and weapon previews back to the equipped items (and the equipped character's skin).
    void RestorePreviews();
    // The previewed character; none outside the table.
    ActorData* PreviewedActor() const;
    // Binds the action button to the previewed character's previewed skin; false (button hidden) without one.
    bool BindActorButton(ActorData& actor);
    bool ActorEquipped(const ActorData& actor) const;
    void RefreshActorNotEquipTxt(const ActorData* actor);
    template <typename Row>
    void BindRowButton(Row& row, const char* position, void (ShopNewWnd::*handler)(BtnData&));
    // Shared end of EquipCircle, EquipWeapon and EquipRing.
    template <typename Row>
    void EquipRow(BtnData& model, ShopType section, ListItemDataType kind, void (*select)(int), const char* message,
                  const char* position, void (ShopNewWnd::*handler)(BtnData&));
    void RestartSwitchEffect();

    View mView{*this};
    engine::Ref<engine::ScrollRect> mScroll;
    engine::Ref<engine::RectTransform> mContent;
    std::array<engine::Ref<engine::GameObject>, 4> mGrids;
    std::array<std::vector<engine::Ref<MainShopItem>>, 4> mSectionCells;
    engine::Ref<engine::GameObject> mCellTemplate;
    engine::Ref<engine::Transform> mPlayer;
    engine::Ref<SkinUIShowController> mShowcase;
    engine::Ref<engine::GameObject> mRingDisplay;
    engine::Ref<engine::Image> mRingDisplayImg;
    engine::Ref<engine::GameObject> mSwitchEffect;
    engine::Ref<engine::GameObject> mGuide;
    engine::Ref<engine::Text> mNameTitle;
    engine::Ref<AvatarListItem> mAvatarList;
    engine::Ref<ButtonItem> mActorBtn;
    engine::Ref<engine::GameObject> mActorEquip;
    engine::Ref<engine::GameObject> mActorNotEquip;
    engine::Ref<engine::Text> mActorNotEquipTxt;
    engine::Ref<engine::GameObject> mEffectLight;
    int mLanguageToken = 0;
    int mScrollToken = 0;
    bool mBuilt = false;
};

}  // namespace UI::InGame
