/*
 * Drives the screen between choosing a song and playing it. OnOpen subscribes to messages, binds
 * the controls through InitVariable and starts routines on the interface root for the automatic
 * steps, the day's opening count and the ad caching; OnClose undoes the subscriptions and resets
 * the tried-on skins. Until the steps end, windowLoading holds back StartGame. The skin panel
 * slides up and down over the screen, and the active state of `line` tells whether a press on the
 * start area starts the song or closes the panel. Routines hold the window weakly and look it up
 * again after each wait.
 */
#include "ui/home/prepare/PrepareWnd.h"

#include <any>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/DefineGradientSetting.h"
#include "core/Saturating.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/LanguagesManager.h"
#include "data/LocalizationText.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/text/SystemLanguage.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "player/planets/PlatModelController.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/PrepareAds.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/MulToggleItem.h"

namespace e = engine;



namespace {

// The character carousel has to stay first: InitVariable climbs from scrollLists.front() to the
// panel and its mover.
constexpr const char* kCarousels[] = {"ScrollViewPlus", "ScrollViewPlusCircle", "ScrollViewPlusWeapon",
                                      "ScrollViewPlusRing"};

// With no loading window registered this is false, so the waits built on it end at once.
bool LoadingVisible() {
    ILoadingWnd* loading = GameWindows::Loading.Existing();
    return loading && loading->Visible();
}

// Whether an open window of that class is visible.
bool WindowVisible(std::string_view className) {
    for (const auto& w : WindowManager::AllWindows())
        if (w->ClassName() == className && w->Visible()) return true;
    return false;
}

// The song's id for analytics: decimal, "mysong" for the player's own songs (ids below 1).
std::string SongIdText(const SongData& song) { return song.SongId < 1 ? "mysong" : std::to_string(song.SongId); }

template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// The handler is assigned, not added: a second call for the same object replaces the first action.
// A missing control is skipped.
void OnClick(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                e::PointerEventData&) { action(); };
}

void SetActive(const e::Ref<e::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetGradient(e::GameObject* go, const std::vector<e::Gradient>& list, int index, const char* what) {
    auto* fx = ComponentOf<e::UIGradient>(go);
    if (!fx) return;
    // The index comes from DataManager::LastPlayerColor and need not fit the list; outside it the
    // template's gradient stays.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        GameLog::Warn("PrepareWnd: no {0} gradient {1}", what, index);
        return;
    }
    fx->SetGradient(list[static_cast<size_t>(index)]);
}

}  // namespace

PrepareWnd::PrepareWnd() = default;

