#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<TrailRenderer*>& Trails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

}  // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("TrailRenderer '" + name() + "': no point " + std::to_string(index));
        return {};
    }
    return mPoints[static_cast<size_t>(index)].position;
}

float TrailRenderer::AgeFraction(int index) const {
    if (index < 0 || index >= positionCount() || mTime <= 0) return 0;
    double age = Time::timeAsDouble() - mPoints[static_cast<size_t>(index)].time;
    return Mathf::Clamp01(static_cast<float>(age / mTime));
}

float TrailRenderer::WidthAt(int index) const { return Mathf::Lerp(mStartWidth, mEndWidth, AgeFraction(index)); }
Color TrailRenderer::ColorAt(int index) const { return Color::Lerp(mStartColor, mEndColor, AgeFraction(index)); }

void TrailRenderer::Tick() {
    double now = Time::timeAsDouble();
    std::erase_if(mPoints, [&](const Point& p) { return now - p.time >= mTime; });
    if (!mEmitting) return;
    Vector3 here = transform()->position();
    if (mPoints.empty() || Vector3::Distance(mPoints.back().position, here) >= mMinVertexDistance)
        mPoints.push_back({here, now});
}

void TrailRenderer::UpdateAll() {
    for (TrailRenderer* t : std::vector<TrailRenderer*>(Trails())) t->Tick();
}

void TrailRenderer::OnEnable() {
    if (std::find(Trails().begin(), Trails().end(), this) == Trails().end()) Trails().push_back(this);
}
void TrailRenderer::OnDisable() { std::erase(Trails(), this); }
void TrailRenderer::OnDestroy() { std::erase(Trails(), this); }

}  // namespace engine
