// The shipped planet map's orbits: they turn while the full map shows, carrying their planets and the planets'
// close-up poses, and stand still while one planet is shown. Beneath the map, dimmed planets drift past.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/planets/Planet.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlanetScene.h"
#include "player/planets/PlanetSceneStar.h"
#include "support/TestSupport.h"
#include "track/SceneMotions.h"

namespace {

namespace e = engine;

class PlanetMapOrbits : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = PlanetScene::Build();
        ASSERT_TRUE(manager);
        ASSERT_EQ(manager->orbits.size(), 8u);
        ASSERT_EQ(manager->planets.size(), 8u);
        ASSERT_EQ(manager->scaleCams.size(), 8u);
    }
    std::vector<float> Yaws() const {
        std::vector<float> yaws;
        for (const auto& orbit : manager->orbits) yaws.push_back(orbit->transform()->eulerAngles().y);
        return yaws;
    }
    // Degrees turned from `from` to `to`, in (-180, 180].
    static float Turned(float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }
    PlanetManager* manager = nullptr;
};

TEST_F(PlanetMapOrbits, OrbitsTurnOnTheFullMapCarryingTheirPlanetsAndCloseUpsAndStopForOnePlanet) {
    std::vector<e::Vector3> offsets;  // each close-up pose from its planet
    std::vector<e::Vector3> planetsAt;
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(manager->orbits[i] && manager->orbits[i]->GetComponent<RotateSimple>()) << i;
        planetsAt.push_back(manager->planets[i]->transform()->position());
        offsets.push_back(manager->scaleCams[i]->position() - planetsAt.back());
    }
    Frames(2);
    const std::vector<float> before = Yaws();
    Frames(60);
    const std::vector<float> after = Yaws();
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("orbit " + std::to_string(i + 1));
        const float speed = manager->orbits[i]->GetComponent<RotateSimple>()->speed;
        EXPECT_NEAR(Turned(before[i], after[i]), speed, 0.05f * speed) << "a second of turning at its speed";
        if (i > 0) {
            EXPECT_LT(speed, manager->orbits[i - 1]->GetComponent<RotateSimple>()->speed) << "outer is slower";
        }
        const e::Vector3 planet = manager->planets[i]->transform()->position();
        EXPECT_GT((planet - planetsAt[i]).magnitude(), 0.1f) << "the planet travels with its orbit";
        // The pose keeps its distance and height from the planet it looks at.
        const e::Vector3 offset = manager->scaleCams[i]->position() - planet;
        EXPECT_NEAR(offset.magnitude(), offsets[i].magnitude(), 1e-3f);
        EXPECT_NEAR(offset.y, offsets[i].y, 1e-3f);
    }
    // One planet shown: the orbits stand still.
    const Planet* first = manager->planets[0]->GetComponent<Planet>();
    ASSERT_TRUE(first);
    manager->ShowPlanet(first->id);
    Frames(2);
    const std::vector<float> held = Yaws();
    Frames(30);
    EXPECT_EQ(Yaws(), held);
}

// The drifting backdrop: a dimmed copy of every planet model, each drifting towards the camera at its pace and
// re-entering at the far end; scenery only, never one of the map's planets, a tap's target or a camera.
TEST_F(PlanetMapOrbits, DimmedPlanetsDriftBeneathTheMapAndReEnterAtTheFarEnd) {
    e::Transform* driftRoot = manager->transform()->Find("DriftingPlanets");
    ASSERT_TRUE(driftRoot);
    auto* star = driftRoot->gameObject()->GetComponent<PlanetSceneStar>();
    ASSERT_TRUE(star);
    ASSERT_EQ(star->allPlanet.size(), 8u);
    EXPECT_GT(star->MaxZ, 60.0f) << "the far end is the farthest planet";
    for (const auto& t : star->allPlanet) {
        e::GameObject* planet = t->gameObject();
        SCOPED_TRACE(planet->name());
        EXPECT_EQ(manager->FindPlanet(planet->name()), nullptr) << "not a planet of the map";
        for (e::Collider* c : planet->GetComponentsInChildren<e::Collider>(true)) EXPECT_FALSE(c->enabled());
        EXPECT_TRUE(planet->GetComponentsInChildren<e::Camera>(true).empty());
        EXPECT_LT(t->position().y, manager->orbits[0]->transform()->position().y) << "beneath the map";
    }
    std::vector<float> z;
    for (const auto& t : star->allPlanet) z.push_back(t->localPosition().z);
    Frames(60);
    int reEntered = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        const float now = star->allPlanet[i]->localPosition().z;
        if (now > z[i]) ++reEntered;
        else EXPECT_NEAR(z[i] - now, PlanetSceneStar::kSpeed, 0.5f) << i;
    }
    EXPECT_LE(reEntered, 1) << "one planet at most passes the near end in a second";
    // Long enough for every planet to pass the near end once: all are still in the drift.
    Frames(60 * 12);
    for (const auto& t : star->allPlanet) {
        EXPECT_GE(t->localPosition().z, PlanetSceneStar::kExitZ - 1.0f);
        EXPECT_LE(t->localPosition().z, star->MaxZ);
    }
}

}  // namespace
