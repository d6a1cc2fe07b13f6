#pragma once
// ReviveWnd: the offer to go on after the runner's health ran out. The in-song controller opens it by class
// name on "GameOver" with 0, over the stopped level, and it stays until one of four ways ends it:
//
//   revive      the revive button: free on the first two offers of an app run to a player who has never seen
//               a results screen, else after a rewarded ad; or the coin button for CoinCount revive coins
//               (1, 2, 4, 8, 16, then 16 within a run). Sends "Revive" (the run resumes), then closes.
//   countdown   5 s run out (100 s with the developer's full-star switch; none in the "1035_adv" channel,
//               which shows the next planet instead): closes, counts today's run, then sends "RestartGame".
//   give up     "btn_back" or the back key: the in-song controller ends the run with ending 0 (the results
//               open a frame later), then the window closes.
//   skip        "skipBtn": a rewarded ad; its reward loads the next song (NextGame). The reward is handed out
//               by reason (Install puts NextGame there), so it works after the window has gone too.
//
// The countdown pauses while the revive button's ad runs: from the click until the ad's reward or failure
// (or the ad facade going idle again after an ad that ended without one), and while the ad-waiting overlay
// shows. A window that becomes active above the offer stops it; when the offer is active again the countdown
// starts over from its full length and the planet model is gone. The toast never becomes active, so it
// leaves the countdown running.
//
// The window also shows the run's star progress: the three markers at their share of the song, lit once the
// song got there, and, when the next planet is at most three stars away, a marker over the star that would
// reach it with the tip "revive_lv".
//
// Every opening makes a fresh window object; CoinCount (on the game's view, reset by each run reset) and
// showCount live for the app run. Main thread only.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class BtnData;
class ButtonItem;
class ComStar;
class ControlHelper;
class LocalizationText;
struct PlanetModelData;

class ReviveWnd : public Window<ReviveWnd> {
public:
    RINGBEAT_WINDOW(ReviveWnd, "ReviveWnd");
    ReviveWnd();
    ~ReviveWnd() override;

    static constexpr float kCountSeconds = 5.0f;
    static constexpr float kLongCountSeconds = 100.0f;  // with DataManager::SettleFullStar 1
    static constexpr int kMaxCoinCount = 16;
    static constexpr int kFreeOffers = 2;  // offers per app run that revive for nothing (no results seen yet)

    // Offers opened in this app run (Engine::Reset starts again at 0, as a new process would).
    static inline int showCount = 0;

    // Makes the skip's ad reward (reason SkipLevel) load the next song. The app calls it once at start-up.
    static void Install();
    // The skip's reward: the song after the current one, loaded in the scene "Game". Uses no window state.
    static void NextGame();

    // ---- The buttons ----
    void ReviveByAd();
    void ReviveByCoin();
    void SkipLevel();
    // Gives up: the run ends with its results, then the window closes. The back key does the same.
    void Back();
    void BackBtn() { Back(); }

    // ---- State ----
    bool isFreeRevive = false;
    float CountTimeMax = 0.0f;
    float CountTimeCur = 0.0f;
    bool countDownStop = false;
    engine::RoutineHandle mIeCountDown;
    engine::Ref<ControlHelper> mControlHelper;
    engine::Ref<ButtonItem> reviveByAdBtn;
    engine::Ref<engine::GameObject> coinBtn, skipBtn, backBtn, btnBack;
    engine::Ref<engine::Image> countDownImg;
    engine::Ref<engine::Text> mCountDownText;
    engine::Ref<LocalizationText> tips;
    engine::Ref<engine::GameObject> mProgressBar;
    std::array<engine::Ref<ComStar>, 3> mStarItemObjLst;
    std::array<engine::Ref<engine::GameObject>, 3> mMaskObjs;
    engine::Ref<engine::RectTransform> rewardBox;
    engine::Ref<engine::RectTransform> arrow;
    engine::Tween starTween;
    std::shared_ptr<PlanetModelData> CurrentRunPlanet;

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

private:
    void InitVariable();
    void InitPlanet();
    void StarInit();
    void SendReviveMessage(bool coin);
    void OnReviveClick();
    void OnReviveAdFailed();
    // The countdown's pause may end: no revive ad is on its way and the ad-waiting overlay is not showing.
    bool MayResume();
    engine::Routine CountDown(float seconds);
    void SetCountText(float seconds);
    static void HookReset();

    GameWindowView<ReviveWnd, IReviveWnd> mView{*this};
    // The revive button's ad was asked for and has not answered yet.
    bool mAdPending = false;
    // ...and the ad facade has been seen busy with it since.
    bool mAdSeenBusy = false;
    engine::Tween mBackFade;
};
