/*
 * Runs a particle system in steps: each step ages and moves the live particles, removes the dead,
 * then emits for the time that passed. Play and Stop only set flags, and Step acts on them and
 * ends the playing state once emission is over and no particle is left. Every new particle goes
 * through EmitOne, whose random draws come in a fixed order from the system's own generator. That
 * generator is seeded late, by the first Emit after a start.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValue.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A step longer than many cycles of a short looping system emits at most this many cycles of bursts.
constexpr int kMaxCyclesPerStep = 16;

// Where automatic seeds come from: a sequence of this module, never the game's generator.
RandomStream& AutoSeeds() {
    static RandomStream seeds(0xA11CE);
    return seeds;
}

}  // namespace

// A single constant takes nothing from the generator, so turning it into a range shifts every
// later draw of that system.
float ParticleValue::Draw(RandomStream& random) const {
    return twoConstants ? random.Range(constantMin, constantMax) : constantMax;
}

bool FromJson(const nlohmann::json& j, ParticleValue& out, std::string& error) {
    if (j.is_number()) {
        out = ParticleValue(j.get<float>());
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = ParticleValue(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    error = "expected a number or [min, max], found " + JsonKind(j);
    return false;
}

bool FromJson(const nlohmann::json& j, ParticleBurst& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected a burst object, found " + JsonKind(j);
        return false;
    }
    // Read into a copy: `out` is written only after all checks pass, and a key left out keeps the
    // struct's default, such as a count of 30.
    ParticleBurst b;
    std::string why;
    auto read = [&](const char* key, auto& field) {
        if (!j.contains(key)) return true;
        if (FromJson(j[key], field, why)) return true;
        error = std::string("burst \"") + key + "\": " + why;
        return false;
    };
    if (!read("time", b.time) || !read("count", b.count) || !read("cycles", b.cycles) ||
        !read("interval", b.interval))
        return false;
    if (b.count < 0 || b.cycles < 0 || b.interval < 0) {
        error = "a burst's count, cycles and interval cannot be negative";
        return false;
    }
    out = b;
    return true;
}

void ParticleSystem::SetStartColorRGB(Color rgb) { main.startColor = {rgb.r, rgb.g, rgb.b, main.startColor.a}; }

// The const_cast lets the const queries and the changing calls share this one list. The pointers
// are not owned.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Seed() {
    uint32_t seed = useAutoRandomSeed ? AutoSeeds().NextUInt() : randomSeed;
    mRandom.InitState(static_cast<int>(seed));
}

// A system that is still emitting is left alone, so a second Play does not restart its cycle. One
// that was stopped but has live particles starts a new cycle and goes on with its generator; only
// a start from a full stop asks for a new seed.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->mPlaying && ps->mEmitting) continue;
        if (!ps->mPlaying) ps->mNeedSeed = true;
        ps->mPlaying = true;
        ps->mEmitting = true;
        ps->mTime = 0;
        ps->mEmitCarry = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->mEmitting = false;
        // With particles alive the system still counts as playing; Step clears the flag when the
        // last one dies.
        if (ps->mParticles.empty()) ps->mPlaying = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->mParticles.clear();
        // A system that was only waiting for its last particles has nothing left to wait for.
        if (!ps->mEmitting) ps->mPlaying = false;
    }
}

void ParticleSystem::Emit(int count) {
    // Must come before the first draw. The flag starts out true, so a manual Emit on a system that
    // never played is seeded too.
    if (mNeedSeed) {
        Seed();
        mNeedSeed = false;
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

// Takes the whole span as one Step, whether the system plays or not; a stopped one still ages its
// particles.
void ParticleSystem::Simulate(float seconds, bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->Step(seconds);
}

bool ParticleSystem::isPlaying(bool withChildren) const {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->mPlaying) return true;
    return false;
}

int ParticleSystem::particleCount(bool withChildren) const {
    int n = 0;
    for (ParticleSystem* ps : Family(withChildren)) n += static_cast<int>(ps->mParticles.size());
    return n;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::Local ? transform()->TransformPoint(p.position)
                                                                  : p.position;
}

void ParticleSystem::EmitOne() {
    // A full system returns before any draw, so refused particles do not advance the generator.
    if (static_cast<int>(mParticles.size()) >= main.maxParticles) return;
    Vector3 position;
    Vector3 direction = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::Cone: {
                // A point on the base disc; the direction leans out with its distance from the axis, up to the
                // cone's angle at the rim.
                Vector2 disc = mRandom.insideUnitCircle();
                // At 25 degrees the sine is 0.423 and the cosine 0.906: a rim point gets (0.423,
                // 0, 0.906), 25 degrees off the axis, and a point halfway out leans about 13.
                float lean = std::sin(shape.angle * Mathf::Deg2Rad);
                position = Vector3{disc.x, disc.y, 0} * shape.radius;
                direction = Vector3{disc.x * lean, disc.y * lean, std::cos(shape.angle * Mathf::Deg2Rad)}.normalized();
                break;
            }
            case ParticleShapeType::Sphere: {
                direction = mRandom.onUnitSphere();
                // The cube root spreads points evenly through the volume: the inner half of the
                // radius holds an eighth of it, and a draw of 0.125 lands at 0.5. Without it they
                // would crowd the centre.
                position = direction * (shape.radius * std::cbrt(mRandom.value()));
                break;
            }
            case ParticleShapeType::Box:
                // The braces fix the order of the draws as x, y, z, so a seed gives the same point
                // whatever the compiler.
                position = {mRandom.Range(-0.5f, 0.5f) * shape.scale.x, mRandom.Range(-0.5f, 0.5f) * shape.scale.y,
                            mRandom.Range(-0.5f, 0.5f) * shape.scale.z};
                break;
        }
    }
    Particle p;
    // The order of these draws is part of what a seed means: lifetime, speed, size, then z
    // velocity. Moving one changes every seeded effect.
    p.startLifetime = p.remainingLifetime = std::max(0.0f, main.startLifetime.Draw(mRandom));
    float speed = main.startSpeed.Draw(mRandom);
    p.startSize = p.size = std::max(0.0f, main.startSize.Draw(mRandom));
    p.startColor = p.color = main.startColor;
    // Drawn even while the module is off, so switching it on does not shift the random sequence
    // and live particles already hold their value.
    if (velocityOverLifetime.zRange.twoConstants) p.lifetimeVelocityZ = velocityOverLifetime.zRange.Draw(mRandom);
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform()->TransformPoint(position);
        p.velocity = transform()->TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // Checked after the draws, so a particle with no lifetime uses up as many random numbers as a
    // living one.
    if (p.startLifetime > 0) mParticles.push_back(p);
}

// The half-open range makes a burst on the border of two steps fire once: at 0.5 it is skipped by
// [0, 0.5) and fired by [0.5, 1).
void ParticleSystem::EmitBursts(float from, float to) {
    // Bursts whose time falls in [from, to) of the cycle.
    for (const ParticleBurst& b : emission.bursts) {
        int cycles = b.cycles > 0 ? b.cycles : std::numeric_limits<int>::max();
        // Repeating to the cycle's end: a tiny interval would mean millions of bursts.
        float interval = b.cycles > 0 ? b.interval : std::max(b.interval, 1e-3f);
        if (interval <= 0) {
            // Every cycle of the burst at the same moment.
            if (b.time >= from && b.time < to) Emit(b.count * (b.cycles > 0 ? b.cycles : 1));
            continue;
        }
        // Nothing is remembered between steps; the times are worked out again from the first. With
        // time 0, interval 0.25 and 4 cycles, the step [0.2, 0.5) skips 0, fires at 0.25 and ends
        // at 0.5.
        for (int k = 0; k < cycles; ++k) {
            float at = b.time + static_cast<float>(k) * interval;
            if (at >= to) break;
            if (at >= from) Emit(b.count);
        }
    }
}

// Live particles are handled before new ones are emitted, so a new particle stays at its starting
// place until the next step. A zero step, as in a paused frame, changes nothing.
void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Age, move and retire the live particles.
    Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
    bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    // Local particles turn with the object, so world down has to be expressed in its axes.
    if (local) gravity = transform()->InverseTransformDirection(gravity);
    Vector3 extra;
    const bool zRange = velocityOverLifetime.enabled && velocityOverLifetime.zRange.twoConstants;
    bool extraLocal = velocityOverLifetime.space == ParticleSimulationSpace::Local;
    auto toSimulationSpace = [&](Vector3 v) {
        if (extraLocal && !local) return transform()->TransformDirection(v);
        if (!extraLocal && local) return transform()->InverseTransformDirection(v);
        return v;
    };
    if (velocityOverLifetime.enabled) {
        extra = velocityOverLifetime.velocity;
        if (zRange) extra.z = 0;
        extra = toSimulationSpace(extra);
    }
    // Converted once here; each particle then only scales it by its own drawn speed.
    const Vector3 zAxis = zRange ? toSimulationSpace(Vector3{0, 0, 1}) : Vector3{};
    for (Particle& p : mParticles) {
        p.remainingLifetime -= dt;
        p.velocity = p.velocity + gravity * dt;
        // Kept apart from p.velocity, which carries over to the next step: added there, this
        // constant velocity would build up like an acceleration.
        Vector3 added = zRange ? extra + zAxis * p.lifetimeVelocityZ : extra;
        p.position = p.position + (p.velocity + added) * dt;
        // A particle in its last step may have less than zero life left, which would put its age
        // above 1.
        float age = Mathf::Clamp01(p.NormalizedAge());
        // Colour and size are worked out from the start values each time; multiplying the current
        // ones would compound from step to step.
        p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(age) : p.startColor;
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(age) : p.startSize;
    }
    // Removing the dead before emitting frees their places under maxParticles within the same
    // step.
    std::erase_if(mParticles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    // Emit for the part of the step that lies inside the cycle.
    if (mEmitting && emission.enabled) {
        float duration = std::max(main.duration, 1e-3f);
        float left = dt;
        // Each pass covers the step up to the cycle's end. With duration 1, time 0.8, a step of
        // 0.5 and a rate of 10, the first pass spans 0.2 and emits 2, the second spans 0.3 and
        // emits 3. Time beyond the last allowed pass is dropped.
        for (int cycle = 0; left > 0 && mEmitting && cycle < kMaxCyclesPerStep; ++cycle) {
            mTime = std::min(mTime, duration);  // the duration may have been shortened meanwhile
            float span = std::min(left, duration - mTime);
            // The fraction is carried over, or short frames would never emit: at a rate of 10 and
            // steps of 0.016 each adds 0.16, and the seventh reaches 1.12 and emits one.
            mEmitCarry += emission.rateOverTime * span;
            int n = static_cast<int>(std::floor(mEmitCarry));
            mEmitCarry -= static_cast<float>(n);
            Emit(n);
            EmitBursts(mTime, mTime + span);
            mTime += span;
            left -= span;
            if (mTime >= duration) {
                if (main.loop) {
                    mTime = 0;
                } else {
                    mTime = duration;
                    mEmitting = false;
                }
            }
        }
    } else if (mEmitting) {
        // With the emission module off the clock still runs, so a non-looping system can come to
        // its end.
        mTime = std::min(mTime + dt, std::max(main.duration, 1e-3f));
        if (!main.loop && mTime >= main.duration) mEmitting = false;
    }
    if (!mEmitting && mParticles.empty()) mPlaying = false;
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, as a child system has its own playOnAwake. One still playing when
    // enabled again carries on.
    EnabledList::OnEnable();
    if (main.playOnAwake && !mPlaying) Play(false);
}

void ParticleSystem::UpdateAll() {
    float dt = Time::deltaTime();
    // Steps a copy of the list (kept between frames, so a frame allocates nothing once it has grown).
    static std::vector<ParticleSystem*> stepping;
    const auto& live = enabledInstances();
    // Iterating the copy keeps the loop valid if the enabled list changes during a step.
    stepping.assign(live.begin(), live.end());
    // placeholder
    for (ParticleSystem* ps : stepping)
        if (ps->mPlaying || !ps->mParticles.empty()) ps->Step(dt);
}

void ParticleSystem::ResetAll() { AutoSeeds().InitState(0xA11CE); }

Color ParticleSystemRenderer::DrawnColor(const Particle& particle) const {
    return ResolvedColor(0, "_TintColor") * particle.color;
}

}  // namespace engine
