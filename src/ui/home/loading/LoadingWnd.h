#pragma once
// LoadingWnd: the full-screen cover over scene switches and level builds, on the Guide layer. It stays open
// across scene loads (a scene's start closes every window but this one and the back-key overlay) and is shown
// and hidden through GlobalFunc::ShowLoading's count; the game reaches it through ILoadingWnd.
//
// The bar fills at `speed` bar units per second of game time towards the cap the loader raises
// (SetMaxProgress, in percent). The fill ends on the first frame whose unclamped sum reaches 1, but with the
// tip panel not before 3 s after the showing; the bar is drawn clamped to the cap, so it waits at the cap until
// then. When the fill ends `loadingDone()` turns true and a done action given through SetSpeedAndDoneAction
// releases one show count and runs, once.
//
// The first loading of the run shows the start panel (background picture and logo); every later showing the
// tip panel with the current loading tip of GuideManager, skipping a tip whose picture is not there yet. While
// the planet map loads, the planet group mirrors the percentage and turns its spinner. A back button (shown
// by the level build after a slow audio load, never within 2 s of activation) abandons the load and starts a
// built-in song. Opening sends the return-day events (the day after the first opening, days 3 and 7).
//
// The fill and the planet routines run on the interface root; they hold the window weakly and end when it is
// gone. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ComSlider;

class LoadingWnd : public Window<LoadingWnd> {
public:
    RINGBEAT_WINDOW(LoadingWnd, "LoadingWnd");
    LoadingWnd();
    ~LoadingWnd() override;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    // The one tip picture that ships with the game; it is never downloaded.
    static constexpr const char* www_pic = "img_leadpic1";
    // The tip panel's fill does not end sooner than this after a showing.
    static constexpr float kTipMinSeconds = 3.0f;
    // The back button stays hidden this long after an activation.
    static constexpr float kReturnDelaySeconds = 2.0f;
    // Cleared at the first activation of the run.
    static inline bool isFirst = true;

    // ---- What the loaders call ----
    void SetMaxProgress(int percent);
    void SetSpeedAndDoneAction(float newSpeed, std::function<void()> action);
    // The end of a scene load: the fill goes at 2 a second, unless the tip panel is up and what is left of the
    // fill at the current speed ends within 2.3 s of the activation.
    void SpeedUp();
    void ShowReturn(bool show);
    // Binds the bar; the value is not shown.
    void UpdateProgress(int value);
    bool IsLoadingDone() const { return _loadingDone; }

    void Show() override;
    void Hide() override;
    void Close() override;

    // The back button and the back key: abandons the load and starts a built-in song.
    void OnClickReturn();
    void BackBtn() { OnClickReturn(); }
    void RefreshLanguage();

    // ---- State ----
    float currentProgress = -1.0f;  // the bar value 0..1; -1 until the first showing
    float speed = 0.5f;             // bar units per second of game time
    float targetprogress = 0.0f;    // the cap 0..1, kept between showings
    float maxTime = kTipMinSeconds; // least seconds from a showing to the end of the fill; -1: none
    float OpenTime = 0.0f;          // game time of the last showing
    float activeTime = 0.0f;        // game time of the last activation
    bool _loadingDone = false;
    std::function<void()> doneAction;
    engine::RoutineHandle ctx;  // the running fill routine
    std::string guideTex;       // the tip picture on show

    // Controls found at opening.
    engine::Ref<engine::GameObject> startImage, guide, backBtn, planet, preloadUIParticle;
    engine::Ref<engine::Image> colorBg2, logo, guideIcon;
    engine::Ref<engine::RectTransform> colorBg2Top, pointsP;
    engine::Ref<engine::Text> guideLoadingTxt, progressTxt, progressP;
    engine::Ref<ComSlider> progressSlider;

protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;
    // The loading window sends no page event.
    void EventSubmit(platform::AnalyticsParams* = nullptr) override {}

private:
    class View : public GameWindowView<LoadingWnd, ILoadingWnd> {
    public:
        using GameWindowView::GameWindowView;
        void SpeedUp() override { mWnd.SpeedUp(); }
        bool loadingDone() const override { return mWnd.IsLoadingDone(); }
        void SetSpeedAndDoneAction(float speed, std::function<void()> onDone) override {
            mWnd.SetSpeedAndDoneAction(speed, std::move(onDone));
        }
        void SetMaxProgress(int percent) override { mWnd.SetMaxProgress(percent); }
        void UpdateProgress(int value) override { mWnd.UpdateProgress(value); }
        void ShowReturn(bool show) override { mWnd.ShowReturn(show); }
    };

    std::weak_ptr<LoadingWnd> Self();
    void FindControls();
    void SendReturnEvents();
    void BindSlider();
    void UpdateProgressValue();
    void UpdateGuide();
    void ClearGuideTexture();
    static engine::Routine PlayProgress(std::weak_ptr<LoadingWnd> self);
    static engine::Routine FitTopBand(std::weak_ptr<LoadingWnd> self);
    static engine::Routine MirrorPlanetProgress(std::weak_ptr<LoadingWnd> self);
    static engine::Routine TurnSpinner(std::weak_ptr<LoadingWnd> self);

    View mView{*this};
    int mLanguageToken = 0;
    bool mLanguageHooked = false;
};

// A second cover window without behaviour of its own (nothing in the game opens it by its class).
class FakeLoadingWnd : public Window<FakeLoadingWnd> {
public:
    RINGBEAT_WINDOW(FakeLoadingWnd, "FakeLoadingWnd");
    FakeLoadingWnd();
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
};
