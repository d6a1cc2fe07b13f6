/*
 * Runs the score keeper against recorded messages, vibration requests and display calls, and
 * checks both the numbers it keeps and the order in which it reports them. The fixture feeds a
 * small blocker table, listens to six messages and appends their text to one list. Run() brings
 * the keeper to a started run with known health and empties that list, so a test sees just what
 * its own judgements caused. FakeIngame writes into the same list, which lets a test compare
 * display calls and messages in one sequence.
 */
#include "game/ScoreManager.h"

#include <map>
#include <string>
#include <vector>

#include "core/EMessageType.h"
#include "core/Vibration.h"
#include "data/DataManager.h"
#include "data/DataTestSupport.h"
#include "engine/core/Messages.h"
#include "game/GameWindows.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {

// An in-song display that writes down what it is asked, into the same list as the messages.
class FakeIngame : public IIngameWnd {
public:
    // Registers itself for as long as the object lives, so a test gets a display by declaring one
    // and loses it at the end of its scope. The log is held by reference and must outlive the
    // display.
    explicit FakeIngame(std::vector<std::string>& log) : mLog(log) { GameWindows::Ingame.Register(this); }
    ~FakeIngame() override { GameWindows::Ingame.Unregister(this); }
    // Tests flip this flag to make the window seem gone while the object stays registered.
    bool exists = true;
    bool Exist() const override { return exists; }
    bool Visible() const override { return exists; }
    void Open(std::function<void()> onOpen) override {
        // Calls back at once, within Open, and leaves `exists` as it was.
        if (onOpen) onOpen();
    }
    void Show() override {}
    void Hide() override {}
    void Close() override { exists = false; }
    void RefreshProgress(float) override {}
    void SetStarPos(const std::vector<float>&) override {}
    void RefreshScore(int score) override { mLog.push_back("RefreshScore " + std::to_string(score)); }
    void ChangeScoreDiamond(int score, int diamonds) override {
        mLog.push_back("ChangeScoreDiamond " + std::to_string(score) + " " + std::to_string(diamonds));
    }
    void HideResourceBar() override { mLog.push_back("HideResourceBar"); }
    void Cheer() override {}

private:
    std::vector<std::string>& mLog;
};

