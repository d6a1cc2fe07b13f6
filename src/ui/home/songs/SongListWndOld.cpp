/*
 * Runs a tabbed song list under a header that can be dragged over it, together with a disc that
 * shows the last played or previewed song. Opening finds the next unfinished level song, fills the
 * per-tab record lists, restores the stored layout, then selects the stored tab. That selection
 * ends in SelectTab, which gives the shared list widget its cell types and a callback that fills
 * cells from the tab's records. Scroll positions, list rectangle and header height live in
 * DataManager: hiding, deactivating and closing write them, opening reads them. Coroutines run on
 * the interface root and can outlast the window, so they hold a weak pointer and check it again
 * after waiting.
 */
#include "ui/home/songs/SongListWndOld.h"

#include <algorithm>
#include <any>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/GraphicExtensions.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/LevelScene.h"
#include "resources/ImageUtil.h"
#include "resources/SoundManager.h"
#include "rhythm/BasicController.h"
#include "ui/framework/PopListType.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/SongItem.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/UIMainMenu.h"

namespace e = engine;

namespace {

// The first layout's list rectangle and header (the list is shorter when a daily song shows).
constexpr float kFirstListPos = -385.0f;
constexpr float kFirstListSizeWithDaily = -770.0f;
constexpr float kFirstListSizeWithoutDaily = -500.0f;
constexpr float kFirstTopPos = 164.0f;
// Opacity of an unselected tab's label and icon; the selected tab gets 1.0.
constexpr float kDimAlpha = 0.3f;
constexpr int kWalletResources = 14;
constexpr int kThaiTabFontSize = 50;
constexpr int kTabFontSize = 58;
// The song tabs of the catalogue (SongDataManager::GetTabSongs).
constexpr int kHotSongs = 2, kLikedSongs = 3, kCupSongs = 5, kXmasSongs = 6;

// Null both when the window is destroyed and when its object is gone. The raw pointer does not
// keep the window alive, so use it at once and ask again after each suspension of a coroutine.
SongListWndOld* Alive(const std::weak_ptr<SongListWndOld>& self) {
    std::shared_ptr<SongListWndOld> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

// Accepts null, so the result of a Control lookup can be passed straight in and a missing template
// part simply yields null.
template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// Assigns the click handler rather than adding one, so a second call on the same object replaces
// the first action. A missing object is skipped.
void OnClick(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*, e::PointerEventData&) {
        action();
    };
}

// The id as analytics text: no song gives "0", an id below 1 gives "mysong", and id 12 gives "12".
std::string SongIdText(const SongData* song) {
    if (!song) return "0";
    return song->SongId < 1 ? "mysong" : std::to_string(song->SongId);
}

// Falls back to the default song in two cases: no positive id is stored, or the stored id has no
// row. The result can still be null if the default row is missing, so callers check it.
SongData* LastPlayedSong() {
    const int id = DataManager::LastPlaySongId();
    SongDataManager* songs = SongDataManager::Instance();
    SongData* song = songs->GetItem(id > 0 ? id : SongListWndOld::kDefaultSongId);
    return song ? song : songs->GetItem(SongListWndOld::kDefaultSongId);
}

// A song marked as Thai takes the Thai font whatever the system language is; other songs follow
// the system language.
void SetNameFont(e::Text* text, const SongData& song) {
    const int language = song.IsThai >= 1 ? static_cast<int>(e::SystemLanguage::Thai)
                                          : static_cast<int>(DataManager::SystemLanguage());
    text->SetFont(FontManager::GetFont(language, 0));
}

}  // namespace

SongListWndOld::SongListWndOld() = default;

SongListWndOld::~SongListWndOld() {
    // Close clears mListening once it has removed the listener, so the token is removed here just
    // when the window goes away without Close.
    if (mListening) e::Messenger::RemoveListener("ModifySongLikeState", mListeningToken);
}

// Empty until a shared_ptr owns the window, and empty again during destruction, so do not call it
// from the constructor or destructor.
std::weak_ptr<SongListWndOld> SongListWndOld::Self() {
    return std::dynamic_pointer_cast<SongListWndOld>(weak_from_this().lock());
}

// ---- Opening and closing ----

