/*
 * Checks how the star backdrop carries its planets along z and dims them. Each test adds planets
 * under one backdrop object and then attaches PlanetSceneStar, which gathers the active planets
 * and their greatest z as it is added, before a frame has run. The planets therefore have to exist
 * before Start is called. Frames then steps the clock, and the tests read the local positions
 * back.
 */
#include "player/planets/PlanetSceneStar.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "player/planets/Planet.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class PlanetSceneStarTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backdrop = GameObject::Create("backdrop");
        shared = std::make_shared<engine::Material>("Custom/SimpleLit");
    }
    // A planet under the backdrop at local z, with a renderer drawing the shared material.
    engine::Transform* AddPlanet(float z, bool active = true) {
        GameObject* go = GameObject::Create("planet", backdrop->transform());
        go->transform()->SetLocalPosition({1, 2, z});
        go->AddComponent<Planet>();
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
        go->SetActive(active);
        return go->transform();
    }
    PlanetSceneStar* Start() { return backdrop->AddComponent<PlanetSceneStar>(); }

    GameObject* backdrop = nullptr;
    engine::MaterialPtr shared;
};

TEST_F(PlanetSceneStarTest, PlanetsDriftAndReEnterOnceAtMinusTen) {
    // The exit check comes before the move, so the planet at -10 goes straight to 25 with no drift
    // in that frame. The one at -9.99 still moves 10/60, to about -10.157, and re-enters one frame
    // later.
    engine::Transform* atExit = AddPlanet(-10.0f);
    engine::Transform* justAbove = AddPlanet(-9.99f);
    engine::Transform* far = AddPlanet(25.0f);
    PlanetSceneStar* star = Start();
    EXPECT_FLOAT_EQ(star->MaxZ, 25.0f);
    ASSERT_EQ(star->allPlanet.size(), 3u);
    Frames(1);
    EXPECT_FLOAT_EQ(atExit->localPosition().z, 25.0f);
    EXPECT_EQ(atExit->localPosition().x, 1.0f) << "x and y kept";
    EXPECT_EQ(atExit->localPosition().y, 2.0f);
    EXPECT_NEAR(justAbove->localPosition().z, -9.99f - 10.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(far->localPosition().z, 25.0f - 10.0f / 60.0f, 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(justAbove->localPosition().z, 25.0f);
}

TEST_F(PlanetSceneStarTest, WithEveryPlanetBehindMaxZStaysZero) {
    // The maximum is counted up from zero, so -12 and -3 cannot set it, and the planet at -12
    // re-enters at 0.
    engine::Transform* p = AddPlanet(-12.0f);
    AddPlanet(-3.0f);
    EXPECT_FLOAT_EQ(Start()->MaxZ, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(p->localPosition().z, 0.0f);
}

TEST_F(PlanetSceneStarTest, AVeryLongFrameCarriesAPlanetFarBelowBeforeItReEnters) {
    // The cap has to exceed the two-second step, or the frame would be cut short. At 10 units a
    // second the planet goes from 5 to 5 - 20 = -15, and the next frame puts it back at 5.
    engine::Time::SetMaximumDeltaTime(3.0f);
    engine::Loop::UseFixedStep(2.0);
    engine::Transform* p = AddPlanet(5.0f);
    Start();
    Frames(1);
    EXPECT_FLOAT_EQ(p->localPosition().z, -15.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(p->localPosition().z, 5.0f);
}

TEST_F(PlanetSceneStarTest, ActivePlanetsAreDimmedInTheirOwnMaterialsAndInactiveOnesLeftAlone) {
    engine::Transform* shown = AddPlanet(3.0f);
    // Placed higher than the shown planet on purpose: MaxZ would read 4 if inactive planets were
    // counted.
    engine::Transform* hidden = AddPlanet(4.0f, false);
    const engine::Color before = shared->GetColor("_Color");
    PlanetSceneStar* star = Start();
    ASSERT_EQ(star->allPlanet.size(), 1u);
    auto* shownRenderer = shown->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_NE(shownRenderer->sharedMaterial(), shared) << "an own copy";
    EXPECT_EQ(shownRenderer->sharedMaterial()->GetColor("_Color"), (engine::Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(shared->GetColor("_Color"), before);
    EXPECT_EQ(hidden->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), shared);
    Frames(3);
    EXPECT_FLOAT_EQ(hidden->localPosition().z, 4.0f);
    EXPECT_FLOAT_EQ(star->MaxZ, 3.0f) << "an inactive planet raises nothing";
}

}  // namespace
