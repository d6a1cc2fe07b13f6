#pragma once
// MaskWnd: a transparent full-screen window that catches taps while reward icons fly, so nothing below
// reacts. It never becomes the active window, so opening or closing it leaves the shared parts alone, and
// it closes itself one frame plus 2 s of scaled time after opening unless its user closes it first.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

class MaskWnd : public Window<MaskWnd> {
public:
    RINGBEAT_WINDOW(MaskWnd, "MaskWnd");

    static constexpr float kAutoCloseSeconds = 2.0f;
    ~MaskWnd() override { GameWindows::Mask.Unregister(&mView); }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    // The running delayed close; empty when none runs.
    engine::RoutineHandle co;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    GameWindowView<MaskWnd, IMaskWnd> mView{*this};
    static engine::Routine DaleyHide(std::weak_ptr<MaskWnd> self);
};
