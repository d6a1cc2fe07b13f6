#pragma once
// LevelUpWnd: the player-level window, the main menu's planet tab. A list of the planet levels (LevelList:
// the highest at the top, a progress bar beside it), an entry into the galaxy of planets ("PlanetEntry":
// the planet window in galaxy mode) and the home back key (HomeBackKey).
//
//   GlobalFunc::OpenWnd("LevelUpWnd");   // the planet tab, the first screen with tab 1 remembered, the developer panel
//
// Every activation (tab switches only hide and show it) starts the menu music unless it plays already,
// hides the 3D camera, remembers tab 1, clears the planet badge for good and scrolls to the current level;
// hiding shows the camera again. The back handler stays registered while the window is only hidden, so it
// also answers the back key on the songs tab. Opening notes the fixed-step clock in
// DataManager::FixedOpenLevelTime (the cells' scrolling textures measure from it).
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/home/HomeBackKey.h"
#include "ui/home/levels/LevelList.h"

class SongData;

class LevelUpWnd : public Window<LevelUpWnd> {
public:
    RINGBEAT_WINDOW(LevelUpWnd, "LevelUpWnd");
    ~LevelUpWnd() override;

    static constexpr int kPopUpConfigId = 6002;
    static constexpr float kMenuMusicVolume = 0.7f;

    int PopUpConfigID() const override { return kPopUpConfigId; }

    void BackBtn() { mBackKey.Press(); }
    void OnClickEntry();
    int64_t BackTick() const { return mBackKey.BackTick; }
    const LevelList& List() const { return mList; }

    // What both planet windows do when they become active: the badge is seen.
    static void MarkPlanetSeen();
    // What both do at opening: the clock noted, the page reported.
    static void NoteOpening();
    // The menu music, unless it plays already.
    static void EnsureMenuMusic();
    // The record the menu music plays from (song 789987, clip "plot_guide").
    static SongData& MenuMusic();

protected:
    bool OnOpen() override;
    bool OnClose() override;
    bool OnHide() override;
    void OnActive() override;

private:
    class View : public GameWindowView<LevelUpWnd, ILevelUpWnd> {
    public:
        using GameWindowView::GameWindowView;
        void BackBtn() override { mWnd.BackBtn(); }
    };
    View mView{*this};
    HomeBackKey mBackKey;
    LevelList mList;
};