// Records, in order, the score keeper's messages (with their data) and each vibration request.
class ScoreManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tables come from a map owned by this fixture, so damage values stay under the test's
        // control: a single ray costs 10 and a cross ray 25, as the cases below expect.
        datatest::ReadTablesFrom(mTables);
        mTables["BlockerData"] = datatest::TableText("Id\tDamage\tType\tIsSwitch\tPrefabName",
                                                     {"1\t10\tSingle\t1\tBlocker_Single", "2\t25\tCross\t1\tBlocker_Cross"});
        for (const std::string& name : {EMessageType::PlayerMiss, EMessageType::PlayerNormal, EMessageType::PlayerPerfect,
                                        EMessageType::GameOver, EMessageType::ShakeCamera, EMessageType::RefreshHP})
            engine::Messenger::AddListener(name, [this, name](const std::any& data) {
                // The name is captured by copy because the list the loop walks is gone when the
                // messages arrive.
                std::string text = name;
                // The pointer form of any_cast gives null on another type instead of throwing, so
                // one listener serves int, string and empty data. A message with other data is
                // logged by its name alone.
                if (const int* i = std::any_cast<int>(&data)) text += " " + std::to_string(*i);
                if (const std::string* s = std::any_cast<std::string>(&data)) text += " " + *s;
                events.push_back(text);
            });
        // Notes the request in sequence with the messages. It returns true so that the vibration
        // still goes through to the platform, where the first test reads its history.
        Vibration::enabled = [this] {
            events.push_back("vibrate");
            return true;
        };
    }
    void TearDown() override {
        // The map dies with the fixture, so the text loader is put back before the next test can
        // read a table.
        TableParser::ResetTextLoader();
        EngineTest::TearDown();
    }
    // A run started: the first Init adds the listener, the second starts the run.
    ScoreManager* Run(int health = 100) {
        // On the keeper's very first use one Init would not start a run, hence two. On later calls
        // in the same test both start one, which does no harm. Health is set after them because
        // starting a run refills it, and the events are cleared last to drop the RefreshHP
        // messages sent on the way.
        ScoreManager* score = ScoreManager::Instance();
        score->Init();
        score->Init();
        score->SetHP(health);
        events.clear();
        return score;
    }

    std::map<std::string, std::string> mTables;
    // Shared by the message listeners, the vibration hook and FakeIngame; its order is the order
    // of the calls.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ScoreManagerTest, EachJudgementChangesComboScoreDiamondsAndHealth) {
    // Each case starts from 100 health, a combo of 3 and zero score and diamonds. A plain Miss
    // costs 50 (100 to 50), one with the black hole flag 20 (100 to 80). `sent` is compared in
    // full, so an extra, missing or reordered message fails the case.
    struct Case {
        CollisionResult result;
        bool blackHole;
        int hp, combo, score, diamonds;
        Events sent;
    } cases[] = {
        {CollisionResult::Miss, false, 50, 0, 0, 0, {"ShakeCamera 0.2_1", "RefreshHP 50/100", "vibrate", "PlayerMiss"}},
        {CollisionResult::Miss, true, 80, 0, 0, 0, {"ShakeCamera 0.2_1", "RefreshHP 80/100", "vibrate", "PlayerMiss"}},
        {CollisionResult::MissLine, false, 100, 0, 0, 0, {"PlayerMiss"}},
        {CollisionResult::Normal, false, 100, 0, 2, 2, {"PlayerNormal"}},
        {CollisionResult::Perfect, true, 100, 4, 5, 2, {"PlayerPerfect"}},
        {CollisionResult::PerfectLine, false, 100, 4, 1, 0, {"PlayerPerfect"}},
        {CollisionResult::None, false, 100, 3, 0, 0, {}},
        {CollisionResult::WrongColor, false, 0, 0, 0, 0,
         {"GameOver 0", "ShakeCamera 0.2_1", "RefreshHP 0/100", "vibrate"}},
        {CollisionResult::SingleRay, false, 90, 0, 0, 0, {"ShakeCamera 0.2_1", "RefreshHP 90/100", "vibrate"}},
        {CollisionResult::FourRay, true, 75, 0, 0, 0, {"ShakeCamera 0.2_1", "RefreshHP 75/100", "vibrate"}},
    };
    for (const Case& c : cases) {
        ScoreManager* score = Run();
        // Must follow Run(), and is not 0, so that a reset combo (0), a kept one (3) and a raised
        // one (4) can be told apart.
        score->SetCombineNum(3);
        score->SendResultScore(c.result, c.blackHole);
        score->SendResultDiamond(c.result, ItemType::Ring2DRingforge);
        // The enum is printed as its number to name the failing case.
        int i = static_cast<int>(c.result);
        EXPECT_EQ(score->HP(), c.hp) << i;
        EXPECT_EQ(score->CombineNum(), c.combo) << i;
        EXPECT_EQ(score->Score(), c.score) << i;
        EXPECT_EQ(score->m_Diamond, c.diamonds) << i;
        EXPECT_EQ(events, c.sent) << i;
    }
    auto history = platform::AndroidBridge::currentActivity()->getSystemService("vibrator")->history();
    // Five cases cost health and vibrate: both misses, the wrong colour and the two rays. The
    // parentheses matter: they build five elements of 15, while braces would build the two
    // elements 5 and 15.
    EXPECT_EQ(history, (std::vector<long long>(5, 15)));  // DataManager::VibrationStrength
}

