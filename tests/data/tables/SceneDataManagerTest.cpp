/*
 * Checks how the next scene is chosen and how a scene's obstacles and unlock flag are read. There
 * are three ways to move on: by table order, by the row's own NextScene with table order as the
 * fallback, and at random among the other scenes. The unlock flag is not part of the table but is
 * stored in CryptoPrefs under the scene's id.
 */
#include "data/tables/SceneDataManager.h"

#include <set>

#include "core/CryptoPrefs.h"
#include "engine/core/Random.h"
#include "TableTextTest.h"

namespace {

class SceneDataManagerTest : public datatest::TableTextTest {
protected:
    SceneDataManager* Scenes(const std::vector<std::string>& rows) {
        Table("SceneData_random", "Id\tName\tNextScene\tObstacleNames\tLockType\tLockNum", rows);
        return SceneDataManager::Instance();
    }
};

}  // namespace

TEST_F(SceneDataManagerTest, NextSceneFollowsTableOrderAndWraps) {
    SceneDataManager* m = Scenes({"3\ta\t0", "5\tb\t0", "8\tc\t0"});
    struct Case {
        int current, expected;
    };
    // The last row, 8, wraps to 3; ids 4 and 0 are not in the table and also lead to its first
    // row.
    for (Case c : {Case{3, 5}, Case{5, 8}, Case{8, 3}, Case{4, 3}, Case{0, 3}}) {
        EXPECT_EQ(m->GetNextScene(c.current), c.expected) << "after " << c.current;
    }
}

TEST_F(SceneDataManagerTest, NextSceneOfARepeatedIdCountsItsLastRow) {
    SceneDataManager* m = Scenes({"3\ta", "5\tb", "3\tc", "9\td"});
    // Id 3 stands in the first and third rows. Counting from the third gives 9, while the first
    // would give 5.
    EXPECT_EQ(m->GetNextScene(3), 9);
}

TEST_F(SceneDataManagerTest, NextSceneOfAnEmptyTableIsZero) {
    // No rows are written here, so the three lookups have nothing to choose from.
    SceneDataManager* m = SceneDataManager::Instance();
    EXPECT_EQ(m->GetNextScene(5), 0);
    EXPECT_EQ(m->GetLevelNextScene(5), 0);
    EXPECT_EQ(m->GetLevelRangeNextScene(5), 0);
}

TEST_F(SceneDataManagerTest, LevelNextSceneUsesTheRowsNextSceneWhenItExists) {
    SceneDataManager* m = Scenes({"3\ta\t8", "5\tb\t42", "8\tc\t0"});
    EXPECT_EQ(m->GetLevelNextScene(3), 8);  // its own NextScene, not the table successor 5
    EXPECT_FALSE(mLog.Contains("Next Scene is null"));

    EXPECT_EQ(m->GetLevelNextScene(8), 3);  // NextScene 0: the table successor, no error
    EXPECT_FALSE(mLog.Contains("Next Scene is null"));

    // Row 5 asks for 42, which does not exist, so its table successor 8 is used and the error is
    // logged.
    EXPECT_EQ(m->GetLevelNextScene(5), 8);  // NextScene names a missing row
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Next Scene is null"));

    EXPECT_EQ(m->GetLevelNextScene(77), 3);  // not in the table at all: the first row
}

TEST_F(SceneDataManagerTest, LevelRangeNextSceneIsUniformAndNeverTheCurrentOne) {
    SceneDataManager* m = Scenes({"3\ta", "5\tb", "8\tc", "9\td"});
    engine::Random::InitState(1234);
    std::map<int, int> counts;
    // Three scenes remain besides 5, so 3000 picks should give about 1000 each.
    for (int i = 0; i < 3000; ++i) ++counts[m->GetLevelRangeNextScene(5)];
    EXPECT_EQ(counts.count(5), 0u);
    ASSERT_EQ(counts.size(), 3u);
    for (auto [id, n] : counts) EXPECT_NEAR(n, 1000, 120) << id;
    // A current id not in the table: any row.
    std::set<int> seen;
    // 200 picks among four rows make it practically certain that each turns up.
    for (int i = 0; i < 200; ++i) seen.insert(m->GetLevelRangeNextScene(1));
    EXPECT_EQ(seen, (std::set<int>{3, 5, 8, 9}));
}

TEST_F(SceneDataManagerTest, LevelRangeNextSceneOfASingleSceneStaysAndLogs) {
    SceneDataManager* m = Scenes({"3\ta"});
    // With no other scene to pick, the current one is returned.
    EXPECT_EQ(m->GetLevelRangeNextScene(3), 3);
    EXPECT_TRUE(mLog.Contains("No other scene than 3"));
}

TEST_F(SceneDataManagerTest, ObstaclesAndStoredUnlockFlag) {
    SceneDataManager* m = Scenes({"2007\tdusk\t0\tRock||Tree\t2\t300"});
    SceneData* row = m->GetItem(2007);
    ASSERT_NE(row, nullptr);
    // The two bars in a row leave an empty name in the list; it is kept, not dropped.
    EXPECT_EQ(row->Obstacles(), (std::vector<std::string>{"Rock", "", "Tree"}));
    EXPECT_EQ(row->LockType, 2);
    EXPECT_EQ(row->LockNum, 300);

    EXPECT_FALSE(row->IsUnlock());
    EXPECT_FALSE(CryptoPrefs::HasKey("SceneIsUnlock_2007"));  // reading writes nothing
    row->SetIsUnlock(true);
    EXPECT_EQ(CryptoPrefs::GetInt("SceneIsUnlock_2007"), 1);
    EXPECT_TRUE(row->IsUnlock());
    CryptoPrefs::SetInt("SceneIsUnlock_2007", 2);  // only 1 means unlocked
    EXPECT_FALSE(row->IsUnlock());
    row->SetIsUnlock(false);
    // Locking writes a 0 and does not remove the key; the default of -1 would show a missing one.
    EXPECT_EQ(CryptoPrefs::GetInt("SceneIsUnlock_2007", -1), 0);
}
