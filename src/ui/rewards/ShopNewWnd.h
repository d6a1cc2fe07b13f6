#pragma once
// ShopNewWnd: the skin shop, the main menu's shop tab. This version is the tab's frame: it shows the resource
// bar and the main menu and records itself as the tab to restore whenever it becomes active; the shop's tabs
// and cells fill it later.
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class ShopNewWnd : public Window<ShopNewWnd> {
public:
    RINGBEAT_WINDOW(ShopNewWnd, "ShopNewWnd");
    ~ShopNewWnd() override;

    // The shop's tabs.
    enum class ShopType : int { Role = 0, Skate = 1, Weapon = 2, RingSkin = 3, None = 99 };

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

private:
    GameWindowView<ShopNewWnd, IShopNewWnd> mView{*this};
};
