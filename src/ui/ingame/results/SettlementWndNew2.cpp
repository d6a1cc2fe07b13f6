/*
 * Turns a finished run into stored results and a laid-out window. OnOpen fixes `stars` first,
 * because the layout variant, the challenge mode, the next song and the mission all depend on it.
 * It then installs the callbacks, lets InitVariable build the controls and credit the diamonds,
 * stores the scores, starts the sequence and fills the song list. SettlePre books the stars as a
 * separate step, after saving the planet's old values. `minY` and `maxY`, set up with the layout,
 * bound the panel that OnDrag moves together with the list. Close and OnClose take back what the
 * opening installed.
 */
#include "ui/ingame/results/SettlementWndNew2.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/Saturating.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/MissionManager.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/text/SystemLanguage.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/planets/PlatModelController.h"
#include "resources/SoundManager.h"
#include "services/ATTManager.h"
#include "track/RunResult.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/ToggleWidgets.h"

namespace e = engine;
using namespace results_detail;



SettlementWndNew2::SettlementWndNew2() = default;

// The callbacks are moved into exactly one of the two branches, so each flight is started once,
// either by the installed effect or by the icon mover.
void SettlementWndNew2::FlyIcons(int kind, int count, e::Vector3 from, std::function<void()> onLanded, float startAngle,
                                 std::function<void()> onEach) {
    if (effects.fly) effects.fly(kind, count, from, std::move(onLanded), startAngle, std::move(onEach));
    else
        ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kind, count, from, std::move(onLanded),
                                                                                   startAngle, std::move(onEach));
}

void SettlementWndNew2::PlayEffectSound(const std::string& sound) {
    if (effects.sound) effects.sound(sound);
    else ResultsSounds::Play(sound);
}

// OnClose unregisters the view as well. The call here covers a window destroyed without having
// been closed, so that the registry does not keep a pointer to the dead `mView`.
SettlementWndNew2::~SettlementWndNew2() {
    EndAdRewards();
    GameWindows::Settlement.Unregister(&mView);
}

// The result is weak, so a callback or routine holding it does not keep the window alive. It is
// empty when no shared pointer owns the window.
std::weak_ptr<SettlementWndNew2> SettlementWndNew2::Self() {
    return std::dynamic_pointer_cast<SettlementWndNew2>(weak_from_this().lock());
}

// Routines run on the interface root rather than on this window, so they do not end with it. Pass
// `keep` for a routine that has to be stopped later. Without a root the routine is dropped and
// `*keep` is left as it was.
void SettlementWndNew2::StartOnRoot(e::Routine routine, e::RoutineHandle* keep) {
    UIRoot* root = UIRoot::Instance();
    if (!root) {
        GameLog::Warn("SettlementWndNew2: no interface root to run its steps on");
        return;
    }
    const e::RoutineHandle handle = root->StartRoutine(std::move(routine));
    if (keep) *keep = handle;
}

// ---- Opening and closing ----

