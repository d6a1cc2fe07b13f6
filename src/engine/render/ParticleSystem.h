#pragma once
// ParticleSystem: emits, moves and retires particles, with the modules our effect templates use:
//  - main: duration, looping, play on awake, start lifetime, speed and size (each a constant or a random
//    value between two constants), one start colour whose alpha can be read, max particles, simulation space
//    (local particles move with the object, world particles stay where they were emitted) and a gravity
//    modifier (times the engine gravity, 9.81 down);
//  - emission: a rate over time and bursts at times of the cycle;
//  - shape: cone, sphere or box, placing new particles and giving them their direction;
//  - velocity over lifetime (a constant velocity added, its z optionally a random value between two constants), colour over lifetime (a gradient times the start
//    colour) and size over lifetime (a curve times the start size), each off until enabled.
//
// `Play`, `Stop`, `Clear` reach the systems of the children too (withChildren); `Stop` only stops emitting, so
// live particles finish their lives. A non-looping system stops emitting at the end of its duration and
// stops playing once its last particle is gone.
//
// Determinism: every system draws from a generator of its own, never from the game's (engine/core/Random.h).
// With `useAutoRandomSeed` off the generator restarts from `randomSeed` at every Play from a stop, so the
// same seed gives the same particles; automatic seeds come from a sequence of the module that Engine::Reset
// restarts. Systems step once per frame with the frame's scaled time, after every LateUpdate.
#include <cstdint>
#include <vector>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

// A constant, or a random value between two constants drawn for each particle.
struct ParticleValue {
    float constantMin = 0;
    float constantMax = 0;
    bool twoConstants = false;

    ParticleValue() = default;
    ParticleValue(float constant) : constantMin(constant), constantMax(constant) {}
    ParticleValue(float min, float max) : constantMin(min), constantMax(max), twoConstants(true) {}
    float constant() const { return constantMax; }
    bool operator==(const ParticleValue&) const = default;
    float Draw(RandomStream& random) const;
};

// JSON: a number (a constant) or [min, max].
bool FromJson(const nlohmann::json& j, ParticleValue& out, std::string& error);

struct ParticleBurst {
    float time = 0;     // seconds into each cycle of the system
    int count = 30;
    int cycles = 1;     // how often it repeats inside one cycle (0: every interval to the cycle's end)
    float interval = 0.01f;
    bool operator==(const ParticleBurst&) const = default;
};

// JSON: {"time": 0, "count": 30, "cycles": 1, "interval": 0.01}; every key optional.
bool FromJson(const nlohmann::json& j, ParticleBurst& out, std::string& error);

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere, Box };

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float startSize = 0;
    float size = 0;
    Color startColor;
    Color color;
    float lifetimeVelocityZ = 0;  // the z velocity drawn from the velocity-over-lifetime range
    // 0 at emission .. 1 at the end of its life.
    float NormalizedAge() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

class ParticleSystem : public EnabledList<ParticleSystem, Behaviour> {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        ParticleValue startLifetime{5.0f};
        ParticleValue startSpeed{5.0f};
        ParticleValue startSize{1.0f};
        Color startColor = Color::white();
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        float gravityModifier = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float angle = 25.0f;   // cone: the spread from the axis, degrees
        float radius = 1.0f;   // cone base and sphere
        Vector3 scale = Vector3::one();  // box size
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        Vector3 velocity;
        // When it holds two constants, each particle draws its z velocity from it at emission in place of
        // velocity.z (a trail whose streaks spread along the run).
        ParticleValue zRange;
        ParticleSimulationSpace space = ParticleSimulationSpace::Local;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    // The start colour with new RGB and its alpha kept (how colour schemes recolour a system).
    void SetStartColorRGB(Color rgb);
    int maxParticles() const { return main.maxParticles; }
    // Below 0 counts as 0. Particles above a lowered maximum stay until they die.
    void SetMaxParticles(int count) { main.maxParticles = count < 0 ? 0 : count; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the live particles; playing and emitting go on.
    void Clear(bool withChildren = true);
    // Emits `count` particles now (within the maximum), whether playing or not.
    void Emit(int count);
    // Runs the system forward by `seconds`, as frames would.
    void Simulate(float seconds, bool withChildren = true);

    bool isPlaying(bool withChildren = false) const;
    bool isEmitting() const { return mEmitting; }
    bool isStopped() const { return !mPlaying; }
    int particleCount(bool withChildren = false) const;
    // Seconds into the current cycle.
    float time() const { return mTime; }
    const std::vector<Particle>& particles() const { return mParticles; }
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    // Steps every playing or still-alive system by the frame's scaled time (the frame loop calls it).
    static void UpdateAll();
    static void ResetAll();

protected:
    void OnEnable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Step(float dt);
    void EmitBursts(float from, float to);
    void EmitOne();
    void Seed();

    RandomStream mRandom;
    std::vector<Particle> mParticles;
    bool mPlaying = false;
    bool mEmitting = false;
    bool mNeedSeed = true;  // the generator is seeded at the first draw after a Play from a stop
    float mTime = 0;
    float mEmitCarry = 0;
};

// Draws a particle system's particles: its material's "_TintColor" times each particle's colour.
class ParticleSystemRenderer : public Renderer {
public:
    Color DrawnColor(const Particle& particle) const;

    // The smallest size a particle is drawn at, as a share of the view's height (0 draws every size).
    float minParticleSize() const { return mMinParticleSize; }
    void SetMinParticleSize(float size) { mMinParticleSize = size < 0.0f ? 0.0f : size; }

private:
    float mMinParticleSize = 0.0f;
};

}  // namespace engine

namespace engine::detail {
// Registers the particle system, trail and line components and their frame slot (the render module's
// registration file calls it).
void RegisterEffectComponents();
}  // namespace engine::detail
