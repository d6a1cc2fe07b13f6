// The song list window. Camera framing, with H x W the screen in pixels:
//   scale = max(H x 0.5625 / W, 1)        (1 at 9:16, 1.25 at 1080 x 2400)
//   c     = (1 - a) x H                   a: top anchor of the grandparent of "mask" (the safe-area panel)
//   B     = 0.56, or 0.56 x safe height / H when the safe area is shorter than the screen (the runner then
//           stands at (0, 1.85, -6))
//   viewport y = B x (1 + (scale - 1) x 0.4), camera at (0, 0.7 + min(0.0025 c, 0.3), -3.9), the idle field
//   of view, the camera's scale manager and brain off until the tap-to-play transition ends.
#include "ui/home/songs/SongListWnd.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/ColorActionTime.h"
#include "core/GoTools.h"
#include "core/GraphicExtensions.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/AttributeManager.h"
#include "data/DataManager.h"
#include "data/LevelSceneColor.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/CameraScaleManager.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/LevelScene.h"
#include "player/Player.h"
#include "player/planets/PlatModelController.h"
#include "resources/SoundManager.h"
#include "ui/framework/Backgrounds.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/PopListType.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "rhythm/BasicController.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/SongItem.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;

namespace {

// The layout every opening starts from.
constexpr float kStartListPos = -300.0f;
// A size delta, not a height: the negative value makes the list smaller than the area its anchors
// span.
constexpr float kStartListSize = -780.0f;
constexpr float kStartTopPos = 17.0f;
constexpr float kListWidth = 1080.0f;
constexpr float kViewportShare = 0.56f;
constexpr float kSlideFromX = -1200.0f;

// The shared pointer is released on return, so the raw result is for immediate use and must not be
// kept across a wait. A window whose object is already gone counts as dead, even while something
// still holds the window itself.
SongListWnd* Alive(const std::weak_ptr<SongListWnd>& self) {
    std::shared_ptr<SongListWnd> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

// The window is taken as a weak pointer by value: the routine's frame keeps its own copy over the
// wait without keeping the window alive. A window that went away within the 0.1 s starts no music.
e::Routine DelayBackMusic(std::weak_ptr<SongListWnd> self) {
    co_await e::Seconds{0.1f};
    if (!Alive(self)) co_return;
    GlobalFunc::PlayBackMusic(false);
}

// Passes null through, so the result of a lookup that found nothing can be handed straight in and
// only the final pointer needs a test.
template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

e::RectTransform* RectOf(e::GameObject* go) { return go ? go->rectTransform() : nullptr; }

// Assigns the handler instead of adding one, so a second call for the same object replaces the
// first action. A missing object is skipped, which lets a layout leave out a button.
void OnClick(e::GameObject* go, std::function<void(e::PointerEventData&)> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick =
        [action = std::move(action)](e::GameObject*, e::PointerEventData& data) { action(data); };
}

// Switches both parts together, since SetCamera turns them off and StartGame's ending turns them
// on again. A camera that lacks either part is accepted.
void SetCameraParts(e::Camera* cam, bool on) {
    if (!cam) return;
    if (auto* csm = cam->gameObject()->GetComponent<CameraScaleManager>()) csm->SetEnabled(on);
    if (auto* brain = cam->gameObject()->GetComponent<e::CameraBrain>()) brain->SetEnabled(on);
}

// A tween of the camera's viewport rectangle towards `end`.
e::Tween TweenViewport(e::Camera* cam, e::Rect end, float seconds) {
    // The start is read when this function is called, not when the tween first runs. The tween
    // itself goes from 0 to 1 and t blends all four values: from y 0.56 to 0, t = 0.5 gives 0.28.
    const e::Rect start = cam->rect();
    e::Ref<e::Camera> life(cam);
    return e::Tween::To([] { return 0.0f; },
                        [life, start, end](float t) {
                            // The camera can be destroyed while the tween runs, so it is looked up
                            // through the reference on each step.
                            if (e::Camera* c = life.get())
                                c->SetRect({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t,
                                            start.width + (end.width - start.width) * t,
                                            start.height + (end.height - start.height) * t});
                        },
                        1.0f, seconds)
        .SetLink(cam->gameObject());
}

}  // namespace

SongListWnd::SongListWnd() = default;

// Covers a window destroyed without OnClose. After a normal close this is the second call for the
// same view, so Unregister has to accept a view that is no longer registered.
SongListWnd::~SongListWnd() { GameWindows::SongList.Unregister(&mView); }

// The base class hands out the weak pointer, so it is locked and cast down to this type. Delayed
// callbacks hold this instead of `this`, as they may run after the window is gone.
std::weak_ptr<SongListWnd> SongListWnd::Self() {
    return std::dynamic_pointer_cast<SongListWnd>(weak_from_this().lock());
}

// ---- Opening and closing ----

bool SongListWnd::OnOpen() {
    GlobalFunc::CheckLevelSong();
    // Has to run before AutoSelect: it fills dataList, tabs and scroll, which SelectTab reads to
    // build the first list.
    InitVariable();
    if (UIRoot* root = UIRoot::Instance()) {
        mBackMusic = root->StartRoutine(DelayBackMusic(Self()));
        // Says that mBackMusic holds a handle, not that the routine is still running: the routine
        // does not clear it when it ends.
        mBackMusicPending = true;
    }
    AutoSelect();
    GlobalFunc::UpdateResourceBar(14);
    LevelSceneColor::Instance()->SetColorMode(LevelSceneColor::ColorMode::Filter);
    if (LevelScene::Instance) GlobalFunc::SetActiveScene("Game");
    // The star state goes off here, in the flag and in the message; StartGame turns both on again
    // when play begins.
    DataManager::CacheStarState = false;
    GlobalFunc::SendMessage(this, "", "SetStarActive", false);
    GlobalFunc::SendMessage(this, "", "RestartGame", false);
    SetCamera();
    AnalyticDataHelper::Track("page_show", {{"page", std::string("home")}});
    GameWindows::SongList.Register(&mView);
    // The listener is identified by the window and the method, so OnClose has to pass the same
    // pair to remove it.
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SongListWnd::BackBtn));
    return Window::OnOpen();
}