bool SettlementWndNew2::OnOpen() {
    ATTManager::ShowPopMessage();  // the daily tracking-consent check; it shows nothing from here
    if (ILevelUpWnd* levels = GameWindows::LevelUp.Existing()) levels->Close();
    Gamer* gamer = Gamer::Instance();
    stars = gamer ? gamer->starCount : 0;
    // The forced three stars are also written back to the gamer and the settle count, so later
    // readers agree with `stars`. This has to come before InitVariable, where IsAdvChannel picks
    // the layout from `stars`.
    if (DataManager::SettleFullStar() == 1) {
        stars = 3;
        if (gamer) gamer->starCount = 3;
        DataManager::SetSettleThreedStarCount(3);
    }
    SongData* song = DataManager::PlaySong;
    if (stars >= 3 && song) song->SetChallengeMode(1);
    GlobalFunc::HideMainCamera();
    DataManager::SetGameWinCount(Saturating::Add(DataManager::GameWinCount(), 1));
    BlindBoxDataManager::Instance()->CreateBlindPatch();
    // Close builds the same object and method pair to remove this listener, so the two calls must
    // stay matched.
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SettlementWndNew2::BackBtn));
    // An ad can finish after the window has gone. The weak pointer covers a destroyed window, and
    // the WndObject test covers one that still exists but has lost its scene object.
    GlobalFunc::SetAdRewardWindow(AdType::spin, [self = Self()] {
        if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->OnAdvDiamond();
    });
    GlobalFunc::SetAdRewardWindow(AdType::SettlementWndNew, [self = Self()] {
        if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->OnRewardInterstitial();
    });
    // Remembers that this opening filled the two ad slots. OnClose empties them only then, so a
    // window that never got this far does not wipe handlers it did not set.
    mRewardsInstalled = true;
    GameWindows::Settlement.Register(&mView);

    // Must run before SetSaveScoreSong below, since it compares the run with the stored best. With
    // 900 stored and a run of 1200 the record flag becomes true; storing 1200 first would compare
    // 1200 with 1200 and lose the record.
    InitVariable();
    PlanetIcon = Need("PlanetIcon");
    PlanetCond = ComponentOf<e::Text>(Need("PlanetCond"));

    const long long score = ScoreManager::Instance()->RealScore();
    DataManager::SetScoreAccumulation(AccumulatedScore(DataManager::ScoreAccumulation(), score));
    DataManager::SetSaveScoreSong(static_cast<int>(score));

    if (AdsManager* ads = AdsManager::Instance()) ads->SetAdPosition("settlement", "settlement");
    StartAnimation();
    // The next song is remembered only after a three-star result, and only if there is one;
    // otherwise the stored id stays unchanged.
    if (stars >= 3 && song)
        if (SongData* next = GlobalFunc::GetNextSongSettle(song)) DataManager::SetLastPlaySongIdNext(next->SongId);
    InitSongList();
    DataManager::PlayTimes += 1;
    DataManager::SetSettlementTimes(Saturating::Add(DataManager::SettlementTimes(), 1));
    if (stars >= 3) {
        DataManager::AchieveThreeStarTimesDuringThisRunning += 1;
        // The counter has already been raised, so the three-star result that brings it to 1 does
        // not reach JudgePopRateUs, while the one that brings it to 2 and those after it do.
        if (DataManager::AchieveThreeStarTimesDuringThisRunning > 1) GlobalFunc::JudgePopRateUs();
        MissionManager::Instance()->DoMission(MissionType::SongMission, 1);
    }
    if (nextToggle) nextToggle->SetIsAtive(false);
    // Needs the cells InitSongList has just shown; with no list it does nothing beyond noting the
    // time.
    ShowTween();
    return Window::OnOpen();
}

void SettlementWndNew2::Close() {
    GlobalFunc::ShowMainCamera();
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SettlementWndNew2::BackBtn));
    // The star sequence lives on the interface root and would go on after the window closed, so it
    // is stopped by its handle here.
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(starAniCor);
    starAniCor = {};
    if (arrowTween) arrowTween.Kill();
    arrowTween = {};
    Window::Close();
}

bool SettlementWndNew2::OnClose() {
    // Del is called on the planet model before the reference is dropped; resetting the pointer
    // alone would only give up this window's share of it.
    if (planetModelData) planetModelData->Del();
    planetModelData.reset();
    if (mRewardsInstalled) {
        GlobalFunc::SetAdRewardWindow(AdType::spin, {});
        GlobalFunc::SetAdRewardWindow(AdType::SettlementWndNew, {});
        mRewardsInstalled = false;
    }
    GameWindows::Settlement.Unregister(&mView);
    return Window::OnClose();
}

void SettlementWndNew2::OnActive() {
    Window::OnActive();
    ResultsAds::ShowBanner();
    AnalyticDataHelper::Track("page_show", {{"page", std::string("settlement")}});
}

