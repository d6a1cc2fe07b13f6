// The song list window: its template, rows and tabs, the slide-in, the back key on the wall clock, the
// panel's drag under real pointer input, the camera framing and the tap-to-play transition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "SongsFixture.h"
#include "engine/assets/Texture2D.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Gamer.h"
#include "support/PointerInput.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ToggleWidgets.h"

using namespace songstest;

namespace {

// The in-song controller as far as the window uses it: its camera and the interface start.
class RecordingGamer : public Gamer {
public:
    // Counts the interface starts; the tap test expects exactly one, after the window has gone.
    int inits = 0;
    void InitUI() override { ++inits; }
};

// The tests move two separate times. Seconds and Frames run the frame loop, which drives the
// slides and the tab guard, while AdvanceClockMs moves only the wall clock that the back key test
// measures with. A test that waits on the wrong one sees no change. SetUp has already written the
// seven default songs, so a test that needs others calls WriteSongs before it opens the window.
class SongListWndTest : public SongsTest {
protected:
    // Checks with EXPECT because gtest's ASSERT macros can return only from a void function. The
    // reference belongs to the current window, so it must not be used after Close.
    SongListWnd& Open() {
        GlobalFunc::OpenWnd<SongListWnd>();
        EXPECT_TRUE(SongListWnd::Exist());
        return *SongListWnd::Instance();
    }
    // Hides the fixture's Ids, which takes SongData pointers: inside this class an unqualified
    // call finds only this one. The keys keep the order of the records, so a comparison also
    // checks the sorting.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<ListItemData>>& records) {
        std::vector<int> ids;
        for (const auto& r : records) ids.push_back(r->tableItem->Key());
        return ids;
    }
    // Tests create the camera before Open, and the framing test then expects the window's mMainCam
    // to be this very object.
    e::Camera* MakeCamera() {
        e::GameObject* go = e::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<e::Camera>();
    }
    // Runs the last callback in the list without a frame or a key event, so the list must not be
    // empty: open a window first.
    void PressBack() { BackWnd::Instance()->BackCallbacks().back()(); }
};

TEST_F(SongListWndTest, OpeningSelectsTheSongsTabWithoutAnAdAndTurnsTheAdsOn) {
    // Starts from a value other than 0, so the check below that it is 0 proves that the opening
    // resets it and does not merely find it that way.
    IMainMenu::WindowToggle = 2;
    GlobalFunc::OpenWnd<SongListWnd>();
    ASSERT_TRUE(SongListWnd::Exist());
    EXPECT_TRUE(Menu().GetToggles(0));
    EXPECT_FALSE(Menu().GetToggles(1));
    EXPECT_EQ(Menu().ToggleType(), TOGGLETYPE::LEVEL);
    EXPECT_TRUE(Menu().isNeedShowAd);
    // The ad flag is on by now, yet no ad was counted: the tab selection that belongs to the
    // opening must not show one.
    EXPECT_EQ(Ads(), 0);
    EXPECT_EQ(IMainMenu::WindowToggle, 0);
    EXPECT_EQ(GameWindows::SongList.Existing()->Visible(), true);
    EXPECT_TRUE(Menu().SelfObject()->activeSelf()) << "its style shows the main menu";
}

