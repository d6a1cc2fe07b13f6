// The results window's timed sequence and what it opens next: the interstitial wait, the stars, the star
// flight into the planet, the planet's light-up, the diamond flight, then the release of the buttons, the
// skin offers of the skin queue and the level-reward road.
#include <memory>

#include "core/ConstantData.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "data/SkinQueueManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/UnlockItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/planets/PlatModelController.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;
using namespace results_detail;

namespace {

// The window when it is still open; null once it has been closed (its object is gone).
SettlementWndNew2* Alive(const std::weak_ptr<SettlementWndNew2>& self) {
    // The shared pointer is released on return, so the raw pointer handed out does not keep the
    // window alive. Use it only up to the next co_await, then ask again.
    std::shared_ptr<SettlementWndNew2> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

bool WindowVisible(std::string_view className) {
    // A window that exists but is hidden does not count.
    for (const auto& w : WindowManager::AllWindows())
        if (w->ClassName() == className && w->Visible()) return true;
    return false;
}

void PlaySound(const std::string& name) { SettlementWndNew2::PlayEffectSound(name); }

void PlayState(e::GameObject* go, const char* state) {
    // An animator without a controller has no states, so it is passed over.
    if (e::Animator* animator = ComponentOf<e::Animator>(go); animator && animator->runtimeAnimatorController())
        animator->Play(state);
}

void CloseMask() {
    if (IMaskWnd* mask = GameWindows::Mask.Existing(); mask && mask->Visible()) mask->Close();
}

}  // namespace

void SettlementWndNew2::StartAnimation() {
    // The earlier run is stopped and its handle dropped before a new one starts, so two sequences
    // do not work on the same stars and flags.
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(starAniCor);
    starAniCor = {};
    SettlePre();
    StartOnRoot(StarAnimation(Self()), &starAniCor);
}

// Holds the window weakly and looks it up again after its waits, since it can be closed during any
// of them. A closed window ends the routine quietly, and the steps that would have followed do not
// run.
e::Routine SettlementWndNew2::StarAnimation(std::weak_ptr<SettlementWndNew2> self) {
    SettlementWndNew2* wnd = Alive(self);
    if (!wnd) co_return;
    // Stays true only if nothing else claims the player's attention: a guide run, a skin offer and
    // the level reward each clear it before it is read at the release.
    wnd->displayGuide = true;
    // Taken before the first wait, so the start time handed to WaitOutInterstitial includes these
    // 0.3 seconds.
    const e::DateTime start = e::DateTime::Now();
    co_await e::Seconds{0.3f};

    // An interstitial on screen holds the sequence; the buttons are given back after a while.
    // Made before it is awaited: temporaries inside an awaited expression are not destroyed reliably by the
    // compiler we build with.
    e::Routine wait = WaitOutInterstitial(wnd->weak_from_this(), start, [self] {
        if (SettlementWndNew2* open = Alive(self)) open->backDisable = false;
    });
    co_await std::move(wait);
    if (!(wnd = Alive(self))) co_return;

    SetActive(wnd->newRecordImg.get(), wnd->IsShowNewRecord);
    for (int i = 0; i < 3; ++i) {
        // The previous round may have waited, so the window is checked again before its controls
        // are read.
        if (!(wnd = Alive(self))) co_return;
        e::GameObject* star = wnd->Control("star_" + std::to_string(i));
        // Stored for unlit stars as well. With 2 stars earned, star_0 and star_1 light up with a
        // pause after each, and star_2 is just remembered.
        wnd->starList[static_cast<size_t>(i)] = star;
        if (i >= wnd->stars || !star) continue;
        PlaySound(ConstantData::Settlement_Star_Sound);
        if (auto* look = star->GetComponent<e::Image>()) look->SetColor(SettlementWndNew2::kLitStar);
        if (!wnd->currentRunGuide)
            if (e::GameObject* effect = wnd->Control("EffStar", star))
                if (auto* image = effect->GetComponent<e::Image>()) image->SetEnabled(true);
        PlayState(star, "SettlementWndStar");
        co_await e::Seconds{ConstantData::Settlement_Star_Interval};
    }
    if (!(wnd = Alive(self))) co_return;

    // With the level reward already on screen, the cheer, the fail sound and the long pause are
    // left out.
    if (WindowVisible("LevelRewardWnd")) {
        co_await e::Seconds{0.1f};
    } else {
        GlobalFunc::UpdateResourceBar(14);
        if (wnd->stars >= 3) {
            SetActive(wnd->CheerEffect.get(), true);
            PlaySound("cheerlevel");
        } else {
            PlaySound(ConstantData::Settlement_Fail);
        }
        co_await e::Seconds{2.0f};
    }
    if (!(wnd = Alive(self))) co_return;

    // The stars fly into the planet, its count going up with each.
    auto waitFly = std::make_shared<bool>(false);
    // The flag and the counter are shared pointers because the flight's callbacks may still run
    // after this coroutine has ended.
    if (wnd->stars >= 1) {
        // Starts from the experience before this run and rises by one per star: from 4 with 2
        // stars the text reads 5 and then 6, against the old maximum.
        auto counter = std::make_shared<int>(DataManager::OldExp);
        *waitFly = true;
        e::GameObject* from = wnd->Control("star_1");
        const e::Vector3 at = from ? from->transform()->position() : e::Vector3{};
        FlyIcons(
            3, wnd->stars, at,
            [waitFly] {
                GlobalFunc::UpdateResourceBar(14);
                CloseMask();
                *waitFly = false;
            },
            0.0f,
            [self, counter] {
                SettlementWndNew2* open = Alive(self);
                if (!open) return;
                *counter += 1;
                SetText(open->PlanetCond.get(), TextFormat::Format("{0}/{1}", *counter, DataManager::OldMaxExp));
                PlayState(open->Control("PlanetAnim"), "Planet");
            });
        e::Until landed{[waitFly] { return !*waitFly; }};
        // The landing callback may already have cleared the flag, in which case there is nothing
        // to wait for.
        if (*waitFly) co_await landed;
        if (!Alive(self)) co_return;
        // Started only after the stars have landed, and awaited so that the diamonds do not set
        // off before the planet has lit up.
        e::Routine light = wnd->PlayPlanetAnima(self);
        co_await std::move(light);
    }
    if (!(wnd = Alive(self))) co_return;

    // The diamonds fly to the resource bar.
    *waitFly = false;
    // A guide run skips the diamond flight and also gives up the toggle guide at the release.
    if (wnd->currentRunGuide) {
        wnd->displayGuide = false;
    } else if (ScoreManager::Instance()->RealDiamondCombineCount() > 0) {
        *waitFly = true;
        e::Vector3 at{};
        if (e::GameObject* icon = wnd->Control("diamondImg")) at = icon->transform()->position();
        // The start takes its depth from the target in the resource bar, so the icons do not move
        // in depth on their way. Without a bar the icon's own depth is used.
        if (UIResourceBar* bar = UIRoot::Instance() ? UIRoot::Instance()->ResourceBar() : nullptr)
            if (e::Transform* target = bar->GetDiamondTF()) at.z = target->position().z;
        // Four icons whatever the count, so this flight shows no amount.
        FlyIcons(
            0, 4, at,
            [waitFly] {
                GlobalFunc::UpdateResourceBar(14);
                CloseMask();
                *waitFly = false;
            },
            270.0f, {});
        e::Until landed{[waitFly] { return !*waitFly; }};
        if (*waitFly) co_await landed;
    }
    if (!Alive(self)) co_return;
    co_await e::Seconds{0.2f};
    if (!(wnd = Alive(self))) co_return;

    // Release and what comes next.
    wnd->backDisable = false;
    LevelManager* levels = LevelManager::Instance();
    // A level is due once the experience reaches the maximum, for example 10 of 10. The test above
    // 0 keeps an unset maximum from counting as reached.
    wnd->waitPopLevel = levels->maxExp > 0 && levels->CurExp() >= levels->maxExp;
    // The skin queue gets its turn before the level reward, except when the new player's gift is
    // pending (value 1) and a level is due as well.
    if (!(DataManager::NewPlayerPoped() == 1 && wnd->waitPopLevel)) wnd->TryUnlockAdSkinPop();
    SetActive(wnd->EmptyRayCast.get(), false);
    if (!wnd->waitPopLevel) {
        if (wnd->displayGuide) {
            // The toggle is on for counts 0 to 3, that is four times, because the count is raised
            // only after this test.
            if (wnd->nextToggle) wnd->nextToggle->SetIsAtive(DataManager::DisPlayGuideTimes() < 4);
            DataManager::SetDisPlayGuideTimes(Saturating::Add(DataManager::DisPlayGuideTimes(), 1));
        }
        wnd->DoBottomMove();
        co_await e::Seconds{2.5f};
    } else {
        // An open skin offer goes first. waitPopLevel then stays set, so a later TryPopLevelSong
        // can still open the level reward.
        if (!WindowVisible("SkinADUnlockWnd") && !WindowVisible("BlindBoxWnd")) wnd->TryPopLevelSong();
        wnd->DoBottomMove();
        co_return;
    }

    // The first song of the list starts its preview.
    if (!(wnd = Alive(self)) || !wnd->Visible()) co_return;
    RandomGroupCircularScrollViewPlus* view = wnd->scroll.get();
    e::GameObject* first = view ? view->GetCellObj(1) : nullptr;
    if (!first) co_return;
    // Where AdjustDelayWnd is registered, only the background music is pointed at the next song.
    // Otherwise the preview hook, if set, gets the cell.
    if (WindowRegistry::Exists("AdjustDelayWnd")) {
        if (SongData* next = GlobalFunc::GetNextSongSettle(DataManager::PlaySong)) GlobalFunc::SetBackMusicID(next->SongId);
    } else if (PreviewCell) {
        PreviewCell(first);
    }
}

// Runs the planet's light up to the share of the current experience, in SettleStarTimes steps. It
// ends at once without a model or with no steps to play; the caller awaits it either way.
e::Routine SettlementWndNew2::PlayPlanetAnima(std::weak_ptr<SettlementWndNew2> self) {
    SettlementWndNew2* wnd = Alive(self);
    if (!wnd || !wnd->planetModelData) co_return;
    const int times = DataManager::SettleStarTimes();
    if (times <= 0) co_return;
    const float end = PlanetShare(LevelManager::Instance()->CurExp());
    co_await PlatModelController::Instance()->RunAnimaPlanet(wnd->planetModelData, end, times);
}

void SettlementWndNew2::DoBottomMove() {
    if (!Bottom) return;
    // The link ends the tween together with the object, so it does not move a panel that has been
    // destroyed.
    e::DOAnchorPosY(Bottom->rectTransform(), 222.0f, 0.3f).SetLink(Bottom.get());
}

// ---- The skin queue ----

void SettlementWndNew2::TryNewPlayerGift() {
    if (DataManager::IsNewPlayerReward() || DataManager::NewPlayerPoped() == 2) return;
    // StarAnimation reads this 1 to hold the skin queue back while a level is due.
    DataManager::SetNewPlayerPoped(1);
    SkinQueueManager::Instance()->Push(SkinQueueManager::SkinData(LevelSkinType::Weapon, kNewPlayerWeapon, true));
}

void SettlementWndNew2::TryUnlockAdSkinPush() {
    if (stars < settleCount) return;
    int kind = 1;
    UnlockItem* candidate = GlobalFunc::GetSkinItemData(kind);
    // The candidate is checked before the counter is reset, so when there is none the count is
    // kept for a later run. A count of 3 is the first that queues an offer, and it starts again
    // from 0.
    if (!candidate || DataManager::SettleThreedStarCount() <= 2) return;
    DataManager::SetSettleThreedStarCount(0);
    DataManager::SetSettleThreedStarCountTimes(Saturating::Add(DataManager::SettleThreedStarCountTimes(), 1));
    SkinQueueManager::Instance()->Push(
        SkinQueueManager::SkinData(static_cast<LevelSkinType>(kind), candidate->Id, false));
}

void SettlementWndNew2::TryUnlockAdSkinPop() {
    // Checked before the queue is asked, so no entry is fetched while an offer is already on
    // screen.
    if (WindowVisible("SkinADUnlockWnd") || WindowVisible("BlindBoxWnd")) return;
    SkinQueueManager::SkinData head;
    if (!SkinQueueManager::Instance()->GetPop(head)) return;
    if (head.isNewPlayerGuide || head.UnlockType != LevelUnlockType::Skin)
        GlobalFunc::OpenWnd("SkinADUnlockWnd");
    else
        GlobalFunc::OpenWnd("BlindBoxWnd");
    displayGuide = false;
}

void SettlementWndNew2::TryPopLevelSong() {
    if (!waitPopLevel) return;
    // Cleared before the window opens, so a second call does nothing until a level is due again.
    waitPopLevel = false;
    levelRoadTaken = true;
    GlobalFunc::PopLevelRewardWnd();
    displayGuide = false;
}
