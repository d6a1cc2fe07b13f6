// The facade's cost checks: diamonds spent from the wallet, the planet-level gate. Headless, with shipped
// tables and texts, a recording toast and a stand-in free-diamonds window.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/DataTestSupport.h"
#include "data/tables/LevelManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "game/GlobalFunc.h"
#include "game/WindowRegistry.h"

namespace {

// Kept outside the fixture because the registered window lives for the whole run and its opener
// captures nothing. SetUp sets it back to 0 for each test.
int gFreeDiamondWindowOpens = 0;
// Registration happens while static objects are initialised, before a test body runs. The result
// is kept so that a test can assert that it succeeded.
const bool kFreeDiamondWindow = WindowRegistry::Add(
    {"ThreeRewardWnd", [](const std::function<void()>&) { ++gFreeDiamondWindowOpens; }, [] { return false; }});

class GlobalFuncWalletTest : public datatest::ShippedTest {
protected:
    // The language table and the stored-language source are put in place before InitLanguage. The
    // account is new for each test, so no balance carries over.
    void SetUp() override {
        ShippedTest::SetUp();
        Ship("Tables/Languages.txt",
             "display\tkey\tenglish\nKey\tEnglish\nlanguage_name\tEnglish\n"
             "not_enough_diamond\tNot enough diamonds\ntips_lv\tReach {0} first\nplanet_six\tSaturn\n");
        Ship("Tables/LevelData.txt", datatest::TableText("Level\tStarCount\tPlanetNameKey", {"6\t60\tplanet_six"}));
        LanguagesManager::SetStoredLanguageSource([] { return std::string("English"); });
        LanguagesManager::Instance()->InitLanguage();
        DataManager::mAccount = std::make_shared<Account>();
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        // The token is kept because TearDown needs it to remove the listener. any_cast throws if
        // the message carries something other than an int.
        token = engine::Messenger::AddListener("UpdateResource", [this](const std::any& data) {
            resourceUpdates.push_back(std::any_cast<int>(data));
        });
        gFreeDiamondWindowOpens = 0;
    }
    // The listener and the toast presenter capture this, so both are removed before the fixture
    // goes away.
    void TearDown() override {
        engine::Messenger::RemoveListener("UpdateResource", token);
        HintBoxWnd::SetPresenter(nullptr);
        LanguagesManager::SetStoredLanguageSource(nullptr);
        ShippedTest::TearDown();
    }
    // Free diamonds were collected just now, so none are waiting.
    static void NoFreeDiamonds() {
        // Ticks since the Unix epoch divided by ticks per second give Unix seconds: one minute
        // after the epoch gives 60.
        DataManager::SetDiamondReceiveLog((engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
                                          engine::DateTime::TicksPerSecond);
    }

    int token = 0;
    std::vector<std::string> toasts;
    std::vector<int> resourceUpdates;
};

TEST_F(GlobalFuncWalletTest, CostGemSpendsWhatTheWalletHolds) {
    ASSERT_TRUE(kFreeDiamondWindow);
    NoFreeDiamonds();
    struct Case {
        int held;
        int cost;
        bool ok;
        int left;
    } cases[] = {{150, 120, true, 30}, {120, 120, true, 0}, {100, 120, false, 100}};
    // 150 - 120 leaves 30, and 120 - 120 leaves 0, so an exact balance is enough. 100 is short of
    // 120 and stays at 100, with a toast and no resource message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        DataManager::mAccount->SetGem(c.held);
        // Cleared after the balance is set, so a message posted by SetGem is not taken for one
        // from CostGem.
        resourceUpdates.clear();
        toasts.clear();
        EXPECT_EQ(GlobalFunc::CostGem(c.cost, true), c.ok);
        EXPECT_EQ(DataManager::mAccount->Gem(), c.left);
        EXPECT_EQ(resourceUpdates, c.ok ? std::vector<int>{14} : std::vector<int>{});
        EXPECT_EQ(toasts, c.ok ? std::vector<std::string>{} : std::vector<std::string>{"Not enough diamonds"});
    }
    // Even the short case opens no window, because NoFreeDiamonds left nothing to collect.
    EXPECT_EQ(gFreeDiamondWindowOpens, 0);
}

TEST_F(GlobalFuncWalletTest, CostGemShortOffersFreeDiamondsEvenWithoutTheHint) {
    DataManager::mAccount->SetGem(10);
    DataManager::SetDiamondReceiveLog(-1);  // never collected: free diamonds wait
    // 10 is less than 120, so the call fails and the balance stays at 10. Passing false silences
    // the toast but not the window.
    EXPECT_FALSE(GlobalFunc::CostGem(120, false));
    EXPECT_EQ(gFreeDiamondWindowOpens, 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(DataManager::mAccount->Gem(), 10);
}

TEST_F(GlobalFuncWalletTest, CostLevelGatesOnThePlanetLevelAndNamesThePlanet) {
    LevelManager::Instance()->level = 5;
    EXPECT_FALSE(GlobalFunc::CostLevel(6, false));
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(GlobalFunc::CostLevel(6, true));
    // Level 6 leads to the key planet_six in the level table, which the language table turns into
    // Saturn, and that fills {0} in tips_lv.
    EXPECT_EQ(toasts, std::vector<std::string>{"Reach Saturn first"});
    LevelManager::Instance()->level = 6;
    EXPECT_TRUE(GlobalFunc::CostLevel(6, true));
    // Level 6 meets a cost of 6, and passing the gate adds no toast: the one counted is from the
    // refusal above.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(GlobalFuncWalletTest, CostResCoinSpendsOnlyWhatIsThereAndNeverToasts) {
    struct Case {
        int held;
        int cost;
        bool ok;
        int left;
    } cases[] = {{5, 3, true, 2}, {3, 3, true, 0}, {2, 3, false, 2}};
    // Coins follow the gem rule at the boundary: 3 held pays for 3 and leaves 0, while 2 held is
    // refused and stays at 2. A refusal sends no resource message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        DataManager::SetResCoin(c.held);
        resourceUpdates.clear();
        EXPECT_EQ(GlobalFunc::CostResCoin(c.cost), c.ok);
        EXPECT_EQ(DataManager::ResCoin(), c.left);
        EXPECT_EQ(resourceUpdates, c.ok ? std::vector<int>{14} : std::vector<int>{});
    }
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
