/*
 * Pins down the results of small number, text, angle and vector helpers, mostly through tables of
 * inputs and expected outputs. The tables concentrate on the edges: halves, negative numbers,
 * overflow, empty text and swapped bounds. Nearly all the tests are plain function calls without
 * an engine; one uses an engine fixture because it ties a frame callback to the life of a game
 * object. The rounding and angle rules are checked twice, first with everyday values and later
 * with floats at the limits of single precision.
 */
#include "core/DataExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CommaLocale.h"

TEST(DataExtension, IntegerClampModAndPowers) {
    EXPECT_EQ(DataExtension::Clamp(5, 10, 0), 5);
    EXPECT_EQ(DataExtension::Clamp(12, 10, 0), 10);
    EXPECT_EQ(DataExtension::Clamp(-3, 10, 0), 0);
    // The two bounds may come in either order: (10, 0) and (0, 10) both describe the range from 0
    // to 10.
    EXPECT_EQ(DataExtension::Clamp(-3, 0, 10), 0);
    EXPECT_FLOAT_EQ(DataExtension::Clamp(1.5f, 1.0f, -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(DataExtension::Clamp(-0.5f, 1.0f, -1.0f), -0.5f);

    struct ModCase {
        int val, len, expected;
    };
    // The result takes no sign from the value: -1 mod 5 is 4 and -6 mod 5 is 4. A length of zero
    // or below answers 0 instead of dividing.
    for (auto c : {ModCase{7, 5, 2}, ModCase{-1, 5, 4}, ModCase{-5, 5, 0}, ModCase{3, 0, 0}, ModCase{-6, 5, 4},
                   ModCase{3, -2, 0}, ModCase{0, 1, 0}}) {
        EXPECT_EQ(DataExtension::Mod(c.val, c.len), c.expected) << c.val << " mod " << c.len;
    }
    EXPECT_EQ(DataExtension::Abs(-4), 4);
    EXPECT_EQ(DataExtension::Positive(-4), 0);
    EXPECT_EQ(DataExtension::Positive(4), 4);
    EXPECT_FLOAT_EQ(DataExtension::Pow(2, 0.5f), 1.4142135f);
    // The nearer power wins: 100 is 28 away from 128 and 36 away from 64, while 90 is 26 away from
    // 64 and 38 from 128.
    EXPECT_EQ(DataExtension::ToClosestPowerOfTwo(100), 128);
    EXPECT_EQ(DataExtension::ToClosestPowerOfTwo(90), 64);
    // Without a second argument the result is capped at 512; a cap of 4096 lets 2000 reach 2048.
    EXPECT_EQ(DataExtension::ToClosestPowerOfTwo(2000), 512);
    EXPECT_EQ(DataExtension::ToClosestPowerOfTwo(2000, 4096), 2048);
    EXPECT_EQ(DataExtension::ToClosestPowerOfTwo(0), 1);
}

TEST(DataExtension, DisplayFormats) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // ToMinute drops whole hours, so 3725 s (1 h 2 min 5 s) shows as 02:05, while ToHour keeps
    // them and lets hours grow past two digits. Negative times show as zero. ToNO gives a special
    // ending only to 1, 2 and 3 themselves, so 21 becomes 21th.
    for (auto& c : std::vector<Case>{
             {DataExtension::ToD2(-4), "00"},
             {DataExtension::ToD2(0), "00"},
             {DataExtension::ToD2(7), "07"},
             {DataExtension::ToD2(10), "10"},
             {DataExtension::ToD2(123), "123"},
             {DataExtension::ToMinute(3725), "02:05"},
             {DataExtension::ToMinute(59), "00:59"},
             {DataExtension::ToMinute(3600), "00:00"},
             {DataExtension::ToMinute(-30), "00:00"},
             {DataExtension::ToMinute(-3725), "00:00"},
             {DataExtension::ToHour(3725), "01:02:05"},
             {DataExtension::ToHour(0), "00:00:00"},
             {DataExtension::ToHour(360000 + 61), "100:01:01"},
             {DataExtension::ToNO(1), "1st"},
             {DataExtension::ToNO(2), "2nd"},
             {DataExtension::ToNO(3), "3rd"},
             {DataExtension::ToNO(4), "4th"},
             {DataExtension::ToNO(11), "11th"},
             {DataExtension::ToNO(21), "21th"},
             {DataExtension::ToNO(22), "22th"},
             {DataExtension::ToNO(0), "0th"},
             {DataExtension::ToPercent(0.256f), "26%"},
             {DataExtension::ToPercent(0.025f), "2%"},
             {DataExtension::ToPercent(1.0f), "100%"},
             {DataExtension::ToF2(3.14159f), "3.14"},
             {DataExtension::ToF2(2.0f), "2.00"},
             {DataExtension::ToF2(0.125f), "0.13"},
             {DataExtension::ToF2(-1.5f), "-1.50"},
             {DataExtension::ToF2(1234.5f), "1234.50"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(DataExtension, FloatTextIgnoresTheProcessLocale) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale on this system";
    // With a decimal comma in force, the output must still use a point, and parsing "2.5" must not
    // stop at the 2.
    EXPECT_EQ(DataExtension::ToF2(3.5f), "3.50");
    EXPECT_FLOAT_EQ(DataExtension::ParseFloat("2.5"), 2.5f);
}

TEST(DataExtension, RoundingRules) {
    struct Case {
        float val;
        int expected;
    };
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, with the same rule
    // below zero. A value too large for an int stops at 2147483647.
    for (auto c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{0.5f, 0}, Case{1.5f, 2},
                   Case{-0.5f, 0}, Case{2.4f, 2}, Case{2.6f, 3}, Case{-2.4f, -2}, Case{-2.6f, -3}, Case{7.0f, 7},
                   Case{-7.0f, -7}, Case{1e10f, 2147483647}}) {
        EXPECT_EQ(DataExtension::RoundToInt(c.val), c.expected) << c.val;
    }
    struct LimitCase {
        float val, limit;
        int expected;
    };
    // The limit is the fraction from which a value goes up: with 0.3, 2.2 stays at 2 and 2.31
    // becomes 3. For negatives the fraction counts from the floor, so -1.6 lies 0.4 above -2 and
    // stays there with a limit of 0.5.
    for (auto c : {LimitCase{2.5f, 0.3f, 3}, LimitCase{2.2f, 0.3f, 2}, LimitCase{2.31f, 0.3f, 3},
                   // a fraction equal to the limit in decimal is not in single precision: 0.70000005 > 0.7
                   LimitCase{2.3f, 0.3f, 2},
                   LimitCase{2.0f, 1.0f, 2}, LimitCase{2.0f, 0.1f, 2}, LimitCase{-1.5f, 0.5f, -1},
                   LimitCase{-1.6f, 0.5f, -2}}) {
        EXPECT_EQ(DataExtension::RoundToInt(c.val, c.limit), c.expected) << c.val << " limit " << c.limit;
    }
    // The results match halving, rounding a half to even and doubling again: 3 gives 1.5, then 2,
    // then 4, while 5 gives 2.5, then 2, then 4.
    for (auto c : {Case{3.0f, 4}, Case{2.9f, 2}, Case{1.0f, 0}, Case{5.0f, 4}, Case{7.0f, 8}, Case{4.0f, 4},
                   Case{-3.0f, -4}}) {
        EXPECT_EQ(DataExtension::ToEven(c.val), c.expected) << c.val;
    }
    // This one goes up to the next even number, so 0.1 becomes 2 and -2.5 becomes -2; an even
    // input stays as it is.
    for (auto c : {Case{3.1f, 4}, Case{4.0f, 4}, Case{0.1f, 2}, Case{-1.0f, 0}, Case{-2.5f, -2}}) {
        EXPECT_EQ(DataExtension::CeilToEven(c.val), c.expected) << c.val;
    }
    EXPECT_EQ(DataExtension::FloorToInt(-0.5f), -1);
    EXPECT_EQ(DataExtension::CeilToInt(-0.5f), 0);
}

TEST(DataExtension, AnglesAndUnits) {
    // Whole turns are taken off until the angle fits: 540 - 360 = 180 and -190 + 360 = 170. Both
    // ends belong to the range, so -180 is not turned into 180.
    EXPECT_FLOAT_EQ(DataExtension::ClampAngle180(540.0f), 180.0f);
    EXPECT_FLOAT_EQ(DataExtension::ClampAngle180(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(DataExtension::ClampAngle180(-180.0f), -180.0f);
    EXPECT_FLOAT_EQ(DataExtension::ClampAngle180(181.0f), -179.0f);
    EXPECT_FLOAT_EQ(DataExtension::ClampAngle180(45.0f), 45.0f);
    EXPECT_FLOAT_EQ(DataExtension::ToRadian(180.0f), 3.1415925f);
    EXPECT_FLOAT_EQ(DataExtension::ToDegree(1.0f), 57.29578f);
    EXPECT_FLOAT_EQ(DataExtension::Clamp01(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(DataExtension::Clamp01(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(DataExtension::Positive(-0.5f), 0.0f);
}

TEST(DataExtension, ParsingNeverFails) {
    EXPECT_EQ(DataExtension::ParseInt(""), 0);
    EXPECT_EQ(DataExtension::ParseInt("42"), 42);
    EXPECT_EQ(DataExtension::ParseInt(" -7 "), -7);
    // Text that is not a number as a whole gives 0, as does one that overflows an int. Surrounding
    // spaces are accepted.
    EXPECT_EQ(DataExtension::ParseInt("4x"), 0);
    EXPECT_EQ(DataExtension::ParseInt("3.5"), 0);
    EXPECT_EQ(DataExtension::ParseInt("99999999999"), 0);
    EXPECT_FLOAT_EQ(DataExtension::ParseFloat("3.25"), 3.25f);
    EXPECT_FLOAT_EQ(DataExtension::ParseFloat("abc"), 0.0f);
    EXPECT_FLOAT_EQ(DataExtension::ParseFloat(""), 0.0f);
    EXPECT_TRUE(DataExtension::ParseBool("1"));
    EXPECT_TRUE(DataExtension::ParseBool("2"));
    // The text is read as an integer and anything but zero counts as true, so the word "true" is
    // false.
    EXPECT_TRUE(DataExtension::ParseBool("-1"));
    EXPECT_FALSE(DataExtension::ParseBool("0"));
    EXPECT_FALSE(DataExtension::ParseBool("true"));
    EXPECT_FALSE(DataExtension::ParseBool(""));
}

TEST(DataExtension, QuickTextCompares) {
    struct Case {
        const char* a;
        const char* b;
        bool equals, starts, ends, contains;
    };
    // An empty second text counts as a start and an end of "abc" but not as contained in it;
    // QuickContains accepts it only when the first text is empty too.
    for (auto c : {Case{"abc", "", false, true, true, false}, Case{"", "", true, true, true, true},
                   Case{"abc", "abc", true, true, true, true}, Case{"abc", "ab", false, true, false, true},
                   Case{"abc", "bc", false, false, true, true}, Case{"abc", "b", false, false, false, true},
                   Case{"ab", "abc", false, false, false, false}, Case{"abc", "ABC", false, false, false, false},
                   Case{"aab", "ab", false, false, true, true}, Case{"", "a", false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(DataExtension::QuickEquals(c.a, c.b), c.equals);
        EXPECT_EQ(DataExtension::QuickStartsWith(c.a, c.b), c.starts);
        EXPECT_EQ(DataExtension::QuickEndsWidth(c.a, c.b), c.ends);
        EXPECT_EQ(DataExtension::QuickContains(c.a, c.b), c.contains);
    }
}

TEST(DataExtension, RangesVectorsAndColours) {
    EXPECT_TRUE(DataExtension::IsBetween(5, 10, 0));
    // Both bounds belong to the range, and they can be given in either order.
    EXPECT_TRUE(DataExtension::IsBetween(10, 10, 0));
    EXPECT_TRUE(DataExtension::IsBetween(0, 10, 0));
    EXPECT_FALSE(DataExtension::IsBetween(11, 10, 0));
    EXPECT_FALSE(DataExtension::IsBetween(-1, 0, 10));
    EXPECT_TRUE(DataExtension::IsBetween(0.5f, 0.0f, 1.0f));
    std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(DataExtension::IsIndexOf(2, three));
    EXPECT_FALSE(DataExtension::IsIndexOf(3, three));
    EXPECT_FALSE(DataExtension::IsIndexOf(-1, three));

    using engine::Vector2;
    using engine::Vector3;
    EXPECT_EQ(DataExtension::ChangeX(Vector3{1, 2, 3}, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(DataExtension::ChangeY(Vector3{1, 2, 3}, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(DataExtension::ChangeZ(Vector3{1, 2, 3}, 9), (Vector3{1, 2, 9}));
    EXPECT_EQ(DataExtension::ChangeY(Vector2{1, 2}, 9), (Vector2{1, 9}));
    EXPECT_EQ(DataExtension::GetVectorY(Vector3{1, 2, 3}), (Vector3{0, 2, 0}));
    EXPECT_EQ(DataExtension::GetVectorX(Vector2{1, 2}), (Vector2{1, 0}));
    EXPECT_TRUE(DataExtension::NotZero(Vector3{0.01f, 0, 0}));
    // NotZero works with a tolerance: 0.01 counts as a real length, 0.0005 does not.
    EXPECT_FALSE(DataExtension::NotZero(Vector3{0.0005f, 0, 0}));
    EXPECT_EQ(DataExtension::ToQuaternion(Vector3{0, 90, 0}) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(DataExtension::ChangeA(engine::Color::red(), 0.25f), (engine::Color{1, 0, 0, 0.25f}));
}

#include "core/UpdateManager.h"
#include "support/TestSupport.h"

namespace {
// GoogleTest wants one fixture class per suite, so the test that needs an engine gets a suite name
// of its own.
class DataExtensionEngineTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(DataExtensionEngineTest, BindTargetTiesARegistryEntryToAnObject) {
    engine::GameObject* go = engine::GameObject::Create("bound");
    int runs = 0;
    // BindTarget takes the key that AddFrameUpdate returns and gives back the key by which
    // HasUpdate can look up the entry later.
    std::string key = DataExtension::BindTarget(
        UpdateManager::Instance()->AddFrameUpdate([&](float) { ++runs; }, 1), go);
    ASSERT_FALSE(key.empty());
    Frames(2);
    EXPECT_EQ(runs, 2);
    engine::Object::Destroy(go);  // gone at the end of the next frame, which still runs the entry
    Frames(3);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(UpdateManager::Instance()->HasUpdate(key));
}

TEST(DataExtension, RoundToIntRoundsTheFloatItself) {
    // Adding 0.5 in single precision rounds these up before the floor; the value itself is nearer below.
    struct Case {
        float val;
        int expected;
    };
    // 0.49999997 + 0.5 rounds to 1.0 as a float and would floor to 1. From 8388608 upwards floats
    // are one apart, so 8388609 + 0.5 would land on 8388610. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int.
    for (auto c : {Case{0.49999997f, 0}, Case{-0.49999997f, 0}, Case{8388609.0f, 8388609},
                   Case{-8388609.0f, -8388609}, Case{16777215.0f, 16777215}, Case{2.5000002f, 3},
                   Case{-1e10f, -2147483647 - 1}}) {
        EXPECT_EQ(DataExtension::RoundToInt(c.val), c.expected) << c.val;
    }
    // Not-a-number has no nearest integer and gives 0.
    EXPECT_EQ(DataExtension::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(DataExtension::ToEven(0.99999994f), 0);
}

TEST(DataExtension, ClampAngle180TakesAnyFiniteAngleInOneStep) {
    struct Case {
        float val, expected;
    };
    // Exact results are expected even for large inputs: 1e8 is 277777 turns plus 280 degrees, and
    // 280 - 360 is -80. At exactly half a turn the sign of the input stays, so 900 gives 180 and
    // -900 gives -180.
    for (auto c : {Case{900.0f, 180.0f}, Case{-900.0f, -180.0f}, Case{180.0f, 180.0f}, Case{720.0f, 0.0f},
                   Case{-360.0f, 0.0f}, Case{359.5f, -0.5f}, Case{-359.5f, 0.5f}, Case{1e8f, -80.0f},
                   Case{-1e8f, 80.0f}, Case{1e10f, -80.0f}, Case{-1e10f, 80.0f}}) {
        EXPECT_EQ(DataExtension::ClampAngle180(c.val), c.expected) << c.val;
    }
    // Near the top of the float range only the bounds are checked, not an exact angle.
    float huge = DataExtension::ClampAngle180(3.4e38f);
    EXPECT_TRUE(huge >= -180.0f && huge <= 180.0f) << huge;
    // Minus one full turn must give plain zero, not negative zero, which EXPECT_EQ above cannot
    // tell apart.
    EXPECT_FALSE(std::signbit(DataExtension::ClampAngle180(-360.0f)));
    EXPECT_TRUE(std::isinf(DataExtension::ClampAngle180(-INFINITY)));
}
