/*
 * Checks the conversion between engine::DateTime and month/day/year text in both directions. One
 * table of values is written out and parsed back, a second holds further spellings the parser
 * accepts, and a list of unusable texts must each give std::nullopt, so failure shows as an empty
 * optional.
 */
#include "data/DateText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::DateTime;

TEST(DateText, WritesEnUsShortDatesAndTwelveHourTimes) {
    struct Case {
        DateTime value;
        const char* shortDate;
        const char* full;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1), "1/1/1970", "1/1/1970 12:00:00 AM"},
        {DateTime(2000, 1, 1, 0, 0, 0), "1/1/2000", "1/1/2000 12:00:00 AM"},
        {DateTime(2024, 12, 31, 12, 5, 9), "12/31/2024", "12/31/2024 12:05:09 PM"},
        {DateTime(2024, 2, 29, 23, 59, 59), "2/29/2024", "2/29/2024 11:59:59 PM"},
        {DateTime(2023, 7, 4, 9, 30, 0), "7/4/2023", "7/4/2023 9:30:00 AM"},
        {DateTime(2023, 7, 4, 13, 0, 1), "7/4/2023", "7/4/2023 1:00:01 PM"},
        {DateTime::MinValue(), "1/1/0001", "1/1/0001 12:00:00 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateText::ToShortDateString(c.value), c.shortDate);
        EXPECT_EQ(DateText::ToDateTimeString(c.value), c.full);
        // The text carries whole seconds only, so the expected value drops the ticks below a
        // second before comparing.
        EXPECT_EQ(DateText::Parse(c.full), DateTime(c.value.Ticks() - c.value.Ticks() % DateTime::TicksPerSecond))
            << c.full;
        EXPECT_EQ(DateText::Parse(c.shortDate), c.value.Date()) << c.shortDate;
    }
}

TEST(DateText, ReadsTheFormsOurOwnTextTakes) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // With a marker, hour 12 is the special one: 12:30 am is 0:30 and 12:30 PM stays 12:30, while
    // 7:05 PM becomes 19:05. Without a marker the hour is read on the 24-hour clock.
    const Case cases[] = {
        {"12/25/2020 12:30:00 PM", DateTime(2020, 12, 25, 12, 30, 0)},
        {"12/25/2020 12:30:00 am", DateTime(2020, 12, 25, 0, 30, 0)},
        {"  3/7/2021  ", DateTime(2021, 3, 7)},
        {"03/07/2021", DateTime(2021, 3, 7)},
        {"3/7/2021 7:05 PM", DateTime(2021, 3, 7, 19, 5, 0)},
        {"3/7/2021 19:05:30", DateTime(2021, 3, 7, 19, 5, 30)},
        {"3/7/2021 0:00:00", DateTime(2021, 3, 7)},
        {"3/7/2021 7:05:30PM", DateTime(2021, 3, 7, 19, 5, 30)},
    };
    for (const Case& c : cases) EXPECT_EQ(DateText::Parse(c.text), c.expected) << c.text;
}

TEST(DateText, RefusesTextThatIsNoSuchDate) {
    // A marker limits the hour to 1..12, so 13 PM and 0 AM fail although 0:00:00 without one is
    // accepted above.
    const char* junk[] = {
        "",           "junk",         "1/1/1970#0",          "2/30/2024",          "13/1/2024",
        "0/1/2024",   "1/1/70",       "1/1/19700",           "2024-01-05",         "1/1/2000 13:00:00 PM",
        "1/1/2000 0:00:00 AM",        "1/1/2000 24:00:00",   "1/1/2000 12:60:00",  "1/1/2000 12:00:00 XM",
        "1/1/2000x",  "1/1/2000 12",  "1/1/2000 12:00:00 AM extra",               
        "１/1/2000",  "-1",
    };
    for (const char* text : junk) EXPECT_EQ(DateText::Parse(text), std::nullopt) << text;
}

}  // namespace
