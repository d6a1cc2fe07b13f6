// The holiday missions: the cells and their steps, the order of the list, taking a step, the window's close
// and its listeners, the countdown widget with its red point, and the marker of seasonal objects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "OffersFixture.h"
#include "core/Timer.h"
#include "engine/assets/Texture2D.h"
#include "engine/backend/SdlBackend.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionDataManager.h"
#include "ui/rewards/SongOfferWnds.h"
#include "ui/rewards/XmasMissionWnd.h"
#include "support/DrawnScreen.h"

using namespace rewardtest;

namespace {

// Writes four missions whose steps are lists separated by semicolons, and fixes the clock for the
// countdowns. Progress and the number of steps taken are set on the mission data, from which the
// window fills its cells. MakeWidget adds the separate countdown, which the window's tip text and
// time event depend on.
class XmasMissionWndTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // 1002 has three rewards but two targets: its third step keeps the target 10.
        Write("Tables/MissionData.txt",
              TableText("ID\tTargetNum\tRewardType\tRewardID\tRewardAmount\tRewardLocalization\tMissionLocalization",
                        {"1001\t3;6;9\t10\t0\t1;1;1\tmission_reward_all_songs\tmission_1001",
                         "1002\t5;10\t1\t0\t100;101;150\tmission_reward_diamonds\tmission_1002",
                         "1003\t2\t1\t0\t151\tmission_reward_diamonds\tmission_1003",
                         "1004\t1;2;3\t1\t0\t50;60;70\tmission_reward_diamonds\tmission_1004"}));
        SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0));
    }
    static MissionData* Mission(int id) { return MissionDataManager::Instance()->GetItem(id); }
    static XmasMissionWnd& Open() {
        GlobalFunc::OpenWnd<XmasMissionWnd>();
        EXPECT_TRUE(XmasMissionWnd::Exist());
        return *XmasMissionWnd::Instance();
    }
    // Finds a cell by mission id, because completed missions move to the end and a fixed index
    // would point at another cell. Empty cells are skipped, and null means that the mission has
    // none.
    static MissionItem* CellOf(XmasMissionWnd& wnd, int missionId) {
        for (auto& cell : wnd.missionItems)
            if (cell && cell->Mission() && cell->Mission()->ID == missionId) return cell.get();
        return nullptr;
    }
    // The countdown widget on the sub-window canvas, as the home screen carries it.
    xmasCount* MakeWidget() {
        auto made = engine::Resources::Load<engine::GameObjectTemplate>("UIWidgets/Rewards/xmas");
        EXPECT_TRUE(made);
        engine::GameObject* go = engine::Object::Instantiate(made, Root().RootLayer(ECanvasLayer::SubWindow));
        // The widget gets the name from the window's own constant, so the test does not repeat it
        // as a literal.
        go->SetName(XmasMissionWnd::kCountdownObject);
        return go->GetComponent<xmasCount>();
    }
};

TEST_F(XmasMissionWndTest, ACellShowsTheCurrentStep) {
    struct Case {
        // received is the number of steps already taken and therefore also the index of the step
        // on show.
        int mission, received, progress;
        const char* reward;
        const char* icon;
        const char* progressText;
        const char* missionText;
        bool button, undone, mask;
    };
    // Mission 1002 is followed through its steps: ready at 5/5, not ready at 5/10, then the third
    // step. That one pays the third reward, 150, against the second target, as there is no third.
    // With three steps taken the cell keeps the last values under the mask. Progress is not cut to
    // the target, hence 12/10.
    const Case cases[] = {
        {1002, 0, 5, "+100", "icon_Diamonds", "5/5", "Collect 5 keys", true, false, false},
        {1002, 1, 5, "+101", "icon_Diamonds2", "5/10", "Collect 10 keys", false, true, false},
        {1002, 2, 12, "+150", "icon_Diamonds2", "12/10", "Collect 10 keys", true, false, false},  // last target kept
        {1002, 3, 12, "+150", "icon_Diamonds2", "12/10", "Collect 10 keys", false, false, true},
        {1003, 0, 1, "+151", "icon_Diamonds3", "1/2", "mission 1003", false, true, false},
        {1001, 0, 0, "Unlock every song", "icon_gequ", "0/3", "Complete 3 holiday missions", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission << " step " << c.received);
        // Steps and progress are set before opening, since the cell is checked straight after it.
        Mission(c.mission)->SetMissionReceiveRecord(c.received);
        Mission(c.mission)->SetMissionProgress(c.progress);
        XmasMissionWnd& wnd = Open();
        MissionItem* cell = CellOf(wnd, c.mission);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rewardTxt->text(), c.reward);
        // For diamonds the icon follows the amount: 100 still has the first icon, 101 to 150 the
        // second, and 151 the third.
        EXPECT_EQ(SpriteOf(cell->rewardIcon.get()), c.icon);
        EXPECT_EQ(cell->progressTxt->text(), c.progressText);
        EXPECT_EQ(cell->missionTxt->text(), c.missionText);
        // In every row one of button, undone and mask is visible: step ready, step open, or all
        // steps taken.
        EXPECT_EQ(Shown(cell->receiveRewardBtn.get()), c.button);
        EXPECT_EQ(Shown(cell->undone.get()), c.undone);
        EXPECT_EQ(Shown(cell->mask.get()), c.mask);
        EXPECT_EQ(cell->receiveRewardBtn->mBtnData->localizationKey, "get");
        wnd.Close();
    }
    // The icon thresholds of diamond amounts.
    for (auto [amount, icon] : {std::pair{100, "icon_Diamonds"}, std::pair{101, "icon_Diamonds2"},
                                std::pair{150, "icon_Diamonds2"}, std::pair{151, "icon_Diamonds3"}})
        EXPECT_EQ(MissionItem::DiamondIcon(amount), icon) << amount;
}

