#pragma once
// The outcome of one judgement of a track item, handed to the judgement sink.
#include <cstdint>

enum class CollisionResult : std::int32_t {
    Miss = 0,         // a ring whose target arc the runner missed
    MissLine = 1,     // a hold-line left too early
    Normal = 2,       // inside the target arc, outside its perfect part
    Perfect = 3,      // the perfect part; every colour ring; every collected diamond
    PerfectLine = 4,  // a hold-line tick held correctly
    None = 5,         // a ring without a target arc passed anywhere else
    WrongColor = 6,   // an extra arc of another colour
    SingleRay = 7,    // a single ray blocker caught the runner
    FourRay = 8,      // a cross or fan blocker caught the runner
};
