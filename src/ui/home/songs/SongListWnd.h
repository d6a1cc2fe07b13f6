#pragma once
// SongListWnd: the home page of the game scene, the main menu's songs tab. Its upper part is a window onto the
// live level (the game camera framed into the top of the screen) with the current planet, its experience
// "{0}/{1}", the strip of bonuses of the equipped skins and a tap area that starts the current song through
// the preparation window. The lower part is a panel the player drags up over the level ("Top", between
// minY 17 and maxY 566); it holds the four difficulty tabs and the recycling song list of SongItem cells, led
// in the "All" tab by the recommendation banner and the entry to the player's own music. "DailyReward" beside
// the planet opens the daily reward, "ChestBtn" the chests once the keys fill an opening; beside the planet
// the holiday missions' countdown shows while a mission runs.
//
//   GlobalFunc::OpenWnd("SongListWnd");          // the main menu, Gamer::InitUI, the results' home button
//   wnd->SelectTab(3);                           // "Hard": the songs whose Hard is 3
//   wnd->BackBtn();                              // toast first, a second press within 1.5 s quits
//
// Rows: every song row sorted by sort id then id, without song 9999 and the hidden rows (unlock type 99).
// A tab selection and a slide-in within 0.1 s of game time of the last accepted one are ignored. The panel's
// drag moves the panel until an end, then scrolls the list; the backdrop "backBg" darkens with the panel's
// height ((top - 164) / (maxY - 164)). The tap-to-play transition covers the screen with "blocker", slides
// the parts away and opens the preparation window through Gamer::InitUI when the slide ends.
//
// The layout (panel height, list rect, each tab's scroll position) is stored when the window hides,
// deactivates or closes; opening writes its fixed start layout first. Timed steps run on the interface
// root and check that the window still exists. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/home/HomeBackKey.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
class BasicController;
class ListItemData;
class RandomGroupCircularScrollViewPlus;
class SongData;
struct PlanetModelData;

class SongListWnd : public Window<SongListWnd> {
public:
    RINGBEAT_WINDOW(SongListWnd, "SongListWnd");
    SongListWnd();
    ~SongListWnd() override;

    static constexpr int kTabCount = 4;
    static constexpr const char* kTabNames[kTabCount] = {"All", "Easy", "Normal", "Hard"};
    static constexpr int kHiddenSongId = 9999;
    static constexpr float kSelectGuard = 0.1f;
    // The panel height from which the backdrop starts to show.
    static constexpr float kBackdropFrom = 164.0f;
    // Cell templates of the list: 0 a song, 1 the entry to the player's own music (it opens the music file
    // search), 2 the recommendation banner (RecommendCard). The "All" tab starts with the banner, then the entry.
    static constexpr int kSongCell = 0;
    static constexpr int kOwnMusicCell = 1;
    static constexpr int kBannerCell = 2;