// Gives null once the window is destroyed or closed. The shared pointer is dropped on return, so
// the result must not be kept across a wait or a call that may close the window.
PrepareWnd* PrepareWnd::Alive(const std::weak_ptr<PrepareWnd>& self) {
    std::shared_ptr<PrepareWnd> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

PrepareWnd::~PrepareWnd() { GameWindows::Prepare.Unregister(&mView); }

std::weak_ptr<PrepareWnd> PrepareWnd::Self() {
    return std::dynamic_pointer_cast<PrepareWnd>(weak_from_this().lock());
}

// The root outlives this window, so a routine may resume after the close; that is why the routines
// are static and take a weak pointer instead of `this`.
void PrepareWnd::StartOnRoot(e::Routine routine) {
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(std::move(routine));
    else GameLog::Warn("PrepareWnd: no interface root to run its steps on");
}

// ---- Opening and closing ----

bool PrepareWnd::OnOpen() {
    DataManager::RecordTodayGameCount();
    DataManager::SetLastPlaySongIdNext(0);
    RandomRingSkin();
    // Counted before the steps start, so Tutorial sees 1 at the first opening and holds back until
    // the second.
    DataManager::PrepareTimes += 1;
    const std::pair<const char*, void (PrepareWnd::*)(int)> refreshes[] = {
        {"RefreshShopActor", &PrepareWnd::RefreshActor},
        {"RefreshShopWeapon", &PrepareWnd::RefreshWeapon},
        {"RefreshShopCircle", &PrepareWnd::RefreshCircle},
        {"RefreshShopRing", &PrepareWnd::RefreshRing}};
    for (const auto& refresh : refreshes) {
        void (PrepareWnd::*handler)(int) = refresh.second;
        // The pointer form of any_cast gives null for a payload that is not an int, so such a
        // message is ignored instead of throwing. The handler captures `this`, which makes the
        // removal in OnClose necessary.
        const int token = e::Messenger::AddListener(refresh.first, [this, handler](const std::any& data) {
            if (const int* id = std::any_cast<int>(&data)) (this->*handler)(*id);
        });
        mMessageTokens.emplace_back(refresh.first, token);
    }
    BackWnd::Instance()->AddBackListen(BackCallback(this, &PrepareWnd::BackBtn));
    InitVariable();
    // Has to follow InitVariable, which finds redPoint.
    JudgeRedPoint();
    DataManager::SetSelectedTempShowCircleSkinId(DataManager::SelectedCircleSkinId());
    mLanguageToken = LanguagesManager::Instance()->AddLanguageChange([this] { RefreshLanguage(); });
    mLanguageSubscribed = true;
    // The routine first waits a frame, so its steps run after OnOpen has finished.
    StartOnRoot(JudgeAutoPop(Self()));
    StartAdCaching();
    RewardInit();
    AnalyticDataHelper::Track("page_show", {{"page", std::string("ready")}});
    StartOnRoot(DelayShowSkinChange(Self()));
    GameWindows::Prepare.Register(&mView);
    return Window::OnOpen();
}

bool PrepareWnd::OnClose() {
    // What was tried on but not chosen ends with the window: the four shown ids go back to the
    // selected ones.
    DataManager::SetSelectedTempShowWeaponId(DataManager::SelectedWeaponId());
    DataManager::SetSelectedTempShowCircleSkinId(DataManager::SelectedCircleSkinId());
    DataManager::SetSelectedTempShowPlayerId(DataManager::SelectedPlayerId());
    DataManager::SetSelectedTempShowRingSkinId(DataManager::SelectedRingSkinId());
    // The toggles are held by Ref and may be gone by now, so each is tested before its listener is
    // taken off.
    for (const auto& [toggle, token] : mToggleTokens)
        if (toggle) toggle->onValueChanged().Remove(token);
    mToggleTokens.clear();
    if (mLanguageSubscribed) LanguagesManager::Instance()->RemoveLanguageChange(mLanguageToken);
    mLanguageSubscribed = false;
    for (const auto& [name, token] : mMessageTokens) e::Messenger::RemoveListener(name, token);
    mMessageTokens.clear();
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &PrepareWnd::BackBtn));
    // The planet model was made by InitPlanet for this window and is deleted with it.
    if (CurrentRunPlanet) CurrentRunPlanet->Del();
    CurrentRunPlanet.reset();
    GameWindows::Prepare.Unregister(&mView);
    DataManager::mIsTestSkin = false;
    return Window::OnClose();
}

void PrepareWnd::OnActive() {
    if (!openList) PrepareAds::Get()->ShowBanner();
    WindowManager::GetPopWnd(PopListType::prepareWnd);
    Window::OnActive();
}

void PrepareWnd::OnDeactive() {
    PrepareAds::Get()->HideBanner();
    PrepareAds::Get()->HideMREC();
    Window::OnDeactive();
}

void PrepareWnd::StartAdCaching() {
    auto ads = PrepareAds::Get();
    // When all three are ready the caching is asked for in this same call; otherwise a routine
    // waits for them frame by frame.
    if (ads->ClientInitialized() && ads->FacadeExists() && ads->NativeManagerExists()) {
        ads->CatchIntersition();
        ads->CacheNativeVideo();
        return;
    }
    StartOnRoot(WaitAdClients(Self()));
}

// Waits for client, facade and native manager in turn. The facade must exist before
// CatchIntersition, whose default implementation uses AdsManager::Instance() directly. If the
// window closes during a wait, nothing is cached.
e::Routine PrepareWnd::WaitAdClients(std::weak_ptr<PrepareWnd> self) {
    while (!PrepareAds::Get()->ClientInitialized()) {
        co_await e::NextFrame{};
        if (!Alive(self)) co_return;
    }
    while (!PrepareAds::Get()->FacadeExists()) {
        co_await e::NextFrame{};
        if (!Alive(self)) co_return;
    }
    while (!PrepareAds::Get()->NativeManagerExists()) {
        co_await e::NextFrame{};
        if (!Alive(self)) co_return;
    }
    PrepareAds::Get()->CatchIntersition();
    PrepareAds::Get()->CacheNativeVideo();
}