// Undoes OnOpen: the back listener, the planet model and the registered view. The model is deleted
// through Del before its pointer is dropped, and a planet that was never created is skipped.
bool SongListWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SongListWnd::BackBtn));
    if (CurrentRunPlanet) CurrentRunPlanet->Del();
    CurrentRunPlanet.reset();
    GameWindows::SongList.Unregister(&mView);
    return Window::OnClose();
}

void SongListWnd::Close() {
    // The layout is saved first, while the window's object and its list can still be read.
    if (WndObject()) {
        SaveListState();
        WindowManager::ReadyPopWndToNormal(PopListType::songlistWnd);
    }
    if (mBackMusicPending) {
        // The pending flag stays set after the routine has finished by itself, so the root is
        // asked whether it still runs before it is told to stop it.
        if (UIRoot* root = UIRoot::Instance(); root && root->IsRoutineRunning(mBackMusic)) root->StopRoutine(mBackMusic);
        mBackMusicPending = false;
    }
    Window::Close();
}

// Saves before the base class hides the window, so the stored values are those the player last
// saw.
void SongListWnd::Hide() {
    SaveListState();
    Window::Hide();
}

void SongListWnd::OnActive() {
    Window::OnActive();
    IMainMenu::WindowToggle = 0;
    SoundManager* sound = SoundManager::Instance();
    const SongData* preview = sound->trySongData;
    const SongData* play = DataManager::PlaySong;
    // A preview keeps playing only when it is the song chosen for play. With song 12 previewed and
    // 12 chosen the music is left alone; with 7 chosen, or with nothing playing, the background
    // music takes over.
    const bool playingPreview = sound->GetIsPlaying() && preview && play && preview->SongId == play->SongId;
    if (!playingPreview) GlobalFunc::PlayBackMusic(false);
    // These run at each activation, not just on opening, because attributes and chest keys can
    // change while another window is in front. Each of them can be repeated without adding
    // objects.
    RefreshAttr();
    RefreshChest();
    PlaceHolidayCountdown();
    BackgroundExtWnd::PlayVisiable(false, 0, 0);
    // When the window has just been opened, SelectTab may have started the slide already;
    // ShowTween's own time guard then drops this call, so the rows do not jump back and start
    // again.
    ShowTween();
}

void SongListWnd::OnDeactive() {
    Window::OnDeactive();
    SaveListState();
}

// Parameters from a caller go through unchanged. With null, a default set is built that carries
// only "user_new". It lives on the stack, so the base call must be done with the pointer when it
// returns.
void SongListWnd::EventSubmit(platform::AnalyticsParams* data) {
    if (data) {
        Window::EventSubmit(data);
        return;
    }
    platform::AnalyticsParams params{{"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")}};
    Window::EventSubmit(&params);
}

// ---- Controls ----

