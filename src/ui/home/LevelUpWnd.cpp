/*
 * Ties the window to the shared state around it: OnOpen registers the view and the back-key
 * callback, OnClose removes both, and OnActive records the tab and clears the badge.
 */
#include "ui/home/LevelUpWnd.h"

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/UIMainMenu.h"

RINGBEAT_REGISTER_WINDOW(LevelUpWnd);

// mView dies with the window, so it must leave GameWindows::LevelUp here too, in case OnClose did
// not run.
LevelUpWnd::~LevelUpWnd() { GameWindows::LevelUp.Unregister(&mView); }

void LevelUpWnd::MarkPlanetSeen() {
    // Stored before the refresh, and also when there is no menu to redraw.
    DataManager::SetMainPlanetRed(1);
    if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) menu->RefreshRed();
}

bool LevelUpWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    DataManager::FixedOpenLevelTime = engine::Time::fixedTime();
    GameWindows::LevelUp.Register(&mView);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &LevelUpWnd::BackBtn));
    return Window::OnOpen();
}

bool LevelUpWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &LevelUpWnd::BackBtn));
    GameWindows::LevelUp.Unregister(&mView);
    return Window::OnClose();
}

void LevelUpWnd::OnActive() {
    IMainMenu::WindowToggle = 1;
    MarkPlanetSeen();
    Window::OnActive();
}