void SettlementWndNew2::OnDeactive() {
    ResultsAds::HideBanner();
    ResultsAds::HideMREC();
    Window::OnDeactive();
}

void SettlementWndNew2::SetEmptyRay(bool status) {
    if (EmptyRayCast) EmptyRayCast->SetActive(status);
}

e::Transform* SettlementWndNew2::GetDiamondTF() const { return PlanetIcon ? PlanetIcon->transform() : nullptr; }

// Reads `stars`, so the answer is valid only once OnOpen has settled the count.
bool SettlementWndNew2::IsAdvChannel() const {
    return stars >= 3 && DataManager::OtherChannel() == kSpinWheelChannel;
}

// ---- Layout and values ----

void SettlementWndNew2::InitVariable() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background;
    SongData* song = DataManager::PlaySong;
    ScoreManager* score = ScoreManager::Instance();

    // The variant is instantiated under Top2 before the other controls are looked up, so that the
    // nodes it brings can be found by name. If the template cannot be loaded, the error is logged
    // and the opening continues, which is why the code below tests many controls for null.
    layoutName = IsAdvChannel() ? "NewSettle" : "OldSettle";
    Top2 = Need("Top2");
    if (auto layout = e::Resources::Load<e::GameObjectTemplate>(layoutName); layout && Top2)
        layoutObj = e::Object::Instantiate(layout, Top2->transform());
    else
        GameLog::Error("SettlementWndNew2: no layout template '{0}'", layoutName);

    bg2 = Need("bg2");
    bg2Image = ComponentOf<e::Image>(bg2.get());
    // Starts fully transparent; OnDrag fades it in as the panel is pulled up.
    SetAlpha(bg2Image.get(), 0.0f);
    restartBtn = Need("restartBtn");
    nextBtn = Need("nextBtn");
    adNextBtn = Need("adNextBtn");
    backBtn = Need("backBtn");
    OnClick(restartBtn.get(), [this] { RestartGame(); });
    OnClick(nextBtn.get(), [this] { NextGame(false); });
    OnClick(adNextBtn.get(), [this] { AdNextGame(); });
    OnClick(backBtn.get(), [this] { Back(); });
    if (nextBtn) nextBtn->SetActive(true);
    nextToggle = ComponentOf<ComGroupToggle>(nextBtn.get());
    ChooseNextButton();
    EmptyRayCast = Need("EmptyRayCast");
    CheerEffect = Need("CheerEffect");
    Bottom = Need("Bottom");

    scoreTxt = ComponentOf<e::Text>(Need("scoreTxt"));
    SetText(scoreTxt.get(), std::to_string(score->RealScore()));
    newRecordImg = Need("newRecordImg");
    SetActive(newRecordImg.get(), false);
    // Strictly less, so equalling the stored best is not a new record. The image stays hidden here
    // and only the flag is set.
    IsShowNewRecord = DataManager::SaveScoreSong() < score->RealScore();
    perfectTxt = ComponentOf<e::Text>(Need("perfectTxt"));
    SetText(perfectTxt.get(), TextFormat::Format("{0}%", score->CombineNumRate()));
    if (restartBtn) {
        SetActive(Need("restartImage", restartBtn.get()), true);
        SetActive(Need("restartImage2", restartBtn.get()), false);
    }
    musicName = ComponentOf<e::Text>(Need("musicName"));
    if (e::Text* name = musicName.get(); name && song) {
        name->SetText(song->Name);
        // The song's own flag goes before the system language: a Thai title gets the Thai font on
        // a device set to any language.
        name->SetFont(song->IsThai >= 1 ? FontManager::GetFont(e::SystemLanguage::Thai, 0)
                                        : FontManager::GetFont(DataManager::SystemLanguage(), 1));
    }

    // Has to run before the bonus text is set, because it fills `gameRewardGainDiamond`, which
    // also decides whether that text is shown.
    CalculateDiamondAdd();
    diamondTxt = ComponentOf<e::Text>(Need("diamondTxt"));
    SetText(diamondTxt.get(), "+ " + std::to_string(score->RealDiamondCombineCount()));
    diamondTxtAddObj = Need("diamondTxtAdd");
    diamondTxtAdd = ComponentOf<e::Text>(diamondTxtAddObj.get());
    SetText(diamondTxtAdd.get(), "   +" + std::to_string(gameRewardGainDiamond));
    SetActive(diamondTxtAddObj.get(), gameRewardGainDiamond > 0);
    // Measured after the text is set, since the icon and the key are placed by its width. A width
    // of 60 puts the icon at x = -(60 + 10) = -70 and the key at 310 - 70 = 240.
    const float w = diamondTxt ? diamondTxt->preferredWidth() : 0.0f;
    if (diamondTxt) {
        e::RectTransform* rt = diamondTxt->gameObject()->rectTransform();
        rt->SetSizeDelta({w, rt->sizeDelta().y});
    }
    if (e::GameObject* icon = Need("diamondImg")) {
        e::RectTransform* rt = icon->rectTransform();
        rt->SetAnchoredPosition({-(w + 10.0f), rt->anchoredPosition().y});
    }
    Key = Need("Key");
    const bool passed = Gamer::Instance() && Gamer::Instance()->hasPassed;
    SetActive(Key.get(), passed);
    if (Key && passed) {
        e::RectTransform* rt = Key->rectTransform();
        rt->SetAnchoredPosition({310.0f - (w + 10.0f), rt->anchoredPosition().y});
    }
    InitLayout();
    // The desktop audio output keeps running; a phone's would be started again here.
}