void SongListWnd::InitVariable() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background + WindowStyle::MainMenu;
    std::vector<SongData*> songs;
    // Iterated by reference because the addresses are kept: they have to be those of the manager's
    // rows, not of loop copies.
    for (SongData& row : SongDataManager::Instance()->GetAllItem()) songs.push_back(&row);
    dataList = GetCorrectList(songs);

    topRt = RectOf(Need("Top"));
    e::GameObject* list = Need("ScrollViewPlus");
    scroll = ComponentOf<RandomGroupCircularScrollViewPlus>(list);
    scrollRectTransform = RectOf(list);
    bgRect = RectOf(Need("ScorllViewbg"));
    backBg = ComponentOf<e::Image>(Need("backBg"));
    // A tab that is not found still takes a slot, as an empty reference. That keeps each index
    // equal to its place in kTabNames, and SelectTab uses the index as the difficulty to filter
    // by.
    for (const char* name : kTabNames) tabs.emplace_back(RectOf(Need(name)));
    bControl = Control("basicControl");
    if (topRt) {
        (void)Control("Scroll View");
        (void)Control("Search");
        (void)Control("SearchInTab");
        (void)Control("texiao", topRt->gameObject());
    }
    if (RandomGroupCircularScrollViewPlus* s = scroll.get()) {
        // The window takes the list's drag events itself, because one gesture may move the panel,
        // the list or both. What belongs to the list is passed on by the Pass methods and
        // OnEndDrag.
        s->onDragEvent = [this](e::PointerEventData& d) { OnDrag(d); };
        s->onEndDragEvent = [this](e::PointerEventData& d) { OnEndDrag(d); };
        s->onBeginDragEvent = [this](e::PointerEventData& d) { OnBeginDrag(d); };
    }
    // Made transparent before it is switched on, so the backdrop does not flash; OnDrag raises its
    // alpha as the panel goes up.
    if (backBg) GraphicExtensions::SetAlpha(backBg.get(), 0.0f);
    GoTools::SetActive(e::Ref<e::GameObject>(backBg ? backBg->gameObject() : nullptr), true);

    // The start values are written over the stored ones before they are read back below, so a
    // layout saved by SaveListState does not carry over into a new opening.
    DataManager::SetLastSonglistScrollRectPos(kStartListPos);
    DataManager::SetLastSonglistScrollRectSize(kStartListSize);
    DataManager::SetLastSonglistTopRectPos(kStartTopPos);
    DataManager::SetSetNewSongSize(1);
    if (e::RectTransform* listRect = scrollRectTransform.get()) {
        listRect->SetSizeDelta({kListWidth, DataManager::lastSonglistScrollRectSize()});
        listRect->SetAnchoredPosition({0, DataManager::lastSonglistScrollRectPos()});
    }
    if (bgRect && scrollRectTransform) {
        bgRect->SetAnchoredPosition(scrollRectTransform->anchoredPosition());
        bgRect->SetSizeDelta({bgRect->sizeDelta().x, scrollRectTransform->sizeDelta().y});
        // Comes last because setting the position or the size also moves the lower edge, which has
        // to end at 0.
        bgRect->SetOffsetMin({bgRect->offsetMin().x, 0});
    }
    if (topRt) topRt->SetAnchoredPosition({0, DataManager::lastSonglistTopRectPos()});

    if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) {
        // The flag is down only while the toggles are set from code and goes up again straight
        // after, so later taps are handled with it on.
        menu->isNeedShowAd = false;
        menu->SetToggle(0, true);
        menu->SetToggle(1, false);
        menu->isNeedShowAd = true;
    }
    OnClick(Need("PlanetBtn"), [](e::PointerEventData&) {
        // The menu is looked up at the tap instead of being captured, so the handler holds no
        // pointer that could go stale.
        if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) menu->SetToggle(1, true);
    });
    mBackKey.Reset();
    blocker = Need("blocker");
    // Stays off until StartGame switches it on for the transition.
    if (blocker) blocker->SetActive(false);
    OnClick(Need("listener"), [this](e::PointerEventData& d) { StartGame(d); });
    OnClick(Control("DailyReward"), [this](e::PointerEventData&) { OpenDailyRewardWnd(); });
    chestBtn = Control("ChestBtn");
    OnClick(chestBtn.get(), [](e::PointerEventData&) { GlobalFunc::OpenWnd("ChestWnd"); });
    RefreshChest();

    InitPlanet();
    RefreshAttr();
}

// Creates the model for the next level in its slot and keeps it until OnClose deletes it. Slot,
// model and text may each be missing without stopping the rest. With an experience of 3 and a
// maximum of 10 the text reads "3/10".
void SongListWnd::InitPlanet() {
    LevelManager* levels = LevelManager::Instance();
    if (e::GameObject* slot = Need("PlanetModel")) {
        CurrentRunPlanet = PlatModelController::Instance()->CreateUIPlant(slot->transform(), levels->next_level, true);
        if (CurrentRunPlanet)
            PlatModelController::Instance()->SetUIPlantProgress(*CurrentRunPlanet, GlobalFunc::PlanetLightShare());
    }
    PlanetNumTxt = ComponentOf<e::Text>(Need("PlanetCond"));
    if (PlanetNumTxt) PlanetNumTxt->SetText(TextFormat::Format("{0}/{1}", levels->CurExp(), levels->maxExp));
}

