#pragma once
// GameWindowView: how a window class answers the game's view of it (game/GameWindows.h). The window owns one
// view, registers it in its slot while its object exists and the view forwards to the window:
//
//   class ShopNewWnd : public Window<ShopNewWnd> {
//       GameWindowView<ShopNewWnd, IShopNewWnd> mView{*this};
//       bool OnOpen() override { GameWindows::ShopNew.Register(&mView); ... }
//       bool OnClose() override { GameWindows::ShopNew.Unregister(&mView); ... }
//   };
//
// An interface with operations of its own gets a view derived from this one that forwards them too.
#include <functional>
#include <utility>

#include "ui/framework/WindowOpener.h"

template <typename Wnd, typename View>
class GameWindowView : public View {
public:
    explicit GameWindowView(Wnd& window) : mWnd(window) {}

    bool Exist() const override { return mWnd.WndObject() != nullptr; }
    bool Visible() const override { return mWnd.Visible(); }
    void Open(std::function<void()> onOpen = {}) override { GlobalFunc::OpenWnd<Wnd>(std::move(onOpen)); }
    void Show() override { mWnd.Show(); }
    void Hide() override { mWnd.Hide(); }
    void Close() override { mWnd.Close(); }

protected:
    Wnd& mWnd;
};