void SettlementWndNew2::CalculateDiamondAdd() {
    // Without a wallet nothing is credited or reported, and `gameRewardGainDiamond` keeps its 0,
    // so the bonus text stays hidden.
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) {
        GameLog::Error("SettlementWndNew2: no wallet to credit the run's diamonds to");
        return;
    }
    const int songDiamonds = GlobalFunc::CalculateSongDiamond();
    wallet->AddGem(songDiamonds);
    // Only the part above the single share is added here. If CalculateDiamond(1) gives 20 and the
    // wheel's multiple is 3, the bonus is 20 * (3 - 1) = 40; a multiple of 1 gives 0.
    gameRewardGainDiamond = GlobalFunc::CalculateDiamond(1) * (ScoreManager::Instance()->TurntableMultiple() - 1);
    wallet->AddGem(gameRewardGainDiamond);
    RunSettlement credited;
    // Reports both wallet additions as one sum. The stars follow in a separate Credit call from
    // SettlePre, so they are not filled in here.
    credited.diamondsCredited = songDiamonds + gameRewardGainDiamond;
    credited.score = ScoreManager::Instance()->RealScore();
    RunResults::Credit(credited);
}

void SettlementWndNew2::InitLayout() {
    SongData* song = DataManager::PlaySong;
    e::GameObject* list = Need("ScrollViewPlus");
    scrollRect = list ? list->rectTransform() : nullptr;
    if (layoutName == "NewSettle") {
        SetActive(Need("Adv_bg"), true);
        if (auto* singer = ComponentOf<e::Text>(Need("singerName")); singer && song) singer->SetText(song->Author);
        SetActive(list, false);
        SetActive(Bottom.get(), false);
        SetActive(Need("Effect"), false);
        InitWheel();
    } else {
        SetActive(Need("Adv_node"), false);
    }
    // The guide shows while its stored flag is 0 and the run earned a star. SettlePre sets the
    // flag to 1, so this must be read before it; the member then holds the answer for the rest of
    // the opening.
    currentRunGuide = DataManager::showSettleGuide() == 0 && stars >= 1;
    PlanetGuide = Need("PlanetGuide");
    SetActive(PlanetGuide.get(), currentRunGuide);
    minY = currentRunGuide ? -394.0f : -354.0f;
    if (Top2) Top2->rectTransform()->SetAnchoredPosition({0.0f, currentRunGuide ? -436.0f : -478.71f});
    if (e::GameObject* top = Need("Top")) Top = top->rectTransform();
    // The sizes below follow from `minY`. Without the guide (-354) the list's top offset is -780,
    // the panel is 898 - 20 = 878 high and sits at 10 - 368.71 = -358.71. With it (-394) they are
    // -820, 918 and -378.71. Change `minY` and these formulas together.
    if (scrollRect) scrollRect->SetOffsetMax({scrollRect->offsetMax().x, minY - 426.0f});
    if (Top) {
        Top->SetSizeDelta({Top->sizeDelta().x, 898.0f - (minY + 374.0f)});
        Top->SetAnchoredPosition({Top->anchoredPosition().x, (minY + 374.0f) * 0.5f - 368.71f});
    }
}