void SongListWnd::PlaceHolidayCountdown() {
    e::GameObject* slot = Control("xmasSlot");
    // OnActive calls this each time, so a slot that already has a child is left alone and no
    // second widget is stacked on the first. After a failed load the slot is still empty, and the
    // next activation tries again.
    if (!slot || slot->transform()->childCount() > 0) return;
    auto widget = e::Resources::Load<e::GameObjectTemplate>(kHolidayCountdown);
    if (!widget) {
        GameLog::Warn("SongListWnd: no holiday countdown {0}", kHolidayCountdown);
        return;
    }
    if (e::GameObject* go = widget->Instantiate(slot->transform())) {
        go->SetName(widget->root().name);
        if (e::RectTransform* rt = go->rectTransform()) rt->SetAnchoredPosition({0, 0});
    }
}

void SongListWnd::RefreshChest() {
    // Without an account the button is hidden, the same as with too few keys.
    const bool full = DataManager::mAccount && DataManager::mAccount->ChestKeyNum() >= Account::kMaxChestKeys;
    if (e::GameObject* button = chestBtn.get()) button->SetActive(full);
}

// Reuses the children already in the strip and creates none. With four children and two entries,
// the first two are filled and the others switched off; with six entries, the last two are not
// shown.
void SongListWnd::RefreshAttr() {
    e::GameObject* state = Control("state");
    if (!state) return;
    std::vector<UnlockItem*> entries;
    AttributeManager::Instance()->GetAttrAddList(&entries, AttrType::ALL);
    e::Transform* strip = state->transform();
    for (int i = 0; i < strip->childCount(); ++i) {
        e::GameObject* child = strip->GetChild(i)->gameObject();
        const bool shown = i < static_cast<int>(entries.size());
        // Set for surplus children too, so an entry shown by an earlier refresh disappears when
        // the list gets shorter.
        child->SetActive(shown);
        if (!shown) continue;
        UnlockItem* entry = entries[static_cast<size_t>(i)];
        if (auto* item = child->GetComponent<AttributeAddItem>())
            item->SetData(entry, true, entry->Special == 0 || entry->Special == 4);
    }
}

// ---- Rows and tabs ----

std::vector<std::shared_ptr<ListItemData>> SongListWnd::SongRecords(const std::vector<SongData*>& songs) {
    // Sorts a copy, so the caller's order is untouched. Nulls have to go before the sort, since
    // the comparison dereferences both sides.
    std::vector<SongData*> sorted(songs);
    std::erase(sorted, nullptr);
    std::sort(sorted.begin(), sorted.end(), [](const SongData* a, const SongData* b) { return a->CompareTo(*b) < 0; });
    std::vector<std::shared_ptr<ListItemData>> records;
    records.reserve(sorted.size());
    for (SongData* song : sorted) {
        // Either mark is enough to hide a row: the reserved song id or the hidden unlock type.
        if (song->SongId == kHiddenSongId || song->UnlockType == SongData::kHiddenUnlockType) continue;
        records.push_back(std::make_shared<ListItemData>(*song));
    }
    return records;
}

// Gives every song cell type 0. SelectTab puts the types of the lead cells in front afterwards.
std::vector<int> SongListWnd::GetItemTypeList(const std::vector<std::shared_ptr<ListItemData>>& records) const {
    return std::vector<int>(records.size(), 0);
}

void SongListWnd::SetListDataCallBack(e::GameObject* cell, int position) {
    if (!cell) return;
    // Positions count from 1 and the lead cells come first. On tab 0, with two of them, position 1
    // is the banner, 2 the own-music cell and 3 shows curList[0]; on the other tabs position 1
    // shows curList[0].
    if (position >= 1 && position <= leadCells) {
        if (mySongTypeList[static_cast<size_t>(position - 1)] == kOwnMusicCell)
            if (auto* entry = cell->GetComponent<DIYSongItem>()) entry->SetDataToScanning();
        return;  // the banner builds itself
    }
    const int song = position - leadCells;
    if (song < 1 || song > static_cast<int>(curList.size())) return;
    if (auto* item = cell->GetComponent<ComListItem>()) item->SetData(curList[static_cast<size_t>(song - 1)]);
}

