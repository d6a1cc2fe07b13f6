/*
 * Offers to continue a lost song by a free revive, an ad or coins, with a skip and a way home.
 * OnOpen builds the layout and OnActive starts CountDown, which restarts the song when the time
 * runs out. A tap on the revive button halts the clock through countDownStop; the reward, the
 * failure handler or MayResume lets it go on. Both paid and free revives end in SendReviveMessage,
 * which tells the game and closes the window. The number of offers shown and the coin price are
 * static, so they last beyond one window, until an engine reset.
 */
#include "ui/ingame/revive/ReviveWnd.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/ControlHelper.h"
#include "core/DOTweenExtension.h"
#include "core/HintBoxWnd.h"
#include "core/Saturating.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "player/planets/PlatModelController.h"
#include "player/skins/UIPlayerShow.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "ui/ads/AdWatingWnd.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;



namespace {

constexpr float kTipsY = 472.0f;
constexpr e::Vector2 kCountPos{0.0f, -72.7f};
// Used with the smaller scale below on channels that show no planet, where the counter takes the
// free space.
constexpr e::Vector2 kCountPosWithoutPlanet{0.0f, 57.0f};
constexpr float kCountScaleWithoutPlanet = 0.8f;
constexpr float kPlanetY = 86.0f;
constexpr float kFreeTextX = 0.0f;
constexpr float kAdTextX = 59.0f;
constexpr float kStarTurnSeconds = 4.0f;
// The back button's fade starts after this delay, so it is fully visible 2.6 seconds after
// opening.
constexpr float kBackFadeDelay = 2.0f;
constexpr float kBackFadeSeconds = 0.6f;
constexpr int kMarkerReach = 3;  // the next planet's marker shows when it is at most this many stars away

template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(e::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetAnchoredX(e::GameObject* go, float x) {
    if (e::RectTransform* rect = go ? go->rectTransform() : nullptr)
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void OnClick(e::GameObject* go, std::function<void()> action) {
    // Callers may pass a control the layout lacks. The handler is assigned, not added, so a second
    // call for the same object replaces the first action.
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                e::PointerEventData&) { action(); };
}

// The played song in analytics: its id (or name) as text, "mysong" for the player's own songs (ids below 1).
const SongData* CurrentSong() { return DataManager::PlaySong; }
// A missing song is treated like the player's own, which lets the two text helpers below read the
// song without a null check.
bool OwnSong(const SongData* song) { return !song || song->SongId < 1; }
std::string SongIdText(const SongData* song) { return OwnSong(song) ? "mysong" : std::to_string(song->SongId); }
std::string SongNameText(const SongData* song) { return OwnSong(song) ? "mysong" : song->Name; }

void TrackRevive(std::string_view event, const char* type) {
    const SongData* song = CurrentSong();
    AnalyticDataHelper::Track(
        event, {{"song_id", SongIdText(song)}, {"song_name", SongNameText(song)}, {"type", std::string(type)}});
}

// Builds a new list on each call, so SendReviveMessage can append to its copy without touching
// other events.
platform::AnalyticsParams PlayParams() {
    return {{"play_type", std::string("Normal")}, {"song_id", SongIdText(CurrentSong())}};
}

void FirePlayEvent(std::string_view event) { AnalyticHelper::FireEvent(event, PlayParams(), true, false); }

// The banner goes through the ad facade, which keeps its state and its cap.
void SetBanner(bool shown) {
    AdsManager* ads = AdsManager::Existing();
    if (!ads) return;
    if (shown) ads->ShowBanner();
    else ads->HideBanner();
}

void PlayCountSound() { SoundManager::Instance()->PlaySound(ConstantData::Revive_Count_Sound, 0.0f, 1.0f); }

// Exist is asked first, so Instance is not called when there is no waiting window.
bool AdWaitingShown() { return AdWatingWnd::Exist() && AdWatingWnd::Instance()->Visible(); }

}  // namespace

ReviveWnd::ReviveWnd() { HookReset(); }

// OnClose does this too; here it covers a window destroyed without being closed, whose view must
// not stay registered.
ReviveWnd::~ReviveWnd() { GameWindows::Revive.Unregister(&mView); }

void ReviveWnd::HookReset() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // The hook touches static values only and captures nothing, so it stays valid after the window
    // that added it is gone. The flag above keeps later windows from adding it again.
    e::Engine::AddResetHook([] {
        showCount = 0;
        IReviveWnd::CoinCount = 1;
    });
}

