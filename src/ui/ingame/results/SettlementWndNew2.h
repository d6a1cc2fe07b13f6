#pragma once
// SettlementWndNew2: the results window after every run that is not quit. The in-song controller opens it by
// class name one frame after the run ended (a passed song once its end animation is over, the pause window's
// back button, a declined revive); it opens over the live level and switches the scene camera off while open.
//
//   GlobalFunc::OpenWnd("SettlementWndNew2");
//   if (ISettlementWnd* results = GameWindows::Settlement.Existing()) results->PlayNextGame();
//
// Opening settles the run at once: the run's diamonds go to the wallet, its stars to the star total (not for
// song 1 nor the player's own songs, ids below 2), the song's best stars and best score are kept, the total
// score grows, the win and result counters count, the skin queue gets the new-player gift and, after enough
// three-star results, a diamond skin to unlock. Then a timed sequence on the interface root presents it
// (SettlementWndNew2Sequence.cpp): it waits out an interstitial ad, pops the earned stars, flies them into
// the planet, lights the planet, flies the diamonds to the resource bar, releases the home button and the
// back key (`backDisable`) and opens what comes next: a queued skin offer, or the planet scene when the star
// total reached the next planet (the level-reward road), else the first song cell's preview.
//
// The bottom bar leads on (SettlementWndNew2Actions.cpp): next song (free; a locked next song is unlocked for
// free once per calendar day, after that the ad button asks for a rewarded ad), replay ("RestartGame" in place,
// or the game scene again while the planet scene is loaded) and home (the song list). Three-star results in
// the spin-wheel channel ("107_adv") show the bonus wheel instead of the list: its ad pays the multiplied
// diamonds and goes on to the next song.
//
// The layout is one of two variants ("NewSettle" with the wheel, "OldSettle" without) put under "Top2" at
// opening; the song list's cells are instances of the template `CellTemplate` ("SongItem"), filled through
// their ComListItem. The window object is made anew at every opening; whatever outlives it is stored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/AdType.h"
#include "game/GameWindows.h"
#include "game/IAdRewarded.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ComGroupToggle;
class ComRotateListen;
class ListItemData;
class RandomGroupCircularScrollViewPlus;
class SongData;
struct PlanetModelData;

class SettlementWndNew2 : public Window<SettlementWndNew2>, public IAdRewarded {
public:
    RINGBEAT_WINDOW(SettlementWndNew2, "SettlementWndNew2");
    SettlementWndNew2();
    ~SettlementWndNew2() override;

    // The star count from which a result may queue a diamond skin to unlock.
    static inline int settleCount = 3;
    // The new-player gift: this weapon, queued once until the gift is taken.
    static constexpr int kNewPlayerWeapon = 4003;
    // The channel whose three-star results show the bonus wheel.
    static constexpr const char* kSpinWheelChannel = "107_adv";
    // The colour an earned star takes as it pops (the unearned ones keep their template look).
    static constexpr engine::Color kLitStar{1.0f, 210.0f / 255.0f, 60.0f / 255.0f, 1.0f};
    // The template of the song list's cells; its root carries a ComListItem.
    static inline std::string CellTemplate = "SongItem";
    // Starts the preview of the song of a list cell, as a tap on the cell's play control does. Installed by
    // the owner of the song cell; empty: the end of the sequence previews nothing.
    static inline std::function<void(engine::GameObject* cell)> PreviewCell;
    // Asks for a rewarded ad: reason, failure callback, receiver (may be null). Default GlobalFunc::ShowRewardAd
    // with waiting allowed; tests put a scripted one in.
    using RewardAdRequest =
        std::function<void(AdType type, std::function<void(const std::string&)> onFail, IAdRewarded* receiver)>;
    static inline RewardAdRequest RequestRewardAd;
    // Whether a replay needs the network (the install's switch, false in every shipped install); tests turn it
    // on. A replay that needs it while the device is offline opens the no-connection dialog instead.
    static inline std::function<bool()> ReplayNeedsNetwork = [] { return DataManager::IsNetworkInGame(); };
    // How the window flies reward icons (ResourceTrackMoverManager's kinds) and plays its sounds; an empty
    // member uses the icon flights and the sound manager. Tests record them.
    struct Effects {
        std::function<void(int kind, int count, engine::Vector3 from, std::function<void()> onLanded, float startAngle,
                           std::function<void()> onEach)>
            fly;
        std::function<void(const std::string& sound)> sound;
    };
    static inline Effects effects;
    static void FlyIcons(int kind, int count, engine::Vector3 from, std::function<void()> onLanded, float startAngle,
                         std::function<void()> onEach);
    static void PlayEffectSound(const std::string& sound);

