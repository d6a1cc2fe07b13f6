/*
 * Draws number series and upright marks as debug line segments. Both Series overloads forward to
 * one template, which converts each value to float, so integer and float series are clipped and
 * placed alike.
 */
#include "rhythm/DebugView.h"

#include <algorithm>

#include "engine/render/Debug.h"

namespace debugview {
namespace {

template <typename T>
void Polyline(const std::vector<T>& values, int from, int count, engine::Vector3 origin, float scale,
              engine::Color color) {
    // Index of the last point, not one past it: each segment joins f and f + 1, so three points
    // give two lines, and a single point draws nothing.
    const int last = std::min(from + count, static_cast<int>(values.size())) - 1;
    // A negative `from` skips the absent frames but keeps the offset: with from = -5, value 0
    // appears five frame widths in.
    for (int f = std::max(from, 0); f < last; ++f) {
        const float x = static_cast<float>(f - from) * kFrameWidth;
        engine::Debug::DrawLine(origin + engine::Vector3{x, static_cast<float>(values[size_t(f)]) * scale, 0},
                                origin + engine::Vector3{x + kFrameWidth, static_cast<float>(values[size_t(f) + 1]) * scale, 0},
                                color);
    }
}

}  // namespace

void Series(const std::vector<float>& values, int from, int count, engine::Vector3 origin, float scale,
            engine::Color color) {
    Polyline(values, from, count, origin, scale, color);
}

void Series(const std::vector<int>& values, int from, int count, engine::Vector3 origin, float scale,
            engine::Color color) {
    Polyline(values, from, count, origin, scale, color);
}

void Mark(int offset, float height, engine::Vector3 origin, engine::Color color) {
    const engine::Vector3 base = origin + engine::Vector3{static_cast<float>(offset) * kFrameWidth, 0, 0};
    engine::Debug::DrawLine(base, base + engine::Vector3{0, height, 0}, color);
}

}  // namespace debugview
