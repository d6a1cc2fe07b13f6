// The wallet: shipped defaults, plain stored values, the diamond total, the key cap and crash safety.
#include "data/Account.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

#include "CatalogueTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace datatest {

using engine::PlayerPrefs;

class Account : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mTables["SongData_Orvel2"] = SongTable({S(1001), S(1002)});
        UnlockLinks::SetLinks({[this] { return mLevel; }, [this] { ++mRecalculations; },
                               [this](int productId) { mUnlockedSkins.push_back(productId); }});
    }
    void ShipDefaults(const std::string& json) {
        Ship("LocalData/Account.json", json);  // a changed file is read afresh
    }

    std::vector<int> mUnlockedSkins;
};

TEST_F(Account, FreshInstallReportsTheShippedDefaultsWithoutWriting) {
    ShipDefaults(R"({"Name":"Runner","AvatarUrl":"a.png","Gem":120,"CostGem":4,"TotalGem":300,)"
                 R"("TotalStar":7,"Level":2})");
    ::Account wallet;
    wallet.Init();
    const size_t entries = StoredEntryCount();
    EXPECT_EQ(wallet.Name(), "Runner");
    EXPECT_EQ(wallet.Gem(), 120);
    EXPECT_EQ(wallet.CostGem(), 4);
    EXPECT_EQ(wallet.TotalGem(), 300);
    EXPECT_EQ(wallet.TotalStar(), 7);
    EXPECT_EQ(wallet.TotalCrown(), 7);  // the crowns default to the shipped stars
    EXPECT_EQ(wallet.Level(), 2);
    EXPECT_EQ(wallet.ChestKeyNum(), 0);
    EXPECT_EQ(wallet.FreeReviveTimes(), 0);
    EXPECT_EQ(wallet.GetSelectedSkinId(), (std::array<int, 2>{8956, 0}));
    EXPECT_EQ(wallet.data().AvatarUrl, "a.png");
    EXPECT_EQ(StoredEntryCount(), entries);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gem"));
    EXPECT_TRUE(mLog.Contains("Account Json Data"));
    EXPECT_EQ(mUnlockedSkins, (std::vector<int>{::Account::defaultSkinId}));
}

TEST_F(Account, DefaultsMissingFromTheJsonAreZero) {
    struct Case {
        const char* json;
        int gem, totalGem, stars;
        const char* name;
        bool error;
    };
    const Case cases[] = {
        {R"({"Gem":50,"Extra":1})", 50, 0, 0, "", false},
        {R"({"Gem":"50","TotalStar":3,"Name":7})", 0, 0, 3, "", false},
        {R"({"Gem":5000000000})", 0, 0, 0, "", false},
        {R"([1,2])", 0, 0, 0, "", true},
        {"not json", 0, 0, 0, "", true},
        {R"({"Name":null,"TotalGem":9})", 0, 9, 0, "", false},
    };
    for (const Case& c : cases) {
        mLog.Clear();
        ShipDefaults(c.json);
        ::Account wallet;
        wallet.Init();
        EXPECT_EQ(wallet.Gem(), c.gem) << c.json;
        EXPECT_EQ(wallet.TotalGem(), c.totalGem) << c.json;
        EXPECT_EQ(wallet.TotalStar(), c.stars) << c.json;
        EXPECT_EQ(wallet.Name(), c.name) << c.json;
        EXPECT_EQ(mLog.Contains(engine::LogLevel::Error, "no JSON object"), c.error) << c.json;
    }
}

TEST_F(Account, MissingDefaultsAreLoggedAndZero) {
    ::Account wallet;
    wallet.Init();
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "LocalData/Account.json are missing"));
    EXPECT_EQ(wallet.Gem(), 0);
    EXPECT_EQ(wallet.TotalStar(), 0);
}

TEST_F(Account, GemRisesAddToTheTotalAndFallsDoNot) {
    ShipDefaults(R"({"Gem":100,"TotalGem":500})");
    ::Account wallet;
    wallet.Init();
    wallet.SetGem(150);
    EXPECT_EQ(wallet.Gem(), 150);
    EXPECT_EQ(wallet.TotalGem(), 550);
    wallet.SetGem(120);
    EXPECT_EQ(wallet.Gem(), 120);
    EXPECT_EQ(wallet.TotalGem(), 550);
    wallet.SetGem(120);
    EXPECT_EQ(wallet.TotalGem(), 550);
    wallet.SetGem(200);
    EXPECT_EQ(wallet.TotalGem(), 630);
    EXPECT_EQ(wallet.CostGem(), 0);  // nothing maintains the spent total
    EXPECT_EQ(PlayerPrefs::GetInt("Gem"), 200);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalGem"), 630);
}

