#pragma once
// LevelUpWnd: the player-level window, the main menu's planet tab. This version is the tab's frame: it shows
// the resource bar and the main menu, records itself as the tab to restore, clears the planet badge for good
// whenever it becomes active, notes when it opened (DataManager::FixedOpenLevelTime) and holds the back key
// (HomeBackKey). The level list fills it later.
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/home/HomeBackKey.h"

class LevelUpWnd : public Window<LevelUpWnd> {
public:
    RINGBEAT_WINDOW(LevelUpWnd, "LevelUpWnd");
    ~LevelUpWnd() override;

    void BackBtn() { mBackKey.Press(); }

    // What both planet windows do when they become active: the badge is seen.
    static void MarkPlanetSeen();

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

private:
    class View : public GameWindowView<LevelUpWnd, ILevelUpWnd> {
    public:
        using GameWindowView::GameWindowView;
        void BackBtn() override { mWnd.BackBtn(); }
    };
    View mView{*this};
    HomeBackKey mBackKey;
};
