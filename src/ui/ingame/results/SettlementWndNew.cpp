/*
 * Settles a finished run, queues the rewards it earned and offers the next songs in a list that
 * slides together with the top panel. OnOpen does the crediting and queueing at once, while
 * StarAnimation, a routine on the interface root, shows the stars and only then opens the queue.
 * `backDisable` holds back both the back action and the queue until then. `IsRewardShowWnd` lets a
 * skin offer displace the other reward pop-ups, so TrySkinReward has to run before them.
 * Continuing to a song changes the shared `PlaySong` and loads the game scene.
 */
#include "ui/ingame/results/SettlementWndNew.h"

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/LvRewardDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "track/RunResult.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace e = engine;
using namespace results_detail;



namespace {

// The reward pop-up's configuration for the character of the first songs.
constexpr int kFirstSongRewardConfig = 6105;
// The template of the list's cells; its root carries a ComListItem.
constexpr const char* kCellTemplate = "SongItem";

// Without a root the routine is never started and `*keep` is left as it was.
void StartOnRoot(e::Routine routine, e::RoutineHandle* keep) {
    UIRoot* root = UIRoot::Instance();
    if (!root) {
        GameLog::Warn("SettlementWndNew: no interface root to run its steps on");
        return;
    }
    *keep = root->StartRoutine(std::move(routine));
}

// The handle is emptied even without a root, so it never refers to a routine from an earlier
// start.
void StopOnRoot(e::RoutineHandle& handle) {
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(handle);
    handle = {};
}

}  // namespace

SettlementWndNew::SettlementWndNew() = default;

SettlementWndNew::~SettlementWndNew() = default;

std::weak_ptr<SettlementWndNew> SettlementWndNew::Self() {
    // Gives null while no shared pointer owns the window, for instance in its constructor; the
    // cast passes a null through.
    return std::dynamic_pointer_cast<SettlementWndNew>(weak_from_this().lock());
}

// ---- Opening and closing ----

bool SettlementWndNew::OnOpen() {
    Gamer* gamer = Gamer::Instance();
    stars = gamer ? gamer->starCount : 0;
    SongData* song = DataManager::PlaySong;
    IsRewardShowWnd = false;
    // The saturating sum keeps the counter at its largest value instead of overflowing.
    DataManager::SetGameWinCount(Saturating::Add(DataManager::GameWinCount(), 1));
    // The listener holds a raw pointer to this window; Close must remove it with a callback built
    // from the same object and method.
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SettlementWndNew::BackBtn));
    // Comes before the star sequence starts, because that plays the cheer effect which InitLayout
    // looks up.
    InitLayout();

    const long long score = ScoreManager::Instance()->RealScore();
    DataManager::SetScoreAccumulation(AccumulatedScore(DataManager::ScoreAccumulation(), score));
    DataManager::SetSaveScoreSong(static_cast<int>(score));

    // This must come before TryRingReward and TryFirstSongReward: it sets the flag both of them
    // read.
    TrySkinReward();
    StopOnRoot(starAniCor);
    StartOnRoot(StarAnimation(weak_from_this()), &starAniCor);
    TryRingReward();
    TryFirstSongReward();
    nextUnlockLevelSongData = PreloadLevelSong(song, stars);
    CountResult(stars);
    if (DataManager::SettlementTimes() <= 2) {
        SetActive(Need("Circle"), true);
        SetActive(Need("Touch"), true);
    }
    RaisePlayerLevel();
    return Window::OnOpen();
}

void SettlementWndNew::Close() {
    // Asking Exist first means closing does not call Instance when there is no back handler.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SettlementWndNew::BackBtn));
    StopOnRoot(starAniCor);
    StopOnRoot(replayCor);
    Window::Close();
}

void SettlementWndNew::OnActive() {
    Window::OnActive();
    // During the star sequence the queue waits; afterwards every activation of the window opens
    // the next entry.
    if (!backDisable) OpenNextPopUp();
    ResultsAds::ShowBanner();
}

void SettlementWndNew::OnDeactive() {
    ResultsAds::HideBanner();
    ResultsAds::HideMREC();
    Window::OnDeactive();
}

