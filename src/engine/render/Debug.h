#pragma once
// Debug lines: development drawings in the scene, kept as data here and drawn by the drawing backend over the
// frame (headless they are only kept). A line with duration 0 lives for the frame it was drawn in; a longer
// one until that many seconds of unscaled time have passed, so a paused game keeps its lines running out.
//
//   Debug::DrawLine(a, b, Color::red());          // this frame
//   Debug::DrawLine(a, b, Color::green(), 2.0f);  // two seconds
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    bool depthTest = true;
    long long frame = 0;      // the frame it was drawn in
    double expires = 0;       // unscaled time it runs out at (duration > 0)
    bool forFrame = true;     // duration 0: only its own frame
};

class Debug {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f,
                         bool depthTest = true);
    // From `start` along `dir` (its length is the line's length).
    static void DrawRay(Vector3 start, Vector3 dir, Color color = Color::white(), float duration = 0.0f,
                        bool depthTest = true) {
        DrawLine(start, start + dir, color, duration, depthTest);
    }
    // The lines to draw now (the run-out ones are dropped first).
    static const std::vector<DebugLine>& lines();
    static void Clear();

    // At most this many lines are kept; past it the oldest go first.
    static constexpr size_t kMaxLines = 1 << 16;
};

}  // namespace engine
