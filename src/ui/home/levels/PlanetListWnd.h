#pragma once
// PlanetListWnd: the twin of the level window opened from the preparation window's planet button (template
// "LevelUpWnd2"). The same level list without the galaxy entry; it hides the preparation window while open
// and shows it again at its close, its "CloseBtn" and the back key close it, and its activations leave the
// music and the remembered main-menu tab alone.
#include "ui/framework/Window.h"
#include "ui/home/levels/LevelList.h"

class PlanetListWnd : public Window<PlanetListWnd> {
public:
    RINGBEAT_WINDOW(PlanetListWnd, "LevelUpWnd2");

    static constexpr float kFrameBottom = 145.0f;

    int PopUpConfigID() const override { return 6002; }
    bool CanBeActiveWindow() const override { return true; }

    void BackBtn() { Close(); }
    const LevelList& List() const { return mList; }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

private:
    LevelList mList;
};
