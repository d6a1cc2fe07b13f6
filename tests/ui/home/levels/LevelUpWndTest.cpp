/*
 * Drives the level window and its twin, the planet list window, and compares what they show with
 * the level table and the player's state. A test usually sets that state first with Receive, then
 * opens a window and finds a level's cell by scrolling the list to it. The windows also write
 * shared state, such as the badge flag and the remembered tab, so several tests reset it before
 * they compare. The last two tests draw to an offscreen window and judge sampled pixels instead of
 * fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "LevelsFixture.h"
#include "core/DefineGradientSetting.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "ui/home/levels/LevelItem.h"
#include "ui/home/levels/LevelUnlockCreator.h"
#include "ui/home/levels/LevelUpWnd.h"
#include "ui/home/levels/PlanetListWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/ThemeManager.h"
#include "support/DrawnScreen.h"

using namespace levelstest;

namespace {

class LevelUpWndTest : public LevelsTest {
protected:
    LevelUpWnd& Open() {
        GlobalFunc::OpenWnd<LevelUpWnd>();
        Frames(2);
        return *LevelUpWnd::Instance();
    }
    // The cell of a level, the list scrolled so that it is the top one (the list is longer than its view).
    static LevelItem* CellOf(const LevelList& list, int level) {
        // Slot 0 is the header and holds a null entry, so the search starts at 1; starting at 0
        // would dereference null.
        for (size_t slot = 1; slot < list._levelDatas.size(); ++slot) {
            if (list._levelDatas[slot]->Level != level) continue;
            // The content moves opposite to the slot's offset, hence the minus sign. GetCellObj is
            // asked with a number one higher than the data index, so slot 3 is requested as 4.
            list.scroll->ForceSetContentPos({0, -list.scroll->GetPos(static_cast<int>(slot)).y});
            e::GameObject* go = list.scroll->GetCellObj(static_cast<int>(slot) + 1);
            return go ? go->GetComponent<LevelItem>() : nullptr;
        }
        return nullptr;
    }
};

TEST_F(LevelUpWndTest, ThePlanetWindowsClearTheBadgeForGoodWhenTheyBecomeActive) {
    struct Case {
        bool levelWindow;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        DataManager::SetMainPlanetRed(0);  // a fresh install
        Menu().RefreshRed();
        engine::GameObject* badge = Menu().Control("RedPoint");
        ASSERT_TRUE(badge->activeSelf());
        // Time moves on here, so the stamp checked below cannot be one left by an earlier opening.
        Frames(3);
        if (c.levelWindow)
            GlobalFunc::OpenWnd<LevelUpWnd>();
        else
            GlobalFunc::OpenWnd<PlanetListWnd>();
        // No frame has run since the opening, so the badge, the stored flag and the time stamp
        // must all change inside OpenWnd.
        EXPECT_FALSE(badge->activeSelf()) << c.levelWindow;
        EXPECT_EQ(DataManager::MainPlanetRed(), 1);
        EXPECT_FLOAT_EQ(DataManager::FixedOpenLevelTime, engine::Time::fixedTime());
        if (c.levelWindow) {
            EXPECT_EQ(IMainMenu::WindowToggle, 1);
            LevelUpWnd::Instance()->Close();
        } else {
            PlanetListWnd::Instance()->Close();
        }
    }
}

TEST_F(LevelUpWndTest, ThePlanetTabOpensTheLevelWindowAndItsBackKeyReturnsToTheSongs) {
    Menu().SetToggle(1, true);
    ASSERT_TRUE(LevelUpWnd::Exist());
    EXPECT_EQ(GameWindows::LevelUp.Existing(), GameWindows::LevelUp.Registered());
    LevelUpWnd::Instance()->BackBtn();
    EXPECT_TRUE(Menu().GetToggles(0));
    EXPECT_FALSE(LevelUpWnd::Instance()->Visible()) << "the songs tab hid it";
}

TEST_F(LevelUpWndTest, TheListShowsEveryPlanetLevelWithTheBarTheLitCellsAndTheScrollOfTheLevelsReceived) {
    // The expected bar value is 2 * level - 1, cut at 2 * (n - 1): level 3 gives 5, and level 7
    // gives 13, shown as 12. The marker sits on the next level to reach and stays on 7 when there
    // is none.
    struct Case {
        int receivedUpTo;
        float barValue;  // what the bar shows (the full bar for a value above its maximum)
        int litCells;
        int markerLevel;
    };
    // Seven rows: six level cells below the header, so n = 7 and the bar's maximum is 12.
    for (const Case& c : {Case{1, 1, 0, 2}, Case{3, 5, 2, 4}, Case{7, 12, 6, 7}}) {
        SCOPED_TRACE(c.receivedUpTo);
        Receive(c.receivedUpTo);
        GlobalFunc::OpenWnd<LevelUpWnd>();
        LevelUpWnd& wnd = *LevelUpWnd::Instance();
        const LevelList& list = wnd.List();
        // Scrolled at once at the opening (the list's elastic edge may pull it back later).
        const int position = 7 - 1 - LevelManager::Instance()->level;
        // Slot s holds level 8 - s. With the manager's level at 3 the position is 3, which is the
        // slot of level 5, two rows above the level reached.
        EXPECT_EQ(list.CurrentLevelPosition(), position);
        EXPECT_FLOAT_EQ(list.scroll->GetContentRectTransformPos().y, -list.scroll->GetPos(position).y);
        Frames(2);
        ASSERT_EQ(list._levelDatas.size(), 7u);
        EXPECT_EQ(list._levelDatas[0], nullptr) << "slot 0 is the header";
        EXPECT_EQ(list._levelDatas[1]->Level, 7) << "the highest level at the top";
        EXPECT_EQ(list._levelDatas[6]->Level, 2) << "level 1 is not listed";
        EXPECT_FLOAT_EQ(list.LevelProgress->maxValue(), 12);
        EXPECT_FLOAT_EQ(list.LevelProgress->value(), c.barValue);

        int lit = 0;
        for (int level = 2; level <= 7; ++level) {
            LevelItem* cell = CellOf(list, level);
            ASSERT_TRUE(cell && cell->_levelData) << level;
            const bool reached = cell->Pointer->enabled();
            lit += reached ? 1 : 0;
            EXPECT_EQ(reached, level <= c.receivedUpTo || c.receivedUpTo == 7) << level;
            EXPECT_EQ(cell->SelfProgress->activeSelf(), level == c.markerLevel) << level;
        }
        EXPECT_EQ(lit, c.litCells);
        wnd.Close();
        Frames(1);
    }
}

TEST_F(LevelUpWndTest, ACellIsLitBelowTheNextLevelOrWhenEveryLevelIsReceived) {
    struct Case {
        int level, next, row;
        bool lit;
    };
    LevelManager* levels = LevelManager::Instance();
    // The last two rows pin the rule for a finished table: level equals next_level, so row 7 is
    // lit although it is not below 7. Among the others, row 3 is below 4 and lit, while row 4 is
    // not.
    for (const Case& c : {Case{1, 2, 2, false}, Case{3, 4, 3, true}, Case{3, 4, 4, false}, Case{3, 4, 5, false},
                          Case{7, 7, 7, true}, Case{7, 7, 2, true}}) {
        levels->level = c.level;
        levels->next_level = c.next;
        EXPECT_EQ(LevelItem::IsReached(c.row), c.lit) << c.level << " " << c.next << " " << c.row;
    }
}

TEST_F(LevelUpWndTest, AReceivedLevelShowsItsTickAfterTheNameAndTheRankTextFollowsTheLanguage) {
    Receive(3);
    LevelUpWnd& wnd = Open();
    LevelItem* two = CellOf(wnd.List(), 2);
    LevelItem* five = CellOf(wnd.List(), 5);
    ASSERT_TRUE(two && five);
    ASSERT_TRUE(two->checkLock->activeSelf());
    EXPECT_FALSE(five->checkLock->activeSelf());
    auto* name = two->PlantNameTxt->gameObject()->GetComponent<e::Text>();
    EXPECT_EQ(name->text(), "Pebble");
    // The offset uses half the fitted width of the text and not of its rectangle, so a longer name
    // pushes the tick further out.
    EXPECT_FLOAT_EQ(two->checkLock->rectTransform()->anchoredPosition().x,
                    name->rectTransform()->anchoredPosition().x + TextFittedWidth(name) / 2 + 50);
    // The rank table by level - 2: 90, 70, 56, 44 ...; the rank name is the player's own in every cell.
    EXPECT_EQ(two->RankTxt->text(), "Rank 90%");
    EXPECT_EQ(five->RankTxt->text(), "Rank 44%");
    EXPECT_EQ(five->PlantRankNameTxt->key, "planet_dan_3");
    // Two different totals: 10 is the player's own stars, set by Receive as 5 * (3 - 1), and 20 is
    // what level 5 needs, 5 * (5 - 1).
    EXPECT_EQ(five->StarTxt->text(), "10");
    EXPECT_EQ(five->levelStarTxt->text(), "20");

    language = "French";
    // InitLanguage asks the stored source again, which returns the field just changed. The cells
    // are already open and no frame runs, so they have to react to the language change itself.
    LanguagesManager::Instance()->InitLanguage();
    EXPECT_EQ(two->RankTxt->text(), "Rang 90%");
    EXPECT_EQ(five->RankTxt->text(), "Rang 44%");
}

TEST_F(LevelUpWndTest, TheUnlockRowIsGreyUntilTheLevelIsReached) {
    Receive(2);
    LevelUpWnd& wnd = Open();
    struct Case {
        int level;
        bool grey;
        size_t entries;
        float rowY, starsY;
    };
    // Level 2 is the reached one: its row sits at -209, the grey rows at -248. The entry counts
    // follow the table: three for level 2, five for level 3, and one for level 7, which gives
    // diamonds alone.
    for (const Case& c : {Case{2, false, 3, -209, -2}, Case{3, true, 5, -248, -2}, Case{7, true, 1, -248, -32}}) {
        LevelItem* cell = CellOf(wnd.List(), c.level);
        ASSERT_TRUE(cell) << c.level;
        EXPECT_EQ(cell->UnlockCreator->isLevelGray, c.grey) << c.level;
        EXPECT_EQ(cell->UnlockCreator->_items.size(), c.entries) << c.level;
        EXPECT_EQ(cell->UnlockCreator->Level_id, c.level);
        EXPECT_FLOAT_EQ(cell->UnlockCreator->gameObject()->rectTransform()->anchoredPosition().y, c.rowY) << c.level;
        EXPECT_FLOAT_EQ(cell->LevelStarTg->transform()->localPosition().y, c.starsY) << c.level;
    }
}

TEST_F(LevelUpWndTest, ALevelPastTheColourListsShowsTheirLastEntriesWithAWarning) {
    // Replaces the seven-level table from SetUp. It has to come before Receive, which marks the
    // rows that exist, and before the window builds its list.
    WriteLevels(10);
    Receive(10);
    LevelUpWnd& wnd = Open();
    auto settings = Utils::DefineGradientSetting();
    // The checks below rest on these sizes. Point colours go by level - 2: level 9 takes entry 7,
    // the last of eight, and level 10 would need entry 8, so it falls back to entry 7 with a
    // warning.
    ASSERT_EQ(settings->PlanetGradients.size(), 9u);
    ASSERT_EQ(settings->PlantPointColors.size(), 8u);
    LevelItem* ten = CellOf(wnd.List(), 10);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->Pointer->color(), settings->PlantPointColors.back());
    EXPECT_EQ(ten->Gradient->gradient().Evaluate(0), settings->PlanetGradients.back().Evaluate(0));
    EXPECT_GE(Warnings("PlantPointColors"), 1);
    LevelItem* nine = CellOf(wnd.List(), 9);
    EXPECT_EQ(nine->Pointer->color(), settings->PlantPointColors[7]);
}

TEST_F(LevelUpWndTest, SwitchingTabsStartsNoSecondCopyOfTheMenuMusic) {
    int starts = 0;
    // The pointer form of any_cast gives null for a payload of another type, so such messages are
    // passed over instead of throwing.
    const int token = e::Messenger::AddListener("StartTryMusic", [&](const std::any& data) {
        if (const int* id = std::any_cast<int>(&data); id && *id == 789987) ++starts;
    });
    LevelUpWnd& wnd = Open();
    Settle();
    ASSERT_EQ(starts, 1);
    ASSERT_TRUE(SoundManager::Instance()->GetIsPlaying());
    EXPECT_EQ(SoundManager::Instance()->trySongData->SongId, 789987);
    wnd.Hide();  // another tab
    GlobalFunc::OpenWnd<LevelUpWnd>();
    Settle();
    EXPECT_EQ(starts, 1) << "still playing: not started again";
    wnd.Hide();
    SoundManager::Instance()->StopMusic();
    GlobalFunc::OpenWnd<LevelUpWnd>();
    Settle();
    EXPECT_EQ(starts, 2) << "stopped meanwhile: started again";
    // The listener captures a local by reference, so it must be gone before the test returns.
    e::Messenger::RemoveListener("StartTryMusic", token);
}

TEST_F(LevelUpWndTest, OnTheSongsTabTheBackKeyQuitsOnlyOnASecondPressWithinOneAndAHalfSeconds) {
    // The limit is inclusive: presses 1500 ms apart still quit, 1501 ms apart do not.
    struct Case {
        int64_t apartMs;
        bool quits;
    };
    // The quitting case last: the frame loop stays ended.
    for (const Case c : {Case{1501, false}, Case{1500, true}}) {
        SCOPED_TRACE(c.apartMs);
        toasts.clear();
        Open();
        Menu().SetToggle(0, true);  // the songs tab, which this program does not have: only the tab changes
        ASSERT_TRUE(Menu().GetToggles(0));
        PressBack();
        AdvanceClockMs(c.apartMs);
        PressBack();
        EXPECT_EQ(e::Loop::quitRequested(), c.quits);
        // A press that comes too late counts as a new first press, so the hint shows twice; a
        // press in time quits without showing it again.
        EXPECT_EQ(toasts, std::vector<std::string>(c.quits ? 1 : 2, "Press back again"));
        LevelUpWnd::Instance()->Close();
        AdvanceClockMs(100);
    }
}

TEST_F(LevelUpWndTest, TheGalaxyEntryLoadsThePlanetMapInGalaxyMode) {
    // Non-zero starting values, so that the zeros below show that the tap cleared them.
    DataManager::CurPlanetId = 3;
    DataManager::CurShowLevel = 3;
    LevelUpWnd& wnd = Open();
    e::GameObject* entry = wnd.List().planetEntry.get();
    ASSERT_TRUE(entry && entry->activeSelf());
    e::PointerEventData tap;
    EventTriggerListener::Get(entry)->onPointerClick(entry, tap);
    EXPECT_EQ(DataManager::CurPlanetId, 0);
    EXPECT_EQ(DataManager::CurShowLevel, 0);
    // The two ids are checked right after the tap, but the scene load gets some frames; the
    // fixture's scene entry just records the name.
    Frames(10);
    EXPECT_EQ(sceneLoads, std::vector<std::string>{"planet"});
}

TEST_F(LevelUpWndTest, TheTwinHidesThePreparationWindowUntilItsBackKeyClosesIt) {
    Receive(2);
    // The level window sets this shared value to 1, so it is cleared here to make the check below
    // speak about the twin alone.
    IMainMenu::WindowToggle = 0;
    GlobalFunc::OpenWnd<PlanetListWnd>();
    Frames(2);
    ASSERT_TRUE(PlanetListWnd::Exist());
    PlanetListWnd& wnd = *PlanetListWnd::Instance();
    EXPECT_FALSE(prepare.visible);
    EXPECT_FALSE(wnd.List().planetEntry->activeSelf());
    EXPECT_TRUE(wnd.Control("Bottom")->activeSelf());
    EXPECT_FLOAT_EQ(wnd.Control("frame")->rectTransform()->offsetMin().y, 145);
    EXPECT_EQ(wnd.List()._levelDatas.size(), 7u);
    EXPECT_NE(IMainMenu::WindowToggle, 1) << "the remembered tab is the level window's";
    // This runs the last registered back callback, which must be the twin's at this point. The
    // checks follow without a frame, so closing and showing the preparation window happen inside
    // the call.
    PressBack();
    EXPECT_FALSE(PlanetListWnd::Exist());
    EXPECT_TRUE(prepare.visible);
}

TEST_F(LevelUpWndTest, TheDrawnListShowsThePlanetCellsBesideAPartlyFilledBar) {
    testsupport::DrawnScreen screen;
    std::string error;
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    for (const char* file : {"Atlas/Planet.atlas", "Atlas/Planet.png", "IconImg/Sprites/icon_Diamonds3.png",
                             "IconImg/Sprites/icon_coins_big.png"})
        Ship(file);
    Receive(4);
    GlobalFunc::OpenWnd<LevelUpWnd>();
    screen.Take(10, "LEVELS_SCREENSHOT");
    auto at = [&](float x, float yFromTop) { return screen.At(x, yFromTop); };
    auto near = &testsupport::DrawnScreen::Near;
    // An unlit cell's panel under its faint star layer (white at 16 / 255).
    auto veiled = [](float c) { return c + (1.0f - c) * 16.0f / 255.0f; };
    // The white layer lifts each channel slightly: red 35 becomes 35 + 220 * 16 / 255, about 49 of
    // 255.
    const e::Color cell{veiled(0x23 / 255.0f), veiled(0x28 / 255.0f), veiled(0x43 / 255.0f), 1};
    int cellPixels = 0;
    for (float y = 0.15f; y < 0.45f; y += 0.005f) cellPixels += near(at(0.75f, y), cell) ? 1 : 0;
    EXPECT_GT(cellPixels, 20) << "the unlit levels' cells at the top of the list";
    // The bar on the left edge of the list, yellow up to 7 / 12 of its height.
    int yellow = 0;
    for (float x = 0.005f; x < 0.04f; x += 0.002f)
        for (float y = 0.6f; y < 0.85f; y += 0.01f) {
            const e::Color c = at(x, y);
            yellow += c.r > 0.85f && c.g > 0.75f && c.b < 0.35f ? 1 : 0;
        }
    EXPECT_GT(yellow, 3) << "the bar's lower part is filled";
    // A lit planet: a coloured disc left in a cell.
    int coloured = 0;
    for (float y = 0.2f; y < 0.85f; y += 0.005f) {
        const e::Color c = at(0.17f, y);
        // The spread between the strongest and weakest channel is 0 for grey and about 0.12 for
        // the cell's panel, so 0.3 passes over both and counts the planet's own colour.
        coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f ? 1 : 0;
    }
    EXPECT_GT(coloured, 10) << "planet icons are drawn";
}

// The title band follows the interface theme of the shipped theme asset: drawn in one style it shows that style's
// top gradient, and a change of theme while the window is open redraws it in the other.
TEST_F(LevelUpWndTest, TheDrawnTitleBandTakesTheThemesTopGradientAndFollowsAChange) {
    testsupport::DrawnScreen screen;
    std::string error;
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    Ship("Theme/ThemeManager.json");
    std::shared_ptr<ThemeManager> themes = ThemeManager::Instance();
    ASSERT_TRUE(themes && themes->TopList.size() >= 2) << "the shipped theme asset loads";
    // A point at the band's left edge, below the resource bar and beside the title: 0.8 of the way down the band
    // (260 of the 1920 rows).
    const float y = 0.8f * 260.0f / 1920.0f;
    auto shows = [&](int style) {
        const e::Gradient& g = themes->GetTopTheme(style)->gradient;
        const e::Color c = screen.At(0.03f, y);
        auto near = [&](e::Color want) {
            return std::fabs(c.r - want.r) < 0.06f && std::fabs(c.g - want.g) < 0.06f && std::fabs(c.b - want.b) < 0.06f;
        };
        return near(g.Evaluate(0.8f)) || near(g.Evaluate(0.2f));  // whichever end the band starts from
    };
    GlobalFunc::SetCurrentTheme(0);
    GlobalFunc::OpenWnd<LevelUpWnd>();
    screen.Take(10, "THEME_SCREENSHOT");
    EXPECT_TRUE(shows(0));
    // This check matters as much as the one above: if both styles looked alike at this point, the
    // later change could not be seen.
    EXPECT_FALSE(shows(1));
    // The window stays open, so the new gradient must arrive through these two calls and not
    // through a fresh opening.
    GlobalFunc::SetCurrentTheme(1);
    themes->ChangeTheme();
    screen.Take(2, "THEME_SCREENSHOT");
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(shows(0));
    // The current theme is global and would otherwise stay at style 1 for the tests that follow.
    GlobalFunc::SetCurrentTheme(-1);
}

}  // namespace
