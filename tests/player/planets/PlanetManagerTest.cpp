#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"

namespace {

class PlanetManagerTest : public testsupport::EngineTest {};

TEST_F(PlanetManagerTest, TheLiveMapIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
    engine::GameObject* scene = engine::GameObject::Create("PlanetScene");
    auto* map = scene->AddComponent<PlanetManager>();
    EXPECT_EQ(PlanetManager::Instance(), map);
    auto* planet = engine::GameObject::Create("Planet3")->AddComponent<Planet>();
    map->curPlanet = planet;
    EXPECT_EQ(PlanetManager::Instance()->curPlanet.get(), planet);

    // A manager that is not the instance leaves it alone when it goes.
    auto* other = engine::GameObject::Create("Other")->AddComponent<PlanetManager>();
    EXPECT_EQ(PlanetManager::Instance(), other) << "the newest map is the live one";
    engine::Object::DestroyImmediate(map->gameObject());
    EXPECT_EQ(PlanetManager::Instance(), other);
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
}

}  // namespace