TEST_F(SongListWndTest, TheTemplatesHoldEveryControlTheCodeLooksUpWithItsKind) {
    SongListWnd& wnd = Open();
    // The third argument is a typed null pointer that is never read; only its type picks the
    // component to look for. GameObject is no component, so for that type finding the object is
    // enough. A failed ASSERT leaves just this lambda, and the checks after it still run.
    auto has = [&](e::GameObject* root, const char* name, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        e::GameObject* go = wnd.Control(name, root);
        ASSERT_NE(go, nullptr) << name;
        if constexpr (!std::is_same_v<T, e::GameObject>) {
            EXPECT_NE(go->GetComponent<T>(), nullptr) << name;
        }
    };
    e::GameObject* w = wnd.WndObject();
    // The same object is asked for twice because it has to carry both components, the circular
    // list and the scroll rect.
    has(w, "ScrollViewPlus", static_cast<RandomGroupCircularScrollViewPlus*>(nullptr));
    has(w, "ScrollViewPlus", static_cast<e::ScrollRect*>(nullptr));
    for (const char* name : {"ScorllViewbg", "backBg", "listener", "blocker", "PlanetBtn"})
        has(w, name, static_cast<e::Image*>(nullptr));
    has(w, "PlanetCond", static_cast<e::Text*>(nullptr));
    for (const char* name : {"Top", "PlanetModel", "state", "mask", "ViewArea", "Planet", "basicControl", "Scroll View",
                             "Search", "SearchInTab"})
        has(w, name, static_cast<e::GameObject*>(nullptr));
    has(wnd.Control("Top"), "texiao", static_cast<e::GameObject*>(nullptr));
    for (const char* tab : SongListWnd::kTabNames) {
        has(w, tab, static_cast<e::Toggle*>(nullptr));
        // Each tab has a Txt and a selecetedFlag of its own, so the lookup starts at the tab and
        // not at the window's root.
        has(wnd.Control(tab), "Txt", static_cast<e::Text*>(nullptr));
        has(wnd.Control(tab), "selecetedFlag", static_cast<e::GameObject*>(nullptr));
    }
    e::GameObject* state = wnd.Control("state");
    // Without this check a state object with no children would pass, since the loop below would
    // not run at all.
    ASSERT_GT(state->transform()->childCount(), 0);
    for (int i = 0; i < state->transform()->childCount(); ++i)
        EXPECT_NE(state->transform()->GetChild(i)->gameObject()->GetComponent<AttributeAddItem>(), nullptr);
    ASSERT_NE(wnd.Control("mask")->transform()->parent()->parent(), nullptr) << "the mask has a grandparent";
    EXPECT_FALSE(mLog.Contains("the template has no control"));

    // The cell, in the list and on its own.
    auto cellTemplate = e::Resources::Load<e::GameObjectTemplate>("SongItem");
    ASSERT_TRUE(cellTemplate);
    // One set of checks runs on the cell inside the list's Content and on a fresh instance of the
    // SongItem template, so a part missing from either copy is noticed.
    for (e::GameObject* cell : {wnd.Control("SongItem", wnd.Control("Content")),
                                cellTemplate->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow))}) {
        ASSERT_TRUE(cell);
        auto* item = cell->GetComponent<SongItem>();
        ASSERT_TRUE(item);
        // The parts have different types, and the braces need a single one, so each is turned into
        // a bool first.
        for (bool part : {bool(item->coverImg), bool(item->downLoadProgress), bool(item->starListBg),
                          bool(item->playState), bool(item->playStateAnmation), bool(item->likeState),
                          bool(item->songNameTxt), bool(item->authorTxt), bool(item->unlockTxt), bool(item->btn0),
                          bool(item->btn1), bool(item->cornerMark), bool(item->cornerMarkTxt), bool(item->newMark),
                          bool(item->lvTxt), bool(item->needCompleteLevelTxt), bool(item->lockImg)})
            EXPECT_TRUE(part);
        EXPECT_EQ(item->stars.size(), 3u);
        EXPECT_NE(wnd.Control("Next_Label", cell), nullptr);
        EXPECT_EQ(item->downLoadProgress->type(), e::Image::Type::Filled);
    }
    for (const char* name : {"LikeStateItem", "SongPlayStateItem", "StarItem"})
        EXPECT_TRUE(e::Resources::Load<e::GameObjectTemplate>(name)) << name;
}