void ReviveWnd::Install() {
    // SkipLevel requests its ad without a failure handler or a receiver, so this registration is
    // what leads its reward to NextGame.
    GlobalFunc::SetAdRewardWindow(AdType::SkipLevel, [] { ReviveWnd::NextGame(); });
}

// ---- Opening, activation and closing ----

bool ReviveWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::HideResourcesPlayerNode;
    InitVariable();
    // OnClose removes the listener by building the same pair of window and method, so the two
    // calls have to match.
    BackWnd::Instance()->AddBackListen(BackCallback(this, &ReviveWnd::BackBtn));
    // Needed before OnActive, which starts the countdown on this helper and starts none without
    // it.
    mControlHelper = ControlHelper::Attach(WndObject());
    AdsManager::Instance()->SetAdPosition("revive", "revive");
    const Gamer* gamer = Gamer::Instance();
    const RingData* wrong = gamer ? gamer->WrongRingData() : nullptr;
    // The time reported for the failure is that of the wrong ring if there is one, else the last
    // trigger time, else 0 without a running game.
    const int64_t process = wrong ? wrong->OldTime : gamer ? gamer->rayTriggerTime : 0;
    const SongData* song = CurrentSong();
    AnalyticDataHelper::Track("page_show", {{"page", std::string("revive")},
                                            {"process", process},
                                            {"songid", SongIdText(song)},
                                            {"songname", SongNameText(song)}});
    Tools::RecordTime("revive");
    GlobalFunc::ShowIntersAd(false, "revive", false, true, true);
    GameWindows::Revive.Register(&mView);
    return Window::OnOpen();
}

bool ReviveWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &ReviveWnd::BackBtn));
    // The star's turn loops without end, so it has to be killed here. False means it stops where
    // it is instead of jumping to its end.
    if (starTween) starTween.Kill(false);
    if (mBackFade) mBackFade.Kill(false);
    GameWindows::Revive.Unregister(&mView);
    return Window::OnClose();
}

void ReviveWnd::OnActive() {
    Window::OnActive();
    // Written at activation because the price is shared and doubles with each coin revive, so the
    // layout's own text would be out of date.
    if (e::Text* price = ComponentOf<e::Text>(coinBtn ? Control("tapToPlay", coinBtn.get()) : nullptr))
        price->SetText(std::to_string(IReviveWnd::CoinCount));
    const float seconds = DataManager::SettleFullStar() == 1 ? kLongCountSeconds : kCountSeconds;
    // On an adv channel no countdown is started, so the offer does not run out by itself.
    if (mControlHelper && !DataManager::IsAdvChannel()) {
        // A countdown left from an earlier activation is stopped first; two of them would take
        // time off the same clock twice as fast.
        if (mIeCountDown) mControlHelper->StopRoutine(mIeCountDown);
        mIeCountDown = mControlHelper->StartRoutine(CountDown(seconds));
    }
    SetBanner(true);
}

void ReviveWnd::OnDeactive() {
    Window::OnDeactive();
    SetBanner(false);
    if (mControlHelper && mIeCountDown) mControlHelper->StopRoutine(mIeCountDown);
    mIeCountDown = {};
    // The window owns the planet model made in InitPlanet: it is deleted first and the pointer
    // dropped afterwards.
    if (CurrentRunPlanet) CurrentRunPlanet->Del();
    CurrentRunPlanet.reset();
}

void ReviveWnd::EventSubmit(platform::AnalyticsParams* data) {
    Window::EventSubmit(data);
    // Only the call without a parameter list fires the guide event, and only in a tutorial game.
    if (data || !DataManager::IsTutorialGame) return;
    AnalyticHelper::FireEvent("show_revive_guide",
                              {{"user_new", static_cast<int32_t>(DataManager::IsFirstPlayTime ? 1 : 0)},
                               {"song_id", SongIdText(CurrentSong())}},
                              true, false);
}

// ---- Setting up ----

