/*
 * Checks that a Ref turns empty and equals null once its target is destroyed.
 */
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"

using namespace engine;

using RefTest = testsupport::EngineTest;

TEST_F(RefTest, DestroyedComparesEmptyAndComponentRefsFollowTheirObject) {
    auto* go = GameObject::Create("a");
    auto* t = go->transform();
    Ref<GameObject> rgo(go);
    // Points at a component, yet must empty when its object goes, without a frame being run.
    Ref<Transform> rt(t);
    Ref<GameObject> empty;
    EXPECT_TRUE(rgo);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(rgo == go);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(rgo);
    EXPECT_FALSE(rt);
    EXPECT_TRUE(rgo == nullptr);
    EXPECT_EQ(rgo.get(), nullptr);
}