TEST_F(SongListWndTest, RowsAreSortedWithoutTheHiddenOnesAndTabsFilterByDifficulty) {
    SongListWnd& wnd = Open();
    // The sort numbers are 1 for 1002, 2 for 1003 and 1004, 3 for 1001 and 5 for 1006; the tie at
    // 2 keeps the table's order. 9999 (sort 0) and 1005 (sort 4, unlock type 99) are in the table
    // but must not appear.
    EXPECT_EQ(Ids(wnd.dataList), (std::vector<int>{1002, 1003, 1004, 1001, 1006}));
    EXPECT_EQ(wnd.GetItemTypeList(wnd.dataList), std::vector<int>(5, 0));
    EXPECT_EQ(wnd.lastSelectIndex, 0);
    EXPECT_EQ(Ids(wnd.curList), Ids(wnd.dataList));

    struct Case {
        int tab;
        std::vector<int> ids;
    };
    // The tab number is matched with the row's hard value: 1003 and 1001 have 1, while 1002, 1004
    // and 1006 have 2. Both results keep the order of dataList. No row has 3, so the last case
    // covers an empty list.
    for (const Case& c : {Case{1, {1003, 1001}}, Case{2, {1002, 1004, 1006}}, Case{3, {}}}) {
        SCOPED_TRACE(c.tab);
        // Waits out the guard of a tenth of a second; a selection made sooner after the previous
        // one would be ignored and the case would still see the old tab.
        Seconds(0.2f);
        wnd.SelectTab(c.tab);
        EXPECT_EQ(Ids(wnd.curList), c.ids);
        EXPECT_EQ(wnd.lastSelectIndex, c.tab);
        EXPECT_EQ(wnd.scroll->m_MaxCount, static_cast<int>(c.ids.size()));
        // Looks at all tabs and not just the chosen one, so a tab that keeps its flag, full alpha
        // or toggle after losing the selection fails too.
        for (int t = 0; t < SongListWnd::kTabCount; ++t) {
            e::GameObject* tab = wnd.Control(SongListWnd::kTabNames[t]);
            EXPECT_EQ(wnd.Control("selecetedFlag", tab)->activeSelf(), t == c.tab);
            EXPECT_NEAR(wnd.Control("Txt", tab)->GetComponent<e::Text>()->color().a, t == c.tab ? 1.0f : 0.3f, 0.01f);
            EXPECT_EQ(tab->GetComponent<e::Toggle>()->isOn(), t == c.tab);
        }
    }
    // The list shows the cells of the selected tab only.
    Seconds(0.2f);
    wnd.SelectTab(1);
    Frames(1);
    // Cells are asked for from position 1. Tab 1 holds two songs, so position 1 is 1003, and
    // position 3 lies past the end and has no cell.
    EXPECT_EQ(wnd.scroll->GetCellObj(1)->GetComponent<SongItem>()->sData, Song(1003));
    EXPECT_EQ(wnd.scroll->GetCellObj(3), nullptr);
}

TEST_F(SongListWndTest, ASecondSelectionWithinATenthOfASecondIsIgnored) {
    SongListWnd& wnd = Open();
    Seconds(0.2f);
    wnd.SelectTab(1);
    Frames(3);  // 0.05 s
    wnd.SelectTab(2);
    EXPECT_EQ(wnd.lastSelectIndex, 1);
    // A tap on a tab's toggle selects it once the guard has passed.
    Seconds(0.1f);
    // 0.15 s have passed since tab 1 was accepted: 0.05 s before the ignored call and 0.1 s after
    // it. Setting the toggle goes through its change handler instead of calling SelectTab
    // directly.
    wnd.Control("Hard")->GetComponent<e::Toggle>()->SetIsOn(true);
    EXPECT_EQ(wnd.lastSelectIndex, 3);
}

TEST_F(SongListWndTest, CellsSlideInOneAfterAnother) {
    SongListWnd& wnd = Open();
    Seconds(0.2f);
    wnd.SelectTab(2);
    std::vector<e::RectTransform*> cells;
    for (int p = 1; p <= 3; ++p) {
        e::GameObject* cell = wnd.scroll->GetCellObj(p);
        ASSERT_TRUE(cell) << p;
        cells.push_back(cell->rectTransform());
        // Read before any frame has run, so the selection itself has to place the cells at the
        // start of their slide.
        EXPECT_EQ(cells.back()->anchoredPosition().x, -1200.0f);
    }
    // Cell k (from 1) starts after 0.08 k s and takes 0.16 s: at 0.2 s the first two move, the third waits.
    Seconds(0.2f);
    // At 0.2 s the first cell is 0.12 s into its slide and the second 0.04 s, so the first must be
    // ahead. The third starts only at 0.24 s and must not have moved.
    EXPECT_GT(cells[0]->anchoredPosition().x, cells[1]->anchoredPosition().x);
    EXPECT_GT(cells[1]->anchoredPosition().x, -1200.0f);
    EXPECT_LT(cells[0]->anchoredPosition().x, 0.0f);
    EXPECT_EQ(cells[2]->anchoredPosition().x, -1200.0f);
    // Brings the total to 0.5 s, past the end of the third cell's slide at 0.24 + 0.16 = 0.40 s.
    Seconds(0.3f);
    for (auto* rt : cells) EXPECT_EQ(rt->anchoredPosition().x, 0.0f);
}