void ReviveWnd::InitVariable() {
    // Raised before the comparison, so the first window compares 1 with kFreeOffers. A free revive
    // also needs a player with no settlement yet.
    showCount += 1;
    isFreeRevive = DataManager::SettlementTimes() == 0 && showCount <= kFreeOffers;

    e::GameObject* branch = Need("BranchAdv");
    SetActive(branch, true);
    reviveByAdBtn = ComponentOf<ButtonItem>(branch ? Need("reviveAdBtn", branch) : nullptr);
    coinBtn = branch ? Need("coinBtn", branch) : nullptr;
    skipBtn = branch ? Control("skipBtn", branch) : nullptr;  // a layout without the skip is fine
    btnBack = branch ? Need("btn_back", branch) : nullptr;
    if (skipBtn) OnClick(skipBtn.get(), [this] { SkipLevel(); });

    if (reviveByAdBtn) {
        // The button's type follows the offer: a normal button for a free revive, an ad button
        // otherwise. The three handlers are the reward, the failure and the click itself.
        BtnData model("continue", isFreeRevive ? BtnType::Normal : BtnType::Ad, e::Color{1, 1, 1, 1}, 0);
        model.SetADPos(std::string(WndObject()->name()) + "_revive", "revive");
        reviveByAdBtn->SetData(
            std::move(model), [this](BtnData&) { ReviveByAd(); }, [this] { OnReviveAdFailed(); },
            [this] { OnReviveClick(); });
        reviveByAdBtn->SetAnimation();
    }
    OnClick(coinBtn.get(), [this] { ReviveByCoin(); });
    backBtn = Need("backBtn");
    // Not the same object as btn_back inside BranchAdv, which is the one wired to Back further
    // down.
    SetActive(backBtn.get(), false);

    tips = ComponentOf<LocalizationText>(Need("tips"));
    if (e::RectTransform* rect = tips ? tips->gameObject()->rectTransform() : nullptr)
        rect->SetAnchoredPosition({rect->anchoredPosition().x, kTipsY});
    SetActive(Need("progressBar"), false);
    mProgressBar = Need("progressBar2");
    SetActive(mProgressBar.get(), true);
    e::GameObject* countImg = Need("countImg");
    SetActive(countImg, true);
    if (countImg) {
        // Position and scale for the planet layout. Without a planet they are replaced further
        // down, so that step has to stay after this one.
        countImg->rectTransform()->SetAnchoredPosition(kCountPos);
        countImg->transform()->SetLocalScale(e::Vector3::one());
    }
    countDownImg = ComponentOf<e::Image>(countImg);

    const bool planetChannel = DataManager::IsAdvChannel();
    e::GameObject* planet = Need("Planet");
    SetActive(planet, planetChannel);
    // Coins are offered only when the revive is not free and the balance covers the current price:
    // at a price of 4, a player with 3 coins does not see the button.
    SetActive(coinBtn.get(), !isFreeRevive && DataManager::ResCoin() >= IReviveWnd::CoinCount);
    OnClick(btnBack.get(), [this] { Back(); });
    if (btnBack && btnBack->transform()->childCount() > 0)
        if (auto* first = ComponentOf<e::Image>(btnBack->transform()->GetChild(0)->gameObject()))
            mBackFade = DOTweenExtension::DoAlpha(first, 0.0f, 1.0f, kBackFadeSeconds).SetDelay(kBackFadeDelay);
    if (reviveByAdBtn) {
        e::GameObject* button = reviveByAdBtn->gameObject();
        // A free revive has no ad icon, so its label sits at 0. With the icon shown the label
        // moves to 59.
        SetAnchoredX(Need("tapToPlay", button), isFreeRevive ? kFreeTextX : kAdTextX);
        SetActive(Need("Image", button), !isFreeRevive);
    }

    if (planetChannel) {
        InitPlanet();
    } else if (countImg) {
        countImg->transform()->SetLocalScale(e::Vector3::one() * kCountScaleWithoutPlanet);
        countImg->rectTransform()->SetAnchoredPosition(kCountPosWithoutPlanet);
    }
    mCountDownText = ComponentOf<e::Text>(countImg ? Need("Text", countImg) : nullptr);

    e::GameObject* bar = mProgressBar.get();
    if (e::GameObject* bgStar = bar ? Need("bg_star", bar) : nullptr) {
        e::Transform* t = bgStar->transform();
        // A full turn ends at the angle it began with, and a plain rotation would take the short
        // way and not move. FastBeyond360 makes it go all the way round, and the incremental loop
        // carries on from there.
        starTween = e::DOLocalRotate(t, t->localEulerAngles() + e::Vector3{0, 0, -360}, kStarTurnSeconds,
                                     e::RotateMode::FastBeyond360);
        starTween.SetEase(e::Ease::Linear).SetLoops(-1, e::LoopType::Incremental).SetLink(bgStar);
    }
    for (size_t i = 0; i < mStarItemObjLst.size(); ++i) {
        const std::string index = std::to_string(i);
        mStarItemObjLst[i] = ComponentOf<ComStar>(bar ? Need("starBg" + index, bar) : nullptr);
        mMaskObjs[i] = bar ? Need("mask" + index, bar) : nullptr;
    }
    e::GameObject* box = bar ? Need("RewardBox", bar) : nullptr;
    rewardBox = box ? box->rectTransform() : nullptr;
    e::Transform* pointer = bar ? bar->transform()->Find("arrow") : nullptr;
    arrow = pointer ? pointer->gameObject()->rectTransform() : nullptr;
    // TryUnlockAdSkinPush asks for more than 2, so at exactly 2 the next counted run can bring a
    // skin offer, and the bar shows the box instead of the key.
    const bool twoSkinOffers = DataManager::SettleThreedStarCount() == 2;
    SetActive(bar ? Need("icon_box", bar) : nullptr, twoSkinOffers);
    SetActive(bar ? Need("icon_key", bar) : nullptr, !twoSkinOffers);
    // Comes last because it places the stars, masks, arrow and reward box found above.
    StarInit();
}