// ---- Settling the stars ----

float SettlementWndNew2::PlanetShare(int starTotal) {
    // The star total is a parameter, so the share can be worked out for a total other than the
    // current one. A level without a table row passes 0 as its star count.
    LevelManager* levels = LevelManager::Instance();
    const LevelData* row = levels->GetItem(levels->level);
    return GlobalFunc::PlanetLightShare(levels->level, levels->MaxLevel, starTotal, levels->maxExp,
                                        row ? row->StarCount : 0);
}

void SettlementWndNew2::RefreshPlanet() {
    LevelManager* levels = LevelManager::Instance();
    SetText(PlanetCond.get(), TextFormat::Format("{0}/{1}", levels->CurExp(), levels->maxExp));
    // The text above is refreshed on each call, but the model is kept while it already shows the
    // next level. Its lit share is set only when it is created, so a repeated call at the same
    // level does not change the light.
    if (planetModelData && planetModelData->obj && planetModelData->id == levels->next_level) return;
    if (planetModelData) planetModelData->Del();
    planetModelData.reset();
    PlanetModel = Need("PlanetModel");
    if (!PlanetModel) return;
    planetModelData = PlatModelController::Instance()->CreateUIPlant(PlanetModel->transform(), levels->next_level, false);
    if (planetModelData) PlatModelController::Instance()->SetUIPlantProgress(*planetModelData, PlanetShare(levels->CurExp()));
}

void SettlementWndNew2::SettlePre() {
    RefreshPlanet();
    LevelManager* levels = LevelManager::Instance();
    // Saved before AddTotalStar below, so the values from before this run remain available once
    // the total has grown. Moving these lines after it would make old and new the same.
    DataManager::OldExp = levels->CurExp();
    DataManager::OldMaxExp = levels->maxExp;
    if (currentRunGuide) DataManager::SetShowSettleGuide(1);
    SongData* song = DataManager::PlaySong;
    RunSettlement credited;
    if (stars >= 1 && song) {
        // Songs with ids below 2 add nothing to the star total or the star mission, but their own
        // best is still kept. Two stars on song 1 leave `starsCredited` unset and can still raise
        // that song's StarNum to 2.
        if (song->SongId > 1) {
            if (Account* wallet = DataManager::mAccount.get()) wallet->AddTotalStar(stars);
            MissionManager::Instance()->DoMission(MissionType::StarMission, stars);
            e::Messenger::Send("UpdateStar");
            credited.starsCredited = stars;
        }
        if (song->StarNum() < stars) song->SetStarNum(stars);
    }
    // Read after the update above, so it includes this run: an old best of 1 and a run of 3 report
    // 3.
    credited.bestStars = song ? song->StarNum() : 0;
    RunResults::Credit(credited);
    TryNewPlayerGift();
    TryUnlockAdSkinPush();
}

std::string SettlementWndNew2::AccumulatedScore(const std::string& stored, long long score) {
    // The namespace must be spelled out. An unqualified call would find this member first and
    // recurse without end.
    return results_detail::AccumulatedScore(stored, score);
}

// ---- Song list ----