TEST_F(XmasMissionWndTest, CompletedMissionsSortLastInTheirOrder) {
    // The mission has three steps and the next one has one, so both records mean completed
    // although the numbers differ.
    Mission(1001)->SetMissionReceiveRecord(3);
    Mission(1003)->SetMissionReceiveRecord(1);
    XmasMissionWnd& wnd = Open();
    std::vector<int> order;
    for (MissionData* m : wnd.missions) order.push_back(m->ID);
    // Open missions come first and completed ones after them, each group keeping the order of the
    // table.
    EXPECT_EQ(order, (std::vector<int>{1002, 1004, 1001, 1003}));
    ASSERT_EQ(wnd.missionItems.size(), 4u);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(wnd.missionItems[i]->Mission()->ID, order[i]);
        EXPECT_EQ(Shown(wnd.missionItems[i]->mask.get()), i >= 2);
    }
    // Opening the window is stored as a click. The countdown widget's red point depends on the
    // missions having been opened.
    EXPECT_EQ(DataManager::MissionClicked(), 1);
}

TEST_F(XmasMissionWndTest, ADiamondStepIsTakenOncePerRefreshAndCountsAsACompletedMission) {
    Mission(1002)->SetMissionProgress(5);
    XmasMissionWnd& wnd = Open();
    MissionItem* cell = CellOf(wnd, 1002);
    ASSERT_TRUE(cell && Shown(cell->receiveRewardBtn.get()));
    const int gems = Wallet().Gem();
    Tap(cell->receiveRewardBtn.get());
    EXPECT_EQ(Wallet().Gem(), gems + 100);
    EXPECT_EQ(Mission(1002)->MissionReceiveRecord(), 1);
    // Taking a step of another mission adds one to the progress of 1001, which counts completed
    // steps.
    EXPECT_EQ(Mission(1001)->MissionProgress(), 1);
    EXPECT_EQ(Param("btn_xmas_get", "mission"), "5 key");
    // The cell still shows the old step until the icons land. This tap falls into that time and
    // must not pay again.
    Tap(cell->receiveRewardBtn.get());
    EXPECT_EQ(Wallet().Gem(), gems + 100) << "no second take before the refresh";
    EXPECT_EQ(Mission(1002)->MissionReceiveRecord(), 1);

    ASSERT_TRUE(StepUntil([&] { return barRefreshes > 0; }));
    // The cell is looked up again, so the checks do not depend on the refresh keeping the same
    // cell objects.
    cell = CellOf(wnd, 1002);
    EXPECT_EQ(cell->progressTxt->text(), "5/10") << "the refresh after the flight shows the next step";
    EXPECT_FALSE(Shown(cell->receiveRewardBtn.get()));
    Mission(1002)->SetMissionProgress(10);
    // New progress alone does not bring the button back. The message makes the open window read
    // the missions again.
    engine::Messenger::Send("UpdateMission", 0);
    Tap(CellOf(wnd, 1002)->receiveRewardBtn.get());
    // 100 from the first step plus 101 from the second.
    EXPECT_EQ(Wallet().Gem(), gems + 201) << "after a refresh the next step can be taken";
}

