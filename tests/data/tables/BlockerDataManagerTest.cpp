#include "data/tables/BlockerDataManager.h"

#include "data/DataManager.h"
#include "TableTextTest.h"

namespace {

class BlockerDataManagerTest : public datatest::TableTextTest {
protected:
    BlockerDataManager* Blockers(const std::vector<std::string>& rows) {
        Table("BlockerData", "Id\tDamage\tType\tIsSwitch\tPrefabName", rows);
        return BlockerDataManager::Instance();
    }
    // A later launch: the first-run flag is read anew from the store.
    void NextLaunch() { DataManager::ResetRunState(); }
};

}  // namespace

TEST_F(BlockerDataManagerTest, RowsAreFoundByKind) {
    BlockerDataManager* m = Blockers({"1\t10\tSingle\t1\tBlocker_Single", "2\t25\tCross\t0\tBlocker_Cross"});
    EXPECT_EQ(m->GetDamage(BlockerType::Single), 10);
    EXPECT_EQ(m->GetDamage(BlockerType::Cross), 25);
    EXPECT_EQ(m->GetPrefabName(BlockerType::Cross), "Blocker_Cross");
    EXPECT_TRUE(m->hasInited);
    EXPECT_EQ(m->_blockerDatas.size(), 2u);
}

TEST_F(BlockerDataManagerTest, AMissingKindGivesNoDamageAndIsOff) {
    BlockerDataManager* m = Blockers({"1\t10\tSingle\t1\tBlocker_Single"});
    EXPECT_EQ(m->GetDamage(BlockerType::Cross), 0);
    EXPECT_EQ(m->GetPrefabName(BlockerType::Cross), "");
    DataManager::SetSettlementTimes(3);
    EXPECT_FALSE(m->IsSwitch(BlockerType::Cross));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "BlockerData has no row of kind Cross"));
}

TEST_F(BlockerDataManagerTest, SwitchIsOffInTheFirstRunUntilTheFirstResultsScreen) {
    BlockerDataManager* m = Blockers({"1\t10\tSingle\t1\tBlocker_Single", "2\t25\tCross\t0\tBlocker_Cross"});
    // First run, no results screen yet: every kind is off, even the one the table switches on.
    EXPECT_FALSE(m->IsSwitch(BlockerType::Single));
    EXPECT_FALSE(m->IsSwitch(BlockerType::Cross));
    // After the first results screen of the first run the table decides.
    DataManager::SetSettlementTimes(1);
    EXPECT_TRUE(m->IsSwitch(BlockerType::Single));
    EXPECT_FALSE(m->IsSwitch(BlockerType::Cross));

    // A later launch with no results screen ever shown: no longer the first run, so the table decides.
    DataManager::SetSettlementTimes(0);
    EXPECT_FALSE(m->IsSwitch(BlockerType::Single));
    NextLaunch();
    EXPECT_TRUE(m->IsSwitch(BlockerType::Single));
}
