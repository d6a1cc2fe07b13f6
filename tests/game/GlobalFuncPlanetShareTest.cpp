// The planet's lit share that the windows showing the planet model give it.
#include <gtest/gtest.h>

#include <memory>

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/DataTestSupport.h"
#include "data/tables/LevelManager.h"
#include "game/GlobalFunc.h"

namespace {

class GlobalFuncPlanetShareTest : public datatest::ShippedTest {};

// The share is (curExp - levelStars) / (maxExp - levelStars): for "mid level" (25 - 10) / (40 -
// 10) = 0.5. The top level gives 1, and so does a need at or below the level's stars, where the
// divisor would be zero or negative. The result is not capped: (55 - 10) / (40 - 10) = 1.5.
TEST_F(GlobalFuncPlanetShareTest, ShareOfTheStarsBetweenTheCurrentAndTheNextLevel) {
    struct Case {
        const char* name;
        int level, maxLevel, curExp, maxExp, levelStars;
        float share;
    };
    const Case cases[] = {
        {"top level, whatever the stars", 9, 9, 3, 500, 400, 1.0f},
        {"mid level", 3, 9, 25, 40, 10, 0.5f},
        {"a third of the way", 2, 9, 11, 13, 10, 1.0f / 3.0f},
        {"need equal to the level's stars", 4, 9, 50, 50, 50, 1.0f},
        {"need below the level's stars", 4, 9, 50, 40, 50, 1.0f},
        {"stars past the need", 3, 9, 55, 40, 10, 1.5f},
        {"no stars yet on level 0", 0, 9, 0, 10, 0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GlobalFunc::PlanetLightShare(c.level, c.maxLevel, c.curExp, c.maxExp, c.levelStars), c.share)
            << c.name;
}

// The level's stars come from the StarCount of its row, here 10 for level 2: (20 - 10) / (30 - 10)
// = 0.5. Once level equals MaxLevel the answer is 1, whatever the stars.
TEST_F(GlobalFuncPlanetShareTest, TheLevelManagerFormCountsFromTheCurrentLevelsRow) {
    Ship("Tables/LevelData.txt", datatest::TableText("Level\tStarCount", {"1\t0", "2\t10", "3\t30"}));
    DataManager::mAccount = std::make_shared<Account>();
    LevelManager* levels = LevelManager::Instance();
    DataManager::mAccount->SetTotalStar(20);
    levels->level = 2;
    levels->next_level = 3;
    levels->maxExp = 30;
    levels->MaxLevel = 3;
    EXPECT_FLOAT_EQ(GlobalFunc::PlanetLightShare(), 0.5f);
    levels->level = 3;
    EXPECT_FLOAT_EQ(GlobalFunc::PlanetLightShare(), 1.0f);
}

}  // namespace
