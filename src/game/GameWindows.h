#pragma once
// The windows the game library talks to. The window classes live in the interface libraries above this one;
// each implements its interface here and registers itself while it exists:
//
//   class IngameWnd : public Window, public IIngameWnd { ... };
//   GameWindows::Ingame.Register(this);      // when it is created
//   GameWindows::Ingame.Unregister(this);    // when it is destroyed
//
// Game code asks a slot for its window and skips the call when there is none:
//
//   if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->RefreshScore(score);
//
// `Existing()` is the registered window when it also answers `Exist()`; `Registered()` is the registered one
// as it stands. A window registered twice replaces the first; unregistering a window that is not the
// registered one changes nothing. Main thread only; Engine::Reset forgets every registration.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"
#include "data/tables/SignRewardData.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/core/Math.h"

class ActorData;
class CircleData;
class SongData;
class Turntable;
namespace engine {
class Transform;
}

// What every window reached from here answers and does.
class IGameWindow {
public:
    virtual ~IGameWindow() = default;
    // The window's object exists (it was opened and not destroyed).
    virtual bool Exist() const = 0;
    virtual bool Visible() const = 0;
    // Opens the window (creating it on first use, else showing it again) and runs `onOpen` once it is open.
    virtual void Open(std::function<void()> onOpen = {}) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
};

// The in-song display: progress bar with its star marks, score, diamonds and the cheer effect.
class IIngameWnd : public IGameWindow {
public:
    // Unless the song is already passed, sets the progress bar to 0.8 x rate.
    virtual void RefreshProgress(float rate) = 0;
    // Places the star marks along the bar at these fractions of the song.
    virtual void SetStarPos(const std::vector<float>& starValues) = 0;
    virtual void RefreshScore(int score) = 0;
    // Writes "Score:" + score and "Diamond:" + diamonds into the debug texts and the score into the score text.
    virtual void ChangeScoreDiamond(int score, int diamonds) = 0;
    // Hides the display's diamond counter.
    virtual void HideResourceBar() = 0;
    virtual void Cheer() = 0;
    // Where a star earned in the song flies to: the first star of the row not yet lit (the first star when
    // all are); none for a display without a star row.
    virtual engine::Transform* GetCurrentStarTransform() { return nullptr; }
};

// The preparation window over the live level.
class IPrepareWnd : public IGameWindow {
public:
    // Its tap-to-play action: sends "StartGame" and closes the window (ignored while it is still loading).
    virtual void StartGame() = 0;
    virtual void FadeShow() = 0;
    // The automatic steps after opening still run: a start is not taken yet.
    virtual bool WindowLoading() const { return false; }
};

// The pause window; it sends "GameContinue", or "GameOver" with 1 from its back button.
class IPauseWnd : public IGameWindow {};

// The revive offer; it sends "Revive", or ends the run when the player declines.
class IReviveWnd : public IGameWindow {
public:
    // The revive-coin price of the next coin revive; doubled after each coin revive, back to 1 at every run
    // reset.
    static inline int CoinCount = 1;
};

// The results window.
class ISettlementWnd : public IGameWindow {
public:
    // The song row of the next game (none before it is chosen).
    virtual const SongData* nextSongData() const = 0;
    virtual void PlayNextGame() = 0;
    // While true the window's clicks are blocked.
    virtual void SetEmptyRay(bool status) = 0;
    // Where the results' stars fly to: the planet icon; none for a window without one.
    virtual engine::Transform* GetDiamondTF() { return nullptr; }
    // Makes `song` the song PlayNextGame starts (the level-reward window hands over an unlocked song).
    virtual void SetNextSongData(const SongData* song) { (void)song; }
    // A level-up reward waits to be shown after the reward pop-ups.
    virtual bool waitPopLevel() const { return false; }
    // When a level-up reward waits: clears the wait and opens the level reward pop-up.
    virtual void TryPopLevelSong() { GameLog::Info("results window: no level-up reward to hand over"); }
};

// The song-list window.
class ISongListWnd : public IGameWindow {
public:
    // Fades the window to transparent, then runs `fadeOverFunc`, closing the window when `needClose`.
    virtual void FadeClose(bool needClose, std::function<void()> fadeOverFunc) = 0;
    // The back key on the songs tab: a second press within 1.5 s quits, the first one shows the exit toast.
    // Off the songs tab it hands the key to the main menu.
    virtual void BackBtn() = 0;
};

// The player-level window (the main menu's planet tab).
class ILevelUpWnd : public IGameWindow {
public:
    // Behaves as the song list's back key.
    virtual void BackBtn() = 0;
};

// The skin shop (the main menu's shop tab).
class IShopNewWnd : public IGameWindow {};

// One reward the free-resources window offers: diamonds (a sign-in reward row with RewardType 1 and its
// Amount), a character or a song.
using ThreeRewardItem = std::variant<SignRewardData, ActorData*, SongData*>;