bool SongListWndOld::OnOpen() {
    // The listener gets a weak pointer: it neither keeps the window alive nor touches one that is
    // gone.
    std::weak_ptr<SongListWndOld> self = Self();
    mListeningToken = e::Messenger::AddListener("ModifySongLikeState", [self](const std::any& data) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing.
        SongListWndOld* wnd = Alive(self);
        if (SongData* const* song = std::any_cast<SongData*>(&data); wnd && song) wnd->ModifyLikeSong(*song);
    });
    mListening = true;
    GlobalFunc::CheckLevelSong();
    // The order matters: AutoSelect scrolls to the song found here, and it needs the tabs, lists
    // and scroll view that InitVariable sets up.
    GetNextLevel();
    InitVariable();
    if (UIRoot* root = UIRoot::Instance()) {
        mDiscRoutine = root->StartRoutine(PlayBackGroundMusic(self));
        mDiscRoutineRunning = true;
    }
    AutoSelect();
    GlobalFunc::UpdateResourceBar(kWalletResources);
    if (LevelScene::Instance) GlobalFunc::SetActiveScene("Game");
    return Window::OnOpen();
}

bool SongListWndOld::OnClose() { return Window::OnClose(); }

void SongListWndOld::Close() {
    // Saved before the base class closes the window, because the values are read from the live
    // rectangles.
    if (WndObject()) SaveListState();
    if (mListening) {
        e::Messenger::RemoveListener("ModifySongLikeState", mListeningToken);
        mListening = false;
    }
    WindowManager::ReadyPopWndToNormal(PopListType::songlistWnd);
    if (mDiscRoutineRunning) {
        // mDiscRoutineRunning records that the routine was started, not that it still runs. It can
        // end by itself when it finds the window gone, so the root is asked before the stop.
        if (UIRoot* root = UIRoot::Instance(); root && root->IsRoutineRunning(mDiscRoutine)) root->StopRoutine(mDiscRoutine);
        mDiscRoutineRunning = false;
    }
    Window::Close();
}

void SongListWndOld::Hide() {
    SaveListState();
    Window::Hide();
}

void SongListWndOld::OnDeactive() {
    SaveListState();
    Window::OnDeactive();
}

void SongListWndOld::OnActive() {
    Window::OnActive();
    if (curSelect) curSelect->SetActive(true);
    WindowManager::GetPopWnd(PopListType::songlistWnd);
    GlobalFunc::TryAddActorPopWndThree();
    // Background music starts just when nothing is playing, so a sound already under way is not
    // cut off on return to the window.
    if (!SoundManager::Instance()->GetIsPlaying()) GlobalFunc::PlayBackMusic(false);
    const int size = DataManager::SystemLanguage() == e::SystemLanguage::Thai ? kThaiTabFontSize : kTabFontSize;
    for (const auto& tab : tabs)
        if (auto* txt = ComponentOf<e::Text>(tab ? Control("Txt", tab.get()) : nullptr)) txt->SetFontSize(size);
}

void SongListWndOld::EventSubmit(platform::AnalyticsParams* data) {
    if (data) {
        Window::EventSubmit(data);
        return;
    }
    // Without parameters from the caller, the event carries "user_new", "1" during the first play
    // and "0" otherwise. Parameters from the caller are passed on without this addition.
    platform::AnalyticsParams params{{"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")}};
    Window::EventSubmit(&params);
}

// ---- Set-up ----

void SongListWndOld::GetNextLevel() {
    targetLevelSongId = 0;
    for (SongData* song : SongDataManager::Instance()->GetLevelSortSongs()) {
        if (song && song->StarNum() != 3) {
            targetLevelSongId = song->SongId;
            return;
        }
    }
}

