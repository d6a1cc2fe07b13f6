#include <gtest/gtest.h>

#include <cmath>

#include "LevelsFixture.h"
#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/tables/ActorDataManager.h"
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
        DataManager::CurShowLevel = 0;
        DataManager::FlyStates = 0;
        LevelsTest::TearDown();
    }
    // The window for what `level` gave; its currencies fly when `fly`.
    LevelRewardWnd& Open(int level, bool fly) {
        Receive(level);
        DataManager::CurShowLevel = level;
        DataManager::FlyStates = fly ? level : 0;
        GlobalFunc::OpenWnd<LevelRewardWnd>();
        mElapsed = 0;
        return *LevelRewardWnd::Instance();
    }
    // The slots whose card is revealed.
    static int Revealed(LevelRewardWnd& wnd) {
        int n = 0;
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
    static void Tap(LevelRewardWnd& wnd) {
        e::PointerEventData tap;
        EventTriggerListener::Get(wnd.closeArea.get())->onPointerClick(wnd.closeArea.get(), tap);
    }
    static int Continues() {
        int n = 0;
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events()) n += ev.name == "click_continue" ? 1 : 0;
        return n;
    }
    void RunTo(float at) {
        const int target = static_cast<int>(std::lround(at * 60.0f));
        Frames(target - mElapsed);
        mElapsed = target;
    }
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
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->Creator && card->effectNode);
    }
    EXPECT_TRUE(wnd.bg->sprite()) << "the big background picture";
    EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::MessageBox);
    EXPECT_TRUE(wnd.WinStyle().Contains(4096) && wnd.WinStyle().Contains(4) && wnd.WinStyle().Contains(2));
}

TEST_F(LevelRewardWndTest, CardsAreRevealedOneEveryZeroPointSevenSecondsAfterAPauseThatIgnoresTaps) {
    LevelRewardWnd& wnd = Open(2, false);  // three entries: diamonds, revive coins, a song
    EXPECT_TRUE(wnd.Slot(2)->activeSelf());
    EXPECT_FALSE(wnd.Slot(3)->activeSelf()) << "the fourth slot is hidden";
    RunTo(0.2f);
    Tap(wnd);  // during the pause: the reveal starts over it
    RunTo(1.15f);
    EXPECT_EQ(Revealed(wnd), 0);
    RunTo(1.25f);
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
    EXPECT_EQ(Booms(), 2);
    EXPECT_TRUE(wnd.status);
    Tap(wnd);
    EXPECT_EQ(Continues(), 1) << "after the end a tap continues";
    Tap(wnd);
    EXPECT_EQ(Continues(), 1) << "once";
}

TEST_F(LevelRewardWndTest, TheCurrenciesFlyOnlyWhenTheLevelUpNamedTheLevel) {
    struct Case {
        bool fly;
        bool doneAfterReveal;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.fly);
        LevelRewardWnd& wnd = Open(2, c.fly);
        EXPECT_EQ(wnd.fly, c.fly ? 2 : 0);
        EXPECT_EQ(DataManager::FlyStates, 0);
        RunTo(2.75f);
        EXPECT_EQ(Revealed(wnd), 3);
        EXPECT_EQ(wnd.status, c.doneAfterReveal);
        RunTo(8.0f);
        EXPECT_TRUE(wnd.status) << "after the flights land";
        wnd.Close();
        Frames(1);
    }
}

TEST_F(LevelRewardWndTest, FiveEntriesShowTheFirstFourCardsAndLogTheRest) {
    LevelRewardWnd& wnd = Open(3, false);  // diamonds, revive coins, three songs
    EXPECT_EQ(wnd._levelUnlockData.size(), 5u);
    for (int i = 0; i < LevelRewardWnd::RewardLen; ++i) EXPECT_TRUE(wnd.Slot(i)->activeSelf()) << i;
    EXPECT_EQ(Warnings("gives 5 entries"), 1);
    RunTo(3.5f);
    EXPECT_EQ(Revealed(wnd), 4);
    EXPECT_TRUE(wnd.status);
}

TEST_F(LevelRewardWndTest, ASongCardsPlayButtonStartsThatSongOnlyOnceTheRevealIsDone) {
    LevelRewardWnd& wnd = Open(2, false);
    auto* card = wnd.Control("RewardItem", wnd.Slot(2))->GetComponent<LevelRewardItem>();
    ASSERT_TRUE(card->cacheUnlockData);
    ASSERT_EQ(card->cacheUnlockData->levelUnlockType(), LevelUnlockType::Song);
    auto* cell = dynamic_cast<LevelUnlockRewardItem*>(card->Creator->_items.at(0).get());
    ASSERT_TRUE(cell && cell->clickEvent);
    cell->clickEvent(cell->_cache);  // what its play button does
    EXPECT_TRUE(sceneLoads.empty()) << "not before the reveal is done";
    RunTo(3.0f);
    ASSERT_TRUE(wnd.status);
    cell->clickEvent(cell->_cache);
    EXPECT_EQ(sceneLoads, std::vector<std::string>{"Game"});
    ASSERT_TRUE(DataManager::PlaySong);
    EXPECT_EQ(DataManager::PlaySong->SongId, 1001);
    EXPECT_FALSE(LevelRewardWnd::Exist());
}

TEST_F(LevelRewardWndTest, EveryLevelOfTheShippedTableShowsAtMostFourCardsAndLogsWhatItCannotShow) {
    for (const std::string& table : {std::string("LevelData"), SongDataManager::GetTableName(),
                                     ActorDataManager::GetTableName(), CircleDataManager::GetTableName(),
                                     WeaponDataManager::GetTableName(), HeadFrameDataManager::GetTableName()})
        Ship("Tables/" + table + ".txt");
    e::Resources::UnloadUnusedAssets();  // the tables' earlier texts are cached
    SongDataManager::Instance()->Reload();
    for (auto reload : {+[] { ActorDataManager::Instance()->Reload(); }, +[] { CircleDataManager::Instance()->Reload(); },
                        +[] { WeaponDataManager::Instance()->Reload(); },
                        +[] { HeadFrameDataManager::Instance()->Reload(); }})
        reload();
    LevelManager::Instance()->Reload();
    LevelManager::Instance()->Init();
    ASSERT_EQ(LevelManager::Instance()->MaxLevel, 9);
    for (int level = 2; level <= 9; ++level) {
        SCOPED_TRACE(level);
        const size_t entries = LevelManager::Instance()->GeLevelUnlockDatasFilter(level).size();
        const int logged = Warnings("level " + std::to_string(level) + " gives");
        DataManager::CurShowLevel = level;
        GlobalFunc::OpenWnd<LevelRewardWnd>();
        LevelRewardWnd& wnd = *LevelRewardWnd::Instance();
        int shown = 0;
        for (int i = 0; i < LevelRewardWnd::RewardLen; ++i) shown += wnd.Slot(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(std::min<size_t>(entries, 4)));
        EXPECT_EQ(Warnings("level " + std::to_string(level) + " gives") - logged, entries > 4 ? 1 : 0);
        wnd.Close();
        Frames(1);
    }
}

}  // namespace
