/*
 * Joins the calibration panel's ending to the window's own close and holds the back key from
 * opening to closing.
 */
#include "ui/home/settings/AdjustDelayWnd.h"

#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/home/settings/VorlenMusicAdjustmentPanel.h"

namespace e = engine;

bool AdjustDelayWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources;
    if (e::GameObject* panel = Control("VorlenMusicAdjustmentPanel"))
        mPanel = panel->GetComponent<VorlenMusicAdjustmentPanel>();
    if (VorlenMusicAdjustmentPanel* panel = mPanel.get()) {
        // The panel keeps only a weak reference, so an ending that arrives after the window or its
        // object has gone does nothing.
        std::weak_ptr<WindowBase> self = weak_from_this();
        panel->closeEvent = [self] {
            if (auto window = self.lock(); window && window->WndObject()) window->Close();
        };
    }
    BackWnd::Instance()->AddBackListen(BackCallback(this, &AdjustDelayWnd::BackBtn));
    return Window::OnOpen();
}

bool AdjustDelayWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &AdjustDelayWnd::BackBtn));
    GlobalFunc::PlayBackMusic(true);
    return Window::OnClose();
}