void ReviveWnd::InitPlanet() {
    if (e::GameObject* planet = Need("Planet"))
        planet->rectTransform()->SetAnchoredPosition({planet->rectTransform()->anchoredPosition().x, kPlanetY});
    LevelManager* levels = LevelManager::Instance();
    if (e::GameObject* parent = Need("PlanetModel")) {
        // The model is kept until OnDeactive deletes it. It may be null, in which case no light is
        // set.
        CurrentRunPlanet = PlatModelController::Instance()->CreateUIPlant(parent->transform(), levels->next_level, true);
        if (CurrentRunPlanet)
            PlatModelController::Instance()->SetUIPlantProgress(*CurrentRunPlanet, GlobalFunc::PlanetLightShare());
    }
    if (e::Text* cond = ComponentOf<e::Text>(Need("PlanetCond")))
        cond->SetText(std::to_string(levels->CurExp()) + "/" + std::to_string(levels->maxExp));
}

// Places the stars along the bar and marks the one that would complete the next planet. The marked
// index is need - 1: with 8 of 10 experience need is 2, so the second star is marked, unless 2
// stars are already reached. When need is 0 or less no index fits and the marker stays hidden.
void ReviveWnd::StarInit() {
    LevelManager* levels = LevelManager::Instance();
    const int need = levels->maxExp - levels->CurExp();
    Gamer* gamer = Gamer::Instance();
    const float progress = gamer ? gamer->GetProgress() : 0.0f;
    const std::vector<float> values = gamer ? gamer->starValues : std::vector<float>{};
    const int reached = gamer ? gamer->starCount : 0;
    e::RectTransform* barRect = mProgressBar ? mProgressBar->rectTransform() : nullptr;
    const float width = barRect ? barRect->rect().width : 0.0f;
    bool markerUsed = false;
    // Limited by both lists, so a song with more star values than the layout has stars does not
    // run past the end.
    const size_t count = std::min(values.size(), mStarItemObjLst.size());
    for (size_t i = 0; i < count; ++i) {
        const float value = values[i];
        // The stars use 80 percent of the bar: a value of 0.5 on a width of 500 lands at 200.
        const float x = value * width * 0.8f;
        if (ComStar* star = mStarItemObjLst[i].get()) {
            star->Threshold = value;
            SetAnchoredX(star->gameObject(), x);
            // Reaching the value exactly lights the star.
            star->ActiveStar(progress >= value);
        }
        SetAnchoredX(mMaskObjs[i].get(), x);
        if (need <= kMarkerReach && static_cast<int>(i) == need - 1 && reached < need) {
            // The arrow is moved when the layout has one, and the box only in its absence, though
            // both are shown or hidden together below.
            if (arrow) SetAnchoredX(arrow->gameObject(), x);
            else if (rewardBox) SetAnchoredX(rewardBox->gameObject(), x);
            markerUsed = true;
        }
    }
    if (rewardBox) SetActive(rewardBox->gameObject(), markerUsed);
    if (arrow) SetActive(arrow->gameObject(), markerUsed);
    const LevelData* next = levels->GetItem(levels->next_level);
    const std::string planetName = next ? UILocalization::Name(next->PlanetNameKey) : std::string();
    if (e::Text* boxText = rewardBox ? rewardBox->gameObject()->GetComponentInChildren<e::Text>(true) : nullptr)
        boxText->SetText(planetName);
    // Has to use the same 0.8 as the star positions, or the fill would reach a star too early or
    // too late.
    if (e::Slider* slider = ComponentOf<e::Slider>(mProgressBar.get())) slider->SetValue(progress * 0.8f);
    // The tip keeps its usual text unless a star is marked, because the line names the stars
    // missing and the planet.
    if (markerUsed)
        if (e::Text* line = tips ? tips->gameObject()->GetComponent<e::Text>() : nullptr)
            line->SetText(UILocalization::Name("revive_lv", need, planetName));
}