// ---- Controls ----

void PrepareWnd::InitVariable() {
    SongData* song = DataManager::PlaySong;

    startBtn = Need("startBtn");
    // This listens to the press, not the click, so the song starts as the finger goes down.
    // OnCloseSkin decides whether the press starts the song or closes the skin panel.
    if (startBtn)
        EventTriggerListener::Get(startBtn.get())->onPointerDown = [this](e::GameObject*, e::PointerEventData&) {
            OnCloseSkin();
        };

    ResetData();

    const int language = static_cast<int>(DataManager::SystemLanguage());
    songNameTxt = ComponentOf<e::Text>(Need("musicName"));
    if (e::Text* name = songNameTxt.get()) {
        if (song) name->SetText(CryptoPrefs::GetInt("shownote", 0) > 0 ? song->Note : song->Name);
        // A song marked Thai gets the Thai font whatever the interface language, so its title can
        // be drawn under, say, an English interface.
        const int nameLanguage = song && song->IsThai >= 1 ? static_cast<int>(e::SystemLanguage::Thai) : language;
        name->SetFont(FontManager::GetFont(nameLanguage, 1));
    }
    recordScoreTxt = ComponentOf<LocalizationText>(Need("recordScore"));
    if (LocalizationText* best = recordScoreTxt.get()) {
        best->addString = TextFormat::Format(" {0}", DataManager::SaveScoreSong());
        best->ChangeKey("best");
        if (best->text) best->text->SetFont(FontManager::GetFont(language, 1));
    }

    e::GameObject* tapToPlay = Need("tapToPlay");
    tapToPlayTxt = ComponentOf<e::Text>(tapToPlay);
    tapToPlayRect = tapToPlay ? tapToPlay->rectTransform() : nullptr;
    e::GameObject* lArrow = Need("lArrow");
    e::GameObject* rArrow = Need("rArrow");
    leftRow = lArrow ? lArrow->rectTransform() : nullptr;
    rightRow = rArrow ? rArrow->rectTransform() : nullptr;
    line = Need("line");
    lineRect = line ? line->rectTransform() : nullptr;
    StartOnRoot(DelaySetArrowPos(Self()));

    backBtn = Need("backBtn");
    OnClick(backBtn.get(), [this] { Back(); });

    // The skin-list panel: the parent of the character carousel's parent, below the mover that slides.
    for (const char* name : kCarousels) scrollLists.emplace_back(Control(name));
    // Each level of the climb may be missing. MoveNode then stays null and PlayMove does nothing,
    // while the rest of the window still works.
    if (e::GameObject* carousel = scrollLists.front().get()) {
        e::Transform* holder = carousel->transform()->parent();
        e::Transform* panel = holder ? holder->parent() : nullptr;
        playerListParent = panel ? panel->gameObject() : nullptr;
        e::Transform* mover = panel ? panel->parent() : nullptr;
        MoveNode = mover ? mover->gameObject()->rectTransform() : nullptr;
        playerListAnimation = panel ? panel->gameObject()->GetComponent<e::Animation>() : nullptr;
    }
    for (const auto& carousel : scrollLists) SetActive(carousel, false);
    skinChangeBtn = Need("skinChangeBtn");
    exitList = Need("exitList");
    preDisplay = Need("PreDisplay");
    redPoint = Need("redPoint");
    OnClick(exitList.get(), [this] { ClickListExitBtn(); });
    OnClick(skinChangeBtn.get(), [this] { ClickSkinChangeBtn(); });
    InitSkinLists();
    InitRingOffer();
    InitReward();

    if (auto gradients = Utils::DefineGradientSetting()) {
        const int color = DataManager::LastPlayerColor();
        SetGradient(Need("TitleBackground"), gradients->BackgroundGradients, color, "background");
        SetGradient(Need("TitleLine"), gradients->lineGradients, color, "line");
    }

    SetChallenge();
    InitPlanet();
}

