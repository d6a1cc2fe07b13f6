#pragma once
// The opening of a black-hole section, kept clear in authored charts. When a section opens, the runner is
// parked at the section's split angle and the steering is held for the opening (BlackHoleDelayTime plus
// BlackHoleDelayShowTime of song time); the runners then need a moment to turn to the section's rings, which
// lie elsewhere. A ring the generator placed in that window cannot be reached, by a player or by the
// auto-steering, and its judgement would depend on the frame rate. `ringbeat author` therefore drops the
// plain rings of a section that come sooner than ClearSeconds() after its start; an action a dropped ring
// carried (a star, a scenery pulse) moves to the section's next note. Notes of other kinds stay.
//
//   ClearedChart c = ClearBlackHoleOpenings(chartText, ChartOpenings::ClearSeconds());
//   if (c.removed > 0) write(c.chart);
#include <string>

struct ClearedChart {
    std::string chart;
    int removed = 0;  // plain rings dropped
};

namespace ChartOpenings {
// Seconds after which a section's first ring can be reached: the opening of the game's tuning and
// kTurnSeconds more.
constexpr double kTurnSeconds = 0.4;
double ClearSeconds();
}  // namespace ChartOpenings

// The chart text (two header lines, then tab-separated rows of type, time in ms, ...) with the plain rings
// of each black-hole section that lie within `clearSeconds` of its start dropped; the text is kept as it is
// otherwise, line ends included.
ClearedChart ClearBlackHoleOpenings(const std::string& chart, double clearSeconds);