TEST_F(SongListWndTest, OpeningHidesTheStarAndRebuildsTheLevelWithoutItsInterface) {
    // Set to true first, so that the false checked below has to come from the opening.
    DataManager::CacheStarState = true;
    Open();
    EXPECT_EQ(Sent("SetStarActive false"), 1);
    EXPECT_EQ(Sent("RestartGame false"), 1);
    EXPECT_FALSE(DataManager::CacheStarState);
    EXPECT_EQ(DataManager::lastSonglistTopRectPos(), 17.0f);
    EXPECT_EQ(DataManager::SetNewSongSize(), 1);
    // The panel has to stand where the stored position says. This 17 and the list's -780 are the
    // resting layout that the drag tests start from.
    EXPECT_EQ(SongListWnd::Instance()->topRt->anchoredPosition().y, 17.0f);
    EXPECT_EQ(SongListWnd::Instance()->scrollRectTransform->sizeDelta().y, -780.0f);
}

TEST_F(SongListWndTest, TheBackKeyQuitsOnlyOnASecondPressWithinOneAndAHalfSeconds) {
    struct Case {
        int64_t apartMs;
        bool quits;
    };
    // The quitting case last: the frame loop stays ended.
    for (const Case c : {Case{1501, false}, Case{1500, true}}) {
        SCOPED_TRACE(c.apartMs);
        toasts.clear();
        Open();
        PressBack();
        EXPECT_FALSE(e::Loop::quitRequested()) << "the first press after an opening only warns";
        // No frame runs between the presses; only the clock moves. After 1501 ms the second press
        // counts as a first one again and warns once more, which makes two toasts. At exactly 1500
        // ms it still quits, and the toast of the first press stays the only one.
        AdvanceClockMs(c.apartMs);
        PressBack();
        EXPECT_EQ(e::Loop::quitRequested(), c.quits);
        EXPECT_EQ(toasts, std::vector<std::string>(c.quits ? 1 : 2, "Press back again"));
        SongListWnd::Instance()->Close();
        // The next case's first press comes just 100 ms after the last press of this one, well
        // inside the 1500 ms. It must still only warn, so opening the window has to forget earlier
        // presses.
        AdvanceClockMs(100);
    }
}

TEST_F(SongListWndTest, OffTheSongsTabTheBackKeyGoesBackToTheSongs) {
    GlobalFunc::OpenWnd<SongListWnd>();
    Menu().SetToggle(2, true);  // the shop, which this program does not have: only the tab changes
    SongListWnd::Instance()->BackBtn();
    EXPECT_TRUE(Menu().GetToggles(0));
    EXPECT_FALSE(engine::Loop::quitRequested());
    EXPECT_TRUE(toasts.empty());
    SongListWnd::Instance()->Close();
    EXPECT_FALSE(GameWindows::SongList.Registered());
}

TEST_F(SongListWndTest, DraggingUpMovesThePanelToItsTopAndThenScrollsTheList) {
    // Thirty songs make the list longer than its view, so there is something to scroll once the
    // panel has reached its top.
    std::vector<Row> many;
    for (int i = 0; i < 30; ++i) many.push_back({2000 + i, i + 1, 1, 0, "0", 0});
    WriteSongs(many);
    SongListWnd& wnd = Open();
    Frames(2);
    auto top = [&] { return wnd.topRt->anchoredPosition().y; };
    auto content = [&] { return wnd.scroll->GetContentRectTransformPos().y; };
    auto alpha = [&] { return wnd.backBg->color().a; };
    ASSERT_EQ(top(), 17.0f);

    const float x = 540;
    float y = 400;
    testsupport::PointerPress({x, y});
    float lastTop = top();
    // The limit on y ends the loop after at most 35 moves, from 400 to 1800 in steps of 40. If the
    // panel never reaches maxY, the ASSERT behind the loop fails instead of the test hanging.
    while (top() < wnd.maxY && y < 1800) {
        y += 40;
        testsupport::PointerMoveTo({x, y});
        EXPECT_GE(top(), lastTop);
        EXPECT_LE(top(), wnd.maxY);
        EXPECT_NEAR(content(), 0.0f, 0.01f) << "the list stays at its top while the panel rises";
        // Below kBackdropFrom the backdrop must not show. The alpha may be less than 0 there, so
        // the test does not ask for exactly 0; at maxY it must have reached 1.
        if (top() <= SongListWnd::kBackdropFrom) {
            EXPECT_LE(alpha(), 0.0f);
        }
        lastTop = top();
    }
    ASSERT_EQ(top(), wnd.maxY);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // The list grows by exactly the distance the panel has risen from 17, so its lower end stays
    // in place; the background's upper edge has to follow the list's.
    EXPECT_FLOAT_EQ(wnd.scrollRectTransform->sizeDelta().y, -780.0f + (wnd.maxY - 17.0f));
    EXPECT_FLOAT_EQ(wnd.bgRect->offsetMax().y, wnd.scrollRectTransform->offsetMax().y);
    float lastContent = content();
    for (int i = 0; i < 4; ++i) {
        y += 40;
        testsupport::PointerMoveTo({x, y});
        EXPECT_EQ(top(), wnd.maxY);
        EXPECT_GE(content(), lastContent);
        lastContent = content();
    }
    EXPECT_GT(content(), 40.0f) << "past the top the drag scrolls the list";
    testsupport::PointerRelease({x, y});
    wnd.Close();
    EXPECT_EQ(DataManager::lastSonglistTopRectPos(), wnd.maxY) << "the layout is stored at the close";
}