e::Routine PrepareWnd::DelaySetArrowPos(std::weak_ptr<PrepareWnd> self) {
    // The text and arrow widths read below are layout results, so the routine gives the fresh
    // controls a frame first.
    co_await e::NextFrame{};
    PrepareWnd* wnd = Alive(self);
    if (!wnd || !wnd->tapToPlayRect || !wnd->tapToPlayTxt || !wnd->leftRow || !wnd->rightRow) co_return;
    const e::Vector2 anchored = wnd->tapToPlayRect->anchoredPosition();
    const float tx = anchored.x;
    const float ty = anchored.y;
    const float pw = wnd->tapToPlayTxt->preferredWidth();
    // The arrow's width plus a gap of 30: an arrow 50 wide gives 80.
    const float d = wnd->leftRow->rect().width + 30.0f;
    wnd->arrowTempV2.x = d + tx + pw * 0.5f;
    wnd->leftRow->SetAnchoredPosition({tx + wnd->arrowTempV2.x, ty + wnd->arrowTempV2.y});
    wnd->arrowTempV2.x = tx - pw * 0.5f - d;
    wnd->rightRow->SetAnchoredPosition({tx + wnd->arrowTempV2.x, ty + wnd->arrowTempV2.y});
    // The underline spans the text and both arrows with their gaps: with d at 80 and a text rect
    // of 400 its width is set to 560. Its height is kept.
    if (e::RectTransform* under = wnd->lineRect.get())
        under->SetSizeDelta({2.0f * d + wnd->tapToPlayRect->rect().width, under->sizeDelta().y});
}

void PrepareWnd::SetChallenge() {
    SongData* song = DataManager::PlaySong;
    Challenge = Need("Challenge");
    if (!Challenge) return;
    mChallengeMTG = Challenge->GetComponent<MulToggleItem>();
    challengeLeftRow = Need("LeftArrow", Challenge.get());
    challengeRightRow = Need("RightArrow", Challenge.get());
    mChangeBtn = Need("ChangeBtn", Challenge.get());
    // The switch shows from three stars on; without a song it is hidden.
    Challenge->SetActive(song && song->StarNum() > 2);
    // DisplayHard counts from 1 and the toggle's index from 0, so difficulty 3 picks index 2.
    if (song && mChallengeMTG) mChallengeMTG->SetDataIndex(song->DisplayHard() - 1);
    OnClick(challengeLeftRow.get(), [this] { OnLeftArrowClick(); });
    OnClick(challengeRightRow.get(), [this] { OnRightArrowClick(); });
    OnClick(mChangeBtn.get(), [this] { ChangeChallenge(); });
}

void PrepareWnd::OnLeftArrowClick() { ChangeChallenge(); }
void PrepareWnd::OnRightArrowClick() { ChangeChallenge(); }

void PrepareWnd::ChangeChallenge() {
    SongData* song = DataManager::PlaySong;
    if (!song) return;
    // The mode is 0 or 1, and 1 minus it flips between them; with two modes, both arrows and the
    // change button can share this method. The flip comes first, so the toggle and the tip below
    // show the new difficulty.
    song->SetChallengeMode(1 - song->ChallengeMode());
    if (mChallengeMTG) mChallengeMTG->SetDataIndex(song->DisplayHard() - 1);
    if (Gamer* gamer = Gamer::Instance()) gamer->ChangeHardMode();
    GlobalFunc::ShowTips(song->DisplayHard());
}