    // ---- State (new at every opening) ----
    std::vector<engine::Ref<engine::GameObject>> starList{3};
    float maxY = 400.0f;
    float minY = -354.0f;
    std::vector<std::shared_ptr<ListItemData>> dataList;
    std::vector<int> mySongTypeList;
    bool backDisable = true;
    bool displayGuide = true;
    bool currentRunGuide = false;
    // A planet level can be received: the level reward shows once the skin offer in front of it closes.
    bool waitPopLevel = false;
    // The level reward was asked for in this opening (the road to the planet scene).
    bool levelRoadTaken = false;
    bool IsShowNewRecord = false;
    int gameRewardGainDiamond = 0;
    int rewardCount = 0;
    SongData* nextSongData = nullptr;
    bool isAdNextBtn = false;
    float lastShowTime = -1.0f;
    engine::RoutineHandle starAniCor;
    engine::Sequence arrowTween;
    std::shared_ptr<PlanetModelData> planetModelData;
    // The stars this result counts (the run's, or three with the developer switch).
    int stars = 0;
    // The layout variant in use: "NewSettle" or "OldSettle".
    std::string layoutName;

    // ---- Controls ----
    engine::Ref<engine::GameObject> bg2, Top2, restartBtn, nextBtn, adNextBtn, backBtn, EmptyRayCast, CheerEffect;
    engine::Ref<engine::GameObject> newRecordImg, diamondTxtAddObj, Key, PlanetIcon, PlanetAnim, PlanetModel;
    engine::Ref<engine::GameObject> PlanetGuide, Bottom, btn_adv, btn_bonus, add_diamond, layoutObj;
    engine::Ref<engine::RectTransform> Top, scrollRect;
    engine::Ref<engine::Text> scoreTxt, perfectTxt, musicName, diamondTxt, diamondTxtAdd, PlanetCond;
    engine::Ref<engine::Image> bg2Image;
    engine::Ref<ComGroupToggle> nextToggle;
    engine::Ref<ComRotateListen> Listen;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;

    // ---- Opening, layout and list (SettlementWndNew2.cpp) ----
    void SetEmptyRay(bool status);
    // The target of stars flying into this window: "PlanetIcon".
    engine::Transform* GetDiamondTF() const;
    // The list's fill: the cell at 1-based position i gets entry i - 1 of dataList.
    void SetDataCallBack(engine::GameObject* cell, int index);
    // Taps are the cells' own.
    void ClickCallBack(engine::GameObject*, int) {}
    void OnBeginDrag(engine::PointerEventData&) {}
    void OnDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);
    // Slides the visible cells in from the left; nothing when called again within 0.1 s.
    void ShowTween();
    // "{0}/{1}" with the star total and the next planet's need, and the planet model of the next level.
    void RefreshPlanet();
    // The total score after adding `score` to the stored decimal text; unreadable text counts as 0 and the
    // sum stops at the largest 64-bit value.
    static std::string AccumulatedScore(const std::string& stored, long long score);
    // The planet's lit share for a star total (1 at the last level).
    static float PlanetShare(int starTotal);

    // ---- Star sequence and follow-ups (SettlementWndNew2Sequence.cpp) ----
    void StartAnimation();
    engine::Routine StarAnimation(std::weak_ptr<SettlementWndNew2> self);
    engine::Routine PlayPlanetAnima(std::weak_ptr<SettlementWndNew2> self);
    void DoBottomMove();
    virtual void TryUnlockAdSkinPop();
    virtual void TryUnlockAdSkinPush();
    // Queues the new-player weapon gift until the player has taken it.
    void TryNewPlayerGift();
    // Shows the level reward when one is waiting (the skin windows call it when they close).
    void TryPopLevelSong();

    // ---- Actions and the bonus wheel (SettlementWndNew2Actions.cpp) ----
    void NextGame(bool useUnlock2);
    void PlayNextGame() { NextGame(false); }
    void OnAdSuccessNextGame(bool useUnlock2);
    void AdNextGame();
    void OnAdRewarded() override;
    void RestartGame();
    // The no-connection dialog of a replay: retry hides it and tests the connection again after 3 s (the
    // replay goes on once it is back, else the dialog shows again); back hides it and goes home.
    void OpenNetworkDialog();
    void Back();
    void BackBtn() { Back(); }
    void OnAdvDiamond();
    void OnRewardInterstitial();
    void ClickAdv();
    void ClickBonus();

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

public:
    void Close() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

private:
    class View : public GameWindowView<SettlementWndNew2, ISettlementWnd> {
    public:
        using GameWindowView::GameWindowView;
        const SongData* nextSongData() const override { return mWnd.nextSongData; }
        void PlayNextGame() override { mWnd.PlayNextGame(); }
        void SetEmptyRay(bool status) override { mWnd.SetEmptyRay(status); }
        engine::Transform* GetDiamondTF() override { return mWnd.GetDiamondTF(); }
        void SetNextSongData(const SongData* song) override { mWnd.nextSongData = const_cast<SongData*>(song); }
        bool waitPopLevel() const override { return mWnd.waitPopLevel; }
        void TryPopLevelSong() override { mWnd.TryPopLevelSong(); }
    };

    void InitVariable();
    void InitLayout();
    void InitSongList();
    void InitWheel();
    void ChooseNextButton();
    void SettlePre();
    void CalculateDiamondAdd();
    void RefreshWheel();
    void ReportClick(const std::string& name);
    void ReportPlay(const std::string& method);
    bool IsAdvChannel() const;
    void StartOnRoot(engine::Routine routine, engine::RoutineHandle* keep = nullptr);
    std::weak_ptr<SettlementWndNew2> Self();

    View mView{*this};
    bool mRewardsInstalled = false;
};