void SongListWndOld::InitVariable() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background + WindowStyle::MainMenu;
    // Must run before the first layout is chosen below, which picks the list size by whether
    // dailySongItem is set.
    AddDailyItem();
    SongDataManager* songs = SongDataManager::Instance();
    std::vector<SongData*> all;
    for (SongData& row : songs->GetAllItem()) all.push_back(&row);
    dataList = GetCorrectList(all);
    hotList = GetCorrectList(songs->GetTabSongs(kHotSongs));
    likeList = GetCorrectList(songs->GetTabSongs(kLikedSongs));
    cupList = GetCorrectList(songs->GetTabSongs(kCupSongs));
    xmasList = GetCorrectList(songs->GetTabSongs(kXmasSongs));
    GetDIYSongs();

    e::GameObject* top = Control("Top");
    topRt = top ? top->rectTransform() : nullptr;
    e::GameObject* list = Control("ScrollViewPlus");
    scroll = ComponentOf<RandomGroupCircularScrollViewPlus>(list);
    scrollRectTransform = list ? list->rectTransform() : nullptr;
    backScrollView = ComponentOf<e::ScrollRect>(Control("Scroll View"));
    if (RandomGroupCircularScrollViewPlus* s = scroll.get()) {
        s->onBeginDragEvent = [this](e::PointerEventData& d) { OnBeginDrag(d); };
        s->onDragEvent = [this](e::PointerEventData& d) { OnDrag(d); };
        s->onEndDragEvent = [this](e::PointerEventData& d) { OnEndDrag(d); };
    } else {
        GameLog::Warn("SongListWndOld: the template has no list 'ScrollViewPlus'");
    }

    if (auto* name = ComponentOf<e::Text>(Control("CurrentSongNameTxt"))) {
        if (SongData* song = LastPlayedSong()) {
            SetNameFont(name, *song);
            name->SetText(song->Name);
        }
    }
    OnClick(Control("DailyReward"), [] { GlobalFunc::OpenWnd("DailyRewardWndNew"); });
    OnClick(Control("Search"), [] { GlobalFunc::OpenWnd("SearchWnd"); });
    OnClick(Control("SearchInTab"), [] { GlobalFunc::OpenWnd("SearchWnd"); });

    e::GameObject* discObject = Control("xmasCD");
    disc = ComponentOf<ImageItem>(discObject);
    playMark = Control("Play", discObject);
    unlockMark = Control("Unlock", discObject);
    if (playMark) playMark->SetActive(true);
    if (unlockMark) unlockMark->SetActive(false);
    noteParent = ComponentOf<MusicWaver>(Control("noteParent"));
    generator = DIYImport::GeneratorOn(Control("basicControl"));

    std::weak_ptr<SongListWndOld> self = Self();
    // Click handlers hold the window weakly, since the clicked object's listener may call them
    // after the window is gone.
    OnClick(Control("worldcup"), [self] {
        if (SongListWndOld* wnd = Alive(self)) wnd->SwitchTabOn(kCupTab);
    });
    OnClick(Control("xmasBtn"), [self] {
        SongListWndOld* wnd = Alive(self);
        if (!wnd) return;
        wnd->SwitchTabOn(kXmasTab);
        AnalyticHelper::FireEvent("btn_xmas_quest", AnalyticHelper::Params{{"position", std::string("main")}}, true,
                                  false);
    });

    tabs.clear();
    // A tab missing from the template is still added, as a null entry, so that an index in tabs
    // always matches the tab constants. Users of tabs therefore test the entry for null.
    for (const char* name : kTabNames) tabs.emplace_back(Control(name, top));
    // Every tab starts dimmed; SelectTab later brightens the chosen one.
    for (int i = 0; i < kTabCount; ++i) SetTabAlpha(i, kDimAlpha);
    // The holiday tab and its button need both an open holiday and at least one song to list. The
    // cup tab stays hidden in either case.
    const bool xmasOpen = HolidayDataManager::Instance()->IsHolidayOpen(kXmasHolidayId) && !xmasList.empty();
    if (tabs[kCupTab]) tabs[kCupTab]->SetActive(false);
    if (tabs[kXmasTab]) tabs[kXmasTab]->SetActive(xmasOpen);
    if (e::GameObject* button = Control("xmasBtn")) button->SetActive(xmasOpen);

    // Runs once per stored profile: the flag is set to 1 at the end, and later openings use
    // whatever SaveListState wrote.
    if (DataManager::SetNewSongSize() == 0) {
        DataManager::SetLastSonglistScrollRectPos(kFirstListPos);
        DataManager::SetLastSonglistScrollRectSize(dailySongItem ? kFirstListSizeWithDaily : kFirstListSizeWithoutDaily);
        DataManager::SetLastSonglistTopRectPos(kFirstTopPos);
        DataManager::SetSetNewSongSize(1);
    }
    if (e::RectTransform* rect = scrollRectTransform.get()) {
        // Just the vertical values are stored; x and width stay as the template has them.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, DataManager::lastSonglistScrollRectPos()});
        rect->SetSizeDelta({rect->sizeDelta().x, DataManager::lastSonglistScrollRectSize()});
    }
    // The song list window stores its own, lower header position under the same key.
    if (topRt)
        topRt->SetAnchoredPosition(
            {topRt->anchoredPosition().x, std::clamp(DataManager::lastSonglistTopRectPos(), minY, maxY)});
    mBackKey.Reset();
}

