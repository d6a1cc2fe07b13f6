/*
 * Plays the story as a chain of steps, one routine per step on the interface root. RunPlot sets up
 * the texts and starts PlayStep, which fades the line in, holds it, fades it out and calls RunPlot
 * with the next id until an id of 0. Taps, the skip button and OnClose stop the routine through
 * StopStep, so at most one step is running. PlotCoro is the handle they share.
 */
#include "ui/home/prepare/PlotWnd.h"

#include "core/AnalyticDataHelper.h"
#include "core/DOTweenExtension.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "data/PlotManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "resources/SoundManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;



namespace {

// The window while it is still open; null once it has been closed.
PlotWnd* Alive(const std::weak_ptr<PlotWnd>& self) {
    // The lock alone is not enough, as a closed window can still be owned by someone; a null
    // WndObject marks it closed. The raw pointer is good until the next co_await, after which it
    // has to be looked up again.
    std::shared_ptr<PlotWnd> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

}  // namespace

PlotWnd::~PlotWnd() { GameWindows::Plot.Unregister(&mView); }

std::weak_ptr<PlotWnd> PlotWnd::Self() { return std::dynamic_pointer_cast<PlotWnd>(weak_from_this().lock()); }

bool PlotWnd::OnOpen() {
    AnalyticDataHelper::Track("page_show", {{"page", std::string("story")}});
    DataManager::PlotRunningGame = true;

    auto onClick = [](e::GameObject* go, void (PlotWnd::*handler)(), PlotWnd* wnd) {
        if (go)
            EventTriggerListener::Get(go)->onPointerClick = [wnd, handler](e::GameObject*, e::PointerEventData&) {
                (wnd->*handler)();
            };
    };
    skipBtn = Need("SkipBtn");
    tabTips = Need("TapTips");
    Mask = Need("Mask");
    if (e::GameObject* line = Need("tips")) {
        // Both components sit on the same object: one takes the text key, the other the alpha.
        tipsTxt = line->GetComponent<LocalizationText>();
        fadeTxt = line->GetComponent<e::Text>();
    }
    if (e::GameObject* hint = Need("TapTipsTxt")) TapTipsTxt = hint->GetComponent<LocalizationText>();
    onClick(skipBtn.get(), &PlotWnd::OnClickSkinBtn, this);
    onClick(tabTips.get(), &PlotWnd::OnTapTipsClick, this);
    onClick(Mask.get(), &PlotWnd::OnTapTipsClick, this);

    BackWnd::Instance()->AddBackListen(BackCallback(this, &PlotWnd::BackBtn));
    GameWindows::Plot.Register(&mView);
    return Window::OnOpen();
}

bool PlotWnd::OnClose() {
    DataManager::SetIsPlotGame(1);
    DataManager::PlotRunningGame = false;
    SoundManager::Instance()->StopMusicFadeOut();
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &PlotWnd::BackBtn));
    // Whatever closed the window, no step goes on fading its text or chaining to the next step.
    StopStep();
    if (fadeTxt) e::DOKill(fadeTxt.get());
    GameWindows::Plot.Unregister(&mView);
    return Window::OnClose();
}

void PlotWnd::StopStep() {
    if (!PlotCoro) return;
    // Without a root there is nothing left to stop, yet the handle is still emptied below so that
    // the next StopStep returns at once.
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(PlotCoro);
    PlotCoro = {};
}

void PlotWnd::RunPlot(int plotId) {
    const PlotData* plot = PlotManager::Instance()->GetPlotData(plotId);
    if (!plot) {
        GameLog::Error("Run plot error {0}", plotId);
        return;
    }
    StopStep();  // a step still running gives way to this one
    currentPlot = plot;
    if (fadeTxt) e::DOKill(fadeTxt.get());
    if (TapTipsTxt) TapTipsTxt->ChangeKey(plot->TapKey);
    // The line is made transparent before its key changes, so the new text does not flash at the
    // old line's alpha.
    if (fadeTxt) fadeTxt->SetAlpha(0.0f);
    if (tipsTxt) tipsTxt->ChangeKey(plot->key);
    UIRoot* root = UIRoot::Instance();
    if (!root) {
        GameLog::Warn("PlotWnd: no interface root to run the story on");
        return;
    }
    PlotCoro = root->StartRoutine(PlayStep(Self(), *plot));
}

// The step data comes by value, so the routine keeps its own copy across its waits, while
// currentPlot may already point to another step.
e::Routine PlotWnd::PlayStep(std::weak_ptr<PlotWnd> self, PlotData plot) {
    PlotWnd* wnd = Alive(self);
    if (!wnd) co_return;
    if (e::Text* line = wnd->fadeTxt.get()) DOTweenExtension::DoAlpha(line, 0.0f, 1.0f, FadeTime);
    // The hold includes the fade-in: a delayTime of 4 gives 1.5 s of fading and 2.5 s at full
    // alpha, and the next step starts at 5.5 s, after the fade-out.
    co_await e::Seconds{static_cast<float>(plot.delayTime)};
    wnd = Alive(self);
    if (!wnd) co_return;
    if (plot.nextID == 0) {
        wnd->PlotCoro = {};  // the last line stays until a tap
        co_return;
    }
    if (e::Text* line = wnd->fadeTxt.get()) DOTweenExtension::DoAlpha(line, line->alpha(), 0.0f, FadeTime);
    co_await e::Seconds{FadeTime};
    wnd = Alive(self);
    if (!wnd) co_return;
    // The handle must be emptied before RunPlot, whose StopStep would otherwise stop the very
    // routine that is making the call.
    wnd->PlotCoro = {};  // this routine ends here; the next step runs on a routine of its own
    wnd->RunPlot(plot.nextID);
}

void PlotWnd::OnTapTipsClick() {
    StopStep();
    if (currentPlot && currentPlot->nextID != 0) RunPlot(currentPlot->nextID);
    else Close();
}

void PlotWnd::OnClickSkinBtn() {
    StopStep();
    Close();
}
