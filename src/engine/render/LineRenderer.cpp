/*
 * Edits the list of points and works out width and colour at a point: Fraction gives its share of
 * the line's length, and the base class turns that share into a value.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    Vector3 fill = mPositions.empty() ? Vector3{} : mPositions.back();
    // The fill value matters only when the list grows.
    mPositions.resize(static_cast<size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': no point " + std::to_string(index));
        return {};
    }
    return mPositions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': no point " + std::to_string(index) + " to set (it has " +
                     std::to_string(positionCount()) + ")");
        return;
    }
    mPositions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    // A refused index yields the zero vector, which in local space becomes the object's own
    // position.
    return mUseWorldSpace ? p : transform()->TransformPoint(p);
}

float LineRenderer::Fraction(int index) const {
    // Past this test there are at least two points, so the division by the count less one is
    // valid.
    if (index <= 0 || index >= positionCount()) return 0;
    float total = 0, upTo = 0;
    // Walks the whole line on each call. Points at x 0, 3 and 10 give index 1 the fraction 0.3.
    // The closing segment of a loop is not counted.
    for (size_t i = 1; i < mPositions.size(); ++i) {
        total += Vector3::Distance(mPositions[i - 1], mPositions[i]);
        if (static_cast<int>(i) == index) upTo = total;
    }
    // A line of one repeated point runs by index instead.
    if (total <= 0) return static_cast<float>(index) / static_cast<float>(positionCount() - 1);
    return upTo / total;
}

float LineRenderer::WidthAt(int index) const { return WidthAlong(Fraction(index)); }
Color LineRenderer::ColorAt(int index) const { return ColorAlong(Fraction(index)); }

}  // namespace engine