// Rises are computed in 64 bits: from a hugely negative stored balance, or onto a total near the top, the total
// saturates at the int maximum instead of wrapping round.
TEST_F(Account, GemTotalsSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int gem, total, newGem, expectedTotal;
    } cases[] = {
        {kMin, 10, kMax, kMax},          // the rise itself does not fit an int
        {0, kMax - 5, 100, kMax},        // the new total does not
        {-50, 1000, 50, 1100},           // an ordinary rise from a negative balance
        {kMax, kMax, kMin, kMax},        // a fall leaves the total alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gem) + " -> " + std::to_string(c.newGem));
        PlayerPrefs::SetInt("Gem", c.gem);
        PlayerPrefs::SetInt("TotalGem", c.total);
        ::Account wallet;
        wallet.SetGem(c.newGem);
        EXPECT_EQ(wallet.Gem(), c.newGem);
        EXPECT_EQ(wallet.TotalGem(), c.expectedTotal);
    }
}

// Every credited balance goes through one saturating add: a stored value near an edge of int and a credit (or
// debit) past it stop at the edge, never wrap round; ordinary credits land exactly.
TEST_F(Account, CreditsToEveryBalanceSaturateAtTheEdgesOfInt) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    ::Account wallet;
    struct Balance {
        const char* name;
        std::function<void(int)> store;
        std::function<int()> read;
        std::function<void(std::int64_t)> add;
    };
    const Balance balances[] = {
        {"Gem", [](int v) { PlayerPrefs::SetInt("Gem", v); }, [&] { return wallet.Gem(); },
         [&](std::int64_t a) { wallet.AddGem(a); }},
        {"TotalStar", [](int v) { PlayerPrefs::SetInt("TotalStar", v); }, [&] { return wallet.TotalStar(); },
         [&](std::int64_t a) { wallet.AddTotalStar(a); }},
        {"ResCoin", [](int v) { ::DataManager::SetResCoin(v); }, [] { return ::DataManager::ResCoin(); },
         [](std::int64_t a) { ::DataManager::AddResCoin(a); }},
        {"StarNumber", [](int v) { ::DataManager::SetStarNumber(v); }, [] { return ::DataManager::StarNumber(); },
         [](std::int64_t a) { ::DataManager::AddStarNumber(a); }},
    };
    struct Case {
        int stored;
        std::int64_t amount;
        int expected;
    };
    const Case cases[] = {
        {2147483600, 338, kMax},                 // a stored near-top balance and one song's diamonds
        {kMax, std::int64_t{3} * kMax, kMax},    // a multiplied credit past the top
        {100, 38, 138},                          // an ordinary credit
        {kMin + 5, -10, kMin},                   // a debit past the bottom
        {-20, 50, 30},                           // a credit onto a negative stored value
    };
    for (const auto& b : balances) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(c.stored) + " + " + std::to_string(c.amount));
            b.store(c.stored);
            b.add(c.amount);
            EXPECT_EQ(b.read(), c.expected);
        }
    }
    // The keys saturate too before their cap of three applies.
    PlayerPrefs::SetInt("ChestKeyNum", kMax);
    wallet.AddChestKeyNum(1);
    EXPECT_EQ(wallet.ChestKeyNum(), 3);
    PlayerPrefs::SetInt("ChestKeyNum", 1);
    wallet.AddChestKeyNum(1);
    EXPECT_EQ(wallet.ChestKeyNum(), 2);
    // And a diamond credit still adds its rise to the total.
    PlayerPrefs::SetInt("Gem", 10);
    PlayerPrefs::SetInt("TotalGem", 40);
    wallet.AddGem(5);
    EXPECT_EQ(wallet.TotalGem(), 45);
}

TEST_F(Account, ChestKeysAreCappedAtThree) {
    ::Account wallet;
    for (auto [set, stored] : {std::pair{5, 3}, {3, 3}, {2, 2}, {0, 0}, {-2, -2}}) {
        wallet.SetChestKeyNum(set);
        EXPECT_EQ(wallet.ChestKeyNum(), stored) << set;
    }
}

TEST_F(Account, UnlockCountTakesTheGreaterOfCrownsAndStars) {
    ::Account wallet;
    for (auto [crowns, stars, expected] : {std::tuple{7, 5, 7}, {5, 5, 5}, {2, 9, 9}, {0, 0, 0}}) {
        wallet.SetTotalCrown(crowns);
        wallet.SetTotalStar(stars);
        EXPECT_EQ(wallet.GetUnlockStarOrCrownNum(), expected) << crowns << "/" << stars;
    }
}

