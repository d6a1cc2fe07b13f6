#pragma once
// Calendar date and time of day, counted in 100-nanosecond ticks since 0001-01-01 00:00 (the proleptic
// Gregorian calendar), with a kind telling whether the value is local time, UTC or unspecified.
//
//   DateTime now = DateTime::Now();                 // local wall clock
//   if (now.Date() > stored.Date()) ...             // comparisons use the ticks only, not the kind
//
// Field reads use the value's own fields, with no time-zone conversion; ToLocalTime/ToUniversalTime convert
// through the system's time-zone rules. The clock behind Now/UtcNow can be replaced (tests); Engine::Reset puts
// the system clock back.
#include <compare>
#include <cstdint>
#include <functional>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped into that range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A date and time from its parts. Parts out of range (month 13, 30 February, hour 24...) give MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime FromUnixTimeSeconds(int64_t seconds);  // UTC
    // Seconds since 1970-01-01 UTC; local and unspecified values are converted from local time first.
    int64_t ToUnixTimeSeconds() const;

    DateTime ToLocalTime() const;      // a UTC (or unspecified) value seen on the local clock
    DateTime ToUniversalTime() const;  // a local (or unspecified) value converted to UTC

    int64_t Ticks() const { return mTicks; }
    DateTimeKind Kind() const { return mKind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(mTicks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(mTicks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(mTicks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(mTicks / TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((mTicks / TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(mTicks - mTicks % TicksPerDay, mKind); }
    int64_t TimeOfDayTicks() const { return mTicks % TicksPerDay; }

    // Results beyond MinValue or MaxValue are clamped.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Keeps the day of the month where it exists, else the month's last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.mTicks == b.mTicks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.mTicks <=> b.mTicks; }

    // Replaces the clock behind Now/UtcNow with one answering UTC ticks; an empty function restores the system
    // clock.
    static void SetClock(std::function<int64_t()> utcTicks);

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t mTicks = 0;
    DateTimeKind mKind = DateTimeKind::Unspecified;
};

}  // namespace engine
