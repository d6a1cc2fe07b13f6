#pragma once
// The holiday missions: the mission window with one cell per mission, the countdown widget with its red
// point, and the marker that keeps seasonal objects only while their holiday is open.
//
// Missions are the rows of "MissionData" (1001 missions completed, 1002 keys, 1003 stars, 1004 songs), each
// with reward steps: step i is ready once the mission's progress reaches target i (a short target list keeps
// its last target), and taking it grants diamonds or every song (AllSongUnlockWnd), moves to the next step
// and counts one completed mission (except for row 1001 itself). Missions with every step taken sort last.
//
//   GlobalFunc::OpenWnd("XmasMissionWnd");   // from the song list
//
// The window copies the countdown of the widget "xmas" on the sub-window canvas into its tip once a second;
// without that widget the tip keeps the template's text (logged). "UpdateMission" refreshes the cells while
// the window is open. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/GameWindowView.h"
#include "game/GameWindows.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"

class MissionData;
class TimeEvent;

// One mission: its reward, text, progress bar and the button of its ready step.
class MissionItem : public ComListItem {
public:
    static constexpr int kDiamondReward = 1;
    static constexpr int kAllSongsReward = 10;

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardTxt;
    engine::Ref<engine::Text> missionTxt;
    engine::Ref<engine::Image> progressImg;  // filled
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<ButtonItem> receiveRewardBtn;
    engine::Ref<engine::GameObject> undone;
    engine::Ref<engine::GameObject> mask;  // every step taken

    // The row must be a MissionData.
    void SetData(std::shared_ptr<ListItemData> data) override;
    // The button's success: the ready step taken.
    void ReceiveReward();
    MissionData* Mission() const;

    // The reward icon of a diamond amount: up to 100, up to 150, above.
    static std::string DiamondIcon(int amount);
    // The analytics label of a mission row ("all", "key", "star", "song"; "" for others).
    static std::string Label(int missionId);
    // Every step of the mission was taken.
    static bool AllReceived(const MissionData& mission);
    // The current step can be taken.
    static bool StepReady(const MissionData& mission);

    static void Register();
};

class XmasMissionWnd : public Window<XmasMissionWnd> {
public:
    RINGBEAT_WINDOW(XmasMissionWnd, "XmasMissionWnd");
    static constexpr const char* kCountdownObject = "xmas";

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    std::vector<MissionData*> missions;
    std::vector<engine::Ref<MissionItem>> missionItems;
    engine::Ref<engine::GameObject> missionItem;  // the template cell
    engine::Ref<engine::GameObject> missionParent;
    engine::Ref<engine::Text> tipsTxt;
    engine::Ref<engine::Text> targetCountTxt;
    std::shared_ptr<TimeEvent> te;
    engine::Ref<engine::GameObject> closeRaycast;
    bool isFromSongList = true;

    ~XmasMissionWnd() override;
    // Missions with every step taken move to the end (stable); cell i shows mission i.
    void UpdateMission();
    // The close area and the back key: "btn_xmas_quit", closed.
    void CloseAction();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    class View : public GameWindowView<XmasMissionWnd, IXmasMissionWnd> {
    public:
        using GameWindowView::GameWindowView;
        void SetFromSongList(bool fromSongList) override { mWnd.isFromSongList = fromSongList; }
        bool FromSongList() const override { return mWnd.isFromSongList; }
    };

    void InitVab();
    void FindCountdown();
    void StopListening();

    View mView{*this};
    int mListenToken = 0;
    bool mListening = false;
};

// The countdown of the holiday on the home screen: hours, minutes and seconds left of the 7 days after
// DataManager::FirstlyShowMission, and a red point while the mission window was never opened or a step is
// ready. Hidden (scale 0) once the countdown is over; with no first-show date after 2000 stored it stores
// 1999-01-01 when it is made, so it stays hidden. A tap opens the mission window.
class xmasCount : public engine::Behaviour {
public:
    static constexpr int kDays = 7;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> redPoint;
    std::shared_ptr<TimeEvent> te;

    void UpdateText();
    void UpdateRedPoint();
    // "hh:mm:ss" with the whole hours (at least two digits) of a non-negative time left.
    static std::string Format(int64_t seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

// Deactivates its object on its first frame when its holiday is not open.
class HolidayObject : public engine::Behaviour {
public:
    int m_holidayId = 0;

protected:
    void Start() override;
};
