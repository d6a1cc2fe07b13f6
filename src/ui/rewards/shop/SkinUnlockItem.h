#pragma once
// SkinUnlockItem: the header of one skin shop section, "shop_unlock" with "<unlocked>/<total>" of the
// section's table (characters, boards, weapons; any other section counts the ring skins). Its template is
// "ActorSkinTags"; the shop adopts the header objects of its own template:
//
//   auto header = UIItem::Adopt<SkinUnlockItem>(tagObject, content, "", ShopType::Weapon);
//   header->Show();                          // counts, then shows
//   header->UpdateUnlocks(ShopType::Weapon); // after an unlock; other sections are ignored
#include <string>

#include "ui/rewards/shop/ShopType.h"
#include "ui/widgets/UIItem.h"

class LocalizationMember;

class SkinUnlockItem : public UIItem {
public:
    SkinUnlockItem() = default;
    explicit SkinUnlockItem(UI::InGame::ShopType type) : currentShopType(type) {}

    std::string PrefabName() const override { return "ActorSkinTags"; }

    void UpdateUnlocks(UI::InGame::ShopType type);
    void Show() override;

    UI::InGame::ShopType currentShopType = UI::InGame::ShopType::Role;
    LocalizationMember* localizationMember() const { return _localizationMember.get(); }

protected:
    bool Initialize() override;

private:
    engine::Ref<LocalizationMember> _localizationMember;
};
