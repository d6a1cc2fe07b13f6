#pragma once
// The engine's one random generator. Every draw of the game goes through it, so re-seeding it with
// `InitState` makes a whole run (a chart's blockers, a shuffle) reproducible.
//
// The generator is xorshift128. At start-up it is seeded from the operating system; Engine::Reset re-seeds
// it with a fixed value, so headless tests are deterministic even when they do not seed it themselves.
//
// `RandomStream` is the same generator as a value of its own, for engine parts that must not take draws from
// the game's sequence (each particle system has one): the same seed gives the same draws as `Random`.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomStream {
public:
    // The full generator state, to save and restore a sequence.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomStream(uint32_t seed = 0) { InitState(static_cast<int>(seed)); }

    void InitState(int seed);
    State state() const { return mState; }
    void SetState(State s);

    // The draws of `Random` below, from this stream.
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();
    uint32_t NextUInt();

private:
    State mState;
};

class Random {
public:
    using State = RandomStream::State;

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