// ---- Layout ----

void SettlementWndNew::InitLayout() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background;
    SongData* song = DataManager::PlaySong;
    e::GameObject* restartBtn = Need("restartBtn");
    OnClick(restartBtn, [this] { RestartGame(); });
    OnClick(Need("nextBtn"), [this] { NextGame(); });
    OnClick(Need("backBtn"), [this] { Back(); });
    SetActive(Need("adNextBtn"), false);
    SetActive(Need("nextBtn"), true);

    ShowProgress(*this);
    e::Text* diamondTxt = ComponentOf<e::Text>(Need("diamondTxt"));
    SetText(diamondTxt, "0");
    InitSongList();
    if (e::GameObject* score = Need("scoreTxt")) {
        e::RectTransform* rt = score->rectTransform();
        // With the pivot in the middle and x at 0, the score is centred on its anchor; the height
        // the template gave it is kept.
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({0.0f, rt->anchoredPosition().y});
    }
    if (restartBtn) {
        SetActive(Need("restartImage", restartBtn), true);
        SetActive(Need("restartImage2", restartBtn), false);
    }
    ShowMusicName(ComponentOf<e::Text>(Need("musicName")), song);
    // Fills the two diamond fields, so the texts below must be set after it.
    CreditDiamonds();
    SetText(diamondTxt, std::to_string(gameGainDiamond));
    e::GameObject* add = Need("diamondTxtAdd");
    SetText(ComponentOf<e::Text>(add), "   +" + std::to_string(gameRewardGainDiamond));
    SetActive(add, gameRewardGainDiamond > 0);
    if (song) ShowDifficulty(*this, song->DisplayHard());
    ShowChestKeys(*this, keyList);
    m_sahuaEff = ComponentOf<e::ParticleSystem>(Need("CheerEffect"));
    // The desktop audio output keeps running; a phone's would be started again here.
}

void SettlementWndNew::CreditDiamonds() {
    const int songDiamonds = GlobalFunc::CalculateDiamond(1);
    gameGainDiamond = songDiamonds;
    // The multiple covers the base amount too, so only the part above 1 is bonus: 10 diamonds at
    // multiple 3 give 10 and 20, 30 in all. At multiple 1 the bonus is 0 and its text is hidden.
    gameRewardGainDiamond = songDiamonds * (ScoreManager::Instance()->TurntableMultiple() - 1);
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) {
        GameLog::Error("SettlementWndNew: no wallet to credit the run's diamonds to");
        return;
    }
    // Both amounts are set before the wallet check, so the window shows them even when nothing can
    // be credited.
    wallet->AddGem(gameGainDiamond);
    wallet->AddGem(gameRewardGainDiamond);
    RunSettlement credited;
    credited.diamondsCredited = gameGainDiamond + gameRewardGainDiamond;
    credited.score = ScoreManager::Instance()->RealScore();
    RunResults::Credit(credited);
}

void SettlementWndNew::RaisePlayerLevel() {
    const LvRewardData* next = LvRewardDataManager::Instance()->GetItem(DataManager::PlayerLevel() + 1);
    // The total must exceed the next level's mark: with a mark of 20, 20 stars stay and 21 rise.
    // One opening raises at most one level, and without a row for the next level nothing changes.
    if (next && DataManager::StarNumber() > next->stars)
        DataManager::SetPlayerLevel(Saturating::Add(DataManager::PlayerLevel(), 1));
}

// ---- The list and the top panel ----

