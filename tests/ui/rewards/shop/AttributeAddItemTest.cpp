/*
 * Binds weapon rows to the bonus badge inside a shop cell and checks the text, icon and background
 * it ends up with. One badge takes the cases in turn, so anything SetData leaves over from the row
 * before can make the next case fail.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/tables/WeaponData.h"
#include "ui/rewards/shop/AttributeAddItem.h"

namespace {

using shoptest::ShopTest;
class AttributeAddItemTest : public ShopTest {};

TEST_F(AttributeAddItemTest, ShowsTheBonusWithItsIconOrTheNameWithout) {
    struct Case {
        const char* label;
        int special, amount;
        bool isCenter, isShop;
        const char* icon;  // null: no icon
        std::string text;
    };
    // The text depends on the place as well as the bonus: health 15 in the shop reads 115, while
    // health 5 outside it reads +5. With no bonus, or off centre, the badge falls back to the text
    // of the name key actor_4002, which is Nova.
    const Case cases[] = {
        {"score bonus, centred", 2, 15, true, false, "img_score_shuxing", "+15%"},
        {"health bonus in the shop", 4, 15, true, true, "img_heart_shuxing", "115"},
        {"health bonus outside the shop", 4, 5, true, false, "img_heart_shuxing", "+5"},
        {"no bonus", 0, 0, true, false, nullptr, "Nova"},
        {"a bonus off centre", 2, 15, false, false, nullptr, "Nova"},
    };
    auto* cell = Make<engine::Behaviour>("ShopNewItem");
    ASSERT_NE(cell, nullptr);
    auto* badge = cell->gameObject()->GetComponentInChildren<AttributeAddItem>(true);
    ASSERT_NE(badge, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WeaponData row;
        row.Id = 77;
        row.Name = "actor_4002";
        row.Special = c.special;
        row.SpecialNum = c.amount;
        badge->SetData(&row, c.isCenter, c.isShop);
        EXPECT_EQ(badge->attrAddTxt->text(), c.text);
        EXPECT_EQ(Shown(badge->attrIcon), c.icon != nullptr);
        EXPECT_EQ(badge->background->enabled(), c.icon != nullptr);
        if (c.icon) {
            ASSERT_TRUE(badge->attrIcon->sprite());
            EXPECT_EQ(badge->attrIcon->sprite()->name(), c.icon);
        }
    }
    // A null row has to be accepted and must leave no icon on show.
    badge->SetData(nullptr, true, true);
    EXPECT_FALSE(Shown(badge->attrIcon));
}

}  // namespace