void SettlementWndNew2::InitSongList() {
    e::GameObject* list = Need("ScrollViewPlus");
    scroll = ComponentOf<RandomGroupCircularScrollViewPlus>(list);
    RandomGroupCircularScrollViewPlus* view = scroll.get();
    if (!view) return;
    // The view needs its cell template before Init. If there is none, the method ends here and the
    // list stays empty.
    if (!EnsureListCell(list, *view, CellTemplate)) return;
    view->Init([this](e::GameObject* cell, int index) { SetDataCallBack(cell, index); },
               [this](e::GameObject* cell, int index) { ClickCallBack(cell, index); });
    view->onBeginDragEvent = [this](e::PointerEventData& data) { OnBeginDrag(data); };
    view->onDragEvent = [this](e::PointerEventData& data) { OnDrag(data); };
    view->onEndDragEvent = [this](e::PointerEventData& data) { OnEndDrag(data); };
    // The data has to be complete before ShowList, because the view fills its cells through
    // SetDataCallBack, which reads `dataList`.
    dataList.clear();
    for (SongData* song : SongDataManager::Instance()->GetUnlockSongList())
        dataList.push_back(std::make_shared<ListItemData>(song));
    mySongTypeList.clear();
    view->ShowList(static_cast<int>(dataList.size()), &mySongTypeList);
}

void SettlementWndNew2::SetDataCallBack(e::GameObject* cell, int index) {
    // Positions run from 1 to the size: with 5 entries, 5 reads slot 4, while 0 and 6 leave the
    // cell as it is.
    if (!cell || index < 1 || index > static_cast<int>(dataList.size())) return;
    if (ComListItem* item = cell->GetComponent<ComListItem>()) item->SetData(dataList[static_cast<size_t>(index - 1)]);
}

void SettlementWndNew2::ShowTween() {
    const float now = e::Time::time();
    // A negative `lastShowTime` means the slide has not run yet, so the first call passes even at
    // time 0. A call refused here does not move the stored time, so the 0.1 s count from the last
    // accepted call.
    if (lastShowTime >= 0.0f && now - lastShowTime < 0.1f) return;
    lastShowTime = now;
    RandomGroupCircularScrollViewPlus* view = scroll.get();
    if (!view) return;
    int first = -1;
    for (int i = 1; i <= static_cast<int>(dataList.size()); ++i) {
        e::GameObject* cell = view->GetCellObj(i);
        if (!cell || !cell->activeSelf()) continue;
        // Delays count from the first visible cell rather than from the list's start. If cells 4,
        // 5 and 6 are visible, they wait 0.08, 0.16 and 0.24 s, however far the list is scrolled.
        if (first < 0) first = i;
        e::RectTransform* rt = cell->rectTransform();
        // Ends a slide still running on this cell; otherwise two tweens would both set its x.
        // SetLink below ties the new tween to the cell's lifetime.
        e::DOKill(rt);
        rt->SetAnchoredPosition({-1200.0f, rt->anchoredPosition().y});
        e::DOAnchorPosX(rt, 0.0f, 0.16f).SetEase(e::Ease::OutQuad).SetDelay(0.08f * static_cast<float>(i - first + 1)).SetLink(cell);
    }
}

// ---- The pull-down panel ----

