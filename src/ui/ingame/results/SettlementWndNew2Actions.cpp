// The results window's ways on: next song (free, today's free unlock, or a rewarded ad), replay, home, and the
// bonus wheel with its ad; and the bonus of the rewarded interstitial the end of a run may show.
#include <algorithm>
#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/planets/PlanetManager.h"
#include "ui/framework/Dialogs.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;
using namespace results_detail;

namespace {

// A song counts as locked only when both fields say so. With IsUnLock at 1, or a lock type of
// OPEN, it plays without an ad and without spending today's free unlock.
bool IsLocked(const SongData& song) { return song.IsUnLock() != 1 && song.LockType() != LOCKTYPE::OPEN; }

// Writes both fields that IsLocked reads, so they cannot disagree about a song opened here.
void Unlock(SongData& song) {
    song.SetIsUnLock(1);
    song.SetLockType(LOCKTYPE::OPEN);
}

void SetAdPosition(const std::string& position) {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetAdPosition(position, position);
}

// The RequestRewardAd hook goes first when it is set, and GlobalFunc serves otherwise. Just one
// branch runs, so moving onFail in both is fine.
void AskRewardAd(AdType type, std::function<void(const std::string&)> onFail, IAdRewarded* receiver) {
    if (SettlementWndNew2::RequestRewardAd) SettlementWndNew2::RequestRewardAd(type, std::move(onFail), receiver);
    else GlobalFunc::ShowRewardAd(type, std::move(onFail), receiver, true);
}

// The text's width follows its content.
void FitWidth(e::Text* text) {
    // Call it after the text has been set, because the preferred width is taken from the current
    // content. The height stays as it was.
    if (!text) return;
    e::RectTransform* rt = text->gameObject()->rectTransform();
    rt->SetSizeDelta({text->preferredWidth(), rt->sizeDelta().y});
}

}  // namespace

// Shows exactly one of the two next buttons. The ad button needs a following song that is still
// locked and a free unlock already spent today. While that flag is 0 the plain button shows even
// for a locked song, and NextGame spends the unlock. The song found here is kept for NextGame and
// OnAdRewarded.
void SettlementWndNew2::ChooseNextButton() {
    nextSongData = DataManager::PlaySong ? GlobalFunc::GetSettleNextSong(DataManager::PlaySong) : nullptr;
    const bool adNext = nextSongData && IsLocked(*nextSongData) && DataManager::TodayFreeUnlockSong() != 0;
    SetActive(adNextBtn.get(), adNext);
    SetActive(nextBtn.get(), !adNext);
}

void SettlementWndNew2::ReportClick(const std::string& name) {
    const SongData* song = DataManager::PlaySong;
    AnalyticDataHelper::Track(name, {{"songid", SongIdText(song)}, {"songname", SongNameText(song)}});
}

void SettlementWndNew2::ReportPlay(const std::string& method) { results_detail::ReportPlay(method, PrefabName()); }

// ---- Next song ----

void SettlementWndNew2::NextGame(bool useUnlock2) {
    if (!DataManager::PlaySong) return;
    // The free case of ChooseNextButton: the song is opened and the flag set to 1 together, so the
    // next locked song today gets the ad button.
    if (nextSongData && IsLocked(*nextSongData) && DataManager::TodayFreeUnlockSong() == 0) {
        Unlock(*nextSongData);
        DataManager::SetTodayFreeUnlockSong(1);
    }
    OnAdSuccessNextGame(useUnlock2);
}

// The common end of the free way and the ad way. If no following song is found, PlaySong stays as
// it is and the same song loads again.
void SettlementWndNew2::OnAdSuccessNextGame(bool useUnlock2) {
    SongData* song = DataManager::PlaySong;
    if (!song) return;
    ReportPlay("next");
    SongData* next = useUnlock2 ? GlobalFunc::GetNextSongSettle2(song) : GlobalFunc::GetNextSongSettle(song);
    // The song chosen for the button wins over the lookup, so useUnlock2 matters only when
    // nextSongData is null.
    if (nextSongData) next = nextSongData;
    if (next) DataManager::PlaySong = next;
    // ReportClick reads PlaySong, so at this point it names the song about to be played, not the
    // one just finished.
    ReportClick("click_next");
    GlobalFunc::LoadScene("Game");
}

