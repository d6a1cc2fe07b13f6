/*
 * Keeps a trail's points in order of age and derives width and colour from that age. Tick expires
 * old points and then records the current position; the lookups read what it left behind.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("TrailRenderer '" + name() + "': no point " + std::to_string(index));
        return {};
    }
    return mPoints[static_cast<size_t>(index)].position;
}

float TrailRenderer::AgeFraction(int index) const {
    // A lifetime of 0 returns here, which also keeps it out of the division below.
    if (index < 0 || index >= positionCount() || mTime <= 0) return 0;
    double age = Time::timeAsDouble() - mPoints[static_cast<size_t>(index)].time;
    // A point 2 seconds old with a lifetime of 5 gives 0.4.
    return Mathf::Clamp01(static_cast<float>(age / mTime));
}

float TrailRenderer::WidthAt(int index) const { return WidthAlong(AgeFraction(index)); }
Color TrailRenderer::ColorAt(int index) const { return ColorAlong(AgeFraction(index)); }

void TrailRenderer::Tick() {
    double now = Time::timeAsDouble();
    // Expiry comes before the emitting check so that a stopped trail still fades away.
    std::erase_if(mPoints, [&](const Point& p) { return now - p.time >= mTime; });
    if (!mEmitting) return;
    Vector3 here = transform()->position();
    if (mPoints.empty() || Vector3::Distance(mPoints.back().position, here) >= mMinVertexDistance)
        mPoints.push_back({here, now});
}

void TrailRenderer::UpdateAll() {
    for (TrailRenderer* t : std::vector<TrailRenderer*>(enabledInstances())) t->Tick();
}

}  // namespace engine