void SettlementWndNew::InitSongList() {
    e::GameObject* list = Need("ScrollViewPlus");
    scroll = ComponentOf<RandomGroupCircularScrollViewPlus>(list);
    // These rects are what OnDrag moves; it does nothing when one of them is absent.
    scrollRectTransform = list ? list->rectTransform() : nullptr;
    if (e::GameObject* top = Need("Top")) topRt = top->rectTransform();
    RandomGroupCircularScrollViewPlus* view = scroll.get();
    if (!view) return;
    // The view needs a cell to build its list from, so this comes before Init.
    if (!EnsureListCell(list, *view, kCellTemplate)) return;
    dataList.clear();
    // Filled before ShowList, because the cell callback looks its data up here.
    for (SongData* song : GlobalFunc::GetRecommendedSongList()) dataList.push_back(std::make_shared<ListItemData>(song));
    view->Init([this](e::GameObject* cell, int index) { SetDataCallBack(cell, index); },
               [this](e::GameObject* cell, int index) { ClickCallBack(cell, index); });
    mySongTypeList.clear();
    // The view gets the address of the type list, and SetDataCallBack reads the same member.
    view->ShowList(static_cast<int>(dataList.size()), &mySongTypeList);
    view->onEndDragEvent = [this](e::PointerEventData& data) { OnEndDrag(data); };
    view->onDragEvent = [this](e::PointerEventData& data) { OnDrag(data); };
    view->onBeginDragEvent = [this](e::PointerEventData& data) { OnBeginDrag(data); };
}

void SettlementWndNew::SetDataCallBack(e::GameObject* cell, int index) {
    // Indices from the view start at 1: index 1 shows `dataList[0]`, and with five songs 0 and 6
    // are ignored.
    if (!cell || index < 1 || index > static_cast<int>(dataList.size())) return;
    const size_t at = static_cast<size_t>(index - 1);
    // Cells of type 1 get no song data. The size test lets the type list be shorter than the data,
    // even empty.
    if (at < mySongTypeList.size() && mySongTypeList[at] == 1) return;
    if (ComListItem* item = cell->GetComponent<ComListItem>()) item->SetData(dataList[at]);
}

void SettlementWndNew::OnDrag(e::PointerEventData& data) {
    RandomGroupCircularScrollViewPlus* view = scroll.get();
    e::RectTransform* top = topRt.get();
    e::RectTransform* list = scrollRectTransform.get();
    if (!view || !top || !list) return;
    e::ScrollRect* area = view->m_ScrollRect;
    float dy = data.delta.y;
    const float c = view->GetContentRectTransformPos().y;
    const float t = top->anchoredPosition().y;
    // At either end of the panel's travel, a list already scrolled the matching way takes the
    // whole drag; otherwise the panel moves.
    if ((c > 0 && t >= maxY) || (t <= minY && c < 0)) {
        if (area) area->OnDrag(data);
        return;
    }
    // The step is cut so that the panel stops exactly at its limit: at 90 with a `maxY` of 100, a
    // drag of 30 becomes 10. The scroll area is told that a drag begins, since it takes over from
    // there.
    if (t + dy > maxY) {
        if (area) area->OnBeginDrag(data);
        dy = maxY - t;
    } else if (t + dy < minY) {
        dy = minY - t;
    }
    top->SetAnchoredPosition({top->anchoredPosition().x, t + dy});
    // The list grows by the full step but moves by half. With a centred pivot its lower edge then
    // stays put while the upper edge follows the panel: a step of 10 moves it by 5 and adds 10 in
    // height.
    list->SetAnchoredPosition({list->anchoredPosition().x, list->anchoredPosition().y + dy * 0.5f});
    list->SetSizeDelta({list->sizeDelta().x, list->sizeDelta().y + dy});
    // Downward and zero steps end here; the list's content is left where it is.
    if (dy <= 0) return;
    // While the panel rises the content is pinned to its start, and the event is passed on with
    // its deltas cleared, so the same finger movement does not also scroll the list.
    if (e::RectTransform* content = view->GetContentRectTransform()) content->SetAnchoredPosition({0.0f, 0.0f});
    data.delta = {0.0f, 0.0f};
    data.scrollDelta = {0.0f, 0.0f};
    data.dragging = false;
    if (area) area->OnDrag(data);
}

void SettlementWndNew::OnEndDrag(e::PointerEventData& data) {
    if (RandomGroupCircularScrollViewPlus* view = scroll.get())
        if (e::ScrollRect* area = view->m_ScrollRect) area->OnEndDrag(data);
}

// ---- The star sequence ----