// The free-resources window.
class IThreeRewardWnd : public IGameWindow {
public:
    // The three rewards to offer, in their order on screen. A window without reward rows ignores them.
    virtual void SetItemsData(const std::vector<ThreeRewardItem>& items) { (void)items; }
};

// The reward window that hands out one character, after a rewarded ad when it needs one.
class IGetRewardWnd : public IGameWindow {
public:
    virtual void SetNeedAd(bool needAd) = 0;
    // The character shown as a shop cell.
    virtual void SetActor(ActorData* actor) = 0;
    // Runs once the reward is granted (the ad was watched, or at once without one).
    virtual void SetContinueAction(std::function<void()> onContinue) = 0;
    // Runs when the player taps the reward's button.
    virtual void SetClickAction(std::function<void()> onClick) = 0;
    // The board shown as a shop cell.
    virtual void SetBoard(CircleData* board) { (void)board; }
    // Shows or hides the line that says the reward is free.
    virtual void ShowFreeRewardText(bool show) { (void)show; }
    // The ad position and position type of the continue button's ad; the next SetNeedAd applies them.
    virtual void SetAdPosition(const std::string& position, const std::string& positionType) {
        (void)position;
        (void)positionType;
    }
};

// A pop-up that offers the player one song (the next locked song after a won one, or a song for going
// online): the opener puts the song in.
class ISongRewardWnd : public IGameWindow {
public:
    virtual void SetSongItem(SongData* song) = 0;
};

// The holiday mission window.
class IXmasMissionWnd : public IGameWindow {
public:
    // Whether it was opened from the song list (its way back differs); it counts as opened from the song
    // list unless its opener says otherwise.
    virtual void SetFromSongList(bool fromSongList) = 0;
    virtual bool FromSongList() const = 0;
};

// The transparent window that catches taps while reward icons fly.
class IMaskWnd : public IGameWindow {};

// The story window; while it is open it keeps DataManager::PlotRunningGame set, and it sets IsPlotGame when
// it closes.
class IPlotWnd : public IGameWindow {
public:
    // Plays that story line and its chain.
    virtual void RunPlot(int plotId) = 0;
};

// The main menu: the bottom bar with its tabs (0 songs, 1 planet, 2 shop, any other value the settings).
class IMainMenu : public IGameWindow {
public:
    // The tab last chosen.
    static inline int WindowToggle = 0;
    // Switches that tab on.
    virtual void SetToggle(int index, bool on) = 0;
};

// The loading window that covers scene switches and level builds.
class ILoadingWnd : public IGameWindow {
public:
    // Set while "Home" is being loaded; the window holds its progress while it is set.
    static inline bool Pause = false;
    // Set while the planet map is being loaded or left.
    static inline bool IsLoadingPlanet = false;
    // Lets the progress run faster towards its cap.
    virtual void SpeedUp() = 0;
    // The progress bar has reached its end.
    virtual bool loadingDone() const = 0;
    // Progress speed, and what runs once the bar is full (may be empty).
    virtual void SetSpeedAndDoneAction(float speed, std::function<void()> onDone) = 0;
    // The cap, in percent, up to which the bar may fill. A window without a bar ignores it.
    virtual void SetMaxProgress(int percent) { (void)percent; }
    // Makes sure the progress slider is found; the value is not shown.
    virtual void UpdateProgress(int value) { (void)value; }
    // Shows or hides the return button (shown only once the window has been up for 2 s).
    virtual void ShowReturn(bool show) { (void)show; }
};

// The back-key overlay that stays open across scenes.
class IBackWnd : public IGameWindow {};

// The shared blurred background behind windows.
class IBackgroundBlurWnd : public IGameWindow {
public:
    virtual void SetVisible(bool visible) = 0;
};

// The announcement shown just before an interstitial ad.
class IBeforeAdiWnd : public IGameWindow {};

// The planet window opened over the planet map.
class IPlanetWnd : public IGameWindow {};

// The x4-diamonds offer opened one second after the bonus wheel's "X4" segment was hit. It shows the bonus
// and offers a rewarded ad; declining sets the multiplier back to 1. The wheel gives itself to the window when
// it opens it; whenever the window closes it calls ReleaseTurntable, so the wheel ends two seconds later.
class ITurntableADWnd : public IGameWindow {
public:
    // The wheel that opened the window (none once it is destroyed or handed back).
    engine::Ref<Turntable> m_Turntable;
    // The wheel's countdown goes to 2 s and the window forgets it.
    void ReleaseTurntable();
};

// The interface root, kept across scene loads.
class IUIRoot {
public:
    virtual ~IUIRoot() = default;
    virtual bool Exist() const = 0;
    // True until the first level has been built in this run.
    static inline bool isFirstLoading = true;
    // The shared parts (resource bar, main menu, return button, frame counter) are there.
    virtual bool HasCommonComponents() const = 0;
    // Creates the shared parts; done once it returns true (asked once a frame).
    virtual bool CreateCommonComponentStep() = 0;
    // The resource bar starts listening to its messages.
    virtual void AddMessageListener() = 0;
    // Fades out the resource bar and the main menu.
    virtual void FadeOutBars() = 0;
    // Closes every open window whose class is not among `keepClassNames`; those stay open in their places.
    virtual void CloseAll(const std::vector<std::string>& keepClassNames) = 0;
};