void PrepareWnd::InitPlanet() {
    LevelManager* levels = LevelManager::Instance();
    const LevelData* row = levels->GetItem(levels->level);
    PlanetLevelNameTxt = ComponentOf<LocalizationText>(Need("PlanetLevelName"));
    if (PlanetLevelNameTxt && row) PlanetLevelNameTxt->ChangeKey(row->PlanetDanKey);

    PlanetModel = Need("PlanetModel");
    if (PlanetModel) {
        // The model is created for next_level, while the name above it comes from the row of the
        // current level.
        CurrentRunPlanet = PlatModelController::Instance()->CreateUIPlant(PlanetModel->transform(),
                                                                          levels->next_level, true);
        PlatModelController::Instance()->SetUIPlantProgress(*CurrentRunPlanet, GlobalFunc::PlanetLightShare());
    }
    PlanetNumTxt = ComponentOf<e::Text>(Need("PlanetCond"));
    if (PlanetNumTxt) PlanetNumTxt->SetText(TextFormat::Format("{0}/{1}", levels->CurExp(), levels->maxExp));

    HeadArea = Need("HeadArea");
    OnClick(HeadArea.get(), [] { AnalyticDataHelper::Track("avatar_click"); });
    // Shown by the automatic steps once the loading window has gone.
    if (CurrentRunPlanet && CurrentRunPlanet->obj) CurrentRunPlanet->obj->SetActive(false);

    PlanetBtn = Need("PlanetBtn");
    // The native ad is asked for in the opener's callback, not beside the call, so that it belongs
    // to the planet list.
    OnClick(PlanetBtn.get(), [] {
        AnalyticDataHelper::Track("planet_click");
        GlobalFunc::OpenWnd("PlanetListWnd", [] { GlobalFunc::ShowNativeAd(NativeAdShowType::planet); });
    });
    headItem = ComponentOf<HeadItem>(Need("Head"));
    if (headItem) headItem->UpdateHead(levels->level, 130.0f, false);
}

void PrepareWnd::RefreshLanguage() {
    if (const ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId()))
        RefreshActorNotEquipTxt(*actor);
}

// ---- Starting and leaving ----

void PrepareWnd::StartGame() {
    if (!WndObject()) return;  // a closed window starts nothing
    // Set until the automatic steps are through. A press on the visible window is dropped here,
    // but a request made while it is hidden is remembered in startHeld, and DelayShowSkinChange
    // repeats it at its end.
    if (windowLoading) {
        // The story road asks while the window is still hidden: the start waits for the steps.
        if (!Visible()) startHeld = true;
        return;
    }
    startHeld = false;
    // Tried-on skins go back to the selected ones first, so the song is played with what the
    // player has chosen.
    ResetData();
    DataManager::IsFirstShow = false;

    if (SongData* song = DataManager::PlaySong) {
        const std::string songId = SongIdText(*song);
        const int stars = DataManager::mAccount ? DataManager::mAccount->TotalStar() : 0;
        platform::AnalyticsParams play{{"play_type", std::string("Normal")},
                                       {"song_id", songId},
                                       {"stars", stars},
                                       {"scene_id", DataManager::SelectedScene()}};
        AnalyticHelper::FireEvent("btn_gameready_taptoplay", &play, true, true);
        platform::AnalyticsParams guide{{"play_type", std::string("Normal")}, {"song_id", songId}, {"stars", stars}};
        AnalyticHelper::FireEvent("btn_gameready_taptoplay_guide", &guide, true, false);
        // Ids below 1 are the player's own items; they are reported under fixed names instead of
        // the name the item carries.
        AnalyticDataHelper::Track(
            "game_play",
            {{"songid", songId},
             {"songname", song->SongId < 1 ? std::string("mysong") : song->Name},
             {"lv", int64_t{LevelManager::Instance()->level}},
             {"character", DataManager::SelectedPlayerId() < 1 ? std::string("myplayer") : DataManager::SelectedPlayerName()},
             {"board", DataManager::SelectedCircleSkinId() < 1 ? std::string("mybpard") : DataManager::SelectedCircleName()},
             {"weapon", DataManager::SelectedWeaponId() < 1 ? std::string("myweapon") : DataManager::SelectedWeaponName()},
             {"ring", DataManager::SelectedRingSkinName()}});
        DataManager::AddSongCache(song->File);
        // The saturating add stops at the type's limit, so a very high play count does not wrap
        // round to a negative one.
        song->SetPlayCount(Saturating::Add(song->PlayCount(), 1));
    } else {
        GameLog::Warn("PrepareWnd: starting without a song to play");
    }
    // Both counters go up even without a song; the song's own count above does not.
    DataManager::PlayCountForAd += 1;
    DataManager::SetPlayCount(Saturating::Add(DataManager::PlayCount(), 1));

    e::Messenger::Send("StartGame");
    // Nothing after this touches a member, as closing may release the window.
    Close();
    PrepareAds::Get()->DestroryBanner();
}