e::Routine SettlementWndNew::StarAnimation(std::weak_ptr<WindowBase> self) {
    auto* wnd = static_cast<SettlementWndNew*>(Alive(self));
    if (!wnd) co_return;
    const int runStars = wnd->stars;
    // Done before the first wait, so closing the window during the animation does not cost the
    // player the stars.
    CreditImprovedStars(DataManager::PlaySong, runStars);
    // Taken before the short pause, which therefore counts towards the wait's time limits.
    const e::DateTime start = e::DateTime::Now();
    co_await e::Seconds{0.3f};

    // Each step is made before it is awaited (see the shared helpers).
    e::Routine wait = WaitOutInterstitial(self, start, [self] {
        if (auto* open = static_cast<SettlementWndNew*>(Alive(self))) open->backDisable = false;
    });
    co_await std::move(wait);
    // Every wait may outlast the window, so the pointer is looked up anew before it is used.
    if (!(wnd = static_cast<SettlementWndNew*>(Alive(self)))) co_return;
    e::Routine stars = PopStars(self, runStars, &wnd->starList);
    co_await std::move(stars);
    if (!Alive(self)) co_return;
    co_await e::Seconds{0.2f};
    if (!(wnd = static_cast<SettlementWndNew*>(Alive(self)))) co_return;

    if (runStars >= 3) {
        // The effect is optional in the template; the sound plays with or without it.
        if (wnd->m_sahuaEff) wnd->m_sahuaEff->Play();
        ResultsSounds::Play("cheerlevel");
    } else {
        ResultsSounds::Play("SettlementFailed");
    }
    GlobalFunc::UpdateResourceBar(14);
    wnd->backDisable = false;
    wnd->TryUnlockSong();
    OpenNextPopUp();
}

// ---- Follow-up pop-ups ----

void SettlementWndNew::TrySkinReward() {
    Gamer* gamer = Gamer::Instance();
    const int id = gamer ? gamer->TestSkin : 0;
    if (id < 1) return;
    ActorData* actor = ActorDataManager::Instance()->GetItem(id);
    if (!actor || actor->IsUnlock()) return;
    // Set as soon as an offer is due. It keeps TryRingReward from unlocking a board at this
    // opening and suppresses the first-song and song reward pop-ups.
    IsRewardShowWnd = true;
    // The queued action may run much later, so it keeps only the id and looks up the window and
    // the character when it runs.
    QueueReward(0, [id] {
        IGetRewardWnd* wnd = GameWindows::GetReward.Existing();
        ActorData* tried = ActorDataManager::Instance()->GetItem(id);
        if (!wnd || !tried) return;
        wnd->SetAdPosition("", "skintry");
        wnd->SetNeedAd(true);
        wnd->ShowFreeRewardText(true);
        AnalyticDataHelper::Track("skin_popup_show");
        wnd->SetClickAction([] { AnalyticDataHelper::Track("skin_popup_click"); });
        wnd->SetActor(tried);
        wnd->SetContinueAction([id] {
            // The character is unlocked only on continue; closing the offer in another way does
            // not run this.
            if (ActorData* unlocked = ActorDataManager::Instance()->GetItem(id)) unlocked->StartUnlock();
            if (SongData* next = GlobalFunc::GetNextSong2(DataManager::PlaySong)) DataManager::PlaySong = next;
            DataManager::SetSelectedPlayerId(id);
            DataManager::mIsTestSkin = true;
            GlobalFunc::LoadScene("Game");
        });
    });
}

void SettlementWndNew::TryRingReward() {
    // The unlocking itself is skipped too, not just the pop-up, so a board that is due stays
    // locked for a later opening.
    if (IsRewardShowWnd) return;
    QueueRingReward(UnlockStarRing(), &GlobalFunc::GetNextSong2, PrefabName());
}