void SettlementWndNew2::OnDrag(e::PointerEventData& data) {
    // Shares one drag between the panel and the list: the panel moves until it reaches an end,
    // then the list scrolls. Both measures are read before anything moves, so the choice rests on
    // the state at the start of this event.
    RandomGroupCircularScrollViewPlus* view = scroll.get();
    e::RectTransform* top = Top.get();
    if (!view || !top || !scrollRect) return;
    e::ScrollRect* list = view->m_ScrollRect;
    float d = data.delta.y;
    const float topY = top->anchoredPosition().y;
    const float contentY = view->GetContentRectTransformPos().y;
    // The list has the drag to itself in two cases: the panel is at the top and the content is
    // scrolled away from its start, or the panel is at the bottom and the content is pulled below
    // its start. With the content exactly at 0 the panel takes the drag.
    const bool listOnly = (contentY > 0 && topY >= maxY) || (topY <= minY && contentY < 0);
    if (!listOnly) {
        // Cuts the step to what is left: at 390 with `maxY` 400, a step of 25 becomes 10. The
        // list's drag is begun at this moment so that it can carry on from here in the same
        // gesture.
        if (topY + d > maxY) {
            d = maxY - topY;
            if (list) list->OnBeginDrag(data);
        }
        // The same cut at the lower end: at -350 with `minY` -354, a step of -10 becomes -4.
        if (topY + d < minY) d = minY - topY;
        top->SetAnchoredPosition({top->anchoredPosition().x, topY + d});
        // The list grows by the full step but moves by half of it, which with a centred pivot
        // keeps its lower edge in place while its upper edge follows the panel.
        const e::Vector2 at = scrollRect->anchoredPosition();
        scrollRect->SetAnchoredPosition({at.x, at.y + d * 0.5f});
        scrollRect->SetSizeDelta({scrollRect->sizeDelta().x, scrollRect->sizeDelta().y + d});
        // While the panel rises, the content is held at its start and the event's movement is
        // cleared before the list gets it; otherwise the same finger movement would also scroll
        // the list. `d` is the step after the cuts above.
        if (d > 0) {
            if (view->m_ContentRectTrans) view->m_ContentRectTrans->SetAnchoredPosition({0.0f, 0.0f});
            data.delta = {0.0f, 0.0f};
            data.scrollDelta = {0.0f, 0.0f};
            data.dragging = false;
            if (list) list->OnDrag(data);
        }
    }
    // Uses the panel's position after the move. The share reaches 1 at 100 units below `maxY`:
    // with -354 and 400 the divisor is 654, so y = 300 gives 1, and y = -27 gives 0.5, which
    // OutQuad turns into an alpha of 0.75.
    const float share = (top->anchoredPosition().y - minY) / (maxY - minY - 100.0f);
    SetAlpha(bg2Image.get(), Tools::GetEaseVal(e::Ease::OutQuad, share));
}

void SettlementWndNew2::OnEndDrag(e::PointerEventData& data) {
    (void)data;  // the scroll view ends its own drag; nothing more moves here
}

// ---- Analytics at show ----

void SettlementWndNew2::EventSubmit(platform::AnalyticsParams*) {
    // The incoming parameters are not used; the values are gathered afresh from the run. Without a
    // gamer the progress is reported as 0.
    SongData* song = DataManager::PlaySong;
    Gamer* gamer = Gamer::Instance();
    const float progress = gamer ? gamer->GetProgress() : 0.0f;
    const std::string songId = SongIdText(song);
    // Falls back to the prefab name when the window has no scene object, so the events still carry
    // a window name.
    FireOpeningEvents(WndObject() ? WndObject()->name() : PrefabName(), stars, 400);
    auto wnd = ResultParams(stars);
    AnalyticHelper::FireEvent("show_settlementwnd", &wnd, true, false);
    ScoreManager* score = ScoreManager::Instance();
    // For the character, board and weapon, an id below 1 sends a fixed text in place of the
    // selected item's name. Numbers go out as text except `process`, which is sent as a double.
    AnalyticDataHelper::Track(
        "game_finish",
        {{"songid", songId},
         {"songname", SongNameText(song)},
         {"lv", std::to_string(LevelManager::Instance()->level)},
         {"rate", std::to_string(score->CombineNumRate())},
         {"character", DataManager::SelectedPlayerId() < 1 ? std::string("myplayer") : DataManager::SelectedPlayerName()},
         {"board", DataManager::SelectedCircleSkinId() < 1 ? std::string("mybpard") : DataManager::SelectedCircleName()},
         {"weapon", DataManager::SelectedWeaponId() < 1 ? std::string("myweapon") : DataManager::SelectedWeaponName()},
         {"star", std::to_string(stars)},
         {"process", static_cast<double>(progress)}});
}