void PrepareWnd::OnCloseSkin() {
    // While the panel slides back, `line` is still hidden and a press would start the closing a
    // second time; `closing` blocks it until PlayBack is done.
    if (closing) return;
    // ShowSkinList hides `line` and PlayBack shows it again, so an active line means that the
    // panel is away and the press is meant for the song.
    if (line && line->activeSelf()) StartGame();
    else ClickListExitBtn();
}

void PrepareWnd::Back() {
    // The window goes first, then what belongs to the scene behind it; the steps below use globals
    // and no members.
    Close();
    PrepareAds::Get()->HideBanner();
    GlobalFunc::HideMainCamera();
    if (IIngameWnd* display = GameWindows::Ingame.Existing()) display->Close();
    e::Messenger::Send("GameOver", 2);
}

void PrepareWnd::BackBtn() {
    // With the panel up, the back key closes just the panel; a second press leaves the screen.
    if (playerListParent && playerListParent->activeSelf()) ClickListExitBtn();
    else Back();
}

// ---- The skin-list panel ----

void PrepareWnd::ResetData() {
    DataManager::SetSelectedTempShowWeaponId(DataManager::SelectedWeaponId());
    DataManager::SetSelectedTempShowCircleSkinId(DataManager::SelectedCircleSkinId());
    DataManager::SetSelectedTempShowPlayerId(DataManager::SelectedPlayerId());
    // The shown player id was set just above, so this is the selected character; its shown avatar
    // goes back to its current one.
    if (ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId()))
        actor->SetCurrentShowAvatar(actor->CurrentAvatar());
    GlobalFunc::SendMessage(this, "", "ResetEquipSkin", {});
}

void PrepareWnd::ResetPlayerHeight() {
    const ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId());
    // ViewHeigh is in hundredths: 150 sends "-1;1.5". Without a character the height is 0, the
    // same text that ClickListExitBtn sends to put the view back.
    const float height = actor ? actor->ViewHeigh / 100.0f : 0.0f;
    GlobalFunc::SendMessage(this, "", "CamMotionPlayer", TextFormat::Format("-1;{0}", height));
}

void PrepareWnd::ClickSkinChangeBtn() {
    // Once the panel has been opened, by the player or by the automatic steps, a tutorial picture
    // that arrives late no longer opens its window over it.
    clickChangeBtn_already = true;
    if (!_animationClip && playerListAnimation) _animationClip = playerListAnimation->GetClip("PrepareListUp");
    ShowSkinList();
    PlayMove(true);
}

void PrepareWnd::ShowSkinList() {
    SetActive(line, false);
    SetActive(adRing, false);  // shown again after the panel has slid back, while the offer stands
    if (playerToggle) playerToggle->SetIsOn(true);
    openList = true;
    PrepareAds::Get()->HideBanner();
    GenPrepareWinType();
}

void PrepareWnd::PlayMove(bool up) {
    e::RectTransform* mover = MoveNode.get();
    if (!mover) return;
    // A slide still running is ended first, so that two tweens do not pull the mover in opposite
    // directions when the panel is closed while rising.
    e::DOKill(mover);
    // The flag is read now, not at the end of the slide: the automatic opening switches
    // needNativeAd off just for its call and back on while the slide is still running.
    const bool askNative = up && needNativeAd;
    e::Tween tween = e::DOLocalMoveY(mover, up ? kListUpY : kListDownY, kSlideSeconds);
    tween.SetEase(e::Ease::Linear);
    // The callback captures no window pointer, so it may run after the window has closed.
    tween.OnComplete([askNative] {
        PrepareAds::Get()->HideBanner();
        if (askNative) GlobalFunc::ShowNativeAd(NativeAdShowType::character);
    });
}

