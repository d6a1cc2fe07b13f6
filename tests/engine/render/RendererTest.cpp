/*
 * Tests material sharing between renderers, colour tweens on a material, and a body's position,
 * tweens and copying. Tweens move on only as frames run, and Frames(30) covers half a second, so a
 * one-second linear tween is checked at its midpoint.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenShortcuts.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

class Renderer : public testsupport::EngineTest {};

TEST_F(Renderer, SharedMaterialsAreSharedUntilARendererAsksForItsOwn) {
    auto shared = std::make_shared<e::Material>();
    shared->SetName("Ring");
    shared->SetColor(Color::red());
    auto* a = GameObject::Create("a")->AddComponent<e::Renderer>();
    auto* b = GameObject::Create("b")->AddComponent<e::Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterials({shared, nullptr});
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());

    // The first call to material() makes a copy for this renderer, and later calls return that
    // copy. Recolouring it must leave `shared` red, and so `b` as well.
    auto own = a->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Ring (Instance)");
    EXPECT_EQ(own, a->material());  // made once
    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(b->materials().size(), 2u);  // an empty slot stays empty
    EXPECT_FALSE(b->materials()[1]);
    EXPECT_EQ(shared->GetColor("_Missing"), Color::white());
    // A missing colour reads as white, so only HasProperty can tell it from a property that was
    // set to white.
    EXPECT_FALSE(shared->HasProperty("_Missing"));
}

TEST_F(Renderer, MaterialColourTweens) {
    auto m = std::make_shared<e::Material>();
    m->SetColor("_TintColor", Color(1, 1, 1, 0));
    e::DOColor(m, Color(1, 1, 1, 1), 1, "_TintColor").SetEase(e::Ease::Linear);
    Frames(30);
    EXPECT_NEAR(m->GetColor("_TintColor").a, 0.5f, 1e-3f);
    // The tween is found by the material's raw address. It is only half done, so it still runs and
    // the count of stopped tweens is 1.
    EXPECT_EQ(e::Tween::KillTarget(static_cast<const void*>(m.get())), 1);
}

class Rigidbody : public testsupport::EngineTest {};

TEST_F(Rigidbody, PositionIsTheObjectsWorldPositionAndTweensMoveIt) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("body", parent->transform());
    auto* body = go->AddComponent<e::Rigidbody>();
    body->SetPosition({1, 2, 3});
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    // The body was placed in world space under a parent at x = 10, so its local x is 1 - 10 = -9.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-9, 2, 3));
    // These two flags and the disabled collider all differ from what the copy is later required to
    // show if it had merely been newly made with opposite settings.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    go->AddComponent<e::BoxCollider>()->SetEnabled(false);

    e::DOMoveY(body, 4, 1).SetEase(e::Ease::Linear);
    Frames(30);
    // Half of the way from y = 2 to y = 4.
    EXPECT_NEAR(body->position().y, 3.0f, 1e-3f);
    EXPECT_EQ(body->position().x, 1.0f);

    GameObject* copy = e::Object::Instantiate(go);
    EXPECT_TRUE(copy->GetComponent<e::Rigidbody>()->isKinematic());
    EXPECT_FALSE(copy->GetComponent<e::Rigidbody>()->useGravity());
    // Looked up by the base type, which finds the BoxCollider.
    EXPECT_FALSE(copy->GetComponent<e::Collider>()->enabled());
}
