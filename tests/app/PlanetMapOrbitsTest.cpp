// The shipped planet map's orbits: they turn while the full map shows, carrying their planets and the planets'
// close-up poses, and stand still while one planet is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/planets/Planet.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlanetScene.h"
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

}  // namespace
