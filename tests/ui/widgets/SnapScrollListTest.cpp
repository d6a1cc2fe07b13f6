/*
 * Drives a snapping carousel through its public calls and simulated taps, and records what its
 * callbacks report. The fixture hands Init one callback that fills a cell and one that reports a
 * click, and both append to vectors that the tests compare. Scrolling to a cell is animated, so
 * the tests run 120 frames after SetIndex before they look at positions or pages. Indices passed
 * to the callbacks and to SetIndex count from 1, while cell names and CurrentPage count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/PointerInput.h"
#include "support/ScrollViewScene.h"
#include "support/TestSupport.h"
#include "ui/widgets/SnapScrollList.h"

using engine::GameObject;
using engine::Vector2;
namespace e = engine;

// A 400 px carousel at the screen's centre (540, 960) with an inactive 200 x 200 cell template beside it.
class SnapScrollListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const testsupport::ScrollViewScene scene = testsupport::MakeScrollView({400, 300});
        scene.scroll->SetVertical(false);
        GameObject* canvas = scene.canvas;
        list = scene.view->AddComponent<SnapScrollList>();
        list->SetSpacing(20);
        cell = GameObject::CreateUI("cellTemplate", canvas->transform());
        cell->rectTransform()->SetSizeDelta({200, 200});
        cell->AddComponent<e::Image>();
        cell->SetActive(false);
        list->Init([this](GameObject* c, int i) { fills.emplace_back(c->name(), i); },
                   [this](GameObject*, int i) { clicks.push_back(i); });
        Frames(1);
    }
    static Vector2 CentreOf(GameObject* go) {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
        // pivot is.
        e::Vector3 c[4];
        go->rectTransform()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    using Fills = std::vector<std::pair<std::string, int>>;
    SnapScrollList* list = nullptr;
    GameObject* cell = nullptr;
    Fills fills;
    std::vector<int> clicks;
};

TEST_F(SnapScrollListTest, ShowListNamesFillsAndReportsTapsFromOne) {
    list->ShowList(cell, 0);
    EXPECT_TRUE(list->m_IsInited) << "also for no cells";
    EXPECT_TRUE(list->_cacheObject.empty());

    list->ShowList(cell, 3);
    // The cell named 0 is filled with index 1, and so on; the name and the index stay one apart in
    // later calls too.
    EXPECT_EQ(fills, (Fills{{"0", 1}, {"1", 2}, {"2", 3}}));
    ASSERT_EQ(list->panelCount(), 3);
    EXPECT_NEAR(CentreOf(list->_cacheObject[0].get()).x, 540, 0.01f);
    testsupport::PointerTap(CentreOf(list->_cacheObject[1].get()));
    EXPECT_EQ(clicks, std::vector<int>{2});

    // A second call adds cells that go on counting.
    fills.clear();
    list->ShowList(cell, 2);
    EXPECT_EQ(fills, (Fills{{"3", 4}, {"4", 5}}));
    EXPECT_EQ(list->panelCount(), 5);
    // Brings the last cell to the centre first, so that the tap on it lands inside the view.
    list->SetIndex(5);
    Frames(120);
    testsupport::PointerTap(CentreOf(list->_cacheObject[4].get()));
    EXPECT_EQ(clicks, (std::vector<int>{2, 5}));
    EXPECT_TRUE(cell->activeSelf() == false) << "the template stays as it was";
}

TEST_F(SnapScrollListTest, SetIndexCentresAndUpdatesRefill) {
    list->ShowList(cell, 3);
    list->SetIndex(3);
    Frames(120);
    EXPECT_EQ(list->CurrentPage(), 2);
    list->SetIndex(1);
    Frames(120);
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_NEAR(CentreOf(list->_cacheObject[0].get()).x, 540, 0.01f);

    fills.clear();
    list->UpdateCell(1);
    // UpdateCell takes the index that counts from 1, so 1 refills the cell named 0.
    EXPECT_EQ(fills, (Fills{{"0", 1}}));
    list->UpdateList();
    // The first entry is left from UpdateCell; UpdateList then refills all three cells in order.
    EXPECT_EQ(fills, (Fills{{"0", 1}, {"0", 1}, {"1", 2}, {"2", 3}}));
}

// Each registration adds a selection handler, while the centring handler is replaced: after two calls a
// selection reports twice (the panel centred at that moment) and the centring once.
TEST_F(SnapScrollListTest, AutoCentredReportsOncePerCentringAndPerSelectionRegistration) {
    list->ShowList(cell, 3);
    std::vector<std::pair<std::string, int>> reports;
    auto report = [&](GameObject* c, int i) { reports.emplace_back(c->name(), i); };
    list->SetAutoCenteredFunc(report);
    list->SetAutoCenteredFunc(report);
    // Selecting calls the handlers at once, before the list has moved, so both reports name the
    // old cell. The new cell is reported when the movement has brought it to the centre.
    list->SetIndex(2);
    EXPECT_EQ(reports, (Fills{{"0", 1}, {"0", 1}})) << "still on the first cell when selected";
    Frames(120);
    EXPECT_EQ(reports, (Fills{{"0", 1}, {"0", 1}, {"1", 2}}));
}