// One registration per window interface.
template <typename Wnd>
class GameWindowSlot {
public:
    void Register(Wnd* wnd) {
        HookReset();
        mWnd = wnd;
    }
    void Unregister(Wnd* wnd) {
        if (mWnd == wnd) mWnd = nullptr;
    }
    Wnd* Registered() const { return mWnd; }
    Wnd* Existing() const { return mWnd && mWnd->Exist() ? mWnd : nullptr; }

private:
    void HookReset() {
        if (mResetHooked) return;
        mResetHooked = true;
        engine::Engine::AddResetHook([this] { mWnd = nullptr; });
    }
    Wnd* mWnd = nullptr;
    bool mResetHooked = false;
};

class GameWindows {
public:
    GameWindows() = delete;
    static inline GameWindowSlot<IIngameWnd> Ingame;
    static inline GameWindowSlot<IPrepareWnd> Prepare;
    static inline GameWindowSlot<IPauseWnd> Pause;
    static inline GameWindowSlot<IReviveWnd> Revive;
    static inline GameWindowSlot<ISettlementWnd> Settlement;
    static inline GameWindowSlot<ISongListWnd> SongList;
    static inline GameWindowSlot<ILevelUpWnd> LevelUp;
    static inline GameWindowSlot<IShopNewWnd> ShopNew;
    static inline GameWindowSlot<IThreeRewardWnd> ThreeReward;
    static inline GameWindowSlot<IGetRewardWnd> GetReward;
    static inline GameWindowSlot<ISongRewardWnd> SongReward;
    static inline GameWindowSlot<ISongRewardWnd> NetworkReward;
    static inline GameWindowSlot<IXmasMissionWnd> XmasMission;
    static inline GameWindowSlot<IMaskWnd> Mask;
    static inline GameWindowSlot<IPlotWnd> Plot;
    static inline GameWindowSlot<IMainMenu> MainMenu;
    static inline GameWindowSlot<ILoadingWnd> Loading;
    static inline GameWindowSlot<IBackWnd> Back;
    static inline GameWindowSlot<IBackgroundBlurWnd> BackgroundBlur;
    static inline GameWindowSlot<IPlanetWnd> Planet;
    static inline GameWindowSlot<IBeforeAdiWnd> BeforeAdi;
    static inline GameWindowSlot<ITurntableADWnd> TurntableAD;
    static inline GameWindowSlot<IUIRoot> Root;
};

// What the game asks of the interface library beyond single windows: the window manager's song-list pop-up
// queue and its active window, and the reward icons that fly to the resource bar. The interface library
// installs its implementation at start-up (GameInterface::Slot().Set); until then, and after Engine::Reset,
// a HeadlessGameInterface stands in.
class IGameInterface {
public:
    virtual ~IGameInterface() = default;
    // Queues a new window of that class in the song list's pop-up queue under pop-up configuration
    // `popUpConfigId` (0: the class's own); `openEvent` (may be empty) runs when the queue opens it. False
    // when no window class has that name.
    virtual bool AddSongListPopWnd(std::string_view className, int popUpConfigId, std::function<void()> openEvent) = 0;
    // The template name of the active window; empty when none is active.
    virtual std::string ActiveWindowName() const = 0;
    // Flies `count` diamond (kind 0) or revive-coin (kind 1) icons from `from` to the resource bar, leaving at
    // `startAngle` degrees; `onLanded` runs once when the flight ends.
    virtual void FlyResourceIcons(int kind, int count, engine::Vector3 from, float startAngle,
                                  std::function<void()> onLanded) = 0;
};

// The stand-in without an interface: it keeps what was queued (nothing opens), has no active window, and a
// flight lands at once.
class HeadlessGameInterface : public IGameInterface {
public:
    struct PopRequest {
        std::string className;
        int popUpConfigId = 0;
        std::function<void()> openEvent;
    };
    bool AddSongListPopWnd(std::string_view className, int popUpConfigId, std::function<void()> openEvent) override {
        queued.push_back({std::string(className), popUpConfigId, std::move(openEvent)});
        return true;
    }
    std::string ActiveWindowName() const override { return {}; }
    void FlyResourceIcons(int, int, engine::Vector3, float, std::function<void()> onLanded) override {
        if (onLanded) onLanded();
    }
    std::vector<PopRequest> queued;
};

class GameInterface {
public:
    GameInterface() = delete;
    static ServiceSlot<IGameInterface, HeadlessGameInterface>& Slot() {
        static ServiceSlot<IGameInterface, HeadlessGameInterface> slot;
        return slot;
    }
    static std::shared_ptr<IGameInterface> Get() { return Slot().Get(); }
};
