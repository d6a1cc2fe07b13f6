/*
 * Checks the text that TextFormat produces and reads back: composite format strings, plain number
 * text, standard numeric formats and parsing. Most tests walk a local table of inputs with
 * hand-written expected strings and append the input to the failure message, so one run reports
 * each mismatching row. The tests share no state and can run in any order. Only the round-trip
 * test joins the two directions, feeding formatted text back to the parser.
 */
#include "core/log/TextFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(TextFormat, CompositeItems) {
    struct Case {
        std::string format;
        std::string expected;
    };
    // Alignment pads the already formatted value: in "{0, 5:D4}" D4 first makes 42 into "0042",
    // then width 5 puts one space in front. Five arguments are passed, so index 4 is the last
    // valid one and "{5}" comes back as written.
    const Case cases[] = {
        {"{0}", "42"},
        {"a{0}b{1}c", "a42bxy c"},
        {"{1}{0}{1}", "xy 42xy "},
        {"{{{0}}}", "{42}"},
        {"{0,5}", "   42"},
        {"{0,-5}|", "42   |"},
        {"{0, 5:D4}", " 0042"},
        {"{2:F3}", "1.500"},
        {"{3}", "False"},
        {"{4}", "c"},
        // Mistakes stay visible instead of failing.
        {"{5}", "{5}"},
        {"{x}", "{x}"},
        {"open {0", "open {0"},
        {"lone } brace", "lone } brace"},
    };
    for (const Case& c : cases) {
        // The string argument ends in a space on purpose, so padding or trimming that touched it
        // would show: "a{0}b{1}c" must give "a42bxy c".
        EXPECT_EQ(TextFormat::Format(c.format, 42, "xy ", 1.5f, false, 'c'), c.expected) << c.format;
    }
}

