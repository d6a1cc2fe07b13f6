/*
 * Keeps debug lines in one shared list that DrawLine appends to and lines() prunes before
 * returning a reference to it, so later calls change what that reference shows.
 */
#include "engine/render/Debug.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<DebugLine> gLines;

bool RunOut(const DebugLine& l, long long frame, double now) {
    // A timed line is still kept at exactly its expiry time.
    return l.forFrame ? l.frame < frame : now > l.expires;
}

void Prune() {
    const long long frame = Time::frameCount();
    const double now = Time::unscaledTimeAsDouble();
    std::erase_if(gLines, [&](const DebugLine& l) { return RunOut(l, frame, now); });
}

}  // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    if (gLines.size() >= kMaxLines) {
        Prune();
        // Drops a quarter (16384 of 65536) at once, so the costly shift from the front of the
        // vector stays rare.
        if (gLines.size() >= kMaxLines) gLines.erase(gLines.begin(), gLines.begin() + static_cast<long>(kMaxLines / 4));
    }
    DebugLine l{start, end, color, depthTest, Time::frameCount(), 0, duration <= 0.0f};
    if (!l.forFrame) l.expires = Time::unscaledTimeAsDouble() + duration;
    gLines.push_back(l);
}

const std::vector<DebugLine>& Debug::lines() {
    Prune();
    return gLines;
}

void Debug::Clear() { gLines.clear(); }

}  // namespace engine