// Returns null for an index out of range, a tab that was not found or one without a toggle, so
// callers need just one test.
e::Toggle* SongListWnd::TabToggle(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) return nullptr;
    return tabs[static_cast<size_t>(index)]->gameObject()->GetComponent<e::Toggle>();
}

void SongListWnd::MarkTab(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) return;
    e::GameObject* tab = tabs[static_cast<size_t>(index)]->gameObject();
    if (auto* txt = ComponentOf<e::Text>(Control("Txt", tab))) GraphicExtensions::SetAlpha(txt, selected ? 1.0f : 0.3f);
    if (e::GameObject* flag = Control("selecetedFlag", tab)) flag->SetActive(selected);
    // Setting the toggle can notify its listener, which calls SelectTab again. SelectTab has
    // stored the trigger time by then, so the nested call is turned away by the guard.
    if (e::Toggle* toggle = TabToggle(index)) toggle->SetIsOn(selected);
}

void SongListWnd::AutoSelect() {
    if (!hasInited) {
        for (int i = 0; i < kTabCount; ++i) {
            e::Toggle* toggle = TabToggle(i);
            if (!toggle) continue;
            // Listeners are cleared and wired once per window. The index is captured by value, so
            // each toggle keeps its own tab number.
            toggle->onValueChanged().Clear();
            toggle->onValueChanged().Add([this, i](bool on) {
                if (on) SelectTab(i);
            });
        }
        hasInited = true;
    }
    SelectTab(0);
}

void SongListWnd::SelectTab(int index) {
    const float now = e::Time::time();
    // A selection within kSelectGuard of the last accepted one is dropped whole: marks, rows and
    // lastSelectIndex stay as they were.
    if (now < lastTriggerTime + kSelectGuard) return;
    lastTriggerTime = now;
    // The old tab is unmarked before the new one is marked. In the other order, selecting the
    // current tab again would leave it unmarked.
    if (lastSelectIndex >= 0) MarkTab(lastSelectIndex, false);
    MarkTab(index, true);
    if (RandomGroupCircularScrollViewPlus* s = scroll.get())
        s->Init([this](e::GameObject* cell, int position) { SetListDataCallBack(cell, position); },
                [](e::GameObject*, int) {});
    mySongTypeList.clear();
    // Tab 0 shows every record and the others filter by difficulty: tab 2 keeps the songs whose
    // Hard is 2. A song with Hard 0 therefore appears on tab 0 only.
    if (index == 0) {
        curList = dataList;
    } else {
        curList.clear();
        for (const auto& record : dataList) {
            const auto* song = dynamic_cast<const SongData*>(record->tableItem);
            if (song && song->Hard == index) curList.push_back(record);
        }
    }
    mySongTypeList = GetItemTypeList(curList);
    leadCells = 0;
    if (index == 0) {
        // The inserted types and leadCells have to change together and before ShowList, because
        // the cell callback subtracts leadCells to find the song. Ten songs on tab 0 make twelve
        // cells.
        mySongTypeList.insert(mySongTypeList.begin(), {kBannerCell, kOwnMusicCell});
        leadCells = 2;
    }
    // The list receives the address of a member, so the types stay readable after this method
    // returns.
    if (RandomGroupCircularScrollViewPlus* s = scroll.get())
        s->ShowList(static_cast<int>(mySongTypeList.size()), &mySongTypeList);
    lastSelectIndex = index;
    ShowTween();
}

void SongListWnd::ShowTween() {
    const float now = e::Time::time();
    // This guard has its own time, apart from SelectTab's, because OnActive also starts the slide
    // without selecting a tab.
    if (now < lastShowTime + kSelectGuard) return;
    lastShowTime = now;
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!s) return;
    int first = -1;
    for (int position = 1; position <= static_cast<int>(mySongTypeList.size()); ++position) {
        e::GameObject* cell = s->GetCellObj(position);
        // Only cells on screen are moved; positions without an active cell are passed over.
        if (!cell || !cell->activeInHierarchy()) continue;
        if (first < 0) first = position;
        e::RectTransform* rt = cell->rectTransform();
        // Ends a slide still running on the cell, which would otherwise compete with the new one
        // for the same x. The height is kept, as the list has placed the row there.
        e::DOKill(rt);
        rt->SetAnchoredPosition({kSlideFromX, rt->anchoredPosition().y});
        // The delay counts from the first visible row, not from the top of the list. If position 4
        // is the first, it waits one interval and position 6 waits three, so a scrolled list
        // starts as promptly as an unscrolled one.
        e::DOAnchorPosX(rt, 0.0f, duration)
            .SetEase(e::Ease::OutQuad)
            .SetDelay(interval * static_cast<float>(position - first + 1))
            .SetLink(cell);
    }
}