TEST_F(SongListWndTest, DraggingDownAtTheBottomPullsOnlyTheList) {
    SongListWnd& wnd = Open();
    Frames(2);
    const float x = 540;
    float y = 1000;
    testsupport::PointerPress({x, y});
    for (int i = 0; i < 4; ++i) {
        // Pointer y counts upwards, so a smaller y drags down. The panel already rests at 17 and
        // has no room below, so the whole movement must go to the list.
        y -= 40;
        testsupport::PointerMoveTo({x, y});
        EXPECT_EQ(wnd.topRt->anchoredPosition().y, 17.0f);
    }
    EXPECT_LT(wnd.scroll->GetContentRectTransformPos().y, 0.0f) << "the list is pulled past its top";
    testsupport::PointerRelease({x, y});
}

TEST_F(SongListWndTest, TheCameraIsFramedIntoTheTopByTheScreenShape) {
    struct Case {
        int w, h;
        float safeHeight;  // 0: the whole screen
        float scale, viewportY;
    };
    e::Camera* cam = MakeCamera();
    // The second screen is 2400 / 1920 = 1.25 times as tall, and its viewport y is 0.56 * 1.1 =
    // 0.616. The third has the first one's resolution, so its scale stays 1; only the viewport
    // follows the safe height, 0.56 * 1800 / 1920 = 0.525.
    for (const Case c : {Case{1080, 1920, 0, 1.0f, 0.56f}, Case{1080, 2400, 0, 1.25f, 0.56f * 1.1f},
                         Case{1080, 1920, 1800, 1.0f, 0.56f * 1800 / 1920}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " safe " << c.safeHeight);
        // The resolution and safe area have to be in place before Open, because the camera is
        // checked right after it with no frame in between.
        e::Screen::SetResolution(c.w, c.h);
        if (c.safeHeight > 0) e::Screen::SetSafeArea({0, 0, static_cast<float>(c.w), c.safeHeight});
        else e::Screen::ClearSafeArea();
        SongListWnd& wnd = Open();
        EXPECT_FLOAT_EQ(wnd.scale, c.scale);
        EXPECT_NEAR(cam->rect().y, c.viewportY, 1e-5);
        EXPECT_EQ(cam->rect().height, 1.0f);
        EXPECT_EQ(wnd.mMainCam.get(), cam);
        EXPECT_FLOAT_EQ(cam->transform()->position().z, -3.9f);
        // The same camera serves all the cases, so the window is closed here and the next opening
        // has to frame the camera anew.
        wnd.Close();
    }
}