// Fills the banner cell with the recommended song. dailySongItem is cleared first and set again at
// success, so null means that no banner shows; the layout choice and ModifyLikeSong rely on that.
void SongListWndOld::AddDailyItem() {
    e::GameObject* cell = Control("DailySongItem");
    SongItem* item = ComponentOf<SongItem>(cell);
    SongData* song = GlobalFunc::GetRecommendedMusic();
    dailySongItem = nullptr;
    if (!item || !song) {
        if (cell) cell->SetActive(false);
        return;
    }
    cell->SetActive(true);
    item->SetData(std::make_shared<ListItemData>(*song));
    dailySongItem = item;
    // Builds the parameters anew for each event, since the same set is sent once now for the
    // showing and again at each click. Song 12 is reported as "dailyItem_12".
    auto params = [song] {
        return AnalyticHelper::Params{{"position", std::string("songlistwnd")},
                                      {"prefeb_sid", "dailyItem_" + std::to_string(song->SongId)}};
    };
    item->ClickEvent = [params] { AnalyticHelper::FireEvent("btn_recbanner", params(), true, false); };
    AnalyticHelper::FireEvent("show_recbanner", params(), true, false);
}

// diyPaths is rebuilt from mOwnSongs in the same order, one record per song, so the two stay the
// same length. Refill both together.
void SongListWndOld::GetDIYSongs() {
    mOwnSongs = GlobalFunc::GetDIYSongs();
    diyPaths.clear();
    for (SongData& song : mOwnSongs) diyPaths.push_back(std::make_shared<ListItemData>(song));
}

// Shares the other window's sorting and filter, so both windows list the same songs in the same
// order.
std::vector<std::shared_ptr<ListItemData>> SongListWndOld::GetCorrectList(const std::vector<SongData*>& songs) const {
    return SongListWnd::SongRecords(songs);
}

// Gives one cell type per record, in record order, so an index fits both vectors. The filter has
// already dropped hidden songs, but a record that ModifyLikeSong appends has not passed it and can
// still get type 3 here. A null record counts as a song cell.
std::vector<int> SongListWndOld::GetItemTypeList(const std::vector<std::shared_ptr<ListItemData>>& records) const {
    std::vector<int> types;
    types.reserve(records.size());
    for (const auto& record : records) {
        const auto* song = record ? dynamic_cast<const SongData*>(record->tableItem) : nullptr;
        types.push_back(song && song->UnlockType == SongData::kHiddenUnlockType ? 3 : kSongCell);
    }
    return types;
}

// ---- Tabs ----

e::Toggle* SongListWndOld::TabToggle(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) return nullptr;
    return tabs[static_cast<size_t>(index)]->GetComponentInChildren<e::Toggle>(true);
}

// The child's name is spelled as in the template; changing the spelling here alone would lose the
// marker.
e::GameObject* SongListWndOld::TabMarker(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) return nullptr;
    return Control("selecetedFlag", tabs[static_cast<size_t>(index)].get());
}

// Sets the label's opacity and, for the cup and holiday tabs, that of their icon. An index out of
// range or a missing tab is ignored.
void SongListWndOld::SetTabAlpha(int index, float alpha) {
    e::GameObject* tab = index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(index)].get()
                                                                              : nullptr;
    if (!tab) return;
    if (auto* txt = ComponentOf<e::Text>(Control("Txt", tab))) GraphicExtensions::SetAlpha(txt, alpha);
    const char* icon = index == kCupTab ? "football" : index == kXmasTab ? "snowman" : nullptr;
    if (auto* img = icon ? ComponentOf<e::Image>(Control(icon, tab)) : nullptr) GraphicExtensions::SetAlpha(img, alpha);
}

// Returns the window's own vector, not a copy, so later changes to a list show through the
// pointer. For the like tab it holds the liked catalogue songs; the player's own songs are kept
// apart in diyPaths. An unknown index gives null.
const std::vector<std::shared_ptr<ListItemData>>* SongListWndOld::TabList(int index) const {
    switch (index) {
        case kMainTab: return &dataList;
        case kHotTab: return &hotList;
        case kLikeTab: return &likeList;
        case kCupTab: return &cupList;
        case kXmasTab: return &xmasList;
        default: return nullptr;
    }
}