TEST_F(Account, NewStarTotalRecomputesTheLevel) {
    ::Account wallet;
    wallet.SetTotalStar(12);
    EXPECT_EQ(mRecalculations, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStar"), 12);
    wallet.SetTotalCrown(3);
    EXPECT_EQ(mRecalculations, 1);
}

TEST_F(Account, ValuesAreThePlainStoredOnesUnderTheirKeys) {
    ::Account wallet;
    wallet.SetSelectedSkinId(8960, 1);
    wallet.SetStar(1001, 2);
    wallet.SetLevel(4);
    wallet.SetName("Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedSkin_1"), 8960);
    EXPECT_EQ(wallet.GetSelectedSkinId(), (std::array<int, 2>{8956, 8960}));
    EXPECT_EQ(PlayerPrefs::GetInt("1001"), 2);
    EXPECT_EQ(wallet.GetStar(1001), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
    EXPECT_FALSE(::CryptoPrefs::HasKey("Gem"));
}

TEST_F(Account, InitMovesPlainPerSongStarsIntoTheEncryptedStore) {
    ShipDefaults("{}");
    PlayerPrefs::SetInt("1001_StarNum", 3);  // written by an earlier version in the clear
    PlayerPrefs::SetInt("1002_CrownNum", 1);
    ::Account wallet;
    wallet.Init();
    EXPECT_FALSE(PlayerPrefs::HasKey("1001_StarNum"));
    EXPECT_FALSE(PlayerPrefs::HasKey("1002_CrownNum"));
    EXPECT_EQ(::SongDataManager::Instance()->GetItem(1001)->StarNum(), 3);
    EXPECT_EQ(::SongDataManager::Instance()->GetItem(1002)->CrownNum(), 1);
}

// The wallet's plain "PlayerLevel" shares its name with the encrypted player level, whose first read moves a
// plain entry of that name into the encrypted store.
TEST_F(Account, PlainLevelGivesWayToTheEncryptedPlayerLevel) {
    ShipDefaults(R"({"Level":1})");
    ::Account wallet;
    wallet.Init();
    wallet.SetLevel(4);
    EXPECT_EQ(::DataManager::PlayerLevel(), 4);
    EXPECT_EQ(wallet.Level(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerLevel"));
}

TEST_F(Account, WithoutAShopSkinTableTheDefaultSkinIsOnlyLogged) {
    ShipDefaults("{}");
    UnlockLinks::SetLinks({});
    ::Account wallet;
    wallet.Init();
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "8956"));
}

// A child spends and earns diamonds, stars and keys one operation per frame and is killed at a random point
// once its first frame is on disk. After the restart every balance must equal what was gained minus what
// was spent, as recorded in the same store.
TEST_F(Account, BalancesSurviveAKillMidWrite) {
    ShipDefaults(R"({"Gem":100,"CostGem":0,"TotalGem":100,"TotalStar":5})");
    for (int round = 0; round < 5; ++round) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        bool ran = testsupport::RunChildAndKill(
            [&](const std::function<void()>& ready) {
                ::Account wallet;
                wallet.Init();
                engine::Random::InitState(round);
                for (int i = 0;; ++i) {
                    const int kind = engine::Random::Range(0, 3);
                    const int amount = engine::Random::Range(1, 40);
                    if (kind == 0) {
                        if (engine::Random::Range(0, 2) == 0 || wallet.Gem() < amount) {
                            wallet.SetGem(wallet.Gem() + amount);
                        } else {
                            wallet.SetGem(wallet.Gem() - amount);
                            wallet.SetCostGem(wallet.CostGem() + amount);
                        }
                    } else if (kind == 1) {
                        wallet.SetTotalStar(wallet.TotalStar() + amount % 4);
                        PlayerPrefs::SetInt("test_stars_gained", PlayerPrefs::GetInt("test_stars_gained") + amount % 4);
                    } else {
                        const int before = wallet.ChestKeyNum();
                        if (before > 0 && engine::Random::Range(0, 2) == 0) {
                            wallet.SetChestKeyNum(before - 1);
                            PlayerPrefs::SetInt("test_keys_spent", PlayerPrefs::GetInt("test_keys_spent") + 1);
                        } else {
                            wallet.SetChestKeyNum(before + 1);
                            const int gained = wallet.ChestKeyNum() - before;  // 0 at the cap
                            PlayerPrefs::SetInt("test_keys_gained", PlayerPrefs::GetInt("test_keys_gained") + gained);
                        }
                    }
                    PlayerPrefs::SetInt("test_operations", i + 1);
                    Frames(1);  // the frame hands its writes to the writer thread at its end
                    if (i == 0) PlayerPrefs::Save();  // waits until the first frame's store is on disk
                    ready();
                }
            },
            5 + round * 11);
        ASSERT_TRUE(ran);

        Restart();
        ::Account wallet;
        wallet.Init();
        ASSERT_GE(PlayerPrefs::GetInt("test_operations"), 1) << "round " << round;
        EXPECT_EQ(wallet.Gem(), 100 + (wallet.TotalGem() - 100) - wallet.CostGem()) << "round " << round;
        EXPECT_EQ(wallet.TotalStar(), 5 + PlayerPrefs::GetInt("test_stars_gained")) << "round " << round;
        const int keys = PlayerPrefs::GetInt("test_keys_gained") - PlayerPrefs::GetInt("test_keys_spent");
        EXPECT_EQ(wallet.ChestKeyNum(), keys) << "round " << round;
        EXPECT_GE(wallet.ChestKeyNum(), 0);
        EXPECT_LE(wallet.ChestKeyNum(), 3);
    }
}

}  // namespace datatest
