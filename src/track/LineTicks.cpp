#include "track/LineTicks.h"

#include <algorithm>
#include <cmath>


int LineTicks::MaxFor(float duration, int perfectTimes) {
    if (!(duration > 0.0f)) return 0;
    const double ticks = std::floor(static_cast<double>(duration) * 1000.0 / std::max(perfectTimes, 1));
    return static_cast<int>(std::min(ticks, 1e9));
}

bool LineTicks::Tick(float passed, int perfectTimes) {
    if (perfectCount >= MaxPerfectCount) return false;
    const float elapsed = (passed - m_PerfectOldTime) * 1000.0f;
    if (elapsed < static_cast<float>(std::max(perfectTimes, 1))) return false;
    ++perfectCount;
    m_PerfectOldTime = passed;
    return true;
}
