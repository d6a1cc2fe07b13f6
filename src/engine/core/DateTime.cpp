/*
 * Does calendar arithmetic on a count of 100-nanosecond ticks since 0001-01-01, carried with a
 * kind such as UTC or local. DaysFromCivil turns a date into a day number and Civil turns it back;
 * the date parts and AddMonths are built on that pair. Additions that leave the range stop at 0 or
 * MaxTicks instead of wrapping. The current time comes from a replaceable clock or the system's,
 * and local conversions use the C library's time zone rules.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Loop.h"

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the very end of a year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month in a year starting in March: April is month 1, and (153 + 2) / 5 gives
    // March's 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 0001-01-01 the year is 0 and doe is 306, and 306 -
    // 719468 + 719162 gives day 0.
    return era * 146097 + doe - 719468 + 719162;  // days since 1970-01-01, shifted to 0001-01-01
}

struct ClockState {
    std::function<int64_t()> clock;
    bool hooked = false;
};
ClockState& Clock() {
    static ClockState s;
    return s;
}

// Takes long double so that callers can add without int64 overflow; the range is tested before the
// cast, which is undefined for values that do not fit.
int64_t Clamp(long double ticks) {
    if (ticks <= 0) return 0;
    if (ticks >= static_cast<long double>(DateTime::MaxTicks)) return DateTime::MaxTicks;
    return static_cast<int64_t>(ticks);
}

// Plain division rounds towards zero; this rounds down, so -5 by 10 gives -1 rather than 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : mTicks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), mKind(kind) {}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : mKind(kind) {
    // An invalid part leaves mTicks at its initial value without any error, so callers who must
    // tell the difference ask IsValid first.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return;
    mTicks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // H. Hinnant's civil_from_days over days since 1970-01-01.
    int64_t z = mTicks / TicksPerDay - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so that a cycle's last day stays in its year: doe 146096
    // gives (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, which belong to the next
    // calendar year; the line below adds that year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(mTicks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(Clamp(static_cast<long double>(mTicks) + static_cast<long double>(ticks)), mKind);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    // Rounds to a whole tick, so fractions of the larger units survive: AddDays(0.5) arrives here
    // as 43,200,000 ms.
    long double ticks = std::round(static_cast<long double>(ms) * TicksPerMillisecond);
    return DateTime(Clamp(static_cast<long double>(mTicks) + ticks), mKind);
}
DateTime DateTime::AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
DateTime DateTime::AddMinutes(double m) const { return AddMilliseconds(m * 60'000.0); }
DateTime DateTime::AddHours(double h) const { return AddMilliseconds(h * 3'600'000.0); }
DateTime DateTime::AddDays(double d) const { return AddMilliseconds(d * 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Months counted from zero. 31 January 2023 plus 1 gives 24277, so year 2023 and month 2, and
    // the day is cut to 28. Taking the month off again therefore gives 28 January.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t ny = FloorDiv(total, 12);
    int nm = static_cast<int>(total - ny * 12) + 1;
    if (ny < 1) return DateTime(0, mKind);
    if (ny > 9999) return DateTime(MaxTicks, mKind);
    int nd = d < DaysInMonth(static_cast<int>(ny), nm) ? d : DaysInMonth(static_cast<int>(ny), nm);
    return DateTime(DaysFromCivil(ny, nm, nd) * TicksPerDay + TimeOfDayTicks(), mKind);
}

void DateTime::SetClock(std::function<int64_t()> utcTicks) {
    auto& c = Clock();
    if (!c.hooked) {
        c.hooked = true;
        // Registered once, however often the clock is set; the reset brings back the system clock.
        Engine::AddToResetSlot(ResetSlot::Clock, [] { Clock().clock = nullptr; });
    }
    c.clock = std::move(utcTicks);
}

DateTime DateTime::UtcNow() {
    auto& c = Clock();
    if (c.clock) return DateTime(c.clock(), DateTimeKind::Utc);
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return DateTime(Clamp(static_cast<long double>(seconds) * TicksPerSecond + UnixEpochTicks), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    int64_t utc = mKind == DateTimeKind::Utc ? mTicks : ToUniversalTime().mTicks;
    // Rounded down, so half a second before 1970 is -1 and not 0.
    return FloorDiv(utc - UnixEpochTicks, TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    if (mKind == DateTimeKind::Local) return *this;
    // Any kind but Local is read as UTC. Only whole seconds go into the zone lookup; its offset is
    // added to the full ticks, which keeps the fraction.
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(mTicks - UnixEpochTicks, TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return DateTime(mTicks, DateTimeKind::Local);
    return DateTime(Clamp(static_cast<long double>(mTicks) + static_cast<long double>(local.tm_gmtoff) * TicksPerSecond),
                    DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (mKind == DateTimeKind::Utc) return *this;
    int y, m, d;
    Civil(y, m, d);
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // Lets mktime decide whether summer time applies, since the value does not record it.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && !(y == 1969 && m == 12 && d == 31))
        return DateTime(mTicks, DateTimeKind::Utc);
    // mktime works in whole seconds, so the fraction is put back here.
    int64_t sub = mTicks % TicksPerSecond;
    return DateTime(Clamp(static_cast<long double>(seconds) * TicksPerSecond + UnixEpochTicks + sub),
                    DateTimeKind::Utc);
}

}  // namespace engine