TEST_F(XmasMissionWndTest, TheAllSongsStepOpensItsWindowAndDoesNotCountForItself) {
    Mission(1001)->SetMissionProgress(3);
    XmasMissionWnd& wnd = Open();
    Tap(CellOf(wnd, 1001)->receiveRewardBtn.get());
    EXPECT_TRUE(AllSongUnlockWnd::Exist());
    EXPECT_EQ(Mission(1001)->MissionReceiveRecord(), 1);
    // 1001 counts steps of the other missions. If its own step counted too, the progress would go
    // to 4 and help reach its next target of 6.
    EXPECT_EQ(Mission(1001)->MissionProgress(), 3) << "a step of 1001 does not count towards 1001";
    EXPECT_EQ(Param("btn_xmas_get", "mission"), "3 all");
    for (int id : {1001, 1003, 1004}) EXPECT_TRUE(Unlocked(id));
    AllSongUnlockWnd::Instance()->CloseAction();
    // Progress stays at 3 while the target moves to the second step, giving 3/6.
    EXPECT_EQ(CellOf(wnd, 1001)->progressTxt->text(), "3/6") << "its close refreshes the missions";
}

TEST_F(XmasMissionWndTest, EveryCloseDropsTheListenerAndTheTipEvent) {
    // Without the countdown widget the window adds no time event, and the count below would not
    // rise by one.
    MakeWidget();
    Frames(1);
    // Taken after the widget has run a frame, so that its own time events are part of the
    // baseline.
    const int events = Timer::Instance()->TimeEventCount();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        XmasMissionWnd& wnd = Open();
        EXPECT_TRUE(engine::Messenger::HasListener("UpdateMission"));
        EXPECT_EQ(Timer::Instance()->TimeEventCount(), events + 1);
        if (way == 0) Tap(wnd.closeRaycast.get());
        if (way == 1) PressBack();
        // This way bypasses the window's close action, so the cleanup has to sit in the closing
        // itself. If it were tied to the button, the listener and the time event would outlive the
        // window.
        if (way == 2) wnd.Close();  // closed by someone else
        EXPECT_FALSE(XmasMissionWnd::Exist());
        EXPECT_FALSE(engine::Messenger::HasListener("UpdateMission"));
        EXPECT_EQ(Timer::Instance()->TimeEventCount(), events);
    }
    EXPECT_EQ(EventCount("btn_xmas_quit"), 2) << "only the window's own close action reports";
}

TEST_F(XmasMissionWndTest, TheTipFollowsTheCountdownOrKeepsItsTextWithoutOne) {
    // First without a countdown on the canvas: the text from the template has to stay, even after
    // a second in which a tick could have changed it.
    XmasMissionWnd& plain = Open();
    const std::string templateText = plain.tipsTxt->text();
    Seconds(1.5f);
    EXPECT_EQ(plain.tipsTxt->text(), templateText);
    EXPECT_FALSE(plain.te) << "no countdown, no time event";
    plain.Close();

    // Six of the seven days are gone, which leaves one day, shown as 24:00:00. The date is stored
    // before the widget is made, as the widget reads it on creation.
    DataManager::SetFirstlyShowMission(engine::DateTime::Now().AddDays(-6));
    MakeWidget();
    Frames(1);
    XmasMissionWnd& wnd = Open();
    Frames(1);
    EXPECT_EQ(wnd.tipsTxt->text(), "24:00:00");
    AdvanceClock(61);
    // The tip follows on a tick, so some time has to run after the clock was moved. 86400 - 61 =
    // 86339 seconds is 23:58:59.
    Seconds(1.6f);
    EXPECT_EQ(wnd.tipsTxt->text(), "23:58:59");
}

TEST_F(XmasMissionWndTest, TheDrawnWindowStacksOneCellPerMissionInsideThePanel) {
    testsupport::DrawnScreen screen;
    std::string error;
    // A machine without an offscreen window skips the test, since there is no picture to judge
    // there.
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    Mission(1002)->SetMissionProgress(5);
    Open();
    screen.Take(10, "MISSIONS_SCREENSHOT");
    const auto& shot = screen.shot;
    // Down a line between the buttons and the cells' right edge: one band of the cell colour each.
    const engine::Color cell{0x3A / 255.0f, 0x2F / 255.0f, 0x52 / 255.0f, 1};
    auto near = &testsupport::DrawnScreen::Near;
    int bands = 0;
    bool inBand = false;
    for (int y = shot->height() - 1; y >= 0; --y) {
        // The column is given as a share of the width, 1005 of 1080, so it hits the same place at
        // other screen sizes.
        const bool isCell = near(shot->GetPixel(shot->width() * 1005 / 1080, y), cell);
        // A band is counted on the step from another colour into the cell colour. Cells that
        // touched would merge into one band, so the count checks the gaps as well as the number.
        if (isCell && !inBand) ++bands;
        inBand = isCell;
    }
    EXPECT_EQ(bands, 4) << "four mission cells, apart from each other";
}