// ---- The countdown ----

void ReviveWnd::SetCountText(float seconds) {
    // Rounded to the nearest second, a half to the even neighbour (2.5 shows 2).
    if (mCountDownText) mCountDownText->SetText(std::to_string(static_cast<int>(std::nearbyint(seconds))));
}

// Asked by CountDown on each frame while the clock is halted. The clock may go on when no ad is
// pending and the waiting window is not on screen.
bool ReviveWnd::MayResume() {
    const bool waiting = AdWaitingShown();
    if (mAdPending) {
        // An ad that ends without a reward (skipped, failed to display) answers neither handler: once the
        // facade has been busy with it and is idle again, it is over.
        const bool busy = AdsManager::Instance()->mAdPlayState != AdPlayState::NONE;
        // Right after the tap the facade may still be idle. Without this mark that idle state
        // would pass for a finished ad and the clock would start before the ad does.
        if (busy) mAdSeenBusy = true;
        else if (mAdSeenBusy && !waiting) mAdPending = false;
    }
    return !mAdPending && !waiting;
}

// Takes the frame time off the clock and plays a sound for each second passed: from 5 seconds one
// at once, then at 4, 3, 2 and 1. While countDownStop is set the routine keeps running but the
// time stands still.
e::Routine ReviveWnd::CountDown(float seconds) {
    PlayCountSound();
    CountTimeMax = CountTimeCur = seconds;
    float tick = seconds - 1.0f;
    while (true) {
        // The second added in OnReviveClick can pass the maximum: 4.6 of 5 becomes 5.6 and is cut
        // to 5, so the filled share does not exceed 1.
        CountTimeCur = std::min(CountTimeCur, CountTimeMax);
        SetCountText(CountTimeCur);
        if (!countDownStop) CountTimeCur -= e::Time::deltaTime();
        else if (MayResume()) countDownStop = false;
        co_await e::NextFrame{};
        if (CountTimeCur < 0.0f) {
            // Zero is set and left for one frame, so the player sees it before the window closes.
            if (mCountDownText) mCountDownText->SetText("0");
            co_await e::NextFrame{};
            // The offer ends: the song starts again from its beginning.
            Close();
            // Nothing after Close reads a member of the window, only global state and the
            // messenger.
            DataManager::SetInGameCount(Saturating::Add(DataManager::InGameCount(), 1));
            e::Messenger::Send("RestartGame");
            co_return;
        }
        if (CountTimeCur <= tick) {
            // The mark only goes down. A second given back by a tap therefore brings no repeated
            // sound, and the next one just comes later.
            tick -= 1.0f;
            PlayCountSound();
        }
        if (countDownImg) countDownImg->SetFillAmount(CountTimeCur / CountTimeMax);
    }
}

// ---- The buttons ----

