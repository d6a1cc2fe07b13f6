/*
 * Wires the two buttons and the back key to the window's two ways out, and registers its view with
 * the game while it is open. Each way out sends its message before it closes the window. The
 * banner follows activation, not opening, so it goes away whenever the window stops being the
 * active one.
 */
#include "ui/ingame/pause/PauseWnd.h"

#include "core/AnalyticDataHelper.h"
#include "engine/core/Messages.h"
#include "game/AdsManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"



// Covers a window destroyed without OnClose: the view is a member and must not stay registered
// after it.
PauseWnd::~PauseWnd() { GameWindows::Pause.Unregister(&mView); }

bool PauseWnd::OnOpen() {
    continueBtn = Control("coinBtn");
    backBtn = Control("backBtn");
    if (continueBtn)
        EventTriggerListener::Get(continueBtn.get())->onPointerClick = [this](engine::GameObject*,
                                                                              engine::PointerEventData&) {
            ContinueGame();
        };
    if (backBtn)
        EventTriggerListener::Get(backBtn.get())->onPointerClick = [this](engine::GameObject*,
                                                                          engine::PointerEventData&) { Back(); };
    BackWnd::Instance()->AddBackListen(BackCallback(this, &PauseWnd::BackBtn));
    GameWindows::Pause.Register(&mView);
    AnalyticDataHelper::Track("page_show", {{"page", std::string("pause")}});
    return Window::OnOpen();
}

void PauseWnd::OnActive() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
    Window::OnActive();
}

void PauseWnd::OnDeactive() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner();
    Window::OnDeactive();
}

bool PauseWnd::OnClose() {
    // The callback is built anew, so removal relies on the same object and method matching the one
    // added in OnOpen.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &PauseWnd::BackBtn));
    GameWindows::Pause.Unregister(&mView);
    return Window::OnClose();
}

void PauseWnd::ContinueGame() {
    engine::Messenger::Send("GameContinue");
    Close();
}

void PauseWnd::Back() {
    engine::Messenger::Send("GameOver", 1);
    Close();
}
