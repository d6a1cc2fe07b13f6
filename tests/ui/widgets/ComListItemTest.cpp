/*
 * Checks how ListItemData derives its type and unlocked flag from the table row it wraps, and that
 * a ComListItem lets go of its data when given null.
 */
#include "ui/widgets/ComListItem.h"

#include <gtest/gtest.h>

#include "data/tables/ActorData.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ChestData.h"
#include "data/tables/CircleData.h"
#include "data/tables/LevelData.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/SceneData.h"
#include "data/tables/SignRewardData.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponData.h"
#include "support/TestSupport.h"

namespace {

class ListItemDataTest : public testsupport::EngineTest {};

TEST_F(ListItemDataTest, KindFollowsTheRowClass) {
    SongData song;
    ShopTabItemData tab;
    WeaponData weapon;
    RingSkinData ring;
    ActorData actor;
    SceneData scene;
    SignRewardData sign;
    ChestData chest;
    CircleData board;
    LevelData level;
    Table::ActorSkinData skin;
    // Sign and chest rows share the type `reward`. A row of an unlisted class and a null row both
    // give `none`, so `type` alone cannot tell them apart; `tableItem` can.
    struct Case {
        ITableItem* row;
        ListItemDataType type;
    } cases[] = {
        {&song, ListItemDataType::song},     {&tab, ListItemDataType::tab},
        {&weapon, ListItemDataType::weapon}, {&ring, ListItemDataType::ringskin},
        {&actor, ListItemDataType::actor},   {&scene, ListItemDataType::scene},
        {&sign, ListItemDataType::reward},   {&chest, ListItemDataType::reward},
        {&board, ListItemDataType::circle},  {&level, ListItemDataType::level},
        {&skin, ListItemDataType::none},     {nullptr, ListItemDataType::none},
    };
    for (const Case& c : cases) {
        ListItemData data(c.row);
        EXPECT_EQ(data.type, c.type) << static_cast<int>(c.type);
        // The wrapper keeps the address of the row, not a copy, so the row has to outlive it.
        EXPECT_EQ(data.tableItem, c.row);
        EXPECT_FALSE(data.isNextSong);
    }
}

TEST_F(ListItemDataTest, UnlockedFlagOnlyForCharactersAndBoards) {
    WeaponData weapon;
    weapon.Id = 4001;
    // The weapon's own flag is set, yet its wrapper reports false, so the class of the row decides
    // before the flag does.
    weapon.SetIsUnlock(1);
    ActorData actor;
    actor.Id = 101;
    actor.SetIsUnlock(1);
    CircleData board;
    board.Id = 201;
    EXPECT_FALSE(ListItemData(weapon).IsUnlock());
    EXPECT_TRUE(ListItemData(actor).IsUnlock());
    EXPECT_FALSE(ListItemData(board).IsUnlock());
    board.SetIsUnlock(1);
    // A new wrapper is built after the change, so this says nothing about one made earlier.
    EXPECT_TRUE(ListItemData(board).IsUnlock());
}

class ComListItemTest : public testsupport::EngineTest {};

TEST_F(ComListItemTest, EmptyDataLeavesAPlaceholderCell) {
    auto* cell = engine::GameObject::Create("cell")->AddComponent<ComListItem>();
    WeaponData weapon;
    cell->SetData(std::make_shared<ListItemData>(weapon));
    // Shows that there was data to clear; otherwise the null check below would pass on an
    // untouched cell.
    ASSERT_TRUE(cell->mData);
    cell->SetData(nullptr);
    EXPECT_FALSE(cell->mData);
}

}  // namespace
