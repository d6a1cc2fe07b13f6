#pragma once
// The skin shop's components, known to templates by these names: AttributeAddItem, AvatarListItem, ShopItem,
// InPrepareShopItem, MainShopItem, PrepareGroupItem, UISkinView, SkinItem. They are registered on the
// registry's first use; Register also registers the widget, skin and localized components the shop's
// templates name (the interface root and the player do that in the game). Calling it again is harmless.
class ShopComponents {
public:
    static void Register();
};