TEST_F(ScoreManagerTest, HealthStopsAtZeroAndEveryLossThereEndsTheGameAgain) {
    ScoreManager* score = Run(30);
    // A miss costs 50, so 30 would become -20; the health is held at 0 and GameOver goes out ahead
    // of the shake and the refresh.
    score->SendResultScore(CollisionResult::Miss, false);
    EXPECT_EQ(score->HP(), 0);
    score->SendResultScore(CollisionResult::SingleRay, false);
    EXPECT_EQ(score->HP(), 0);
    EXPECT_EQ(events, (Events{"GameOver 0", "ShakeCamera 0.2_1", "RefreshHP 0/100", "vibrate", "PlayerMiss",
                              "GameOver 0", "ShakeCamera 0.2_1", "RefreshHP 0/100", "vibrate"}));
}

TEST_F(ScoreManagerTest, NoDamageKeepsHealthButNotTheComboVibrationOrMissMessage) {
    ScoreManager* score = Run();
    score->noDamage = true;
    score->SetCombineNum(7);
    score->SendResultScore(CollisionResult::Miss, false);
    score->SendResultScore(CollisionResult::FourRay, false);
    EXPECT_EQ(score->HP(), 100);
    EXPECT_EQ(score->CombineNum(), 0);
    // Compared with a normal hit, the camera shake and the health refresh are absent too, since
    // they go with the loss of health.
    EXPECT_EQ(events, (Events{"vibrate", "PlayerMiss", "vibrate"}));
}

TEST_F(ScoreManagerTest, PerfectsBeyondTheComboCountScoreOneMore) {
    // The shipped tuning asset's comboCount is 5.
    ScoreManager* score = Run();
    // Holds the gain of each Perfect, not the running total, so the step from 5 to 6 shows
    // directly.
    std::vector<int> gains;
    for (int i = 0; i < 8; ++i) {
        int before = score->Score();
        score->SendResultScore(CollisionResult::Perfect, false);
        gains.push_back(score->Score() - before);
    }
    // A Normal breaks the combo. Its own 2 points are left out of `gains` because `before` is read
    // again after it.
    score->SendResultScore(CollisionResult::Normal, false);
    int before = score->Score();
    score->SendResultScore(CollisionResult::Perfect, false);
    gains.push_back(score->Score() - before);
    // Perfects one to five bring the combo to 5 and score 5 each; the sixth to eighth exceed it
    // and score 6. After the break the next one is the first of a new combo, so it scores 5 again.
    // The run's count is then 8 + 1 = 9.
    EXPECT_EQ(gains, (std::vector<int>{5, 5, 5, 5, 5, 6, 6, 6, 5}));
    EXPECT_EQ(score->CombineNum(), 1);
    EXPECT_EQ(score->CombineNumCache(), 9);  // a combo break does not clear the run's count
}

TEST_F(ScoreManagerTest, ReviveGivesFiftyEvenAboveTheMaximum) {
    DataManager::SetMaxHp(40);
    ScoreManager* score = Run();
    EXPECT_EQ(score->TotalHP(), 40);
    score->SetScore(12);
    score->SetCombineNum(4);
    score->m_Diamond = 6;
    // Health goes from the 100 set by Run() to exactly 50: revive sets a value, it neither adds to
    // the health nor limits it to the maximum of 40. Only the combo is cleared with it.
    engine::Messenger::Send(EMessageType::Revive);
    EXPECT_EQ(score->HP(), 50);
    EXPECT_EQ(score->CombineNum(), 0);
    EXPECT_EQ(score->Score(), 12);
    EXPECT_EQ(score->m_Diamond, 6);
    EXPECT_EQ(events, (Events{"RefreshHP 50/40"}));
}