TEST(TextFormat, PlainNumberText) {
    struct Case {
        double value;
        bool isFloat;
        std::string expected;
    };
    // A float shows at most 7 significant digits and a double at most 15. A whole part with more
    // digits than that switches to an exponent: 1234567 stays plain, 12345678 becomes
    // 1.234568E+07. On the small side 0.0001 is still plain and 0.00001 is not.
    const Case cases[] = {
        {1.5, true, "1.5"},
        {0.1, true, "0.1"},
        {-2.25, true, "-2.25"},
        {100, true, "100"},
        {1234567, true, "1234567"},
        {12345678, true, "1.234568E+07"},
        {1234567890, true, "1.234568E+09"},
        {0.0001, true, "0.0001"},
        {0.00001, true, "1E-05"},
        {0.000012345, true, "1.2345E-05"},
        {1.0 / 3.0, true, "0.3333333"},
        {-0.0, true, "0"},
        {0.1, false, "0.1"},
        {1.0 / 3.0, false, "0.333333333333333"},
        {1e15, false, "1E+15"},
        {123456789012345.0, false, "123456789012345"},
    };
    for (const Case& c : cases) {
        // The cast picks the float overload. Without it 1.0 / 3.0 would print 15 digits in the
        // float rows too.
        std::string text = c.isFloat ? TextFormat::ToText(static_cast<float>(c.value)) : TextFormat::ToText(c.value);
        EXPECT_EQ(text, c.expected) << c.value;
    }
    EXPECT_EQ(TextFormat::ToText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(TextFormat::ToText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(TextFormat::ToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    // This value does not fit in 32 bits, so a narrowing on the way to text would change it.
    EXPECT_EQ(TextFormat::ToText(int64_t{-9000000000}), "-9000000000");
}

TEST(TextFormat, StandardFormats) {
    struct Case {
        double value;
        std::string format;
        std::string expected;
    };
    // Without a precision, F and N use two decimals and E uses six. E writes at least three
    // exponent digits, G at least two. Rounding comes before grouping: 999.999 under N2 carries to
    // 1000.00 and only then needs its comma.
    const Case cases[] = {
        {1.5, "F", "1.50"},
        {2.5, "F0", "3"},  // half away from zero
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {-0.001, "F2", "0.00"},
        {1234567.891, "N", "1,234,567.89"},
        {999.999, "N2", "1,000.00"},
        {0.5, "N0", "1"},
        {1234.5, "E", "1.234500E+003"},
        {1234.5, "e2", "1.23e+003"},
        {0.00012, "E1", "1.2E-004"},
        {1234.5678, "G6", "1234.57"},
        {1234.5678, "G2", "1.2E+03"},
        {0.1, "R", "0.1"},
        {7, "Q", "7"},  // not a standard format: plain text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // Floats carry 7 significant digits into every format.
    EXPECT_EQ(TextFormat::FormatNumber(123456789.0f, "F0"), "123456800");
    // As a double, 1.1f is about 1.100000024, so nine decimals would expose the float's error if
    // the value were not cut to 7 digits first.
    EXPECT_EQ(TextFormat::FormatNumber(1.1f, "F9"), "1.100000000");
    // R has to give text that reads back as the same number, so here it prints eight digits;
    // 1.677722E+07 would read back as 16777220.
    EXPECT_EQ(TextFormat::FormatNumber(16777216.0f, "R"), "16777216");
    // Integers.
    EXPECT_EQ(TextFormat::FormatNumber(int64_t{42}, "D5"), "00042");
    // The precision of D counts digits only, so the sign comes on top and the text is six
    // characters long.
    EXPECT_EQ(TextFormat::FormatNumber(int64_t{-42}, "D5"), "-00042");
    EXPECT_EQ(TextFormat::FormatNumber(int64_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(TextFormat::FormatNumber(int64_t{3}, "F1"), "3.0");
    EXPECT_EQ(TextFormat::FormatNumber(int64_t{255}, "X4"), "00FF");
    EXPECT_EQ(TextFormat::Format("{0:x}", -1), "ffffffff");  // the width of an int
    // An 8-bit unsigned argument is formatted as a number, not as a character, unlike the char
    // passed in CompositeItems.
    EXPECT_EQ(TextFormat::Format("{0:X}", uint8_t{200}), "C8");
    EXPECT_EQ(TextFormat::Format("{0:D3}", 1.5), "1.5");  // D is for integers only
}

TEST(TextFormat, Parsing) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks and tabs around the number are accepted, but the rest must be one decimal integer
    // with at most one sign. Both ends of the int range parse, and one past the top fails instead
    // of wrapping.
    const IntCase ints[] = {
        {"0", true, 0},      {"-17", true, -17},       {"+5", true, 5},           {"  12\t", true, 12},
        {"", false, 0},      {"-", false, 0},          {"1.5", false, 0},         {"12a", false, 0},
        {"2147483647", true, 2147483647},              {"2147483648", false, 0},  {"-2147483648", true, -2147483647 - 1},
        {"+-1", false, 0},   {"0x10", false, 0},
    };
    for (const IntCase& c : ints) {
        // Starts at a value that no row expects, so a success that left the output unwritten would
        // be noticed. After a failure the output is not checked.
        int v = 99;
        EXPECT_EQ(TextFormat::TryParseInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    struct FloatCase {
        const char* text;
        bool ok;
        float value;
    };
    // The decimal separator is a point, so "1,5" fails. A number too large for the type fails as
    // well instead of becoming infinity, and the short spelling "inf" is refused although
    // "-Infinity" is read below.
    const FloatCase floats[] = {
        {"1.5", true, 1.5f},  {"-0.25", true, -0.25f}, {" 3 ", true, 3.0f},      {".5", true, 0.5f},
        {"1E-05", true, 1e-5f}, {"2e3", true, 2000.0f}, {"1,5", false, 0},        {"abc", false, 0},
        {"inf", false, 0},    {"1e400", false, 0},     {"", false, 0},
    };
    for (const FloatCase& c : floats) {
        float v = 99;
        EXPECT_EQ(TextFormat::TryParseFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        }
    }
    float v = 0;
    ASSERT_TRUE(TextFormat::TryParseFloat("-Infinity", v));
    EXPECT_TRUE(std::isinf(v) && v < 0);
    ASSERT_TRUE(TextFormat::TryParseFloat("NaN", v));
    // NaN compares unequal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(v));
}

TEST(TextFormat, RoundTripsFloatText) {
    for (float f : {0.1f, 1.5f, -3.75f, 1234.567f, 1e-7f, 6.02e23f, 0.3333333f}) {
        float back = 0;
        ASSERT_TRUE(TextFormat::TryParseFloat(TextFormat::ToText(f), back)) << f;
        // Seven digits do not identify every float exactly, so the comparison allows a few units
        // in the last place.
        EXPECT_FLOAT_EQ(back, f);
    }
}

TEST(TextFormat, FixedSignOfValuesThatRoundToZero) {
    // However far below the last place a negative value lies, a result that rounds to zero prints without a sign.
    struct Case {
        double value;
        std::string format;
        std::string expected;
    };
    // The sign depends on the rounded digits, not on the input: -0.004 rounds to 0.00 and loses
    // it, while -0.005 rounds away from zero to -0.01 and keeps it.
    const Case cases[] = {
        {-0.004, "F2", "0.00"},   {-0.0006, "F2", "0.00"}, {-0.00096, "F2", "0.00"}, {-1e-9, "F2", "0.00"},
        {-0.4, "F0", "0"},        {-0.06, "F0", "0"},      {-0.006, "N1", "0.0"},     {-0.0004, "N", "0.00"},
        {-0.005, "F2", "-0.01"},  {-0.5, "F0", "-1"},      {0.0006, "F2", "0.00"},    {0.0096, "F1", "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // The same rule is checked through the float overload and, below, through a composite format
    // string.
    EXPECT_EQ(TextFormat::FormatNumber(-0.0006f, "F2"), "0.00");
    EXPECT_EQ(TextFormat::Format("{0:F2}", {-0.0006}), "0.00");
}

}  // namespace
