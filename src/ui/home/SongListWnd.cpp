#include "ui/home/SongListWnd.h"

#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/UIMainMenu.h"

RINGBEAT_REGISTER_WINDOW(SongListWnd);

SongListWnd::~SongListWnd() { GameWindows::SongList.Unregister(&mView); }

bool SongListWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    GameWindows::SongList.Register(&mView);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SongListWnd::BackBtn));
    if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) {
        menu->isNeedShowAd = false;
        menu->SetToggle(0, true);
        menu->SetToggle(1, false);
        menu->isNeedShowAd = true;
    }
    return Window::OnOpen();
}

bool SongListWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SongListWnd::BackBtn));
    GameWindows::SongList.Unregister(&mView);
    return Window::OnClose();
}

void SongListWnd::OnActive() {
    IMainMenu::WindowToggle = 0;
    Window::OnActive();
}