void ReviveWnd::OnReviveClick() {
    TrackRevive("click_revive", "adv");
    // Halts the clock while the ad is requested and shown, so the offer cannot run out in the
    // meantime.
    countDownStop = true;
    // Gives back a second for the tap; CountDown cuts it to the maximum.
    CountTimeCur += 1.0f;
    // Only a real ad has to be waited for. The seen mark is reset so that an earlier ad cannot
    // make this one look finished.
    if (!isFreeRevive) {
        mAdPending = true;
        mAdSeenBusy = false;
    }
}

void ReviveWnd::OnReviveAdFailed() {
    // The player gets the rest of the time back and can still try again or choose another way.
    countDownStop = false;
    mAdPending = false;
}

void ReviveWnd::ReviveByAd() {
    // Both flags are cleared even when the reward comes too late to be used, so neither is left
    // set.
    countDownStop = false;
    mAdPending = false;
    if (!WndObject() || !Visible()) return;  // a late reward: the offer is over
    if (isFreeRevive) {
        SendReviveMessage(false);
        TrackRevive("click_revive_success", "vip");
        return;
    }
    FirePlayEvent("btn_revive_adrevive_success");
    TrackRevive("click_revive_success", "adv");
    SendReviveMessage(false);
}

void ReviveWnd::ReviveByCoin() {
    TrackRevive("click_revive", "coin");
    FirePlayEvent("btn_revive_coinrevive");
    // A failed payment leaves the window open and the price unchanged. The reward window is
    // offered as well if TodayReceiveReborn is above 0.
    if (!GlobalFunc::CostResCoin(IReviveWnd::CoinCount)) {
        HintBoxWnd::Show(UILocalization::Name("no_coin"));
        if (DataManager::TodayReceiveReborn() > 0) GlobalFunc::OpenWnd("ThreeRewardWnd");
        return;
    }
    FirePlayEvent("btn_revive_coinrevive_success");
    TrackRevive("click_revive_success", "coin");
    SendReviveMessage(true);
    // Doubles only after a paid revive: 1, 2, 4 and so on, until it has reached kMaxCoinCount. The
    // new price holds for the next window too.
    if (IReviveWnd::CoinCount < kMaxCoinCount) IReviveWnd::CoinCount *= 2;
}

// The one exit shared by the free, ad and coin ways. It charges nothing and checks nothing, so
// callers must have settled the payment first.
void ReviveWnd::SendReviveMessage(bool coin) {
    platform::AnalyticsParams params = PlayParams();
    params.emplace_back("method", std::string(coin ? "coin" : "ad"));
    AnalyticHelper::FireEvent("gt_revive", &params, true, false);
    if (DataManager::IsTutorialGame) AnalyticHelper::FireEvent("show_revive_guide", &params, true, false);
    // Sent before Close, so the game gets the revive while the window is still open.
    e::Messenger::Send("Revive");
    Close();
}

void ReviveWnd::SkipLevel() {
    AdsManager::Instance()->SetAdPosition("skip_level", "skip_level");
    GlobalFunc::ShowRewardAd(AdType::SkipLevel, {}, nullptr, true);
}

// Runs as the reward of the skip ad and uses no window members, since it is called through the
// handler set in Install and not on a window.
void ReviveWnd::NextGame() {
    SongData* song = DataManager::PlaySong;
    if (!song) return;
    UIPlayerShow::Instance()->Clear();
    // There may be no active window; the position then starts directly with the song part, such as
    // _song_12.
    const IWindow* active = WindowManager::ActiveWindow();
    AnalyticHelper::FireEvent(Event_Type::gt_button_play,
                              {{"btn_position", (active ? active->PrefabName() : std::string()) + "_song_" +
                                                    SongIdText(song)},
                               {"btn_position_type", std::string("song")},
                               {"method", std::string("next")}},
                              true, false);
    // Replaced only after the event above has reported the song being left. Without a following
    // song the current one is loaded again.
    if (SongData* next = GlobalFunc::GetNextSongSettle(song)) DataManager::PlaySong = next;
    else GameLog::Warn("ReviveWnd: no song after {0}: it plays again", song->SongId);
    GlobalFunc::LoadScene("Game");
}

void ReviveWnd::Back() {
    // Ending the run is left to the game controller. The window closes even without one, so the
    // player is not held here.
    if (Gamer* gamer = Gamer::Instance()) gamer->ShowGameOver(0);
    else GameLog::Warn("ReviveWnd: no in-song controller to end the run");
    Close();
}
