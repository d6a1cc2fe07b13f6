#pragma once
// Drawing helpers of the analysis's development views: series and marks as engine debug lines (drawn by the
// drawing backend for the current frame only). x runs along frames, kFrameWidth world units per frame, from
// the frame the view starts at; each view has its own strip in y.
#include <vector>

#include "engine/core/Math.h"

namespace debugview {

constexpr float kFrameWidth = 0.1f;
// Height of one band's strip, and how many world units one unit of a series is.
constexpr float kRowHeight = 12.0f;
constexpr float kValueScale = 0.1f;

// The polyline of values[from .. from + count) (clipped to the values there are), starting at `origin`.
void Series(const std::vector<float>& values, int from, int count, engine::Vector3 origin, float scale,
            engine::Color color);
void Series(const std::vector<int>& values, int from, int count, engine::Vector3 origin, float scale,
            engine::Color color);
// One upright bar of `height` at frame offset `offset` from `origin`.
void Mark(int offset, float height, engine::Vector3 origin, engine::Color color);

}  // namespace debugview