    // ---- Operations ----
    void BackBtn() { mBackKey.Press(); }
    void StartGame(engine::PointerEventData& data);
    void StartGame();
    void SelectTab(int index);
    void OnDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);
    void OnBeginDrag(engine::PointerEventData& data) { (void)data; }
    void RefreshAttr();
    // "ChestBtn" (it opens the chests) shows while the chest keys fill an opening (Account::kMaxChestKeys).
    void RefreshChest();
    // The holiday missions' countdown (it hides itself while no mission runs), put into "xmasSlot" once.
    void PlaceHolidayCountdown();
    static constexpr const char* kHolidayCountdown = "UIWidgets/Rewards/xmas";
    // Imports the player's music file and plays it (DIYImport::loadSong on the interface root), with this
    // window's chart generator ("basicControl") while the window is open, else with one of the import's own.
    static void StartDIY(const std::string& path);
    // The chart generator on "basicControl", added (with its analysis driver) when the template has none; null
    // while the window is closed.
    BasicController* Generator();
    std::vector<std::shared_ptr<ListItemData>> GetCorrectList(const std::vector<SongData*>& songs) const {
        return SongRecords(songs);
    }
    // The records of a song list: sorted by sort id then id, without song 9999 and the hidden rows.
    static std::vector<std::shared_ptr<ListItemData>> SongRecords(const std::vector<SongData*>& songs);
    std::vector<int> GetItemTypeList(const std::vector<std::shared_ptr<ListItemData>>& records) const;
    void SetListDataCallBack(engine::GameObject* cell, int position);
    void ShowTween();
    // Frames the game camera into the top of the screen (see the file comment of the .cpp).
    void SetCamera();
    // Stores the list position of the current tab, the list's height offset and anchored y and the panel y.
    void SaveListState();
    void Hide() override;
    void Close() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

    // ---- Operations nothing binds (kept for templates that want them) ----
    void SelectMainTab() { SelectStoredTab(0); }
    void SelectHotTab() { SelectStoredTab(1); }
    void SelectLikeTab() { SelectStoredTab(2); }
    void SelectCupTab() { SelectStoredTab(3); }
    void SelectXmasTab() { SelectStoredTab(4); }
    void OpenSearch();
    // "DailyReward" on the home page.
    void OpenDailyRewardWnd();
    // Starts `song` at once (through the facade's start).
    void EnterGame(SongData* song);
    void PointDelegate(engine::GameObject* go, engine::PointerEventData& data);
    // Scrolls the list so the first locked song of the current tab is at the top.
    void MainSongsAutoLocateNextLevel();
    // Puts the day's recommended song first in the "All" rows (shown at the next selection of that tab).
    void AddDailyItem();
    // The slide-out: every live cell to x −1200.
    void HideTween();

    // ---- State ----
    std::vector<std::shared_ptr<ListItemData>> dataList;
    std::vector<std::shared_ptr<ListItemData>> curList;
    std::vector<int> mySongTypeList;
    int leadCells = 0;  // cells before the songs in the list shown (the banner and the own-music entry)
    int lastSelectIndex = -1;
    float lastTriggerTime = -1000.0f;
    float lastShowTime = -1000.0f;
    bool hasInited = false;
    float maxY = 566.0f;
    float minY = 17.0f;
    float duration = 0.16f;
    float interval = 0.08f;
    float scale = 1.0f;
    engine::Ref<engine::Camera> mMainCam;
    std::shared_ptr<PlanetModelData> CurrentRunPlanet;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<engine::GameObject> chestBtn;
    engine::Ref<engine::Image> backBg;
    engine::Ref<engine::RectTransform> topRt;
    engine::Ref<engine::RectTransform> scrollRectTransform;
    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    engine::Ref<engine::GameObject> bControl;
    engine::Ref<engine::Text> PlanetNumTxt;
    std::vector<engine::Ref<engine::RectTransform>> tabs;

    int64_t BackTick() const { return mBackKey.BackTick; }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    class View : public GameWindowView<SongListWnd, ISongListWnd> {
    public:
        using GameWindowView::GameWindowView;
        void FadeClose(bool needClose, std::function<void()> fadeOverFunc) override {
            mWnd.FadeClose(needClose, std::move(fadeOverFunc));
        }
        void BackBtn() override { mWnd.BackBtn(); }
    };

    void InitVariable();
    void InitPlanet();
    void AutoSelect();
    void SelectStoredTab(int tab);
    // The tab's toggle, "Txt" and "selecetedFlag".
    engine::Toggle* TabToggle(int index) const;
    void MarkTab(int index, bool selected);
    // The background rectangle takes the list's anchored position and height offset, bottom offset 0.
    void FollowList();
    // The list's scroll area gets the event, as a begin-drag, a drag or an end-drag.
    void PassBeginDrag(engine::PointerEventData& data);
    void PassDrag(engine::PointerEventData& data);
    std::weak_ptr<SongListWnd> Self();

    View mView{*this};
    HomeBackKey mBackKey;
    engine::RoutineHandle mBackMusic;
    bool mBackMusicPending = false;
};
