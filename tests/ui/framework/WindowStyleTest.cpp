/*
 * Pins the flag arithmetic of WindowStyle through its option value: plus and minus leave their
 * operand alone, Contains tests for any overlap, and Clear empties a style in place.
 */
#include <gtest/gtest.h>

#include "ui/framework/WindowStyle.h"

TEST(WindowStyleTest, PlusAndMinusGiveNewStylesAndMinusClearsTheTopFourBits) {
    const WindowStyle base(WindowStyle::Background | WindowStyle::Return);
    const WindowStyle more = base + WindowStyle::MainMenu;
    EXPECT_EQ(base.option, WindowStyle::Background | WindowStyle::Return);  // unchanged
    EXPECT_EQ(more.option, WindowStyle::Background | WindowStyle::Return | WindowStyle::MainMenu);

    struct Case {
        int option;
        int flag;
        int expected;
    };
    const Case cases[] = {
        {WindowStyle::Background | WindowStyle::Return, WindowStyle::Return, WindowStyle::Background},
        {(1 << 30) | WindowStyle::Background, WindowStyle::Return, WindowStyle::Background},
        {static_cast<int>(0xF0000000u) | 7, 2, 5},
        {WindowStyle::Background, 0, WindowStyle::Background},
    };
    // Minus drops the flag and bits 28 to 31 together. 0xF0000007 minus 2 loses the high digit F
    // and the 2 out of 7, leaving 5; subtracting 0 from a style without high bits changes nothing.
    for (const Case& c : cases) EXPECT_EQ((WindowStyle(c.option) - c.flag).option, c.expected) << c.option;

    EXPECT_TRUE(more.Contains(WindowStyle::MainMenu | WindowStyle::CullingMask));  // any of the bits
    EXPECT_FALSE(more.Contains(WindowStyle::CullingMask));
    WindowStyle cleared = more;
    EXPECT_FALSE(cleared.IsEmpty());
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_TRUE(WindowStyle().IsEmpty());
}