void SongListWndOld::BindTabs() {
    // Handlers are added, not replaced, so binding twice would run SelectTab twice for one switch.
    if (mTabsBound) return;
    std::weak_ptr<SongListWndOld> self = Self();
    for (int i = 0; i < kTabCount; ++i) {
        e::Toggle* toggle = TabToggle(i);
        if (!toggle) continue;
        toggle->onValueChanged().Add([self, i](bool on) {
            SongListWndOld* wnd = Alive(self);
            if (!wnd) return;
            if (on)
                wnd->SelectTab(i);
            else
                wnd->UnselectTab(i);
        });
    }
    mTabsBound = true;
}

void SongListWndOld::AutoSelect() {
    BindTabs();
    // The stored index is clamped before it is used to index tabs.
    int index = std::clamp(DataManager::lastSonglistTabIndex, 0, kTabCount - 1);
    // A tab that is not shown this time (the holiday is over) opens as the main tab.
    if (index != kMainTab && (!tabs[static_cast<size_t>(index)] || !tabs[static_cast<size_t>(index)]->activeSelf()))
        index = kMainTab;
    // Exactly one of the two paths selects the tab: switching the toggle on reaches SelectTab
    // through its handler, while a toggle that is already on, or missing, raises no change and
    // needs the direct call.
    e::Toggle* toggle = TabToggle(index);
    if (toggle && !toggle->isOn())
        toggle->SetIsOn(true);
    else
        SelectTab(index);
    // Comes after the selection, because SelectTab has just scrolled to the stored position and
    // this replaces it with that of the next level song.
    if (index == kMainTab) MainSongsAutoLocateNextLevel();
}

// Selects a tab from code through its toggle, so the tab group stays in step. Unlike AutoSelect,
// it does nothing when the tab has no toggle.
void SongListWndOld::SwitchTabOn(int index) {
    e::Toggle* toggle = TabToggle(index);
    if (!toggle) return;
    if (toggle->isOn())
        SelectTab(index);
    else
        toggle->SetIsOn(true);  // the group switches the other tab off first
}

void SongListWndOld::SelectTab(int index) {
    const auto* records = TabList(index);
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!records || !s) return;
    // Stores the outgoing tab's scroll position while lastSonglistTabIndex still names that tab;
    // after the next assignment it would be filed under the new one. Before the list is
    // initialised there is no position worth keeping.
    if (s->m_IsInited)
        DataManager::SetLastSongListPos(DataManager::lastSonglistTabIndex, s->GetContentRectTransformPos().y);
    DataManager::lastSonglistTabIndex = index;
    SetTabAlpha(index, 1.0f);
    std::weak_ptr<SongListWndOld> self = Self();
    // The index is captured by value, so cells are filled for the tab this Init was made for.
    s->Init([self, index](e::GameObject* cell, int position) {
                if (SongListWndOld* wnd = Alive(self)) wnd->FillCell(index, cell, position);
            },
            [](e::GameObject*, int) {});
    // The like tab mixes several cell types and builds its own type list; the other tabs show one
    // cell per record. Either way the stored scroll position is applied after ShowList, since it
    // is an offset into the rows just shown.
    if (index == kLikeTab) {
        RefreshLikeList();
    } else {
        mySongTypeList = GetItemTypeList(*records);
        s->ShowList(static_cast<int>(mySongTypeList.size()), &mySongTypeList);
        ScrollTo(DataManager::GetLastSongListPos(index));
    }
    SoundManager::Instance()->PlaySound(ConstantData::Tap_MainMenu_Sound, 0, 1.0f);
    SetSelectFlag(TabMarker(index));
}

// Just dims the tab. Its scroll position is saved by the SelectTab call that follows the switch.
void SongListWndOld::UnselectTab(int index) { SetTabAlpha(index, kDimAlpha); }

void SongListWndOld::ScrollTo(float y) {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_IsInited) s->ForceSetContentPos({0, y});
}

// List positions count from 1, so position 1 shows record 0. A position outside the records leaves
// the cell as it is.
void SongListWndOld::FillCell(int tab, e::GameObject* cell, int position) {
    if (!cell) return;
    if (tab == kLikeTab) {
        SetLikeSongDataCallBack(cell, position);
        return;
    }
    const auto* records = TabList(tab);
    if (!records || position < 1 || position > static_cast<int>(records->size())) return;
    if (auto* item = cell->GetComponent<ComListItem>()) item->SetData((*records)[static_cast<size_t>(position - 1)]);
}