void SettlementWndNew::TryFirstSongReward() {
    const SongData* song = DataManager::PlaySong;
    if (!song) return;
    const int sortId = song->SortId;
    // One check per sort id: the mark is set at the first result, also for songs without a reward,
    // and later results of that song stop here.
    if (DataManager::HasPopBySortId(sortId) != 0) return;
    DataManager::SetPopBySortId(sortId);
    if (sortId != 1 && sortId != 3) return;
    const int id = sortId == 1 ? kFirstSongActor : kThirdSongActor;
    ActorData* actor = ActorDataManager::Instance()->GetItem(id);
    if (!actor) {
        GameLog::Warn("SettlementWndNew: no character {0} for the first-song reward", id);
        return;
    }
    // The unlock comes before the flag test, so the player gets the character even when a skin
    // offer takes the pop-up's place.
    actor->StartUnlock();
    if (IsRewardShowWnd) return;
    const std::string fallback = PrefabName();
    // The template name is copied into the action, which therefore does not need this window to
    // report the play.
    QueueReward(kFirstSongRewardConfig, [id, fallback] {
        IGetRewardWnd* wnd = GameWindows::GetReward.Existing();
        ActorData* given = ActorDataManager::Instance()->GetItem(id);
        if (!wnd || !given) return;
        wnd->ShowFreeRewardText(true);
        wnd->SetActor(given);
        wnd->SetContinueAction([id, fallback] {
            DataManager::mIsTestSkin = true;
            // Reported before `PlaySong` moves on, while the shared state still names the song
            // just finished.
            ReportPlay("first", fallback);
            DataManager::SetSelectedPlayerId(id);
            if (SongData* next = GlobalFunc::GetNextSong(DataManager::PlaySong)) DataManager::PlaySong = next;
            GlobalFunc::LoadScene("Game");
        });
    });
}

void SettlementWndNew::TryUnlockSong() {
    SongData* song = DataManager::PlaySong;
    if (song) song->SetIsPlayed(1);
    // Remembered, because a reward that has just opened rules out the song reward window below.
    const bool popped = OpenNextPopUp();
    if (!SongDataManager::Instance()->IsUnlockSongThreeStar()) return;
    SongData* locked = GlobalFunc::GetNextLockMusic(song);
    if (!locked) return;
    // The song is unlocked in any case; the tests after it decide only whether a window announces
    // it.
    locked->SetIsUnLock(1);
    locked->SetLockType(LOCKTYPE::OPEN);
    if (popped || IsRewardShowWnd) return;
    GlobalFunc::OpenWnd("SongRewardWnd", [locked] {
        if (ISongRewardWnd* wnd = GameWindows::SongReward.Existing()) wnd->SetSongItem(locked);
    });
}

// ---- Actions ----

e::Routine SettlementWndNew::Replay(std::weak_ptr<WindowBase> self) {
    auto* wnd = static_cast<SettlementWndNew*>(Alive(self));
    // The routine contains no wait, so once it runs this single check covers all its steps.
    if (!wnd) co_return;
    DataManager::SetInGameCount(Saturating::Add(DataManager::InGameCount(), 1));
    e::Messenger::Send("RestartGame");
    ReportPlay("replay", wnd->PrefabName());
    wnd->Close();
}

void SettlementWndNew::RestartGame() {
    // A second tap replaces a replay routine still pending, so two cannot be queued for one
    // window.
    StopOnRoot(replayCor);
    StartOnRoot(Replay(weak_from_this()), &replayCor);
}

void SettlementWndNew::NextGame() {
    if (!DataManager::PlaySong) return;
    ReportPlay("next", PrefabName());
    // Without a next song the current one is kept and played again.
    if (SongData* next = GlobalFunc::GetNextSong2(DataManager::PlaySong)) DataManager::PlaySong = next;
    GlobalFunc::LoadScene("Game");
}

void SettlementWndNew::Back() {
    // Ignored until the star sequence, or a long interstitial wait, has released it.
    if (backDisable) return;
    BackToSongList(*this);
}

// ---- Analytics at show ----

void SettlementWndNew::EventSubmit(platform::AnalyticsParams*) {
    // Milestones go up to 400 here. The fixed event below is sent in addition to the one built
    // from the window's name.
    FireOpeningEvents(WndObject() ? WndObject()->name() : PrefabName(), stars, 400);
    auto params = ResultParams(stars);
    AnalyticHelper::FireEvent("show_settlementwnd", &params, true, false);
}