void SettlementWndNew2::AdNextGame() {
    SetAdPosition("next");
    // Set before the ad is requested, since OnAdRewarded ignores a reward while this flag is
    // false.
    isAdNextBtn = true;
    AskRewardAd(AdType::Continue, {}, this);
}

void SettlementWndNew2::OnAdRewarded() {
    if (!isAdNextBtn) return;
    // An ad paid for this unlock, so today's free unlock flag is left alone.
    if (nextSongData) Unlock(*nextSongData);
    OnAdSuccessNextGame(false);
}

// ---- Replay and home ----

void SettlementWndNew2::RestartGame() {
    // The network check is optional: without the hook, or when it answers false, the replay runs
    // offline too.
    if (ReplayNeedsNetwork && ReplayNeedsNetwork() && !GlobalFunc::InternetReachability()) {
        OpenNetworkDialog();
        return;
    }
    ReportClick("click_replay");
    // One step, over within this frame: nothing of it is left running for Close to stop.
    DataManager::SetInGameCount(Saturating::Add(DataManager::InGameCount(), 1));
    if (!PlanetManager::Instance()) e::Messenger::Send("RestartGame");
    else GlobalFunc::LoadScene("Game");
    ReportPlay("replay");
    Close();
}

// Asks for a connection before a replay. Both callbacks hold the window weakly, because it may be
// closed while the dialog is still up.
void SettlementWndNew2::OpenNetworkDialog() {
    std::weak_ptr<SettlementWndNew2> self = Self();
    auto retry = [self] {
        NetworkWnd::Instance()->Hide();
        auto wnd = self.lock();
        if (!wnd) return;
        // The weak pointer is passed as a parameter and not captured: a coroutine keeps its
        // parameters in its own frame, while captures live in the lambda object, which is gone by
        // the time the wait ends.
        wnd->StartOnRoot([](std::weak_ptr<SettlementWndNew2> owner) -> e::Routine {
            co_await e::Seconds{3.0f};
            auto results = owner.lock();
            // Three seconds have passed, so the window has to be looked up again before it is
            // used.
            if (!results || !results->WndObject()) co_return;
            if (GlobalFunc::InternetReachability()) {
                // The connection is back: the dialog goes and the replay runs.
                if (NetworkWnd::Exist()) NetworkWnd::Instance()->Close();
                results->RestartGame();
            } else {
                // Still offline, so the question is put again; this repeats until the connection
                // returns, the player goes back or the window closes.
                results->OpenNetworkDialog();
            }
        }(self), nullptr);
    };
    auto back = [self] {
        NetworkWnd::Instance()->Hide();
        if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->Back();
    };
    GlobalFunc::OpenWnd<NetworkWnd>([retry, back] { NetworkWnd::Instance()->SetListenerCallback(retry, back); });
}

void SettlementWndNew2::Back() {
    // StarAnimation clears backDisable when the sequence ends, or earlier through the callback it
    // gives to WaitOutInterstitial. Until then a tap on home does nothing.
    if (backDisable) return;
    ReportClick("click_home");
    Close();
    if (Gamer* gamer = Gamer::Instance())
        if (e::Camera* camera = gamer->MainCamera()) camera->SetEnabled(false);
    // The native ad is requested from the opener's callback, not straight after the call.
    GlobalFunc::OpenWnd("SongListWnd", [] { GlobalFunc::ShowNativeAd(NativeAdShowType::home); });
}

// ---- The bonus wheel ----

void SettlementWndNew2::InitWheel() {
    Listen = ComponentOf<ComRotateListen>(Need("PerfectMulList"));
    btn_adv = Need("btn_adv");
    btn_bonus = Need("btn_bonus");
    add_diamond = Need("add_diamond");
    // Stays hidden until OnAdvDiamond shows it with the amount won.
    SetActive(add_diamond.get(), false);
    if (Listen) {
        arrowTween = Listen->sequence;
        std::weak_ptr<SettlementWndNew2> self = Self();
        if (arrowTween)
            arrowTween.OnUpdate([self] {
                // The tween is owned by the wheel widget, so its update may still come when this
                // window is closed; the weak pointer and the object check cover that.
                if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->RefreshWheel();
            });
    }
    // One call by hand, so the amount and the multiplier are filled in even when there is no wheel
    // or no tween to drive them.
    RefreshWheel();
    if (btn_bonus)
        SetText(ComponentOf<e::Text>(Need("num", btn_bonus.get())),
                std::to_string(ScoreManager::Instance()->RealDiamondCombineCount()));
    if (btn_adv)
        EventTriggerListener::Get(btn_adv.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            ClickAdv();
        };
    if (btn_bonus)
        EventTriggerListener::Get(btn_bonus.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            ClickBonus();
        };
}

