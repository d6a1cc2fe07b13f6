/*
 * Runs particle systems through the engine loop at a fixed 60 frames a second and checks how many
 * particles live, where they are and how they look. Tests usually take a stopped system from
 * MakeSystem, set its fields, start it with Play or add particles with Emit, and let time pass
 * with RunSeconds. Stepping is global: live systems advance together and share the time scale, so
 * rows that need a fresh start destroy their object. Random starts are drawn from the system's own
 * generator, which makes seeded runs repeatable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/JsonValue.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::Vector3;

namespace {

// A system that does not start by itself, with random starts so the generator matters.
e::ParticleSystem* MakeSystem(const char* name, e::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<e::ParticleSystem>();
    // A new system plays on awake unless told otherwise, so it is stopped here and the flag is
    // turned off for later activations. The false leaves child systems alone.
    ps->Stop(false);
    ps->main.playOnAwake = false;
    ps->main.startLifetime = e::ParticleValue(1.0f, 2.0f);
    ps->main.startSpeed = e::ParticleValue(1.0f, 3.0f);
    ps->shape.shapeType = e::ParticleShapeType::Sphere;
    ps->emission.rateOverTime = 30;
    return ps;
}

void RunSeconds(double seconds) {
    // Adding a half rounds to the nearest frame, so a product such as 35.9999 still gives 36
    // frames and not 35.
    int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) e::Loop::StepWithDelta(1.0 / 60.0);
}

std::vector<Vector3> Positions(const e::ParticleSystem* ps) {
    std::vector<Vector3> out;
    // World positions in list order, so two results are equal only if the particles match in
    // number, order and place.
    for (const auto& p : ps->particles()) out.push_back(ps->WorldPosition(p));
    return out;
}

}  // namespace

class ParticleSystem : public testsupport::EngineTest {};

TEST_F(ParticleSystem, TheSameSeedRepeatsAndTheGameGeneratorIsUntouched) {
    // Puts the game's generator in a known state; its state is compared after the run to show that
    // the particles took nothing from it.
    e::Random::InitState(7);
    const e::Random::State before = e::Random::state();
    std::vector<e::ParticleSystem*> systems;
    for (uint32_t seed : {42u, 42u, 43u}) {
        auto* ps = MakeSystem("ps");
        ps->useAutoRandomSeed = false;
        // The seed is set before Play, because a play from a stop is where its sequence begins.
        ps->randomSeed = seed;
        ps->Play();
        systems.push_back(ps);
    }
    RunSeconds(1.5);
    EXPECT_EQ(e::Random::state(), before) << "particles drew from the game's generator";
    // Two empty lists would also be equal, so the comparisons below mean something only when there
    // are particles.
    ASSERT_GT(systems[0]->particleCount(), 10);
    EXPECT_EQ(systems[0]->particleCount(), systems[1]->particleCount());
    EXPECT_EQ(Positions(systems[0]), Positions(systems[1]));
    EXPECT_NE(Positions(systems[0]), Positions(systems[2]));

    // A play from a stop starts the seed's sequence again.
    std::vector<Vector3> first = Positions(systems[0]);
    systems[0]->Stop();
    // Stop alone lets living particles go on, and they would be mixed into the second run.
    // Clearing them makes the replay start from nothing.
    systems[0]->Clear();
    systems[0]->Play();
    RunSeconds(1.5);
    EXPECT_EQ(Positions(systems[0]), first);
}

TEST_F(ParticleSystem, MaxParticlesCapsRateAndBursts) {
    auto* ps = MakeSystem("ps");
    ps->main.startLifetime = 10.0f;
    ps->emission.rateOverTime = 1000;
    // A burst is time, count, cycles and interval. Its 500 particles and the 500 that the rate
    // would add in half a second both exceed the cap, and a lifetime of 10 keeps deaths from
    // making room.
    ps->emission.bursts = {{0, 500, 1, 0.01f}};
    ps->SetMaxParticles(25);
    ps->Play();
    RunSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticleSystem, BurstsAndRateOverACycle) {
    struct Case {
        const char* name;
        bool loop;
        double seconds;
        int expected;
    };
    // Lifetime 10, duration 1, rate 10 a second, a burst of 5 at 0 and one of 3 at 0.5 of each cycle.
    const Case cases[] = {
        {"first burst with the first frame", false, 1.0 / 60.0, 5},
        {"half a cycle", false, 0.25, 5 + 2},
        {"second burst", false, 0.75, 8 + 7},
        {"one cycle, not looping: emission ends", false, 3.0, 8 + 10},
        {"looping: the bursts repeat", true, 2.25, 3 * 5 + 2 * 3 + 22},
    };
    // Bursts of several cycles: every 0.1 s, or all at once without an interval.
    const std::vector<e::ParticleBurst> repeated[] = {{{0.2f, 2, 3, 0.1f}}, {{0.2f, 2, 3, 0.0f}}};
    for (const auto& bursts : repeated) {
        auto* ps = MakeSystem("ps");
        ps->main.startLifetime = 10.0f;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = bursts;
        ps->Play();
        RunSeconds(0.25);
        // With an interval the three cycles fall at 0.2, 0.3 and 0.4 s, so only the first 2
        // particles exist at 0.25 s. Without one all 6 come at 0.2 s.
        EXPECT_EQ(ps->particleCount(), bursts[0].interval > 0 ? 2 : 6);
        RunSeconds(0.5);
        // At 0.75 s both variants have run their three cycles and agree.
        EXPECT_EQ(ps->particleCount(), 6);
        e::Object::DestroyImmediate(ps->gameObject());
    }
    // In the looping row 2.25 s holds the bursts at 0, 1 and 2 (15), those at 0.5 and 1.5 (6) and
    // 22 from the rate, 43 in all. The row without looping runs for 3 s but gets only the 10 rate
    // particles of its first second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ps = MakeSystem("ps");
        ps->main.startLifetime = 10.0f;
        ps->main.duration = 1.0f;
        ps->main.loop = c.loop;
        ps->emission.rateOverTime = 10;
        ps->emission.bursts = {{0, 5, 1, 0.01f}, {0.5f, 3, 1, 0.01f}};
        ps->Play();
        RunSeconds(c.seconds);
        // Frames of 1/60 s sum up with rounding: allow one rate particle either way.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1);
        // A system that does not loop stops emitting once its duration of 1 s is over, although
        // its particles live on.
        EXPECT_EQ(ps->isEmitting(), c.loop || c.seconds < 1.0);
        e::Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystem, StopLetsLiveParticlesFinishThenStopsPlaying) {
    auto* ps = MakeSystem("ps");
    ps->main.startLifetime = 1.0f;
    ps->Play();
    RunSeconds(0.5);
    ps->Stop();
    const int live = ps->particleCount();
    ASSERT_GT(live, 0);
    EXPECT_FALSE(ps->isEmitting());
    // Being stopped is not the same as being finished: the system counts as playing while
    // particles are alive.
    EXPECT_TRUE(ps->isPlaying());
    RunSeconds(0.25);
    EXPECT_GT(ps->particleCount(), 0);
    // Nothing new may appear after the stop, so the number can only stay or fall.
    EXPECT_LE(ps->particleCount(), live);
    // That makes 1.25 s since the stop, longer than the 1 s a particle lives, so even the youngest
    // is gone and the system ends by itself.
    RunSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystem, ClearEmptiesAndAPlayingSystemGoesOn) {
    auto* ps = MakeSystem("ps");
    ps->Play();
    RunSeconds(0.5);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Clear removes the particles but does not stop emission, unlike Stop, which does the reverse.
    EXPECT_TRUE(ps->isPlaying());
    RunSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystem, ChildrenFollowTheParentsCalls) {
    auto* parent = MakeSystem("parent");
    auto* child = MakeSystem("child", parent->transform());
    auto* grandchild = MakeSystem("grandchild", child->transform());
    auto* outside = MakeSystem("outside");
    parent->Play();
    RunSeconds(0.5);
    for (auto* ps : {parent, child, grandchild}) EXPECT_GT(ps->particleCount(), 0);
    EXPECT_FALSE(outside->isPlaying());
    // With true the count takes in the whole tree below, the grandchild included.
    EXPECT_EQ(parent->particleCount(true),
              parent->particleCount() + child->particleCount() + grandchild->particleCount());

    parent->Stop();
    for (auto* ps : {parent, child, grandchild}) EXPECT_FALSE(ps->isEmitting());
    parent->Clear();
    EXPECT_EQ(parent->particleCount(true), 0);
    // The parent's Stop and Clear reached the descendants as well, and with nothing emitting and
    // nothing alive no system in the tree is playing, without a further frame.
    EXPECT_FALSE(parent->isPlaying(true));

    // Without children only the system itself.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // One playing system in the tree is enough for a true answer.
    EXPECT_TRUE(parent->isPlaying(true));
}

TEST_F(ParticleSystem, SettingTheStartColourRgbKeepsItsAlpha) {
    auto* ps = MakeSystem("ps");
    ps->main.startColor = {1, 1, 1, 0.4f};
    // The alpha of 1 passed here is ignored and the 0.4 set before stays.
    ps->SetStartColorRGB({0.2f, 0.5f, 0.9f, 1.0f});
    EXPECT_EQ(ps->main.startColor, (e::Color{0.2f, 0.5f, 0.9f, 0.4f}));

    // New particles take it, and the renderer draws it times the material's tint.
    auto* renderer = ps->gameObject()->AddComponent<e::ParticleSystemRenderer>();
    auto material = std::make_shared<e::Material>();
    material->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    renderer->SetSharedMaterial(material);
    // Emit adds its particle at once, without Play and without a frame step.
    ps->Emit(1);
    ASSERT_EQ(ps->particleCount(), 1);
    // Channel by channel, start colour times tint: 0.2, 0.5, 0.9 and 0.4, each times 0.5.
    EXPECT_EQ(renderer->DrawnColor(ps->particles()[0]), (e::Color{0.1f, 0.25f, 0.45f, 0.2f}));

    // A copy carries the colour with its alpha and the other fields.
    ps->main.maxParticles = 77;
    ps->emission.bursts = {{0.25f, 4, 2, 0.1f}};
    auto* copy = e::Object::Instantiate(ps);
    EXPECT_EQ(copy->main.startColor, ps->main.startColor);
    EXPECT_EQ(copy->maxParticles(), 77);
    EXPECT_EQ(copy->main.startLifetime, ps->main.startLifetime);
    EXPECT_EQ(copy->emission.bursts, ps->emission.bursts);
    EXPECT_EQ(copy->shape.shapeType, e::ParticleShapeType::Sphere);
}

TEST_F(ParticleSystem, StepsWithScaledTimeAndLocalParticlesMoveWithTheObject) {
    auto* ps = MakeSystem("ps");
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 0.0f;
    // With no shape and no speed the particle is born at the object's origin and stays there, so
    // the positions below depend on the simulation space alone.
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0;
    ps->Emit(1);
    auto* world = MakeSystem("world");
    world->main.simulationSpace = e::ParticleSimulationSpace::World;
    world->main.startLifetime = 10.0f;
    world->main.startSpeed = 0.0f;
    world->shape.enabled = false;
    world->Emit(1);
    e::Time::SetTimeScale(0);
    // Twice the particle's lifetime passes in frames, so it would be dead if it aged by unscaled
    // time.
    RunSeconds(20);
    EXPECT_EQ(ps->particleCount(), 1) << "frozen time does not age particles";
    // The time scale is shared by the whole engine and has to be 1 again for the next steps to
    // advance.
    e::Time::SetTimeScale(1);

    ps->transform()->SetPosition({5, 0, 0});
    world->transform()->SetPosition({5, 0, 0});
    RunSeconds(0.1);
    // A local particle is stored relative to its object and moves along with it, while the world
    // one keeps the place where it was born.
    EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), (Vector3{5, 0, 0}));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), (Vector3{0, 0, 0}));
}

TEST_F(ParticleSystem, PlayOnAwakeStartsAnActivatedSystem) {
    GameObject* go = GameObject::Create("fx");
    // The object is inactive before the component is added, which holds back the start until
    // SetActive(true).
    go->SetActive(false);
    auto* ps = go->AddComponent<e::ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    RunSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystem, TemplatesNameSystemsTrailsAndLines) {
    const char* json = R"({
      "name": "Fx",
      "components": [
        {"component": "ParticleSystem", "playOnAwake": false, "loop": false, "duration": 2,
         "startLifetime": [0.5, 1.5], "startSpeed": 3, "startColor": [1, 0, 0, 0.25], "maxParticles": 40,
         "simulationSpace": "World", "rateOverTime": 0, "bursts": [{"time": 0.5, "count": 12}],
         "shapeType": "Box", "shapeScale": [2, 1, 1], "useAutoRandomSeed": false, "randomSeed": 99,
         "sizeOverLifetimeEnabled": true, "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"component": "ParticleSystemRenderer", "sortingOrder": 3},
        {"component": "TrailRenderer", "time": 0.4, "endColor": [1, 1, 1, 0], "emitting": false},
        {"component": "LineRenderer", "positions": [[0, 0, 0], [0, 2, 0]], "useWorldSpace": false}
      ]
    })";
    std::string error;
    // Parses from memory; the file name is only passed along, and error receives the text when
    // parsing fails.
    auto t = e::GameObjectTemplate::Parse(e::Json::parse(json), "Fx.prefab", error);
    ASSERT_TRUE(t) << error;
    GameObject* go = t->Instantiate();
    auto* ps = go->GetComponent<e::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->isPlaying()) << "play on awake was off";
    // A two-element array becomes a range to draw from, where a single number, as in startSpeed,
    // gives one fixed value.
    EXPECT_EQ(ps->main.startLifetime, e::ParticleValue(0.5f, 1.5f));
    EXPECT_FLOAT_EQ(ps->main.startColor.a, 0.25f);
    EXPECT_EQ(ps->maxParticles(), 40);
    EXPECT_EQ(ps->main.simulationSpace, e::ParticleSimulationSpace::World);
    // The template gives only time and count, so this also pins the defaults: one cycle and an
    // interval of 0.01.
    EXPECT_EQ(ps->emission.bursts, (std::vector<e::ParticleBurst>{{0.5f, 12, 1, 0.01f}}));
    EXPECT_EQ(ps->shape.shapeType, e::ParticleShapeType::Box);
    EXPECT_EQ(ps->randomSeed, 99u);
    EXPECT_EQ(go->GetComponent<e::ParticleSystemRenderer>()->sortingOrder(), 3);
    ps->Play();
    RunSeconds(0.6);
    // The rate is 0, so these are the 12 of the burst at 0.5 s and nothing else.
    EXPECT_EQ(ps->particleCount(), 12);
    // The particles are about a tenth of a second old, and the size curve falls from 1 to 0 over
    // their life, so they have already shrunk a little.
    EXPECT_LT(ps->particles()[0].size, ps->particles()[0].startSize);

    auto* trail = go->GetComponent<e::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->time(), 0.4f);
    EXPECT_FALSE(trail->emitting());
    EXPECT_FLOAT_EQ(trail->endColor().a, 0.0f);
    auto* line = go->GetComponent<e::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FALSE(line->useWorldSpace());

    // A malformed value fails the template with the field named.
    auto bad = e::GameObjectTemplate::Parse(
        e::Json::parse(R"({"name": "Bad", "components": [{"component": "ParticleSystem", "startSize": "big"}]})"),
        "Bad.prefab", error);
    EXPECT_FALSE(bad);
    EXPECT_NE(error.find("startSize"), std::string::npos) << error;
}

TEST_F(ParticleSystem, AZVelocityRangeGivesEachParticleItsOwnSpeedWithinIt) {
    auto* ps = MakeSystem("trail");
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 0.0f;
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0;
    ps->transform()->SetEulerAngles({0, 90, 0});  // local z is world x
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.velocity = {0, 1, 100};  // z is replaced by the range, y stays
    // The ends are given high first, and the drawn values must still lie between 23 and 25.
    ps->velocityOverLifetime.zRange = e::ParticleValue(25, 23);
    ps->Emit(20);
    RunSeconds(1);
    bool different = false;
    for (const e::Particle& p : ps->particles()) {
        EXPECT_GE(p.lifetimeVelocityZ, 23 - 1e-4f);
        EXPECT_LE(p.lifetimeVelocityZ, 25 + 1e-4f);
        const Vector3 at = ps->WorldPosition(p);
        EXPECT_NEAR(at.x, p.lifetimeVelocityZ, 1e-3f);  // one second along local z
        EXPECT_NEAR(at.y, 1, 1e-3f);
        // Compares with the first particle; one shared draw for the whole system would leave the
        // flag false.
        different |= std::fabs(p.lifetimeVelocityZ - ps->particles()[0].lifetimeVelocityZ) > 1e-3f;
    }
    EXPECT_TRUE(different);
}
