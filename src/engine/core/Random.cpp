/*
 * Implements the stream's draws and forwards the static calls to one shared stream, built on first
 * use. Every draw takes its bits from NextUInt, which advances the four-word state, so a sequence
 * repeats only if the same calls are made in the same order from the same state. The shaped draws
 * (circle, sphere, rotation) are built on value() and the float Range.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Loop.h"

namespace engine {
namespace {

RandomStream::State Seeded(uint32_t seed) {
    // Each word from the previous one by the Knuth multiplier, as a Mersenne-Twister-style initialisation.
    RandomStream::State s;
    // Seed 0 is fine: s0 = 0 gives s1 = 1, so the state is never all zero.
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// The game's generator.
RandomStream& S() {
    static RandomStream stream = [] {
        std::random_device device;
        return RandomStream(device());
    }();
    return stream;
}

// Engine::Reset gives every test the same sequence.
[[maybe_unused]] const int kResetHook = Engine::AddToResetSlot(ResetSlot::Random, [] { Random::InitState(Random::kResetSeed); });

}  // namespace

void Random::InitState(int seed) { S().InitState(seed); }
Random::State Random::state() { return S().state(); }
void Random::SetState(State s) { S().SetState(s); }
uint32_t Random::NextUInt() { return S().NextUInt(); }
int Random::Range(int minInclusive, int maxExclusive) { return S().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return S().Range(minInclusive, maxInclusive); }
float Random::value() { return S().value(); }
Vector2 Random::insideUnitCircle() { return S().insideUnitCircle(); }
Vector3 Random::insideUnitSphere() { return S().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return S().onUnitSphere(); }
Quaternion Random::rotation() { return S().rotation(); }

// The cast wraps negative seeds, so -1 seeds with 4294967295.
void RandomStream::InitState(int seed) { mState = Seeded(static_cast<uint32_t>(seed)); }

void RandomStream::SetState(State s) {
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) s = Seeded(0);  // all-zero never leaves zero
    mState = s;
}

uint32_t RandomStream::NextUInt() {
    State& s = mState;
    // t must be taken from the oldest word before the others shift down over it. The new word is
    // both stored in s3 and returned.
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // 64 bits, since the distance between the extreme ints does not fit in an int.
    int64_t lo = minInclusive;
    int64_t hi = maxExclusive;
    bool swapped = hi < lo;
    if (swapped) std::swap(lo, hi);
    uint64_t span = static_cast<uint64_t>(hi - lo);  // 1 .. 2^32 - 1
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // With span 10, limit is 4294967290 and the six raw values from there up are drawn again, so
    // one call may advance the state more than once.
    uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    int64_t offset = static_cast<int64_t>(r % span);
    // Range(5, 2) has span 3 and counts down from 5: offsets 0, 1, 2 give 5, 4, 3.
    return static_cast<int>(swapped ? hi - offset : lo + offset);
}

// The low 23 bits, 0 to 8388607, convert to float exactly, so the largest gives exactly 1.
float RandomStream::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomStream::Range(float minInclusive, float maxInclusive) {
    float t = value();
    float r = minInclusive + (maxInclusive - minInclusive) * t;
    // Guard the ends against rounding so both bounds stay reachable and nothing falls outside.
    if (t >= 1.0f) return maxInclusive;
    // std::clamp needs its bounds in order, and callers may pass them reversed.
    float lo = std::min(minInclusive, maxInclusive);
    float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(r, lo, hi);
}

Vector2 RandomStream::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the radius squared, so the root keeps the density even: a draw of 0.25 gives
    // radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 RandomStream::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z with a uniform angle
    // does not crowd the poles.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 RandomStream::insideUnitSphere() {
    Vector3 dir = onUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
    return dir * std::cbrt(value());
}

Quaternion RandomStream::rotation() {
    // Shoemake's uniform unit quaternion from three uniform numbers.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    // a² + b² = 1, so the quaternion already has unit length and normalizing only removes rounding
    // error.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

}  // namespace engine