// ---- xmasCount ----

class xmasCountTest : public XmasMissionWndTest {};

TEST_F(xmasCountTest, TheCountdownRunsSevenDaysFromTheFirstShowing) {
    struct Case {
        // Negative when the seven days are already over.
        int64_t left;  // seconds of the 7 days left
        const char* text;
        bool hidden;
    };
    // Hours are not wrapped into days: seven days read 168:00:00, and two days and three hours
    // read 51. Once the time is over the text stops at zero and does not go negative.
    const Case cases[] = {{5 * 3600 + 7 * 60 + 9, "05:07:09", false},
                          {7 * 24 * 3600, "168:00:00", false},
                          {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "51:04:05", false},
                          {-1, "00:00:00", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Works back from the time left to the first showing. With -1 left, the start lies 604801
        // seconds ago, one more than seven days hold.
        DataManager::SetFirstlyShowMission(engine::DateTime::Now().AddSeconds(static_cast<double>(c.left - 7 * 86400)));
        xmasCount* widget = MakeWidget();
        ASSERT_TRUE(widget && widget->text);
        EXPECT_EQ(widget->text->text(), c.text);
        // The widget is hidden by scaling it to zero, so a check of its active flag would not tell
        // the two states apart.
        EXPECT_EQ(widget->transform()->localScale().x == 0, c.hidden);
        // Destroyed at once, so that each row starts with a newly made widget that reads the new
        // date.
        engine::Object::DestroyImmediate(widget->gameObject());
    }
}

TEST_F(xmasCountTest, WithTheDefaultDateItStoresAnOldOneAndStaysHidden) {
    xmasCount* widget = MakeWidget();
    // Without a stored first showing the widget writes a date far in the past. The seven days then
    // count as over, and it stays hidden until a real date is set.
    EXPECT_EQ(DataManager::FirstlyShowMission(), engine::DateTime(1999, 1, 1));
    EXPECT_EQ(widget->transform()->localScale().x, 0);
    EXPECT_EQ(widget->text->text(), "00:00:00");
    Frames(1);
    Tap(widget->gameObject());
    EXPECT_TRUE(XmasMissionWnd::Exist()) << "a tap opens the missions";
}

TEST_F(xmasCountTest, TheRedPointShowsUntilTheFirstOpeningThenWhileAStepIsReady) {
    DataManager::SetFirstlyShowMission(engine::DateTime::Now());
    xmasCount* widget = MakeWidget();
    Frames(1);
    EXPECT_TRUE(Shown(widget->redPoint.get())) << "never opened";
    // The opening is what matters here: it marks the missions as seen, and from then on the red
    // point depends on a step being ready.
    Open().Close();
    struct Case {
        int progress;
        bool shown;
    };
    // The first target of 1002 is 5, so 4 is one short and 5 is just enough.
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        Mission(1002)->SetMissionProgress(c.progress);
        // Switching the object off and on makes the widget judge the red point again. The progress
        // has to be set before that.
        widget->gameObject()->SetActive(false);
        widget->gameObject()->SetActive(true);
        EXPECT_EQ(Shown(widget->redPoint.get()), c.shown) << c.progress;
    }
    // The progress still reaches the targets, but all three steps are taken, so nothing is left to
    // collect.
    Mission(1002)->SetMissionReceiveRecord(3);
    widget->UpdateRedPoint();
    EXPECT_FALSE(Shown(widget->redPoint.get())) << "every step taken";
}

// ---- HolidayObject ----

class HolidayObjectTest : public OffersTest {};

TEST_F(HolidayObjectTest, AnObjectStaysOnlyWhileItsHolidayIsOpen) {
    const std::string shipped =
        testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/HolidayData.txt");
    // The shipped table is kept and one holiday that ended in 2020 is added, so real rows and a
    // past one are tested together.
    Write("Tables/HolidayData.txt", shipped + "20001\t1\t1/1/2020 12:00:00 AM\t1/2/2020 11:59:59 PM\n");
    SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0));
    struct Case {
        int id;
        bool active;
    };
    // Against the fixed clock of 1 March 2026 one of these ids stays active. An id that is not
    // open at that time hides its object.
    for (const Case& c : {Case{10002, true}, Case{10001, false}, Case{20001, false}, Case{9, false}}) {
        engine::GameObject* go = engine::GameObject::Create("Snow");
        // The id is set after the component was added, so the decision cannot be made while adding
        // it. It falls in the first frame, and until then the object is still active.
        go->AddComponent<HolidayObject>()->m_holidayId = c.id;
        EXPECT_TRUE(go->activeSelf());
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.active) << c.id;
    }
}

}  // namespace