// Maps a position to its record through the order that RefreshLikeList lays down. With 2 own songs
// and 3 liked ones, position 1 is the search cell, 2 and 3 are own songs 0 and 1, 4 is the header,
// 5 to 7 are liked songs 0 to 2 (5 - 2 - 3 = 0), and 8 is the footer. Header and footer get no
// data.
void SongListWndOld::SetLikeSongDataCallBack(e::GameObject* cell, int position) {
    if (position < 1 || position > static_cast<int>(mySongTypeList.size())) return;
    const int kind = mySongTypeList[static_cast<size_t>(position - 1)];
    const int own = static_cast<int>(diyPaths.size());
    if (kind == kOwnSongCell) {
        const int i = position - 2;
        if (i < 0 || i >= own) return;
        if (auto* item = cell->GetComponent<ComListItem>()) item->SetData(diyPaths[static_cast<size_t>(i)]);
    } else if (kind == kOwnSearchCell) {
        if (auto* item = cell->GetComponent<DIYSongItem>()) item->SetDataToScanning();
    } else if (kind == kSongCell) {
        const int i = position - own - 3;
        if (i < 0 || i >= static_cast<int>(likeList.size())) return;
        if (auto* item = cell->GetComponent<ComListItem>()) item->SetData(likeList[static_cast<size_t>(i)]);
    }
}

// Rebuilds the types as search cell, own songs, header, liked songs, footer.
// SetLikeSongDataCallBack computes its offsets from this order, so change both together. With no
// songs at all, 3 cells remain.
void SongListWndOld::RefreshLikeList() {
    mySongTypeList.assign(1, kOwnSearchCell);
    mySongTypeList.insert(mySongTypeList.end(), diyPaths.size(), kOwnSongCell);
    mySongTypeList.push_back(kLikeHeader);
    for (int kind : GetItemTypeList(likeList)) mySongTypeList.push_back(kind);
    mySongTypeList.push_back(kLikeFooter);
    if (RandomGroupCircularScrollViewPlus* s = scroll.get())
        s->ShowList(static_cast<int>(mySongTypeList.size()), &mySongTypeList);
    ScrollTo(DataManager::GetLastSongListPos(kLikeTab));
}

void SongListWndOld::MainSongsAutoLocateNextLevel() {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!s || !s->m_IsInited) return;
    // The target may be missing from dataList, because the records are filtered; the loop then
    // finds nothing and the stored position is used, as it is when the target is 0.
    if (targetLevelSongId != 0) {
        for (size_t i = 0; i < dataList.size(); ++i) {
            if (dataList[i]->tableItem && dataList[i]->tableItem->Key() == targetLevelSongId) {
                // The content moves opposite to the row's own offset: a row at y -600 comes to the
                // top when the content stands at 600.
                s->ForceSetContentPos({0, -s->GetPos(static_cast<int>(i)).y});
                return;
            }
        }
    }
    ScrollTo(DataManager::GetLastSongListPos(kMainTab));
}

// Clears every marker, then shows the current one. curSelect is read after the wait, so if two
// tabs are selected within one frame, both routines end on the later marker.
e::Routine SongListWndOld::ShowMarkerNextFrame(std::weak_ptr<SongListWndOld> self) {
    co_await e::NextFrame{};
    SongListWndOld* wnd = Alive(self);
    if (!wnd) co_return;
    for (int i = 0; i < kTabCount; ++i)
        if (e::GameObject* marker = wnd->TabMarker(i)) marker->SetActive(false);
    if (wnd->curSelect) wnd->curSelect->SetActive(true);
}

void SongListWndOld::SetSelectFlag(e::GameObject* marker) {
    curSelect = marker;
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(ShowMarkerNextFrame(Self()));
}

// Brings likeList in line with the song's present like state, matching by id rather than by
// pointer. A song already listed and still liked is left alone, which prevents duplicates. A newly
// liked one goes to the end, not to its sorted place, until the lists are built again.
void SongListWndOld::ModifyLikeSong(SongData* song) {
    if (!song) return;
    const bool liked = song->Fevorite() > 0;
    auto found = std::find_if(likeList.begin(), likeList.end(),
                              [song](const auto& r) { return r && r->tableItem && r->tableItem->Key() == song->SongId; });
    if (found != likeList.end()) {
        if (!liked) likeList.erase(found);
    } else if (liked) {
        likeList.push_back(std::make_shared<ListItemData>(*song));
    }
    // If another tab is showing, nothing needs redrawing: selecting the like tab rebuilds its
    // cells from likeList.
    if (DataManager::lastSonglistTabIndex == kLikeTab) {
        // The refresh returns to the tab's stored position: keep the one the player is at.
        if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_IsInited)
            DataManager::SetLastSongListPos(kLikeTab, s->GetContentRectTransformPos().y);
        RefreshLikeList();
    }
    if (dailySongItem) dailySongItem->RefreshLikeState();
}

