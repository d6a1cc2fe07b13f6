/*
 * Checks DateTime's calendar conversion, arithmetic, unix time, zone conversion and replaceable
 * clock. Expected values are mostly built from calendar parts without a kind; they match Utc and
 * Local values alike, so equality does not look at the kind and the tests check Kind() on its own.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Runs the test under a fixed time zone given in POSIX form ("XYZ-2" is two hours east of UTC).
class ZoneGuard : public testsupport::ScopedEnv {
public:
    // Must exist before the conversions it is meant to affect; ScopedEnv holds the variable for
    // its lifetime.
    explicit ZoneGuard(const char* tz) : ScopedEnv("TZ", tz) {}
};

TEST(DateTime, CalendarPartsRoundTrip) {
    struct Case {
        int y, m, d;
        engine::DayOfWeek weekday;
        int dayOfYear;
    };
    // 29 February is day 31 + 29 = 60, and 31 December is day 365 or, in a leap year, 366.
    const Case cases[] = {
        {1, 1, 1, engine::DayOfWeek::Monday, 1},
        {1970, 1, 1, engine::DayOfWeek::Thursday, 1},
        {2000, 2, 29, engine::DayOfWeek::Tuesday, 60},
        {2023, 12, 31, engine::DayOfWeek::Sunday, 365},
        {2024, 12, 31, engine::DayOfWeek::Tuesday, 366},
        {9999, 12, 31, engine::DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime t(c.y, c.m, c.d, 13, 45, 30, 250);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 45);
        EXPECT_EQ(t.Second(), 30);
        EXPECT_EQ(t.Millisecond(), 250);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // Every day over a few centuries maps back to itself.
    for (int64_t day = 0; day < 3'652'059; day += 37) {
        // t lies at midnight, so year, month and day alone are enough to rebuild the same ticks.
        DateTime t(day * DateTime::TicksPerDay);
        EXPECT_EQ(DateTime(t.Year(), t.Month(), t.Day()).Ticks(), t.Ticks());
    }
}

TEST(DateTime, InvalidPartsGiveMinValue) {
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue());
    // A valid leap day guards against a constructor that answers MinValue for everything.
    EXPECT_NE(DateTime(2024, 2, 29), DateTime::MinValue());
}

TEST(DateTime, Arithmetic) {
    DateTime t(2024, 1, 31, 23, 59, 0);
    // February 2024 has no 31st, so the day is cut to 29 and the time of day stays.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 23, 59, 0));
    EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 23, 59, 0));
    // Goes through 2025-01-31 first, then cuts to the 28th, as 2025 is no leap year.
    EXPECT_EQ(t.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 23, 59, 0));
    EXPECT_EQ(t.AddMinutes(2), DateTime(2024, 2, 1, 0, 1, 0));
    EXPECT_EQ(t.AddDays(-31).Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(t.AddSeconds(0.5).Millisecond(), 500);
    // Results beyond either end stop at that end instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1));
}

TEST(DateTime, UnixSecondsAndZones) {
    ZoneGuard zone("XYZ-2");
    DateTime utc = DateTime::FromUnixTimeSeconds(1'700'000'000);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2023, 11, 14, 22, 13, 20));
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Two hours on from 22:13:20 passes midnight, so the day changes too.
    EXPECT_EQ(local, DateTime(2023, 11, 15, 0, 13, 20));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_EQ(utc.ToUnixTimeSeconds(), 1'700'000'000);
}

TEST(DateTime, InjectedClock) {
    ZoneGuard zone("XYZ-2");
    DateTime fixed(2024, 3, 10, 23, 30, 0, 0, DateTimeKind::Utc);
    // The lambda holds fixed by reference, so the clock must be replaced before this test returns.
    DateTime::SetClock([&] { return fixed.Ticks(); });
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    // 23:30 UTC is 01:30 the next day in this zone, so Today differs from the UTC date.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 11, 1, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 11));
    engine::Engine::Reset();  // puts the system clock back
    EXPECT_GT(DateTime::UtcNow().Year(), 2023);
    EXPECT_NE(DateTime::UtcNow(), fixed);
}

}  // namespace