// Turns the wheel's current rate into the amount on offer, rounded down: 7 diamonds at a rate of
// 2.5 give 17.5, so 17. Without a wheel the rate is 1. rewardCount is set before the button check
// because OnAdvDiamond pays from it.
void SettlementWndNew2::RefreshWheel() {
    const float rate = Listen ? Listen->CurRate() : 1.0f;
    rewardCount = static_cast<int>(std::floor(rate * static_cast<float>(ScoreManager::Instance()->RealDiamondCombineCount())));
    if (!btn_adv) return;
    e::Text* num = ComponentOf<e::Text>(Control("num", btn_adv.get()));
    SetText(num, std::to_string(rewardCount));
    FitWidth(num);
    SetText(ComponentOf<e::Text>(Control("mul", btn_adv.get())), TextFormat::Format("×{0}", rate));
}

void SettlementWndNew2::ClickAdv() {
    PlayEffectSound(ConstantData::Tap_Normal_Sound);
    // RefreshWheel runs from this tween, so pausing it holds rewardCount at the value the player
    // tapped on. The failure callback below starts it again.
    if (arrowTween) arrowTween.Pause();
    SetAdPosition("spin");
    std::weak_ptr<SettlementWndNew2> self = Self();
    AskRewardAd(
        AdType::spin,
        [self](const std::string& error) {
            GameLog::Error("ad error {0}", error);
            if (auto wnd = self.lock(); wnd && wnd->WndObject() && wnd->arrowTween) wnd->arrowTween.Play();
        },
        nullptr);
}

void SettlementWndNew2::ClickBonus() {
    PlayEffectSound(ConstantData::Tap_Normal_Sound);
    NextGame(true);
}

void SettlementWndNew2::OnAdvDiamond() {
    // The multiplied amount takes the place of the counted one, so only the difference is added
    // further down: with 7 counted and 17 won, the wallet gets 10. The subtraction is done in 64
    // bits and cannot overflow an int.
    const int counted = ScoreManager::Instance()->RealDiamondCombineCount();
    SetActive(add_diamond.get(), true);
    SetActive(btn_adv.get(), false);
    if (Listen) Listen->success = true;
    SetEmptyRay(true);
    if (add_diamond) {
        e::Text* num = ComponentOf<e::Text>(Control("num", add_diamond.get()));
        SetText(num, "+" + std::to_string(rewardCount));
        FitWidth(num);
    }
    if (Account* wallet = DataManager::mAccount.get()) wallet->AddGem(std::int64_t{rewardCount} - counted);
    // More icons for a higher multiplier: 17 / 7 + 1 is 3. The max keeps a run without diamonds
    // from dividing by zero.
    const int icons = rewardCount / std::max(counted, 1) + 1;
    const e::Vector3 from = btn_adv ? btn_adv->transform()->position() : e::Vector3{};
    std::weak_ptr<SettlementWndNew2> self = Self();
    FlyIcons(
        0, icons, from,
        [self] {
            // The resource bar is updated even if the window closed during the flight. Only
            // releasing the ray and going on to the next song need the window.
            GlobalFunc::UpdateResourceBar(14);
            auto wnd = self.lock();
            if (!wnd || !wnd->WndObject()) return;
            wnd->SetEmptyRay(false);
            wnd->NextGame(true);
        },
        270.0f, {});
}

void SettlementWndNew2::OnRewardInterstitial() {
    GameLog::Info("OnRewardInterstitial:{0}", ScoreManager::Instance()->m_Diamond);
    const int amount = GlobalFunc::CalculateDiamond(1);
    if (Account* wallet = DataManager::mAccount.get()) wallet->AddGem(amount);
    // Sums up over several rewards, so the text shows the total while the wallet gets just this
    // one: two rewards of 5 read +5 and then +10.
    gameRewardGainDiamond += amount;
    SetText(diamondTxtAdd.get(), "   +" + std::to_string(gameRewardGainDiamond));
    SetActive(diamondTxtAddObj.get(), gameRewardGainDiamond > 0);
}
