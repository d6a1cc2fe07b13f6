#pragma once
// PauseWnd: the small window over a paused run (the in-song controller opens it from GamePause, which has
// already stopped the run, the runners and the music). Two ways out:
//  - "coinBtn" continues: sends "GameContinue" (the run resumes from where it stopped) and closes;
//  - "backBtn", or the back key, leaves: sends "GameOver" with 1 (the run ends without a pass and its results
//    open) and closes.
// Every pause opens a fresh window; it stays until one of the two closes it. Opening reports the page
// ("page_show" {"page": "pause"}); the banner shows while the window is the active one.
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class PauseWnd : public Window<PauseWnd> {
public:
    RINGBEAT_WINDOW(PauseWnd, "PauseWnd");
    ~PauseWnd() override;

    void ContinueGame();
    void Back();
    // The back key: leaves the run like the back button.
    void BackBtn() { Back(); }

    engine::Ref<engine::GameObject> continueBtn;
    engine::Ref<engine::GameObject> backBtn;

protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;
    bool OnClose() override;

private:
    GameWindowView<PauseWnd, IPauseWnd> mView{*this};
};