// The counterpart of ShowTween, with no stagger and no time guard: the visible rows leave together
// and stay at kSlideFromX until they are moved back.
void SongListWnd::HideTween() {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!s) return;
    for (int position = 1; position <= static_cast<int>(mySongTypeList.size()); ++position) {
        e::GameObject* cell = s->GetCellObj(position);
        if (!cell || !cell->activeInHierarchy()) continue;
        e::RectTransform* rt = cell->rectTransform();
        e::DOKill(rt);
        e::DOAnchorPosX(rt, kSlideFromX, duration).SetEase(e::Ease::InQuad).SetLink(cell);
    }
}

// Remembers the tab and restores its scroll position; the rows and the tab marks are SelectTab's
// work. A list that is not initialised yet is not scrolled.
void SongListWnd::SelectStoredTab(int tab) {
    DataManager::lastSonglistTabIndex = tab;
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_IsInited)
        s->ForceSetContentPos({0, DataManager::GetLastSongListPos(tab)});
}

// Can be called at any time and repeatedly: each part is stored only if its object exists, and a
// list not yet initialised does not overwrite the scroll position stored earlier.
void SongListWnd::SaveListState() {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_IsInited)
        DataManager::SetLastSongListPos(DataManager::lastSonglistTabIndex, s->GetContentRectTransformPos().y);
    if (e::RectTransform* listRect = scrollRectTransform.get()) {
        DataManager::SetLastSonglistScrollRectSize(listRect->sizeDelta().y);
        DataManager::SetLastSonglistScrollRectPos(listRect->anchoredPosition().y);
    }
    if (topRt) DataManager::SetLastSonglistTopRectPos(topRt->anchoredPosition().y);
}

// ---- The panel's drag ----

void SongListWnd::FollowList() {
    if (!bgRect || !scrollRectTransform) return;
    // The position goes first because it shifts both edges; the lower edge is then put back to 0
    // and the upper one set level with the list's.
    bgRect->SetAnchoredPosition(scrollRectTransform->anchoredPosition());
    bgRect->SetOffsetMin({bgRect->offsetMin().x, 0});
    bgRect->SetOffsetMax({bgRect->offsetMax().x, scrollRectTransform->offsetMax().y});
}

void SongListWnd::PassBeginDrag(e::PointerEventData& data) {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_ScrollRect) s->m_ScrollRect->OnBeginDrag(data);
}

void SongListWnd::PassDrag(e::PointerEventData& data) {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_ScrollRect) s->m_ScrollRect->OnDrag(data);
}

void SongListWnd::OnDrag(e::PointerEventData& data) {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!topRt || !scrollRectTransform || !s || !s->GetContentRectTransform()) return;
    float d = data.delta.y;
    // Read before anything moves: the clamps and the backdrop's alpha below use this old height,
    // and top + d is the new one.
    const float top = topRt->anchoredPosition().y;
    const float content = s->GetContentRectTransformPos().y;
    // The list takes the whole drag in two cases: the panel is fully up and the list is scrolled,
    // or the panel is fully down and the list is pulled past its start. Otherwise the drag goes to
    // the panel.
    if ((content > 0 && top >= maxY) || (top <= minY && content < 0)) {
        PassDrag(data);
        return;
    }
    if (top + d > maxY) {
        PassBeginDrag(data);
        // Cuts the step so the panel stops exactly at its limit. Were maxY 100, a drag of 10 from
        // 95 would become 5. The check below does the same at minY.
        d = maxY - top;
    }
    if (top + d < minY) d = minY - top;
    topRt->SetAnchoredPosition({topRt->anchoredPosition().x, top + d});
    e::RectTransform* listRect = scrollRectTransform.get();
    // With a centred pivot, half the step in position and the full step in size keep the lower
    // edge still. For d = 40 the centre rises by 20 and the size grows by 40, so the upper edge
    // rises by 40, just like the top bar.
    listRect->SetAnchoredPosition({listRect->anchoredPosition().x, listRect->anchoredPosition().y + d * 0.5f});
    listRect->SetSizeDelta({listRect->sizeDelta().x, listRect->sizeDelta().y + d});
    FollowList();
    if (d > 0) {
        s->GetContentRectTransform()->SetAnchoredPosition({0, 0});
        data.delta = {};
        data.scrollDelta = {};
        data.dragging = false;
        // The scroll area follows the pointer from where its drag began: it begins again here, so the list
        // stays at its top while the panel rises.
        PassBeginDrag(data);
        PassDrag(data);
    }
    // Grows in a straight line with the panel's height: 0 at kBackdropFrom, 0.5 halfway and 1 at
    // maxY.
    if (backBg) GraphicExtensions::SetAlpha(backBg.get(), (top + d - kBackdropFrom) / (maxY - kBackdropFrom));
}

