#pragma once
// The engine's one random generator. Every draw of the game goes through it, so re-seeding it with
// `InitState` makes a whole run (a chart's blockers, a shuffle) reproducible.
//
// The generator is xorshift128. At start-up it is seeded from the operating system; Engine::Reset re-seeds
// it with a fixed value, so headless tests are deterministic even when they do not seed it themselves.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    // The full generator state, to save and restore a sequence.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(State s);

    // A uniform integer in [minInclusive, maxExclusive); `minInclusive` when both are equal. With the bounds
    // swapped (max < min) the draw covers (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform float in [0, 1], both ends reachable.
    static float value();
    // A uniform point in the unit disc / ball; a uniform point on the unit sphere.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();

    // The next raw 32-bit output.
    static uint32_t NextUInt();

    // The seed Engine::Reset applies.
    static constexpr int kResetSeed = 0x5EED;
};

}  // namespace engine