void SongListWndOld::SaveListState() {
    if (!WndObject()) return;
    // A list that was never initialised would overwrite the good stored position, so it is
    // skipped.
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_IsInited)
        DataManager::SetLastSongListPos(DataManager::lastSonglistTabIndex, s->GetContentRectTransformPos().y);
    if (e::RectTransform* rect = scrollRectTransform.get()) {
        DataManager::SetLastSonglistScrollRectSize(rect->sizeDelta().y);
        DataManager::SetLastSonglistScrollRectPos(rect->anchoredPosition().y);
    }
    if (topRt) DataManager::SetLastSonglistTopRectPos(topRt->anchoredPosition().y);
}

// ---- The header's drag ----

void SongListWndOld::PassDrag(e::PointerEventData& data, bool begin) {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!s || !s->m_ScrollRect) return;
    // The scroll area has to see the begin before the drag, because it measures movement from
    // where the drag began.
    if (begin) s->m_ScrollRect->OnBeginDrag(data);
    s->m_ScrollRect->OnDrag(data);
}

void SongListWndOld::OnDrag(e::PointerEventData& data) {
    RandomGroupCircularScrollViewPlus* s = scroll.get();
    if (!topRt || !scrollRectTransform || !s || !s->GetContentRectTransform()) return;
    float d = data.delta.y;
    const float h = topRt->anchoredPosition().y;
    const float c = s->GetContentRectTransformPos().y;
    // The list takes the drag in two cases: the header is at its upper limit with the content
    // scrolled (c above 0), or it is at its lower limit with the content pulled past its top (c
    // below 0). Otherwise the header moves.
    if (!((c <= 0 || h < maxY) && (h > minY || c >= 0))) {
        PassDrag(data, false);
        return;
    }
    // The step is cut so the header stops exactly at a limit. With maxY at 566, a header at 560
    // and a drag of 10 give a step of 6.
    if (h + d > maxY) {
        if (s->m_ScrollRect) s->m_ScrollRect->OnBeginDrag(data);
        d = maxY - h;
    }
    if (h + d < minY) d = minY - h;
    topRt->SetAnchoredPosition({topRt->anchoredPosition().x, h + d});
    e::RectTransform* rect = scrollRectTransform.get();
    // The list grows by the whole step but moves by half of it, so with a centred pivot its bottom
    // edge stays put while its top follows the header. A step of 20 moves it by 10 and adds 20 to
    // the height.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y + d * 0.5f});
    rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + d});
    if (d <= 0) return;
    // The header has used up this movement, so the content is pinned to its top and the event's
    // deltas are cleared before the event goes on to the scroll area.
    s->GetContentRectTransform()->SetAnchoredPosition({0, 0});
    data.delta = {};
    data.scrollDelta = {};
    data.dragging = false;
    // The scroll area's drag begins again here, so the list stays at its top while the header rises.
    PassDrag(data, true);
}

// Passed on whether the gesture moved the header or the list, so a drag begun in the scroll area
// is also ended there.
void SongListWndOld::OnEndDrag(e::PointerEventData& data) {
    if (RandomGroupCircularScrollViewPlus* s = scroll.get(); s && s->m_ScrollRect) s->m_ScrollRect->OnEndDrag(data);
}

// ---- The disc ----

void SongListWndOld::ShowOnDisc(SongData* song) {
    mDiscSong = song;
    if (!song) return;
    if (ImageItem* item = disc.get()) {
        item->SetSongData(song);
        if (auto* img = item->gameObject()->GetComponent<e::Image>()) ImageUtil::SetRemoteOrAtlasAsync("Cover", song->Cover, img);
    }
    // Recorded even when the template has no disc, so PlayBackGroundMusic sees the cover as
    // handled and does not come back here each frame.
    mDiscCover = song->Cover;
}

