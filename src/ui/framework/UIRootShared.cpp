// The interface root's shared parts and the style step windows run as they become active.
#include "core/GoldFingerManager.h"
#include "engine/ui/Canvas.h"
#include "game/GlobalFunc.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

using namespace engine;

namespace {

// Puts `part` on the Common canvas just above `window`'s object (SetSiblingIndex clamps to the new parent).
void PutAbove(UIRoot& root, UIItem& part, const IWindow& window) {
    // An item without an object is left where it is.
    GameObject* go = part.SelfObject();
    if (!go) return;
    root.PutOnCanvas(ECanvasLayer::Common, go);
    // A window at index 3 asks for index 4 for the part, so siblings from 4 on are drawn over it.
    if (GameObject* wnd = window.WndObject()) go->transform()->SetSiblingIndex(wnd->transform()->GetSiblingIndex() + 1);
}

}  // namespace

// Builds one part per frame to spread the cost. The exists flag is set last, so until then
// ApplyWindowStyle returns early and never meets a half-built set.
Routine UIRoot::CreateCommonComponent() {
    mResourceBar = UIItem::Create<UIResourceBar>(SafeLayer(ECanvasLayer::Common));
#if RINGBEAT_EDITOR
    // The developer panel's hidden gesture: it opens what the developer tools registered, when they did.
    mResourceBar->BindDevGesture([] {
        // Tested when the gesture fires, not when it is bound, so a hook registered later still
        // works.
        if (DevHooks::OpenDevPanel) DevHooks::OpenDevPanel();
    });
#endif
    co_await NextFrame{};
    mMainMenu = UIItem::Create<UIMainMenu>(SafeLayer(ECanvasLayer::Common));
    co_await NextFrame{};
    mCommonReturn = UIItem::Create<UICommonReturn>(RootLayer(ECanvasLayer::Common));
    co_await NextFrame{};
    Transform* guide = RootLayer(ECanvasLayer::Guide);
    if (DevHooks::MakeRZT) mRZT = DevHooks::MakeRZT(guide);
    mFps = UIItem::Create<UIFps>(guide);
    // The shared parts start hidden; ApplyWindowStyle turns on what the active window asks for.
    mResourceBar->SetActive(false);
    mMainMenu->SetActive(false);
    mCommonReturn->SetActive(false);
    mFps->SetActive(GoldFingerManager::Instance()->showFps());
    mCommonComponentExists = true;
}

// Clears both flags along with the parts, so style steps are skipped until CreateCommonComponent
// has run to its end again.
void UIRoot::DestroyCommonComponent() {
    if (mResourceBar) mResourceBar->Close();
    if (mMainMenu) mMainMenu->Close();
    if (mCommonReturn) mCommonReturn->Close();
    mResourceBar.reset();
    mMainMenu.reset();
    mCommonReturn.reset();
    mCommonComponentExists = false;
    mCommonComponentStarted = false;
}

void UIRoot::AddMessageListener() {
    if (mResourceBar) mResourceBar->AddMessageListener();
}

void UIRoot::OpenDIYSearchWndDirect(const std::string&) { GlobalFunc::OpenWnd("DIYSearchWnd"); }

void UIRoot::ApplyWindowStyle(IWindow& window) {
    if (!mCommonComponentExists || !mResourceBar || !mMainMenu || !mCommonReturn) return;
    const WindowStyle style = window.WinStyle();

    if (style.Contains(WindowStyle::ShowResources)) {
        PutOnCanvas(ECanvasLayer::Common, mResourceBar->SelfObject());
        Canvas* common = CanvasOf(ECanvasLayer::Common);
        // Lifts the whole Common canvas one step over the window's canvas: a window canvas at
        // order 20 puts Common at 21.
        if (const Canvas* own = window.OwnCanvas(); common && own) common->SetSortingOrder(own->sortingOrder() + 1);
        if (mResourceBar->NeedShow()) mResourceBar->Show();
        mResourceBar->ShowProfile(!style.Contains(WindowStyle::HideProfile));
        mResourceBar->SetPlayerNodeState(!style.Contains(WindowStyle::HideResourcesPlayerNode));
        // These three flags are opt-outs: a style with ShowResources alone turns on the profile,
        // the player node and the rest.
        mResourceBar->SetAllState(!style.Contains(WindowStyle::ShowResourcesAfter));
    } else {
        mResourceBar->Hide();
    }

    if (style.Contains(WindowStyle::Return)) {
        mCommonReturn->SetActive(true);
        PutAbove(*this, *mCommonReturn, window);
    } else {
        mCommonReturn->SetActive(false);
    }

    // The menu has three cases: MainMenu shows it, KeepOriginal leaves it as the previous window
    // had it, and neither one hides it. The return button has no keep case.
    if (style.Contains(WindowStyle::MainMenu)) {
        mMainMenu->Show();
        PutAbove(*this, *mMainMenu, window);
    } else if (!style.Contains(WindowStyle::KeepOriginal)) {
        mMainMenu->Hide();
    }
}
