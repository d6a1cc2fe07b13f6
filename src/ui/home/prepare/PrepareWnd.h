#pragma once
// PrepareWnd: the first screen of the game scene, over the built level that stands still behind it. It shows
// the song's name and best score, the player's planet (model, level name, star count) and head, the
// difficulty switch of songs finished with three stars, the entry to the skin-list panel and the tap area
// that starts the song: a press there sends "StartGame" (the in-song controller starts the music) and closes
// the window; the back button leaves the song ("GameOver" with 2).
//
// The game flow opens it by class name through the window opener and talks to it through IPrepareWnd
// (game/GameWindows.h), registered while the window is open:
//
//   GlobalFunc::OpenWnd("PrepareWnd", [] { if (auto* w = GameWindows::Prepare.Existing()) w->FadeShow(); });
//   if (IPrepareWnd* w = GameWindows::Prepare.Existing(); w && !w->WindowLoading()) w->StartGame();
//
// After opening, automatic steps run before a start is taken (`windowLoading`): they wait until the loading
// window has gone, show the planet model, may show a native ad, run the challenge difficulty's one-time guide
// and the first-play tutorial, open the skin-list panel by themselves at the day's third opening and show the
// rating prompt once. Until they end, StartGame does nothing, except that a call while the window is hidden
// (the story road starts the first song without the screen) is held and carried out when they end.
//
// Every timed step runs as a routine on the interface root and, after each wait, ends when this window object
// is gone: nothing is touched or opened after a close. Windows of later work (the guide overlay "GuildWnd",
// the tutorial "TutorialWnd", the rating prompt "RateUsWnd", the planet list) are opened by class name; one
// that is not registered is skipped with the opener's warning, and a guide overlay that does not open does
// not hold the steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class Animation;
class AnimationClip;
class RectTransform;
class Sprite;
class Text;
class Toggle;
}  // namespace engine
class HeadItem;
class LocalizationText;
class MulToggleItem;
struct PlanetModelData;

class PrepareWnd : public Window<PrepareWnd> {
public:
    RINGBEAT_WINDOW(PrepareWnd, "PrepareWnd");
    PrepareWnd();
    ~PrepareWnd() override;

    // Slide targets of the panel's mover (local y) and the slide time.
    static constexpr float kListUpY = 786.5f;
    static constexpr float kListDownY = -1000.0f;
    static constexpr float kSlideSeconds = 0.5f;

    // Asks for a tutorial picture that is neither shipped nor cached; `onDone` gets the picture, or none when
    // it cannot be had (called at once or later, on the main thread). Empty: no picture can be fetched.
    using PictureRequest =
        std::function<void(const std::string& name, std::function<void(std::shared_ptr<engine::Sprite>)> onDone)>;
    static inline PictureRequest RequestPicture;
    // Shows the rate button of the rating prompt the steps just opened; installed by the prompt's owner.
    static inline std::function<void()> ShowRateButton;

    // ---- Starting and leaving ----
    void StartGame();
    void Back();
    // The back key: closes the skin-list panel while its object is active, else leaves like Back.
    void BackBtn();
    // The tap area's press: ignored while the panel slides back; closed panel: starts; open: closes it.
    void OnCloseSkin();
    // The difficulty switch's three controls: toggles the song's challenge chart.
    void OnLeftArrowClick();
    void OnRightArrowClick();
    void RefreshLanguage();

    // ---- The skin-list panel ----
    void ClickSkinChangeBtn();
    void ClickListExitBtn();
    // Previews back to the equipped skins; sends "ResetEquipSkin".
    void ResetData();
    // Aims the camera at the previewed character's height ("CamMotionPlayer" "-1;" + ViewHeigh / 100).
    void ResetPlayerHeight();

    // ---- Automatic steps ----
    // Shows "redPoint" while LastPrePareRedPoint is below 1.
    void JudgeRedPoint();
    engine::Routine JudgeAutoPop(std::weak_ptr<PrepareWnd> self);
    engine::Routine DelayShowSkinChange(std::weak_ptr<PrepareWnd> self);
    engine::Routine WaitLoadingClose(std::weak_ptr<PrepareWnd> self);
    void Tutorial();

    // ---- State ----
    bool windowLoading = true;
    bool closing = false;
    bool openList = false;
    bool isUseFirst = false;
    bool clickChangeBtn_already = false;
    bool needNativeAd = true;
    // A start asked while the window was hidden and the steps still ran; carried out when they end.
    bool startHeld = false;
    engine::Vector2 arrowTempV2{0, 0};
    std::shared_ptr<PlanetModelData> CurrentRunPlanet;

    engine::Ref<engine::GameObject> startBtn, backBtn, line, PlanetBtn, PlanetModel, HeadArea;
    engine::Ref<engine::GameObject> Challenge, challengeLeftRow, challengeRightRow, mChangeBtn, noteText;
    engine::Ref<engine::GameObject> skinChangeBtn, exitList, preDisplay, redPoint, adRing;
    engine::Ref<engine::GameObject> playerListParent;
    engine::Ref<engine::RectTransform> MoveNode, tapToPlayRect, lineRect, leftRow, rightRow;
    engine::Ref<engine::Text> songNameTxt, tapToPlayTxt, PlanetNumTxt;
    engine::Ref<LocalizationText> recordScoreTxt, PlanetLevelNameTxt;
    engine::Ref<MulToggleItem> mChallengeMTG;
    engine::Ref<HeadItem> headItem;
    engine::Ref<engine::Animation> playerListAnimation;
    std::shared_ptr<engine::AnimationClip> _animationClip;
    engine::Ref<engine::Toggle> playerToggle;
    // The four carousels, hidden until a kind is shown.
    std::vector<engine::Ref<engine::GameObject>> scrollLists;

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    class View : public GameWindowView<PrepareWnd, IPrepareWnd> {
    public:
        using GameWindowView::GameWindowView;
        void StartGame() override { mWnd.StartGame(); }
        void FadeShow() override { mWnd.FadeShow(); }
        bool WindowLoading() const override { return mWnd.windowLoading; }
    };

    // The control of that name (under `parent`, else the window), inactive ones included; a missing one is
    // logged.
    engine::GameObject* Need(const std::string& name, engine::GameObject* parent = nullptr);
    void InitVariable();
    void SetChallenge();
    void ChangeChallenge();
    void InitPlanet();
    void ShowSkinList();
    // Chooses the carousel the panel opens on; until the carousels are there it stays on "PreDisplay".
    void GenPrepareWinType();
    void PlayMove(bool up);
    void StartAdCaching();
    engine::Routine DelaySetArrowPos(std::weak_ptr<PrepareWnd> self);
    engine::Routine PlayBack(std::weak_ptr<PrepareWnd> self);
    engine::Routine WaitAdClients(std::weak_ptr<PrepareWnd> self);
    void StartOnRoot(engine::Routine routine);
    std::weak_ptr<PrepareWnd> Self();

    View mView{*this};
    int mLanguageToken = 0;
    bool mLanguageSubscribed = false;
};