// Passed on regardless of who took the drag, since OnDrag may have begun a drag on the scroll area
// at some point of the gesture.
void SongListWnd::OnEndDrag(e::PointerEventData& data) {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_ScrollRect) s->m_ScrollRect->OnEndDrag(data);
}

// ---- Camera ----

void SongListWnd::SetCamera() {
    const float H = static_cast<float>(e::Screen::height());
    const float W = static_cast<float>(e::Screen::width());
    // Kept in a member because StartGame stretches its slide distances by the same factor.
    scale = std::max(H * 0.5625f / W, 1.0f);
    float a = 1.0f;
    if (e::GameObject* mask = Control("mask")) {
        e::Transform* parent = mask->transform()->parent();
        e::Transform* grand = parent ? parent->parent() : nullptr;
        if (e::RectTransform* g = grand ? grand->gameObject()->rectTransform() : nullptr) a = g->anchorMax().y;
    }
    // Without "mask" or its grandparent, a stays 1 and c is 0. With a = 0.98 on a 2400 pixel
    // screen c is 48, which lifts the camera by 0.12 to 0.82; from c = 120 on the lift stays at
    // 0.3.
    const float c = std::round((1.0f - a) * H);
    Gamer* gamer = Gamer::Instance();
    e::Camera* cam = gamer ? gamer->MainCamera() : e::Camera::main();
    if (!cam) {
        GameLog::Warn("SongListWnd: no game camera to frame");
        return;
    }
    cam->SetEnabled(true);
    float B = kViewportShare;
    const e::Rect safe = e::Screen::safeArea();
    if (safe.height < H) {
        // A safe height of 2280 on a 2400 pixel screen gives 0.532; with a scale of 1.25 the
        // viewport's y is then 0.532 x 1.1 = 0.5852.
        B = kViewportShare * safe.height / H;
        if (gamer && gamer->player()) gamer->player()->transform()->SetLocalPosition({0, 1.85f, -6.0f});
    }
    // The height stays 1 while y is above 0, so the picture reaches past the screen's edge: at y =
    // 0.56 only 0.44 of the screen's height shows it.
    cam->SetRect({0, B * (1.0f + (scale - 1.0f) * 0.4f), 1, 1});
    // Switched off before the field of view and the position are set, so neither part works
    // against the values written here.
    SetCameraParts(cam, false);
    if (auto settings = Utils::ColorActionTimeTools()) cam->SetFieldOfView(settings->IdleCameraFov);
    cam->transform()->SetPosition({0, 0.7f + std::min(0.0025f * c, 0.3f), -3.9f});
    mMainCam = cam;
}

// ---- Tap to play ----

void SongListWnd::StartGame(e::PointerEventData&) { StartGame(); }

void SongListWnd::StartGame() {
    // Goes on before any tween starts, as the transition is meant to run once.
    if (blocker) blocker->SetActive(true);
    UIRoot* root = UIRoot::Instance();
    UIResourceBar* bar = root ? root->ResourceBar() : nullptr;
    e::RectTransform* barRect = bar ? bar->rectTransform() : nullptr;
    // The bar belongs to the UI root and outlives this window, so its place is noted before it
    // slides away and is restored at the end.
    const e::Vector2 barPos = barRect ? barRect->anchoredPosition() : e::Vector2{};
    DataManager::CacheStarState = true;
    GlobalFunc::SendMessage(this, "", "SetStarActive", true);
    if (UIMainMenu* menu = root ? root->MainMenu() : nullptr) menu->Hide();

    if (backBg) e::DOFade(backBg.get(), 0.0f, 0.1f).SetEase(e::Ease::Linear);
    if (barRect) e::DOAnchorPosY(barRect, 400.0f, 0.36f).SetEase(e::Ease::Linear);
    e::Camera* cam = mMainCam.get();
    if (cam) {
        e::DOMove(cam->transform(), {0, 1.023f, -4.8f}, 0.36f).SetEase(e::Ease::Linear);
        TweenViewport(cam, {0, 0, 1, 1}, 0.32f).SetEase(e::Ease::Linear);
    }
    auto slide = [this](const char* name, float y) -> e::RectTransform* {
        e::RectTransform* rt = RectOf(Control(name));
        if (rt) e::DOAnchorPosY(rt, y, 0.4f).SetEase(e::Ease::Linear);
        return rt;
    };
    slide("state", 200.0f);
    slide("Planet", 50.0f);
    // Taller screens need a longer way out: at a scale of 1.25 the panel goes to -2750 instead of
    // -2200.
    slide("mask", -2200.0f * scale);
    if (Gamer* gamer = Gamer::Instance(); gamer && gamer->player())
        e::DOLocalMove(gamer->player()->transform(), {0, 1.653f, -6.0f}, 0.35f).SetEase(e::Ease::Linear);

    e::RectTransform* view = RectOf(Control("ViewArea"));
    std::weak_ptr<SongListWnd> self = Self();
    e::Ref<e::RectTransform> barLife(barRect);
    e::Ref<e::Camera> camLife(cam);
    // Holds weak references and copies, no `this`: the window, the bar or the camera may be gone
    // when the tween ends, and each is then skipped on its own.
    auto done = [self, barLife, barPos, camLife] {
        if (e::Camera* c = camLife.get()) SetCameraParts(c, true);
        if (e::RectTransform* b = barLife.get()) b->SetAnchoredPosition(barPos);
        // Closing may destroy the window, so nothing after this touches it. The preparation window
        // is opened last, once this one is out of the way.
        if (SongListWnd* wnd = Alive(self)) wnd->Close();
        if (e::Camera* c = camLife.get()) c->SetRect({0, 0, 1, 1});
        if (Gamer* gamer = Gamer::Instance()) gamer->InitUI();
        else GameLog::Warn("SongListWnd: no game to open the preparation window over");
    };
    // The tweens run side by side and none lasts longer than this one's 0.4 s, so its end stands
    // for the whole transition. Without "ViewArea" there is nothing to wait for and the ending
    // runs at once.
    if (view) e::DOAnchorPosY(view, -1600.0f * scale, 0.4f).SetEase(e::Ease::Linear).OnComplete(done);
    else done();
}