TEST_F(ScoreManagerTest, OnlyTheFirstInitListensAndLaterOnesStartARun) {
    ScoreManager* score = ScoreManager::Instance();
    score->SetScore(9);
    score->Init();
    EXPECT_TRUE(score->inited);
    EXPECT_EQ(score->Score(), 9);  // the first Init starts no run
    EXPECT_TRUE(events.empty());
    // Every value gets something other than its start value, so the next Init shows which ones a
    // new run resets. The largest combo count is the one that survives.
    score->SetTurntableMultiple(3);
    score->m_Diamond = 4;
    score->SetCombineNumCache(8);
    score->SetMaxCombineNum(20);
    score->Init();
    EXPECT_EQ(score->Score(), 0);
    EXPECT_EQ(score->TurntableMultiple(), 1);
    EXPECT_EQ(score->m_Diamond, 0);
    EXPECT_EQ(score->CombineNumCache(), 0);
    EXPECT_EQ(score->MaxCombineNum(), 20);
    EXPECT_EQ(score->HP(), 100);
    score->Init();
    engine::Messenger::Send(EMessageType::Revive);
    // Two 100/100 refreshes come from the second and third Init. The single 50/100 proves that
    // three Inits left one Revive listener; a second listener would add another line.
    EXPECT_EQ(events, (Events{"RefreshHP 100/100", "RefreshHP 100/100", "RefreshHP 50/100"}));
    EXPECT_EQ(IJudgementSink::Current(), score);
}

TEST_F(ScoreManagerTest, TheDisplayIsToldWhenItExists) {
    ScoreManager* score = Run();
    // Declared after Run(), so the refreshes of the start do not reach it.
    FakeIngame display(events);
    score->SendResultScore(CollisionResult::Normal, false);
    score->SendResultDiamond(CollisionResult::Normal, ItemType::Ring2DRingforge);
    score->SendResultDiamond(CollisionResult::Perfect, ItemType::Diamond);  // a diamond keeps the counter
    // With a display present, a reset reports both the full health and a score of 0.
    score->ResetData();
    display.exists = false;
    score->SendResultScore(CollisionResult::Perfect, false);
    score->SendResultDiamond(CollisionResult::Perfect, ItemType::ColorRing);
    // Each display update precedes the judgement message of the same hit. The ring item hides the
    // resource bar before its diamonds are shown, the diamond item does not. After `exists` turns
    // false just PlayerPerfect is sent.
    EXPECT_EQ(events, (Events{"ChangeScoreDiamond 2 0", "PlayerNormal", "HideResourceBar", "ChangeScoreDiamond 2 2",
                              "ChangeScoreDiamond 2 4", "RefreshHP 100/100", "RefreshScore 0", "PlayerPerfect"}));
    // Diamonds are still counted without a display: the reset cleared the earlier 4 and the last
    // Perfect added 2.
    EXPECT_EQ(score->m_Diamond, 2);
}

TEST_F(ScoreManagerTest, RunTotalsForTheResults) {
    ScoreManager* score = Run();
    EXPECT_EQ(score->CombineNumRate(), 0);  // no perfect-judged items: 0, not 0 / 0
    EXPECT_EQ(score->RealDiamondCombineCount(), 0);
    // The rate is a percentage cut to a whole number: 1 of 3 gives 33, 2 of 3 gives 66. The bonus
    // is that share of the diamonds, also cut: 21 * 66 / 100 = 13.86 gives 13, where an exact two
    // thirds would give 14. A maximum of 0 or -1 gives 0 for both.
    struct Case {
        int cache, max, diamonds, rate, bonus;
    } cases[] = {{0, 0, 10, 0, 0}, {5, -1, 10, 0, 0}, {1, 3, 10, 33, 3}, {2, 3, 21, 66, 13}, {7, 7, 9, 100, 9}};
    for (const Case& c : cases) {
        score->SetCombineNumCache(c.cache);
        score->SetMaxCombineNum(c.max);
        score->m_Diamond = c.diamonds;
        EXPECT_EQ(score->CombineNumRate(), c.rate) << c.cache << "/" << c.max;
        EXPECT_EQ(score->RealDiamondCombineCount(), c.bonus) << c.cache << "/" << c.max;
    }
}