TEST_F(SongListWndTest, TappingTheLevelSlidesThePartsAwayAndOpensThePreparationWindow) {
    e::Camera* cam = MakeCamera();
    SongListWnd& wnd = Open();
    // After the opening: its "RestartGame" is for a built level, which this test has not.
    auto* gamer = e::GameObject::Create("GameManager")->AddComponent<RecordingGamer>();
    ASSERT_FALSE(wnd.blocker->activeSelf());
    // The opening has sent its own SetStarActive and RestartGame messages; clearing them leaves
    // only what the tap sends.
    sent.clear();
    testsupport::PointerTap({540, 1700});  // over the level
    EXPECT_TRUE(wnd.blocker->activeSelf());
    EXPECT_TRUE(DataManager::CacheStarState);
    EXPECT_EQ(Sent("SetStarActive true"), 1);
    EXPECT_FALSE(Menu().SelfObject()->activeSelf());
    // The two waits bracket the slide: at 0.2 s after the tap the window must still be there, and
    // at 0.45 s it must be gone.
    Seconds(0.2f);
    EXPECT_TRUE(SongListWnd::Exist()) << "still sliding";
    Seconds(0.25f);
    EXPECT_FALSE(SongListWnd::Exist());
    EXPECT_EQ(gamer->inits, 1);
    // The opening had moved the viewport up to make room for the list; y 0 with height 1 is the
    // full screen again.
    EXPECT_EQ(cam->rect().y, 0.0f);
    EXPECT_EQ(cam->rect().height, 1.0f);
}

TEST_F(SongListWndTest, TheDrawnListShowsItsCellsBelowTheTabsAndLeavesTheLevelAreaOpen) {
    testsupport::DrawnScreen screen;
    std::string error;
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    // The pictures a player sees: the cover placeholder and the button's frames and icons.
    std::vector<std::string> pictures = {"Atlas/Cover.atlas", "Atlas/Cover.png"};
    for (const char* name : {"icon_btn_red", "icon_btn_green", "icon_btn_blue", "icon_btn_orange", "icon_play",
                             "icon_ad", "icon_diamond"}) {
        pictures.push_back(std::string("IconImg/") + name + ".prefab");
        pictures.push_back(std::string("IconImg/Sprites/") + name + ".png");
    }
    // The pictures have to be copied into the test's resources before the window opens and loads
    // them.
    for (const std::string& file : pictures)
        Write(file, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + file));
    Open();
    screen.Take(40, "SONGLIST_SCREENSHOT");  // past the slide-in
    auto at = [&](float x, float yFromTop) { return screen.At(x, yFromTop); };
    auto near = &testsupport::DrawnScreen::Near;
    const e::Color cell{0x2A / 255.0f, 0x2F / 255.0f, 0x4A / 255.0f, 1};
    const e::Color panel{0x1B / 255.0f, 0x1F / 255.0f, 0x33 / 255.0f, 1};
    // The list's top is at 690 of 1920: the banner (380 high) and the own-music entry (160) come first, then
    // the first song cell, its panel left of the cover.
    int entryPixels = 0, cellPixels = 0;
    // Positions are fractions of the screen, with y from the top. The entry spans 690 + 380 = 1070
    // to 1230 of 1920, or 0.557 to 0.641, and the samples stay inside that. The song cell starts
    // at 0.641 and is sampled from 0.67. More than 5 matches are enough, since text or pictures
    // may cover some points.
    for (float y = 0.57f; y < 0.63f; y += 0.005f) entryPixels += near(at(0.55f, y), cell) ? 1 : 0;
    for (float y = 0.67f; y < 0.75f; y += 0.005f) cellPixels += near(at(0.55f, y), cell) ? 1 : 0;
    EXPECT_GT(entryPixels, 5) << "the own-music entry is drawn below the banner";
    EXPECT_GT(cellPixels, 5) << "a song cell is drawn below the entry";
    EXPECT_TRUE(near(at(0.02f, 0.33f), panel) || near(at(0.5f, 0.33f), panel)) << "the tab bar's panel";
    // The selected tab's marker is yellow.
    bool marker = false;
    // Walks down one column in steps of just under 4 of 1920 pixels, so a thin marker is not
    // stepped over, and stops at the first yellow point.
    for (float y = 0.31f; y < 0.36f && !marker; y += 0.002f) {
        const e::Color c = at(0.153f, y);
        marker = c.r > 0.9f && c.g > 0.8f && c.b < 0.3f;
    }
    EXPECT_TRUE(marker) << "the All tab is marked";
    // The upper part stays open for the level: no panel there.
    EXPECT_FALSE(near(at(0.5f, 0.05f), cell));
    EXPECT_FALSE(near(at(0.5f, 0.05f), panel));
}

}  // namespace