// ---- Own music ----

BasicController* SongListWnd::Generator() { return DIYImport::GeneratorOn(bControl.get()); }

// The loading runs on the UI root, or as a free routine when there is no root, so it is not tied
// to this window. Without a window the generator passed on is null.
void SongListWnd::StartDIY(const std::string& path) {
    BasicController* generator = Exist() ? Instance()->Generator() : nullptr;
    if (UIRoot* root = UIRoot::Instance())
        root->StartRoutine(DIYImport::loadSong(path, generator));
    else
        e::Routines::Start(DIYImport::loadSong(path, generator), nullptr, "loadSong");
}

void SongListWnd::OpenSearch() { GlobalFunc::OpenWnd("SearchWnd"); }

void SongListWnd::OpenDailyRewardWnd() { GlobalFunc::OpenWnd("DailyRewardWndNew"); }

// Started on the UI root so that closing this window does not stop it. A null song, or no root,
// does nothing.
void SongListWnd::EnterGame(SongData* song) {
    if (!song) return;
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(GlobalFunc::GotoPlaySong(song));
}

// Reacts only to an object with a SongItem that has been given its song; the banner, the own-music
// cell and unfilled rows are ignored.
void SongListWnd::PointDelegate(e::GameObject* go, e::PointerEventData&) {
    const SongItem* item = go ? go->GetComponent<SongItem>() : nullptr;
    if (item && item->sData) EnterGame(item->sData);
}

// Scrolls to the first song of the current tab that is not unlocked. When all are unlocked, the
// list stays where it is.
void SongListWnd::MainSongsAutoLocateNextLevel() {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!s || !s->m_IsInited) return;
    for (size_t i = 0; i < curList.size(); ++i) {
        const auto* song = dynamic_cast<const SongData*>(curList[i]->tableItem);
        if (song && song->IsUnLock() != 1) {
            // GetPos is given an index from 0 that includes the lead cells: song 4 behind two of
            // them is index 6. Its y is negated to get the content offset, so -900 scrolls to 900.
            s->ForceSetContentPos({0, -s->GetPos(static_cast<int>(i) + leadCells).y});
            return;
        }
    }
}

// Puts the recommended song first in dataList, moving its record if it has one: A, B, C with C
// recommended becomes C, A, B. The rows on screen come from curList and change when tab 0 is next
// selected.
void SongListWnd::AddDailyItem() {
    SongData* daily = GlobalFunc::GetRecommendedMusic();
    if (!daily || daily->SongId == kHiddenSongId || daily->UnlockType == SongData::kHiddenUnlockType) return;
    auto found = std::find_if(dataList.begin(), dataList.end(),
                              [daily](const auto& record) { return record->tableItem == daily; });
    // The record is copied out before the erase, which would otherwise release it and leave
    // `found` invalid.
    std::shared_ptr<ListItemData> record = found != dataList.end() ? *found : std::make_shared<ListItemData>(*daily);
    if (found != dataList.end()) dataList.erase(found);
    dataList.insert(dataList.begin(), std::move(record));
}
