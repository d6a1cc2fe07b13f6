/*
 * Runs the level reward window against an exact frame clock and checks its cards, sounds, taps and
 * currency flights. Open() hands out the rewards of a level, sets the shared DataManager values
 * and opens the window; RunTo() then moves to a time counted from that moment. The window's status
 * tells when the whole sequence is over, and taps and play buttons act differently before and
 * after that. The last test goes through the shipped tables to prove that no level gives more
 * entries than the window has slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "LevelsFixture.h"
#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/home/levels/LevelRewardWnd.h"
#include "ui/home/levels/LevelUnlockCreator.h"
#include "ui/widgets/EventTriggerListener.h"

using namespace levelstest;

namespace {

class LevelRewardWndTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        ShipEffects();
        Ship("Textures/img_bg_levelup.png");
    }
    void TearDown() override {
        // These values are static and would otherwise carry over into the next test.
        DataManager::CurShowLevel = 0;
        DataManager::FlyStates = 0;
        LevelsTest::TearDown();
    }
    // The window for what `level` gave; its currencies fly when `fly`.
    LevelRewardWnd& Open(int level, bool fly) {
        // The rewards and both shared values have to be in place before OpenWnd, because the
        // window takes its level and its flight request from them as it opens.
        Receive(level);
        DataManager::CurShowLevel = level;
        DataManager::FlyStates = fly ? level : 0;
        GlobalFunc::OpenWnd<LevelRewardWnd>();
        // The clock restarts here, so the times given to RunTo count from this opening even when a
        // test opens the window more than once.
        mElapsed = 0;
        return *LevelRewardWnd::Instance();
    }
    // The slots whose card is revealed.
    static int Revealed(LevelRewardWnd& wnd) {
        int n = 0;
        // A card counts only when its slot, its RewardItem and its OpenEffect are all on and its
        // Locked part is off. A slot hidden for lack of an entry is skipped.
        for (int i = 0; i < LevelRewardWnd::RewardLen; ++i)
            if (e::GameObject* slot = wnd.Slot(i); slot && slot->activeSelf())
                n += wnd.Control("RewardItem", slot)->activeSelf() && !wnd.Control("Locked", slot)->activeSelf() &&
                             wnd.Control("OpenEffect", slot)->activeSelf()
                         ? 1
                         : 0;
        return n;
    }
    // The test has no clip for the sound: every play logs its name.
    int Booms() const { return Warnings("Fail to found sound: <color=orange>[level_boom]"); }
    // Calls the close area's handler directly, without raycasting, so a tap takes effect at this
    // exact frame.
    static void Tap(LevelRewardWnd& wnd) {
        e::PointerEventData tap;
        EventTriggerListener::Get(wnd.closeArea.get())->onPointerClick(wnd.closeArea.get(), tap);
    }
    static int Continues() {
        int n = 0;
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events()) n += ev.name == "click_continue" ? 1 : 0;
        return n;
    }
    // Takes a time since Open, not a duration, at 60 frames a second. Going from 1.15 to 1.25 runs
    // from frame 69 to frame 75, thus 6 frames. Rounding the total and not each step keeps errors
    // from adding up; times must not decrease within one opening.
    void RunTo(float at) {
        const int target = static_cast<int>(std::lround(at * 60.0f));
        Frames(target - mElapsed);
        mElapsed = target;
    }
    // Frames run since the last Open().
    int mElapsed = 0;
};

TEST_F(LevelRewardWndTest, TheTemplateHasTheFourSlotsWithTheirCardsAndTheControlsTheWindowBinds) {
    LevelRewardWnd& wnd = Open(2, false);
    ASSERT_TRUE(LevelRewardWnd::Exist());
    for (const char* name : {"Tap", "CloseArea", "Bg", "ContentRoot", "Top"}) EXPECT_TRUE(wnd.Control(name)) << name;
    for (int i = 0; i < LevelRewardWnd::RewardLen; ++i) {
        e::GameObject* slot = wnd.Slot(i);
        ASSERT_TRUE(slot) << i;
        for (const char* part : {"RewardItem", "OpenEffect", "Locked"}) EXPECT_TRUE(wnd.Control(part, slot)) << part;
        auto* card = wnd.Control("RewardItem", slot)->GetComponent<LevelRewardItem>();
        // The card's script and its two references come from the template, so a template that
        // loses one of them fails here and not in the middle of a reveal.
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->Creator && card->effectNode);
    }
    EXPECT_TRUE(wnd.bg->sprite()) << "the big background picture";
    EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::MessageBox);
    // Contains is true when any of the given bits is set, so each flag needs a call of its own.
    EXPECT_TRUE(wnd.WinStyle().Contains(4096) && wnd.WinStyle().Contains(4) && wnd.WinStyle().Contains(2));
}

TEST_F(LevelRewardWndTest, CardsAreRevealedOneEveryZeroPointSevenSecondsAfterAPauseThatIgnoresTaps) {
    LevelRewardWnd& wnd = Open(2, false);  // three entries: diamonds, revive coins, a song
    EXPECT_TRUE(wnd.Slot(2)->activeSelf());
    EXPECT_FALSE(wnd.Slot(3)->activeSelf()) << "the fourth slot is hidden";
    RunTo(0.2f);
    Tap(wnd);  // during the pause: the reveal starts over it
    RunTo(1.15f);
    // The tap at 0.2 seconds was neither kept nor acted on: had it skipped the reveal, cards would
    // be showing by now.
    EXPECT_EQ(Revealed(wnd), 0);
    RunTo(1.25f);
    // The first card appears between 1.15 and 1.25 seconds. The later checks follow at steps of
    // 0.7, at 1.95 and 2.65, and each finds exactly one card more.
    EXPECT_EQ(Revealed(wnd), 1);
    EXPECT_EQ(Booms(), 1);
    EXPECT_FALSE(wnd.status);
    RunTo(1.95f);
    EXPECT_EQ(Revealed(wnd), 2);
    RunTo(2.65f);
    EXPECT_EQ(Revealed(wnd), 3);
    EXPECT_EQ(Booms(), 3);
    RunTo(2.75f);
    EXPECT_TRUE(wnd.status) << "no flight without FlyStates";
    // The early tap must not have been counted as a wish to continue either.
    EXPECT_EQ(Continues(), 0);
}

TEST_F(LevelRewardWndTest, ATapDuringTheRevealShowsEveryCardAtOnceWithOneSound) {
    LevelRewardWnd& wnd = Open(2, false);
    RunTo(1.3f);
    ASSERT_EQ(Revealed(wnd), 1);
    Tap(wnd);
    EXPECT_EQ(Continues(), 0) << "before the end a tap only skips";
    RunTo(1.4f);
    EXPECT_EQ(Revealed(wnd), 3);
    // One sound belongs to the first card and one to the two cards that appear together, so the
    // total is 2 where an undisturbed reveal makes 3.
    EXPECT_EQ(Booms(), 2);
    EXPECT_TRUE(wnd.status);
    Tap(wnd);
    EXPECT_EQ(Continues(), 1) << "after the end a tap continues";
    // A further tap must not report the same event twice.
    Tap(wnd);
    EXPECT_EQ(Continues(), 1) << "once";
}

TEST_F(LevelRewardWndTest, TheCurrenciesFlyOnlyWhenTheLevelUpNamedTheLevel) {
    struct Case {
        bool fly;
        bool doneAfterReveal;
    };
    // Without a flight the window is done right after the last card. With one, the cards are all
    // out at 2.75 seconds but status stays false until the currencies have landed.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.fly);
        LevelRewardWnd& wnd = Open(2, c.fly);
        // The window keeps the level number itself, here 2, and sets the shared value back to 0,
        // so a window opened later does not repeat the flight.
        EXPECT_EQ(wnd.fly, c.fly ? 2 : 0);
        EXPECT_EQ(DataManager::FlyStates, 0);
        RunTo(2.75f);
        EXPECT_EQ(Revealed(wnd), 3);
        EXPECT_EQ(wnd.status, c.doneAfterReveal);
        RunTo(8.0f);
        EXPECT_TRUE(wnd.status) << "after the flights land";
        wnd.Close();
        // Lets the closing settle before the next case opens the window again.
        Frames(1);
    }
}

TEST_F(LevelRewardWndTest, FiveEntriesShowTheFirstFourCardsAndLogTheRest) {
    LevelRewardWnd& wnd = Open(3, false);  // diamonds, revive coins, three songs
    // One diamond entry, one for revive coins and three songs make 5, one more than there are
    // slots.
    EXPECT_EQ(wnd._levelUnlockData.size(), 5u);
    for (int i = 0; i < LevelRewardWnd::RewardLen; ++i) EXPECT_TRUE(wnd.Slot(i)->activeSelf()) << i;
    EXPECT_EQ(Warnings("gives 5 entries"), 1);
    // The first card is out by 1.25 seconds and three more steps of 0.7 end by 3.35, so all four
    // cards have appeared at 3.5.
    RunTo(3.5f);
    EXPECT_EQ(Revealed(wnd), 4);
    EXPECT_TRUE(wnd.status);
}

TEST_F(LevelRewardWndTest, ASongCardsPlayButtonStartsThatSongOnlyOnceTheRevealIsDone) {
    LevelRewardWnd& wnd = Open(2, false);
    auto* card = wnd.Control("RewardItem", wnd.Slot(2))->GetComponent<LevelRewardItem>();
    ASSERT_TRUE(card->cacheUnlockData);
    ASSERT_EQ(card->cacheUnlockData->levelUnlockType(), LevelUnlockType::Song);
    // The card builds its content through Creator, and the single song cell is its first item. The
    // cast also proves that it is the kind with a play button.
    auto* cell = dynamic_cast<LevelUnlockRewardItem*>(card->Creator->_items.at(0).get());
    ASSERT_TRUE(cell && cell->clickEvent);
    cell->clickEvent(cell->_cache);  // what its play button does
    EXPECT_TRUE(sceneLoads.empty()) << "not before the reveal is done";
    RunTo(3.0f);
    ASSERT_TRUE(wnd.status);
    cell->clickEvent(cell->_cache);
    // The list holds exactly one load, so the click made during the reveal was dropped and not
    // saved for later.
    EXPECT_EQ(sceneLoads, std::vector<std::string>{"Game"});
    ASSERT_TRUE(DataManager::PlaySong);
    EXPECT_EQ(DataManager::PlaySong->SongId, 1001);
    // Starting the song also closes the reward window.
    EXPECT_FALSE(LevelRewardWnd::Exist());
}

// The shipped song tables, whatever their spelling: the country variants, the developer's and the demo one.
std::vector<std::string> ShippedSongTables() {
    std::vector<std::string> names;
    const std::string folder = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().stem().string();
        std::string lower = name;
        // tolower needs a value in the range of unsigned char, hence the parameter type. Only the
        // copy is lowered, because the original spelling is needed to open the file:
        // SongData_Orvel2 matches as songdata_orvel2 and is returned unchanged.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.path().extension() == ".txt" && lower.rfind("songdata_", 0) == 0) names.push_back(name);
    }
    // A directory is listed in no particular order; sorting gives each run the same sequence of
    // tables.
    std::sort(names.begin(), names.end());
    return names;
}

// What the shipped tables give at each level fits the window's four cards, for every song table and both
// character tables, with every character's default skin unlocked by the planet (so a level's character gift
// counts too). With the default tables the window shows every entry and logs nothing.
TEST_F(LevelRewardWndTest, EveryShippedLevelGivesAtMostFourEntriesWithEverySongAndCharacterTable) {
    // Stores a shipped table under another name, so a variant can stand where the game looks for
    // its regular table.
    const auto shipAs = [this](const std::string& shipped, const std::string& as) {
        Write("Tables/" + as + ".txt",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/" + shipped + ".txt"));
    };
    for (const std::string& table : {std::string("LevelData"), CircleDataManager::GetTableName(),
                                     WeaponDataManager::GetTableName(), HeadFrameDataManager::GetTableName()})
        shipAs(table, table);
    // The level lists built over these character, skin and song tables.
    const auto load = [&shipAs](const std::string& actors, const std::string& skins, const std::string& songs) {
        shipAs(actors, ActorDataManager::GetTableName());
        shipAs(skins, ActorSkinDataManager::GetTableName());
        shipAs(songs, SongDataManager::GetTableName());
        e::Resources::UnloadUnusedAssets();  // the tables' earlier texts are cached
        SongDataManager::Instance()->Reload();
        ActorDataManager::Instance()->Reload();
        ActorSkinDataManager::Instance()->Reload();
        ActorSkinDataManager::Instance()->Init();  // the characters' skin lists, as start-up builds them
        CircleDataManager::Instance()->Reload();
        WeaponDataManager::Instance()->Reload();
        HeadFrameDataManager::Instance()->Reload();
        // The level manager comes last because its lists are built from the tables reloaded above.
        LevelManager::Instance()->Reload();
        LevelManager::Instance()->Init();
    };
    const std::vector<std::string> songTables = ShippedSongTables();
    ASSERT_GE(songTables.size(), 7u) << "the country, developer and demo song tables";
    // Each character table goes with its own skin table, so the pairs are not mixed with one
    // another.
    const std::pair<const char*, const char*> actorTables[] = {{"ActorData_backup", "ActorSkinData"},
                                                               {"ActorData_backup_107", "ActorSkinData_107"}};
    for (const auto& [actors, skins] : actorTables) {
        for (const std::string& songs : songTables) {
            SCOPED_TRACE(std::string(actors) + " with " + songs);
            load(actors, skins, songs);
            // Every load() reads the skins anew, so the flags have to be set again for each
            // combination before the levels are counted.
            for (auto& skin : ActorSkinDataManager::Instance()->GetAllItem()) skin.SetIsPlanetUnlock(1);
            // Guards the fixed limit of the loop below: if the tables gain a level, this fails and
            // the loop must grow with it.
            ASSERT_EQ(LevelManager::Instance()->MaxLevel, 9);
            for (int level = 1; level <= 9; ++level) {
                // Collected only for the failure message, to show which kinds of entry overfill a
                // level.
                std::string kinds;
                for (const auto& entry : LevelManager::Instance()->GeLevelUnlockDatasFilter(level))
                    kinds += " " + std::to_string(static_cast<int>(entry->levelUnlockType()));
                EXPECT_LE(LevelManager::Instance()->GeLevelUnlockDatasFilter(level).size(),
                          static_cast<size_t>(LevelRewardWnd::RewardLen))
                    << "level " << level << " gives the kinds" << kinds;
            }
        }
    }

    // Puts the default tables back, since the loops above end with the last variant loaded.
    load("ActorData_backup", "ActorSkinData", "SongData_Orvel2");
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        const size_t entries = LevelManager::Instance()->GeLevelUnlockDatasFilter(level).size();
        EXPECT_GE(entries, 1u);
        DataManager::CurShowLevel = level;
        GlobalFunc::OpenWnd<LevelRewardWnd>();
        LevelRewardWnd& wnd = *LevelRewardWnd::Instance();
        int shown = 0;
        for (int i = 0; i < LevelRewardWnd::RewardLen; ++i) shown += wnd.Slot(i)->activeSelf() ? 1 : 0;
        // Equality also catches a level with too many entries, because the number of slots shown
        // cannot go above RewardLen.
        EXPECT_EQ(shown, static_cast<int>(entries));
        wnd.Close();
        Frames(1);
    }
    // Checked after the loop, so one count covers all nine openings.
    EXPECT_EQ(Warnings("LevelRewardWnd: level"), 0) << "no level has entries the window cannot show";
}

}  // namespace
