/*
 * Shows the level list in a window of its own and swaps out what lies behind it: opening hides the
 * preparation window, activation hides the main camera, and closing brings both back. The back-key
 * handler added at opening is taken off at closing.
 */
#include "ui/home/levels/PlanetListWnd.h"

#include "core/AnalyticDataHelper.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/levels/LevelUpWnd.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;


bool PlanetListWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    LevelUpWnd::NoteOpening();
    mList.InitVab(*this);
    if (IPrepareWnd* prepare = GameWindows::Prepare.Existing()) prepare->Hide();
    // Only the bottom edge moves; the x offset is read back and passed on unchanged.
    if (e::GameObject* frame = Control("frame"); frame && frame->rectTransform())
        frame->rectTransform()->SetOffsetMin({frame->rectTransform()->offsetMin().x, kFrameBottom});
    if (e::GameObject* bottom = Control("Bottom")) bottom->SetActive(true);
    if (e::GameObject* close = Control("CloseBtn"))
        EventTriggerListener::Get(close)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { Close(); };
    if (e::GameObject* entry = mList.planetEntry.get()) entry->SetActive(false);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &PlanetListWnd::BackBtn));
    AnalyticDataHelper::Track("page_show", {{"page", std::string("planettab")}});
    return Window::OnOpen();
}

bool PlanetListWnd::OnClose() {
    if (IPrepareWnd* prepare = GameWindows::Prepare.Existing()) prepare->Show();
    GlobalFunc::ShowMainCamera();
    // The handler to remove is named by the same object and method that OnOpen passed, so the two
    // calls must stay in step.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &PlanetListWnd::BackBtn));
    return Window::OnClose();
}

void PlanetListWnd::OnActive() {
    GlobalFunc::HideMainCamera();
    LevelUpWnd::MarkPlanetSeen();
    mList.ScrollToCurrentLevel();
    Window::OnActive();
}
