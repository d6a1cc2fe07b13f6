/*
 * Shows a waiting overlay and keeps the state of the wait in needClose, which callers poll. Open's
 * callback clears the flag and starts AutoClose on the ControlHelper that OnOpen attached. Time
 * running out, SetClose and the back key all end the wait by setting the flag.
 */
#include "ui/ads/AdWatingWnd.h"

#include "engine/ui/Canvas.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"


namespace {
constexpr const char* kCountdown = "AutoClose";
}

void AdWatingWnd::Show(float time) { Open(time, false); }

void AdWatingWnd::ShowThenAutoClose(float time) { Open(time, true); }

void AdWatingWnd::Open(float time, bool closeDirectly) {
    GlobalFunc::OpenWnd<AdWatingWnd>([time, closeDirectly] {
        if (!Exist()) return;
        std::shared_ptr<AdWatingWnd> wnd = Instance();
        wnd->needClose = false;
        if (ControlHelper* helper = wnd->controlHelper.get()) {
            // Stopping by name first makes a repeated Show count again from the full time.
            helper->StopRoutine(kCountdown);
            helper->StartRoutine(kCountdown, AutoClose(wnd, time, closeDirectly));
        }
    });
}

void AdWatingWnd::SetClose() {
    if (!Exist()) return;
    std::shared_ptr<AdWatingWnd> wnd = Instance();
    wnd->needClose = true;
    wnd->Close();
}

// A missing overlay counts as finished, so a caller polling this does not wait for a window that
// has gone.
bool AdWatingWnd::NeedClose() { return !Exist() || Instance()->needClose; }

bool AdWatingWnd::OnOpen() {
    // The overlay's own canvas draws on the sorting layer of the layer canvas it belongs to.
    engine::Canvas* own = WndObject()->GetComponent<engine::Canvas>();
    if (engine::Canvas* layer = OwnCanvas(); own && layer) own->SetSortingLayerName(layer->sortingLayerName());
    needClose = false;
    controlHelper = ControlHelper::Attach(WndObject());
    BackWnd::Instance()->AddBackListen(BackCallback(this, &AdWatingWnd::BackKey));
    return Window::OnOpen();
}

bool AdWatingWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &AdWatingWnd::BackKey));
    return Window::OnClose();
}

engine::Routine AdWatingWnd::AutoClose(std::weak_ptr<AdWatingWnd> self, float time, bool closeDirectly) {
    float left = time;
    while (true) {
        std::shared_ptr<AdWatingWnd> wnd = self.lock();
        if (!wnd) co_return;
        // A time of 3 takes about 60 steps of 0.05 s; zero or less ends on the first pass.
        if (left <= 0.0f || wnd->needClose) {
            wnd->needClose = true;
            if (closeDirectly) SetClose();
            co_return;
        }
        left -= kStepSeconds;
        // Releases the window before suspending, else the sleeping routine would keep it alive.
        wnd.reset();
        co_await engine::RealSeconds{kStepSeconds};
    }
}
