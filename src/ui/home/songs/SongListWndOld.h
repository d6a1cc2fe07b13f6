#pragma once
// SongListWndOld: the category song list, a second home song list beside SongListWnd. Five tabs (all songs,
// hot, favourites with the player's own songs, cup and Christmas) share one recycling list; above it a
// header panel ("Top", dragged between minY 164 and maxY 566) holds a cover disc of the song last played or
// previewed, that song's name, the day's recommended song, and the search, daily-reward, cup and Christmas
// buttons. Nothing opens it by type; it is opened by its class name:
//
//   GlobalFunc::OpenWnd("SongListWndOld");      // e.g. a jump card of the recommendation banner
//
// Rows of every tab: its songs sorted by sort id then id, without song 9999 and the hidden rows (unlock type
// 99). The favourites tab lists the own-music search entry, the own songs, a header, the favourite songs and a
// footer; a song un-favourited while the tab is on leaves it at once ("ModifySongLikeState"). The tab survives
// until the application ends (DataManager::lastSonglistTabIndex); each tab's scroll position and the layout
// (header y, list rect) are stored ("lastSonglistPos_" + tab and the "lastSonglist..." keys) when the window
// deactivates, hides or closes. The header's stored y is shared with SongListWnd, which uses a lower range; it
// is clamped into this window's range when read.
//
// The cup tab is always hidden; the Christmas tab and button show while holiday 10002 is open and its list is
// not empty. The disc follows the preview (its cover, "Play" or "Unlock"); the disc routine runs on the
// interface root until the window closes. Timed steps check that the window still exists. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/SongData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/Window.h"
#include "ui/home/HomeBackKey.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine
class BasicController;
class ImageItem;
class ListItemData;
class MusicWaver;
class RandomGroupCircularScrollViewPlus;
class SongItem;

class SongListWndOld : public Window<SongListWndOld> {
public:
    RINGBEAT_WINDOW(SongListWndOld, "SongListWndOld");
    SongListWndOld();
    ~SongListWndOld() override;

    static constexpr int kTabCount = 5;
    static constexpr const char* kTabNames[kTabCount] = {"Main", "Hot", "Favorite", "Cup", "Xmas"};
    enum Tab { kMainTab = 0, kHotTab = 1, kLikeTab = 2, kCupTab = 3, kXmasTab = 4 };
    // Cell templates by index.
    enum Cell { kSongCell = 0, kLikeFooter = 2, kOwnSongCell = 4, kOwnSearchCell = 5, kLikeHeader = 6 };
    static constexpr int kHiddenSongId = 9999;
    static constexpr int kXmasHolidayId = 10002;
    static constexpr int kDefaultSongId = 1001;
    static constexpr float kStartDelay = 0.15f;

    // ---- Operations ----
    void BackBtn();
    void SelectMainTab() { SelectTab(kMainTab); }
    void SelectHotTab() { SelectTab(kHotTab); }
    void SelectLikeTab() { SelectTab(kLikeTab); }
    void SelectCupTab() { SelectTab(kCupTab); }
    void SelectXmasTab() { SelectTab(kXmasTab); }
    // Switches tab `index` on through its toggle (its selection runs on the change).
    void SwitchTabOn(int index);
    void OnBeginDrag(engine::PointerEventData& data) { (void)data; }
    void OnDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);
    void RefreshLikeList();
    void MainSongsAutoLocateNextLevel();
    void SetSelectFlag(engine::GameObject* marker);
    // "ModifySongLikeState": the song's favourite flag changed.
    void ModifyLikeSong(SongData* song);
    void SaveListState();
    std::vector<std::shared_ptr<ListItemData>> GetCorrectList(const std::vector<SongData*>& songs) const;
    std::vector<int> GetItemTypeList(const std::vector<std::shared_ptr<ListItemData>>& records) const;
    void Hide() override;
    void Close() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

    // ---- Operations nothing binds (for templates) ----
    void EnterGame(SongData* song);
    void PointDelegate(engine::GameObject* go, engine::PointerEventData& data);
    // Imports the music file at `path` as an own song and plays it, with this window's chart generator; the
    // import waits for the chart of its own clip (DIYImport::ChartWait::OwnGeneration).
    void StartDIY(const std::string& path);

    // Fades the spectrum bars out (on the way to the game).
    void FadeSpectrum();

    // ---- State ----
    std::vector<std::shared_ptr<ListItemData>> dataList, hotList, likeList, cupList, xmasList, diyPaths;
    std::vector<int> mySongTypeList;
    int targetLevelSongId = 0;
    float maxY = 566.0f;
    float minY = 164.0f;
    engine::Color _C{1, 1, 1, 1};
    engine::Ref<engine::GameObject> curSelect;
    engine::Ref<engine::RectTransform> topRt;
    engine::Ref<engine::RectTransform> scrollRectTransform;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    engine::Ref<engine::ScrollRect> backScrollView;  // "Scroll View"
    engine::Ref<ImageItem> disc;
    engine::Ref<engine::GameObject> playMark, unlockMark;
    engine::Ref<SongItem> dailySongItem;
    engine::Ref<BasicController> generator;
    engine::Ref<MusicWaver> noteParent;
    std::vector<engine::Ref<engine::GameObject>> tabs;

    int64_t BackTick() const { return mBackKey.BackTick; }
    // The song shown on the disc (the last played one until a preview of another song runs).
    SongData* DiscSong() const { return mDiscSong; }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void GetNextLevel();
    void InitVariable();
    void AddDailyItem();
    void GetDIYSongs();
    void AutoSelect();
    void BindTabs();
    void SelectTab(int index);
    void UnselectTab(int index);
    void SetTabAlpha(int index, float alpha);
    engine::Toggle* TabToggle(int index) const;
    engine::GameObject* TabMarker(int index) const;
    const std::vector<std::shared_ptr<ListItemData>>* TabList(int index) const;
    void FillCell(int tab, engine::GameObject* cell, int position);
    void SetLikeSongDataCallBack(engine::GameObject* cell, int position);
    void ScrollTo(float y);
    void PassDrag(engine::PointerEventData& data, bool begin);
    void ShowOnDisc(SongData* song);
    engine::Routine PlayBackGroundMusic(std::weak_ptr<SongListWndOld> self);
    engine::Routine EnterGameScene(std::weak_ptr<SongListWndOld> self, SongData* song);
    engine::Routine ShowMarkerNextFrame(std::weak_ptr<SongListWndOld> self);
    std::weak_ptr<SongListWndOld> Self();

    std::vector<SongData> mOwnSongs;  // the rows behind diyPaths
    HomeBackKey mBackKey;
    engine::RoutineHandle mDiscRoutine;
    bool mDiscRoutineRunning = false;
    bool mTabsBound = false;
    int mListeningToken = 0;
    bool mListening = false;
    SongData* mDiscSong = nullptr;
    std::string mDiscCover;
};
