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
// The skin-list panel holds four snap carousels (characters, boards, weapons, ring skins). Whatever cell
// comes to rest in the middle is put on at once as a preview: the character on the track is dressed through
// the equip messages ("EquipNewActor", "EquipNewCircle", "EquipNewWeapon") or the rings take its look
// (GlobalFunc::SwitchRing). The action button under the carousel equips the centred skin or unlocks it by its
// button model; closing the panel dresses the character in the equipped skins again.
//
// Above the tap area the window shows what playing brings: the win-count reward bar (one node per win of the
// current stage of the win-reward table), the skin-offer strip (passed songs toward the results window's next
// skin offer) and the ring offer (a locked ring skin drawn at random, taken with a rewarded ad). The bar and
// the strip only display progress: no reward is granted here.
//
// Every timed step runs as a routine on the interface root and, after each wait, ends when this window object
// is gone: nothing is touched or opened after a close. Windows of later work (the guide overlay "GuildWnd",
// the tutorial "TutorialWnd", the rating prompt "RateUsWnd", the planet list) are opened by class name; one
// that is not registered is skipped with the opener's warning, and a guide overlay that does not open does
// not hold the steps.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "game/IAdRewarded.h"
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
class ActorData;
class AvatarListItem;
class BtnData;
class ButtonItem;
class HeadItem;
class ListItemData;
class LocalizationText;
class MulToggleItem;
class RewardData;
class SnapScrollList;
class ToggleCompoent;
struct PlanetModelData;
namespace engine {
class Slider;
}

// The kinds of the skin-list panel's carousels.
enum class PrepareWinType : int { None = 0, Player = 1, Skate = 2, Weapon = 3, Ring = 4 };

class PrepareWnd : public Window<PrepareWnd>, public IAdRewarded {
public:
    RINGBEAT_WINDOW(PrepareWnd, "PrepareWnd");
    using Entries = std::vector<std::shared_ptr<ListItemData>>;
    PrepareWnd();
    ~PrepareWnd() override;

    // Slide targets of the panel's mover (local y) and the slide time.
    static constexpr float kListUpY = 786.5f;
    static constexpr float kListDownY = -1000.0f;
    static constexpr float kSlideSeconds = 0.5f;
    // The wait before a carousel that has just been shown is centred on its row.
    static constexpr float kCentreDelay = 0.1f;
    // The hint box is this much wider than its text.
    static constexpr float kHintPadding = 200.0f;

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
    // Shows the carousel of a kind centred on its row `autoIndex` (from 0); any other kind hides them all.
    // Ignored until the panel has been opened once.
    void SwitchList(PrepareWinType kind, int autoIndex);
    // The tabs' value-changed handlers: on shows the kind at row 0 (characters: the channel's row).
    void OnPlayerToggle(bool on);
    void OnSkateToggle(bool on);
    void OnWeaponToggle(bool on);
    void OnRingToggle(bool on);
    // The carousels' callbacks; `index` is the cell's position from 1.
    void CellInit(PrepareWinType kind, engine::GameObject* cell, int index);
    void CellClick(engine::GameObject* cell, int index);
    void AutoCentered(PrepareWinType kind, engine::GameObject* cell, int index);
    // The action button's success handlers.
    void EquipActor(BtnData& model);
    void EquipWeapon(BtnData& model);
    void EquipCircle(BtnData& model);
    void EquipRing(BtnData& model);
    // The colour-variant row's choice.
    void OnSelectAvatar(int avatarId);
    // "RefreshShopActor" and its kin: the cell of that row is filled again.
    void RefreshActor(int id);
    void RefreshWeapon(int id);
    void RefreshCircle(int id);
    void RefreshRing(int id);
    // The hint box ("unlock_alice" with the character's name) and the mark or button under the carousel.
    void RefreshActorNotEquipTxt(const ActorData& actor);
    void SetEquipState(bool equipped, bool checkDefault);
    // The list and carousel of a kind; an empty list and none for PrepareWinType::None.
    const Entries& ListOf(PrepareWinType kind) const;
    SnapScrollList* CarouselOf(PrepareWinType kind) const;
    // The kind whose carousel is on show; None while the panel shows none.
    PrepareWinType ShownKind() const { return mShownKind; }