void PrepareWnd::ClickListExitBtn() {
    if (isUseFirst) {
        SetActive(preScrollList, false);
        preScrollList = nullptr;
        mShownKind = PrepareWinType::None;
        BackToMainBtn();
    }
    GlobalFunc::SendMessage(this, "", "CamMotion", -1);
    if (playerListAnimation) playerListAnimation->Stop();
    PlayMove(false);
    // Set before PlayBack starts, which clears it after the slide; presses on the start area in
    // between are ignored.
    closing = true;
    GlobalFunc::SendMessage(this, "", "ExitEquipSkin", DataManager::SelectedWeaponId());
    GlobalFunc::SendMessage(this, "", "CamMotionPlayer", std::string("-1;0"));
    StartOnRoot(PlayBack(Self()));
}

e::Routine PrepareWnd::PlayBack(std::weak_ptr<PrepareWnd> self) {
    co_await e::NextFrame{};
    if (!Alive(self)) co_return;
    // Waits as long as PlayMove's slide takes, so the line, the display and the ring offer return
    // once the panel is down.
    co_await e::Seconds{kSlideSeconds};
    PrepareWnd* wnd = Alive(self);
    if (!wnd) co_return;
    SetActive(wnd->line, true);
    SetActive(wnd->preDisplay, true);
    // The offer comes back only while a ring is on offer; an id of 0 means none.
    if (DataManager::RandomSelectRingSkinId() > 0) SetActive(wnd->adRing, true);
    GlobalFunc::SwitchRing(DataManager::SelectedRingSkinId());
    wnd->closing = false;
    PrepareAds::Get()->ShowBanner();
}

// ---- Automatic steps ----

void PrepareWnd::JudgeRedPoint() { SetActive(redPoint, DataManager::LastPrePareRedPoint() < 1); }

e::Routine PrepareWnd::JudgeAutoPop(std::weak_ptr<PrepareWnd> self) {
    co_await e::NextFrame{};
    if (!Alive(self)) co_return;
    const e::DateTime now = e::DateTime::Now();
    int count = DataManager::NotClickWeaponBtnInPlayGameWndTimes();
    // The first opening on another day sets the count to 1, later ones make it 2 and 3. The third
    // stores -1, and as a negative count is not raised, the rest of that day stays at -1.
    if (now.DayOfYear() != DataManager::LastPrePareWndDate().DayOfYear()) {
        DataManager::SetLastPrePareWndDate(now);
        count = 1;
    } else if (count >= 0) {
        count += 1;
    }
    DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(count);
    if (count != 3) co_return;
    co_await e::Seconds{0.05f};
    // The window may have closed during the short wait; the stored count then stays at 3, and the
    // next opening that day makes it 4.
    if (!Alive(self)) co_return;
    // Trying a skin from the shop does not use up the day's third opening.
    DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(DataManager::mIsTestSkin ? count - 1 : -1);
}