e::Routine SongListWndOld::PlayBackGroundMusic(std::weak_ptr<SongListWndOld> self) {
    // The window may close during the wait, so it is looked up afterwards and the routine ends if
    // it is gone.
    co_await e::Seconds{0.1f};
    if (SongListWndOld* wnd = Alive(self)) wnd->ShowOnDisc(LastPlayedSong());
    else co_return;
    GlobalFunc::PlayBackMusic(false);
    while (true) {
        SongListWndOld* wnd = Alive(self);
        if (!wnd) co_return;
        SoundManager* sound = SoundManager::Instance();
        const float volume = sound->audioSource ? sound->audioSource->volume() : 0.0f;
        e::Image* img = wnd->disc ? wnd->disc->gameObject()->GetComponent<e::Image>() : nullptr;
        if (sound->curTryState == SoundManager::TryState::prepare) {
            // While a preview is being prepared, the cover's opacity follows the volume down as
            // well as up.
            wnd->_C.a = volume;
            if (img) img->SetColor(wnd->_C);
        } else if (sound->curTryState == SoundManager::TryState::playing) {
            // While the preview plays, opacity can just rise: at 0.6, a volume of 0.4 changes
            // nothing and 0.8 lifts it to 0.8.
            if (volume > wnd->_C.a) {
                wnd->_C.a = volume;
                if (img) img->SetColor(wnd->_C);
            }
            SongData* preview = sound->trySongData;
            // Comparing covers limits the image load to the moment the cover changes instead of
            // repeating it each frame. The play and unlock marks switch at the same moment.
            if (preview && preview->Cover != wnd->mDiscCover) {
                wnd->ShowOnDisc(preview);
                const bool unlocked = preview->IsUnLock() == 1;
                if (wnd->playMark) wnd->playMark->SetActive(unlocked);
                if (wnd->unlockMark) wnd->unlockMark->SetActive(!unlocked);
            }
        }
        co_await e::NextFrame{};
    }
}

// ---- Song start, own music and the back key ----

void SongListWndOld::EnterGame(SongData* song) {
    if (!song) return;
    // Runs on the interface root so that the start goes on even if this window closes meanwhile.
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(EnterGameScene(Self(), song));
}

void SongListWndOld::PointDelegate(e::GameObject*, e::PointerEventData&) {
    // While a preview song is set, the tap does not start a game.
    if (SoundManager::Instance()->trySongData) return;
    EnterGame(LastPlayedSong());
}

e::Routine SongListWndOld::EnterGameScene(std::weak_ptr<SongListWndOld> self, SongData* song) {
    // Read before the wait, because starting the song can change which windows exist.
    const bool listShown = GameWindows::SongList.Existing() != nullptr;
    co_await GlobalFunc::GotoPlaySong(song);
    if (SongListWndOld* wnd = Alive(self); wnd && listShown) wnd->FadeSpectrum();
    // Names the window that is active after the start, with this window's name as the fallback.
    // For song 12 the fallback gives "SongListWndOld_song_12"; a song with an id below 1 ends in
    // "mysong".
    const IWindow* active = WindowManager::ActiveWindow();
    AnalyticHelper::Params params{{"btn_position", (active ? active->PrefabName() : std::string("SongListWndOld")) +
                                                       "_song_" + SongIdText(song)},
                                  {"btn_position_type", std::string("song")},
                                  {"method", std::string("play")}};
    AnalyticHelper::FireEvent(Event_Type::gt_button_play, &params, true, false);
}

void SongListWndOld::FadeSpectrum() {
    if (MusicWaver* bars = noteParent.get()) bars->Fade();
}

void SongListWndOld::StartDIY(const std::string& path) {
    // On the interface root: closing the window during the import does not stop it.
    if (UIRoot* root = UIRoot::Instance())
        root->StartRoutine(DIYImport::loadSong(path, generator.get(), DIYImport::ChartWait::OwnGeneration));
}

void SongListWndOld::BackBtn() {
    UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr;
    // On the songs page, a press on another tab first returns to the main tab and goes no further;
    // a press on the main tab reaches the back key. A missing main menu counts as being on the
    // songs page.
    if ((!menu || menu->GetToggles(0)) && DataManager::lastSonglistTabIndex != kMainTab) {
        if (e::ScrollRect* view = backScrollView.get()) view->SetHorizontalNormalizedPosition(0);
        SwitchTabOn(kMainTab);
        return;
    }
    mBackKey.Press();  // off the songs tab the main menu takes the press
}