    // ---- Reward bar, skin-offer strip and ring offer ----
    // Draws the ring offer anew while it stands (id 0 or more): a locked ring skin, or -1 when none is left.
    static void RandomRingSkin();
    // The current stage of the win-reward table: wins in it and wins it takes, and the row due at its end
    // (skipping rows already given and rows whose reward is unlocked); row stays null when none is to come.
    static void GetRewardData(int& current, int& target, RewardData*& row);
    void RewardInit();
    void BuildUI(int current, int target);
    void InitReward();
    // The reward of the ring offer's ad: the drawn ring is unlocked (when it is not yet) and equipped.
    void OnAdRewarded() override;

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
    engine::Ref<engine::GameObject> skinChangeBtn, exitList, preDisplay, redPoint, adRing, adRingBtn;
    engine::Ref<engine::GameObject> playerListParent;
    engine::Ref<engine::RectTransform> MoveNode, tapToPlayRect, lineRect, leftRow, rightRow;
    engine::Ref<engine::Text> songNameTxt, tapToPlayTxt, PlanetNumTxt;
    engine::Ref<LocalizationText> recordScoreTxt, PlanetLevelNameTxt;
    engine::Ref<MulToggleItem> mChallengeMTG;
    engine::Ref<HeadItem> headItem;
    engine::Ref<engine::Animation> playerListAnimation;
    std::shared_ptr<engine::AnimationClip> _animationClip;
    engine::Ref<engine::Toggle> playerToggle, skateToggle, weaponToggle, ringToggle;
    // The four carousels (characters, boards, weapons, rings), hidden until a kind is shown.
    std::vector<engine::Ref<engine::GameObject>> scrollLists;

    // ---- Carousels ----
    Entries skinList, circleList, weaponList, ringList;
    // The list of the carousel on show (an empty one until a carousel is opened).
    const Entries* currentList = &mNoEntries;
    // The centred row of each carousel: from 1 while a centring is pending, from 0 once a cell was centred.
    int playerAutoCenterIndex = 0, circleAutoCenterIndex = 0, weaponAutoCenterIndex = 0, ringAutoCenterIndex = 0;
    engine::Ref<engine::GameObject> preScrollList;
    std::vector<int> currentPlayerAvatarList;
    engine::Ref<ButtonItem> actorBtn;
    engine::Ref<engine::GameObject> equipedImg, actorNotEquip;
    engine::Ref<engine::Text> needStarTxt, actorNotEquipTxt;
    engine::Ref<AvatarListItem> avatarListItem;

    // ---- Reward bar and skin-offer strip ----
    bool mIsRewardInit = true;
    engine::Ref<engine::GameObject> mCount1, mCount2, mTiao1, mTiao2, mBack, rewardNode;
    engine::Ref<ToggleCompoent> PointToggle1, PointToggle2, arrowCompoent1, arrowCompoent2, arrowCompoent3;
    engine::Ref<engine::Slider> _sliderCompoent;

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
    void InitVariable();
    void SetChallenge();
    void ChangeChallenge();
    void InitPlanet();
    void InitSkinLists();
    void InitRingOffer();
    // Shows one kind's carousel (the tabs' and the first choice's common step).
    void ShowKind(PrepareWinType kind, int autoIndex);
    void BackToMainBtn();
    // The centre cell of a kind: its preview id, "RefreshShop..." with the row id and its cell filled again.
    void RefreshCenter(PrepareWinType kind);
    // Binds the action button to a model of the centred row with its ad position and success handler.
    void BindActionButton(std::shared_ptr<BtnData> model, const char* adPosition,
                          void (PrepareWnd::*onSuccess)(BtnData&));
    // Binds the button to the previewed character's previewed skin and shows its state and hint.
    void ShowActorSkin(ActorData& actor);
    // Fills the cell of the row `id` of a kind again, when the row is in its list.
    void RefreshRow(PrepareWinType kind, int id);
    // Fills every cell of a kind's carousel again / only the cells whose preview highlight has moved.
    void RefillAll(PrepareWinType kind);
    void RefillPreviewed(PrepareWinType kind);
    engine::Routine DelaySetIndex(std::weak_ptr<PrepareWnd> self, int autoIndex);
    void ShowSkinList();
    // Chooses the carousel the panel opens on: a locked character drawn at random, else a locked weapon, else
    // a locked board, else a locked ring (no tab switched), else the first character.
    void GenPrepareWinType();
    void PlayMove(bool up);
    void StartAdCaching();
    engine::Routine DelaySetArrowPos(std::weak_ptr<PrepareWnd> self);
    engine::Routine PlayBack(std::weak_ptr<PrepareWnd> self);
    engine::Routine WaitAdClients(std::weak_ptr<PrepareWnd> self);
    void StartOnRoot(engine::Routine routine);
    std::weak_ptr<PrepareWnd> Self();
    // The window while it is still open; null once it has been closed (its object is gone).
    static PrepareWnd* Alive(const std::weak_ptr<PrepareWnd>& self);

    View mView{*this};
    int mLanguageToken = 0;
    bool mLanguageSubscribed = false;
    Entries mNoEntries;
    PrepareWinType mShownKind = PrepareWinType::None;
    std::vector<std::pair<std::string, int>> mMessageTokens;
    std::vector<std::pair<engine::Ref<engine::Toggle>, int>> mToggleTokens;
    // Per carousel (characters, boards, weapons, rings): row id -> position from 1, and the preview id its
    // cells were last filled with.
    std::array<std::unordered_map<int, int>, 4> mPositions;
    std::array<int, 4> mFilledPreview{};
};
