#pragma once
// AdWatingWnd: the blocking overlay while the game waits for a rewarded video to load. It sits on the
// message-box layer and never becomes the active window. Its countdown runs on real time (a paused game,
// time scale 0, still counts): once the time is up NeedClose turns true; the overlay itself stays until
// SetClose (the ad facade's waiting routine closes it), except with ShowThenAutoClose. The back key closes it.
//
//   AdWatingWnd::Show(3);
//   if (AdWatingWnd::NeedClose()) AdWatingWnd::SetClose();
#include <memory>

#include "core/ControlHelper.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/framework/Window.h"

class AdWatingWnd : public Window<AdWatingWnd> {
public:
    RINGBEAT_WINDOW(AdWatingWnd, "AdWatingWnd");

    static constexpr float kStepSeconds = 0.05f;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

    // Opens the overlay (or shows it again) and, once it is open, starts its countdown of `time` seconds; a
    // countdown already running starts again.
    static void Show(float time);
    // The same, but the overlay closes itself when the time is up.
    static void ShowThenAutoClose(float time);
    // When the overlay is open: the wait is over and it closes.
    static void SetClose();
    // The overlay is not open, or its wait is over.
    static bool NeedClose();

    bool needClose = false;
    engine::Ref<ControlHelper> controlHelper;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void BackKey() { SetClose(); }
    static void Open(float time, bool closeDirectly);
    static engine::Routine AutoClose(std::weak_ptr<AdWatingWnd> self, float time, bool closeDirectly);
};
