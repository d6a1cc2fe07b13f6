#pragma once
// PlotWnd: the short story of the planets, told once per install before the first song. The in-song
// controller's story intro opens it by class name and plays the first step once it is open:
//
//   GlobalFunc::OpenWnd("PlotWnd", [] { if (IPlotWnd* w = GameWindows::Plot.Existing()) w->RunPlot(1); });
//   while (DataManager::PlotRunningGame) co_await engine::NextFrame{};
//
// A step (PlotManager) shows one line of text: it fades in over FadeTime while its hold time runs (counted
// from the start of the fade-in, scaled time), then, unless it is the last step, fades out over FadeTime and
// chains to the next one. The tap hint under it names what a tap does. A tap on the hint or anywhere on the
// mask goes on at once: the next step from transparent, or a close at the last step. The skip button closes
// at any time. The back key is swallowed while the story is open.
//
// While open the window keeps DataManager::PlotRunningGame set; its close (by any road: a tap, the skip
// button, a scene start closing every window) stores IsPlotGame (the story is seen), clears PlotRunningGame,
// fades the story music out and stops the step routine, which runs on the interface root.
#include <memory>

#include "data/PlotManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}
class LocalizationText;

class PlotWnd : public Window<PlotWnd> {
public:
    RINGBEAT_WINDOW(PlotWnd, "PlotWnd");
    ~PlotWnd() override;

    // The duration of each fade of a story line.
    static constexpr float FadeTime = 1.5f;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    // Plays that step and the steps it chains to; an id without a step is logged and changes nothing.
    void RunPlot(int plotId);
    // The tap on the hint or the mask: the next step at once, or the close at the last step.
    void OnTapTipsClick();
    // The skip button: closes at once.
    void OnClickSkinBtn();
    // The back key: swallowed while the story is open.
    void BackBtn() {}

    const PlotData* currentPlot = nullptr;
    // The running step routine on the interface root; empty when none runs.
    engine::RoutineHandle PlotCoro;
    engine::Ref<LocalizationText> tipsTxt, TapTipsTxt;
    engine::Ref<engine::Text> fadeTxt;
    engine::Ref<engine::GameObject> skipBtn, tabTips, Mask;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    class View : public GameWindowView<PlotWnd, IPlotWnd> {
    public:
        using GameWindowView::GameWindowView;
        void RunPlot(int plotId) override { mWnd.RunPlot(plotId); }
    };

    static engine::Routine PlayStep(std::weak_ptr<PlotWnd> self, PlotData plot);
    void StopStep();
    std::weak_ptr<PlotWnd> Self();

    View mView{*this};
};
