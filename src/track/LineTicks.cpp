/*
 * Turns song time into whole tick counts for a held line. Begin fixes the total and rewinds the
 * clock; after it a frame goes to Held or Away. Both compare the ticks due with dueCount, and Held
 * pays out the difference while Away drops it.
 */
#include "track/LineTicks.h"

#include <algorithm>
#include <cmath>

namespace {
double Interval(int perfectTimes) { return static_cast<double>(std::max(perfectTimes, 1)); }
}  // namespace

int LineTicks::DueBy(float start, float t, int perfectTimes) {
    const double ms = (static_cast<double>(t) - static_cast<double>(start)) * 1000.0;
    // Written as a negation so that a NaN time also gives 0.
    if (!(ms > 0.0)) return 0;
    // The 1e9 cap keeps the cast within int range for tiny intervals and huge times.
    return static_cast<int>(std::min(std::floor(ms / Interval(perfectTimes) + 1e-4), 1e9));
}

int LineTicks::MaxFor(float start, float end, int perfectTimes) { return DueBy(start, end, perfectTimes); }

void LineTicks::Begin(float start, float end, int ticksMs) {
    startTime = start;
    perfectTimes = std::max(ticksMs, 1);
    MaxPerfectCount = MaxFor(start, end, perfectTimes);
    perfectCount = 0;
    dueCount = 0;
    MoveClock(0);
}

int LineTicks::DueNow(float passed) const { return std::min(DueBy(startTime, passed, perfectTimes), MaxPerfectCount); }

void LineTicks::MoveClock(int due) {
    dueCount = due;
    m_PerfectOldTime =
        static_cast<float>(static_cast<double>(startTime) + static_cast<double>(dueCount) * Interval(perfectTimes) / 1000.0);
}

int LineTicks::Held(float passed) {
    const int due = DueNow(passed);
    // With 10 due, dueCount 7 and 5 left to give, this gives 3; a song time that went back gives
    // 0.
    const int given = std::clamp(due - dueCount, 0, std::max(MaxPerfectCount - perfectCount, 0));
    perfectCount += given;
    if (due > dueCount) MoveClock(due);
    return given;
}

void LineTicks::Away(float passed) {
    const int due = DueNow(passed);
    if (due > dueCount) MoveClock(due);
}