e::Routine PrepareWnd::DelayShowSkinChange(std::weak_ptr<PrepareWnd> self) {
    co_await e::NextFrame{};
    if (!Alive(self)) co_return;
    // The planet model and the ads wait until the loading cover has gone.
    while (LoadingVisible()) {
        co_await e::NextFrame{};
        if (!Alive(self)) co_return;
    }
    // There has been no wait since the last check, so the window is still there and needs no test.
    PrepareWnd* wnd = Alive(self);
    if (wnd->CurrentRunPlanet && wnd->CurrentRunPlanet->obj) wnd->CurrentRunPlanet->obj->SetActive(true);
    // ConsumeNative is a one-time request: it is set to 0 after the ad call, so the next opening
    // does not repeat it.
    if (DataManager::ConsumeNative > 0) {
        GlobalFunc::ShowNativeAd(NativeAdShowType::play);
        DataManager::ConsumeNative = 0;
        // The ad's window may have closed this one.
        if (!(wnd = Alive(self))) co_return;
    }
    const SongData* song = DataManager::PlaySong;
    if (GuideManager::UseChallengeGuide() == 0 && song && song->StarNum() == 3) {
        GuideManager::SetUseChallengeGuide(1);
        // The flag must be up before the wait below, which would otherwise run through before the
        // overlay is open. UseChallengeGuide is stored at once, so the guide is not offered again.
        GuideManager::isGuidinging = true;
        wnd->StartOnRoot(WaitLoadingClose(self));
    }
    co_await e::NextFrame{};
    if (!Alive(self)) co_return;
    while (GuideManager::isGuidinging) {
        co_await e::NextFrame{};
        if (!Alive(self)) co_return;
    }
    // Each step below may open a window, and what runs then may close this one: the window is looked up again
    // after each, and held meanwhile so that a close only ends the steps.
    const std::shared_ptr<PrepareWnd> hold = self.lock();
    if (!(wnd = Alive(self))) co_return;
    wnd->Tutorial();
    if (!(wnd = Alive(self))) co_return;
    // An open tutorial takes the place of the automatic panel and the rating window, so they do
    // not stack.
    if (!WindowVisible("TutorialWnd")) {
        if (DataManager::TodayOpenGame() == 3) {
            // The panel that opens by itself brings no character ad; a later opening by the player
            // does.
            wnd->needNativeAd = false;
            wnd->ClickSkinChangeBtn();
            if (!(wnd = Alive(self))) co_return;
            wnd->needNativeAd = true;
        }
        // Rebuilds the total from a count and its full rounds of three: 3 and 0, or 0 and 1, both
        // give 3 and ask for a rating, while 1 and 1 give 4 and do not.
        const int passed = DataManager::SettleThreedStarCount() + 3 * DataManager::SettleThreedStarCountTimes();
        if (passed == 3 && !DataManager::HasShowRate()) {
            // Stored before the window opens, so the question is not repeated even if this window
            // closes during the call.
            DataManager::SetHasShowRate(true);
            GlobalFunc::OpenWnd("RateUsWnd", [] {
                if (ShowRateButton) ShowRateButton();
            });
            if (!(wnd = Alive(self))) co_return;
        }
    }
    // Cleared last, when no step can open a window any more; from here StartGame acts, and a start
    // held back earlier is carried out now.
    wnd->windowLoading = false;
    if (wnd->startHeld) wnd->StartGame();
}

e::Routine PrepareWnd::WaitLoadingClose(std::weak_ptr<PrepareWnd> self) {
    // The flag that holds the steps is the overlay's to clear; an overlay that never opens must not hold them.
    while (LoadingVisible()) {
        co_await e::NextFrame{};
        if (!Alive(self)) {
            // The flag is global: left set by a closed window, it would keep the steps of the next
            // preparation window waiting.
            GuideManager::isGuidinging = false;
            co_return;
        }
    }
    if (!Alive(self)) {
        GuideManager::isGuidinging = false;
        co_return;
    }
    GlobalFunc::OpenWnd("GuildWnd");
    if (!WindowRegistry::Exists("GuildWnd")) GuideManager::isGuidinging = false;
}

void PrepareWnd::Tutorial() {
    // PrepareTimes is 1 at the first opening of the run, so the tutorial comes with the second at
    // the earliest.
    if (!GuideManager::NeedTutorial() || DataManager::PrepareTimes <= 1) return;
    // Count 0 opens the window straight away and stores 1; from then on the next picture has to be
    // at hand before the count becomes 2 and the window opens.
    if (GuideManager::TutorialCount() == 0) {
        GuideManager::SetTutorialCount(1);
        GlobalFunc::OpenWnd("TutorialWnd");
        return;
    }
    const std::string picture = GuideManager::NextTutorialIcon();
    if (Tools::LoadBigTexture(picture)) {
        GuideManager::SetTutorialCount(2);
        GlobalFunc::OpenWnd("TutorialWnd");
        return;
    }
    // Not shipped: fetched in the background; the step waits for the next opening when none comes.
    if (!RequestPicture) return;
    // The answer may come long after the close, so the callback holds the window weakly.
    RequestPicture(picture, [self = Self(), picture](std::shared_ptr<e::Sprite> sprite) {
        if (!sprite) return;
        // The picture is stored before the window is checked, so a download that ends after the
        // close is still there for the next opening.
        Tools::PreLoadBigTexture(picture, sprite->texture());
        PrepareWnd* wnd = Alive(self);
        // The window opens only over a visible preparation window whose skin panel has not been
        // used; otherwise the count stays and a later opening tries again.
        if (!wnd || !wnd->Visible() || wnd->clickChangeBtn_already) return;
        GuideManager::SetTutorialCount(2);
        GlobalFunc::OpenWnd("TutorialWnd");
    });
}
