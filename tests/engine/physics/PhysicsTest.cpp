/*
 * Checks the collision step, the rays and the shapes of the physics code in small scenes. Box and
 * Ball make objects with a collider, Body adds a kinematic rigidbody, and a Recorder added by
 * Listen writes down the enter and exit reports its object hears. Tests move objects through their
 * transforms, run steps and compare the lists. A step builds on the one before: it sweeps from the
 * old position and knows which pairs were touching. The shape tests call the overlap and ray
 * functions directly.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestSupport.h"

using engine::Behaviour;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Mathf;
using engine::Object;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Ref;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// Writes down every report its object hears, as "<kind> <other object>".
class Recorder : public Behaviour, public engine::ContactListener {
public:
    std::vector<std::string> heard;
    // Lets a test act from inside a report, for instance by destroying the other object in the
    // middle of the step.
    std::function<void(Collider*)> onEnter;
    Collision lastCollision;

    void OnTriggerEnter(Collider* other) override {
        // The name is written down before the hook runs, since the hook may destroy the other
        // object.
        heard.push_back("TriggerEnter " + other->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider* other) override { heard.push_back("TriggerExit " + other->name()); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("CollisionEnter " + c.gameObject->name());
        // Holds pointers into the scene, so a test may read them only while the other object still
        // exists.
        lastCollision = c;
        if (onEnter) onEnter(c.collider);
    }
    void OnCollisionExit(const Collision& c) override { heard.push_back("CollisionExit " + c.gameObject->name()); }
};

using Heard = std::vector<std::string>;

// Moves its object along z at a fixed speed in every fixed update, as the runner does.
class Runner : public Behaviour {
public:
    float speed = 0;

protected:
    void FixedUpdate() override {
        Vector3 p = transform()->position();
        // Goes by the fixed step and not by the frame time, so the distance covered in each
        // physics step is the same whatever the frame rate.
        p.z += speed * engine::Time::fixedDeltaTime();
        transform()->SetPosition(p);
    }
};

// The size is the full edge length: a box of size 2 at the origin reaches from -1 to 1. It has no
// rigidbody until Body adds one.
GameObject* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

GameObject* Ball(const std::string& name, Vector3 at, float radius, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* ball = go->AddComponent<SphereCollider>();
    ball->SetRadius(radius);
    ball->SetIsTrigger(trigger);
    return go;
}

Recorder* Listen(GameObject* go) { return go->AddComponent<Recorder>(); }

// Kinematic and without gravity, so the object stays where the test puts it and changes place only
// through its transform.
Rigidbody* Body(GameObject* go) {
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

void MoveTo(GameObject* go, Vector3 p) { go->transform()->SetPosition(p); }

// In the tests the name Physics means this fixture, so P stands for the engine's class.
class Physics : public testsupport::EngineTest {
protected:
    using P = engine::Physics;
};

}  // namespace

TEST_F(Physics, AnOverlapIsEnteredOnceAndLeftOnceOnBothSides) {
    // The gate is 1 deep and reaches from z = -0.5 to 0.5, so the ball of radius 0.5 touches it
    // while its centre is within 1 of the origin.
    GameObject* runner = Ball("runner", {0, 0, -3}, 0.5f);
    Body(runner);
    GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 1}, true);
    Recorder* r = Listen(runner);
    Recorder* g = Listen(gate);

    // In at -0.8, out at 2.0 (a pair that touched at the last step ends as soon as it stops touching), in again.
    for (float z : {-3.0f, -0.8f, -0.2f, 0.0f, 0.4f, 2.0f, 2.5f, 0.0f}) {
        MoveTo(runner, {0, 0, z});
        P::Simulate();
    }
    // The positions -0.2, 0 and 0.4 add nothing, as a pair that goes on touching is not reported
    // again.
    EXPECT_EQ(r->heard, (Heard{"TriggerEnter gate", "TriggerExit gate", "TriggerEnter gate"}));
    EXPECT_EQ(g->heard, (Heard{"TriggerEnter runner", "TriggerExit runner", "TriggerEnter runner"}));

    // Deactivating one side ends the pair: the other side hears the exit, the inactive side hears nothing.
    gate->SetActive(false);
    P::Simulate();
    EXPECT_EQ(r->heard.back(), "TriggerExit gate");
    EXPECT_EQ(g->heard.size(), 3u);
}

TEST_F(Physics, StepsRunFromTheFixedUpdateAndSweepAThinTriggerCrossedInsideOneStep) {
    // One frame of 0.02 s matches one fixed step of 0.02 s, so a frame does not pack several steps
    // together and hide the enter behind the exit.
    engine::Loop::UseFixedStep(0.02);
    engine::Time::SetFixedDeltaTime(0.02f);
    // At 30 units/s and 0.02 s a step moves 0.6: the runner stands at z = -0.3 and then +0.3 around a gate
    // 0.02 thick, touching it at neither step.
    GameObject* runner = Box("runner", {0, 0, -0.9f}, {0.2f, 0.2f, 0.2f});
    Body(runner);
    runner->AddComponent<Runner>()->speed = 30;
    GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 0.02f}, true);
    Recorder* g = Listen(gate);
    // A trigger beside the path, 0.3 from the runner's side: the sweep does not widen the runner.
    GameObject* aside = Ball("aside", {0.7f, 0, 0}, 0.3f, true);
    Recorder* a = Listen(aside);

    Frames(2);  // Start, then the first steps
    // Runs frame by frame until the first report and gives up after 10, so the test does not
    // depend on the exact frame in which the steps begin.
    for (int i = 0; i < 10 && g->heard.empty(); ++i) Frames(1);
    ASSERT_EQ(g->heard, (Heard{"TriggerEnter runner"}));
    // The report comes after the gate has been passed: the runner already stands on its far side
    // at +0.3.
    EXPECT_GT(runner->transform()->position().z, 0.0f);
    Frames(1);
    // The sweep made the enter, but the shapes do not touch at the end of the step, so the next
    // step reports the exit.
    EXPECT_EQ(g->heard, (Heard{"TriggerEnter runner", "TriggerExit runner"}));
    EXPECT_TRUE(a->heard.empty());
}

TEST_F(Physics, SweepsAreExactWhereTheBoundsMeet) {
    // A ball moving past another ball diagonally: their bounds meet on the way, the balls never do.
    struct Case {
        const char* name;
        Vector3 from, to;
        bool enters;
    };
    // The radii add up to 1.5. The second path is the line z = x + 2.6, which passes the centre at
    // 2.6 / 1.414 = 1.84 and misses. The third is z = x + 1.8, which passes at 1.27 and touches.
    // None of the end points touches the target, so only the sweep can find it.
    const Case cases[] = {
        {"through the middle", {-4, 0, -4}, {4, 0, 4}, true},
        {"past the corner of its bounds", {-4, 0, -1.4f}, {1.4f, 0, 4}, false},
        {"grazing the surface", {-4, 0, -2.2f}, {2.2f, 0, 4}, true},
        {"standing still far away", {5, 0, 5}, {5, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the world so that the objects of the case before cannot take part.
        engine::Engine::Reset();
        GameObject* mover = Ball("mover", c.from, 0.5f);
        Body(mover);
        GameObject* target = Ball("target", {0, 0, 0}, 1.0f, true);
        Recorder* t = Listen(target);
        // The first step records where the mover stands; without it the second step would have no
        // old position to sweep from.
        P::Simulate();
        MoveTo(mover, c.to);
        P::Simulate();
        EXPECT_EQ(!t->heard.empty(), c.enters);
    }
}

TEST_F(Physics, PairsReportOnlyWhenABodyTakesPart) {
    struct Case {
        const char* name;
        bool bodyOnA, bodyOnB, triggerB;
        Heard heardByA;
    };
    // The boxes are 1 wide and 0.5 apart, so they overlap in each row. What changes is which side
    // has a body, and whether b is a trigger, which decides between a trigger and a collision
    // report.
    const Case cases[] = {
        {"no body", false, false, true, {}},
        {"a body on one side", true, false, true, {"TriggerEnter b"}},
        {"a body on the other side", false, true, true, {"TriggerEnter b"}},
        {"bodies on both", true, true, true, {"TriggerEnter b"}},
        {"two solid colliders", true, false, false, {"CollisionEnter b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        GameObject* a = Box("a", {0, 0, 0}, {1, 1, 1});
        GameObject* b = Box("b", {0.5f, 0, 0}, {1, 1, 1}, c.triggerB);
        if (c.bodyOnA) Body(a);
        if (c.bodyOnB) Body(b);
        Recorder* ra = Listen(a);
        Recorder* rb = Listen(b);
        P::Simulate();
        // The second step leaves the pair touching and must not report the enter again.
        P::Simulate();
        EXPECT_EQ(ra->heard, c.heardByA);
        // Both sides hear the same number of reports, whichever of them has the body.
        EXPECT_EQ(rb->heard.size(), c.heardByA.size());
    }
}

TEST_F(Physics, CollidersOfOneBodyNeverMeetAndTheBodysObjectHearsItsChildren) {
    GameObject* runner = GameObject::Create("runner");
    Body(runner);
    Recorder* r = Listen(runner);
    GameObject* feet = Box("feet", {0, 0, 0}, {1, 1, 1});
    // The head spans x from -1.1 to -0.1 and the feet from -0.5 to 0.5. Both belong to the
    // runner's body, so their overlap must stay silent.
    GameObject* head = Ball("head", {-0.6f, 0, 0}, 0.5f);  // overlaps the feet
    feet->transform()->SetParent(runner->transform());
    head->transform()->SetParent(runner->transform());
    Recorder* f = Listen(feet);
    GameObject* wall = Box("wall", {3, 0, 0}, {1, 4, 4});
    Recorder* w = Listen(wall);

    P::Simulate();
    EXPECT_TRUE(r->heard.empty());
    EXPECT_TRUE(f->heard.empty());

    // The wall starts at x = 2.5. The feet now reach 2.4 + 0.5 = 2.9, while the head ends at 1.8 +
    // 0.5 = 2.3.
    MoveTo(runner, {2.4f, 0, 0});  // only the feet reach the wall
    P::Simulate();
    EXPECT_EQ(f->heard, (Heard{"CollisionEnter wall"}));
    EXPECT_EQ(r->heard, (Heard{"CollisionEnter wall"}));
    // The wall is told the object of the collider it met and hears it once; the body behind that
    // collider is found in the collision's rigidbody field.
    EXPECT_EQ(w->heard, (Heard{"CollisionEnter feet"}));
    EXPECT_EQ(w->lastCollision.rigidbody, runner->GetComponent<Rigidbody>());
    // The runner moved 2.4 in the step: the wall sees it coming at 2.4 / step.
    EXPECT_NEAR(w->lastCollision.relativeVelocity.x, 2.4f / engine::Time::fixedDeltaTime(), 1e-2f);

    MoveTo(runner, {0, 0, 0});
    P::Simulate();
    EXPECT_EQ(w->heard.back(), "CollisionExit feet");
}

TEST_F(Physics, HandlersThatDestroyOrDisableDoNotBreakTheStep) {
    GameObject* runner = Ball("runner", {0, 0, 0}, 0.5f);
    Body(runner);
    Recorder* r = Listen(runner);
    GameObject* coin = Ball("coin", {0.2f, 0, 0}, 0.5f, true);
    Listen(coin);
    // A Ref tests false once its object is destroyed, where a plain pointer would be left
    // dangling.
    Ref<GameObject> coinRef(coin);
    // The runner picks the coin up at once: the coin's own handler must not run on a freed object.
    r->onEnter = [](Collider* other) { Object::DestroyImmediate(other->gameObject()); };
    // Added after the first recorder and so told after it, which lets the test see that reports
    // still due for the pair are dropped.
    Recorder* second = runner->AddComponent<Recorder>();
    P::Simulate();
    EXPECT_FALSE(coinRef);
    EXPECT_EQ(r->heard, (Heard{"TriggerEnter coin"}));
    EXPECT_TRUE(second->heard.empty());  // the pair ended before its turn
    P::Simulate();  // a destroyed partner ends the pair without an exit
    EXPECT_EQ(r->heard.size(), 1u);

    // A disabled collider leaves its pairs; a disabled listener hears nothing.
    r->onEnter = nullptr;
    // The hook had to be cleared before this, as it would destroy the gate on its first touch.
    GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    Recorder* g = Listen(gate);
    g->SetEnabled(false);
    P::Simulate();
    EXPECT_EQ(r->heard.back(), "TriggerEnter gate");
    EXPECT_TRUE(g->heard.empty());
    gate->GetComponent<BoxCollider>()->SetEnabled(false);
    // The gate object is still active and in place; turning off its collider alone is enough to
    // end the pair.
    P::Simulate();
    EXPECT_EQ(r->heard.back(), "TriggerExit gate");

    // A collider placed at NaN takes no part and breaks nothing.
    GameObject* lost = Ball("lost", {NAN, 0, 0}, 1.0f, true);
    Listen(lost);
    P::Simulate();
    // The last entry is still the one from the gate, so the runner has heard nothing of the lost
    // ball.
    EXPECT_EQ(r->heard.back(), "TriggerExit gate");
}

TEST_F(Physics, RaycastFindsTheNearestColliderInTheMask) {
    // Along the ray the surfaces lie at 5 - 1 = 4, 10 - 1 = 9 and 20 - 0.5 = 19.5. Each object
    // gets its own layer so that a mask can pick it out.
    GameObject* near = Box("near", {0, 0, 5}, {2, 2, 2});
    GameObject* middle = Ball("middle", {0, 0, 10}, 1.0f);
    GameObject* far = GameObject::Create("far");
    far->transform()->SetPosition({0, 0, 20});
    far->AddComponent<CapsuleCollider>()->SetDirection(0);  // lying across the ray: radius 0.5
    near->SetLayer(8);
    middle->SetLayer(9);
    far->SetLayer(10);
    Body(middle);
    const Ray ray({0, 0, 0}, {0, 0, 2});  // the direction is normalised

    RaycastHit hit;
    ASSERT_TRUE(P::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    // Given in world units although the ray was made with a direction of length 2; without
    // normalising, the result would be 2.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    // The box has no body, so the hit carries a null rigidbody, unlike the hit on the ball further
    // down.
    EXPECT_EQ(hit.rigidbody, nullptr);

    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        const GameObject* expected;
        float distance;
    };
    // A limit of exactly 4 still reaches the box while 3.9 does not. A NaN or negative limit finds
    // nothing and is not taken for an unlimited ray.
    const Case cases[] = {
        {"the nearest is masked out", Mathf::Infinity, ~(1 << 8), middle, 9.0f},
        {"only the farthest layer", Mathf::Infinity, 1 << 10, far, 19.5f},
        {"too short to reach", 3.9f, P::AllLayers, nullptr, 0},
        {"just long enough", 4.0f, P::AllLayers, near, 4.0f},
        {"a layer no collider is on", Mathf::Infinity, 1 << 3, nullptr, 0},
        {"a NaN distance", NAN, P::AllLayers, nullptr, 0},
        {"a negative distance", -1.0f, P::AllLayers, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit h;
        bool found = P::Raycast(ray, h, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        // The check above does not stop the test on a mismatch, so the hit is read only if one was
        // found and one was expected.
        if (found && c.expected) {
            EXPECT_EQ(h.collider->gameObject(), c.expected);
            EXPECT_NEAR(h.distance, c.distance, 1e-4f);
        }
    }
    ASSERT_TRUE(P::Raycast(ray, hit, Mathf::Infinity, 1 << 9));
    EXPECT_EQ(hit.rigidbody, middle->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));

    // A ray that starts inside a collider passes out of it; a zero direction finds nothing.
    ASSERT_TRUE(P::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    // The ray starts at the centre of the near box, so the first surface it may report is that of
    // the ball behind it.
    EXPECT_EQ(hit.collider->gameObject(), middle);
    EXPECT_FALSE(P::Raycast(Ray({0, 0, -1}, Vector3::zero()), hit));
}

TEST_F(Physics, RaycastSkipsIgnoredLayersDisabledCollidersAndOptionallyTriggers) {
    // The four objects stand one behind another, and each query below should pass over those that
    // do not count and stop at the next.
    GameObject* ignored = Box("ignored", {0, 0, 2}, {1, 1, 1});
    ignored->SetLayer(2);
    GameObject* off = Box("off", {0, 0, 4}, {1, 1, 1});
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* trigger = Ball("trigger", {0, 0, 6}, 0.5f, true);
    GameObject* wall = Box("wall", {0, 0, 8}, {1, 1, 1});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(P::Raycast(ray, hit));
    // The default mask leaves out layer 2 and the disabled box is skipped, while triggers count
    // until the setting is changed.
    EXPECT_EQ(hit.collider->gameObject(), trigger);
    P::SetQueriesHitTriggers(false);
    ASSERT_TRUE(P::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    // Naming AllLayers brings layer 2 back, so the very first box is hit.
    ASSERT_TRUE(P::Raycast(ray, hit, Mathf::Infinity, P::AllLayers));
    EXPECT_EQ(hit.collider->gameObject(), ignored);
}

// Shapes as the colliders place them: scale, rotation, centre and axis.
TEST(PhysicsShape, CollidersPlaceTheirShapesWithTheTransform) {
    // These tests are plain ones without the engine fixture, so this test clears the world itself
    // at both ends.
    engine::Engine::Reset();
    GameObject* go = GameObject::Create("shape");
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 3, 1});
    go->transform()->SetRotation(Quaternion::Euler(0, 0, 90));

    auto* ball = go->AddComponent<SphereCollider>();
    ball->SetCenter({1, 0, 0});
    ball->SetRadius(0.5f);
    engine::PhysicsShape s = ball->WorldShape();
    // The local centre (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved by (1, 2, 3).
    EXPECT_EQ(s.center, Vector3(1, 4, 3));  // the centre is scaled and turned with the object
    EXPECT_FLOAT_EQ(s.radius, 1.5f);       // the largest scale factor

    auto* cap = go->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(2.0f);
    cap->SetDirection(0);  // local x: scale 2, turned onto world y
    s = cap->WorldShape();
    // The radius takes the larger scale across the axis, 3, so 0.5 becomes 1.5.
    EXPECT_FLOAT_EQ(s.radius, 1.5f);
    // The scaled height is 2 * 2 = 4 and the two round ends take 1.5 each, which leaves a segment
    // of length 1 between a and b.
    EXPECT_NEAR((s.b - s.a).magnitude(), 4.0f - 3.0f, 1e-4f);
    EXPECT_NEAR(std::fabs((s.b - s.a).y), 1.0f, 1e-4f);
    cap->SetHeight(0.5f);  // shorter than its width: a ball
    // The height is now 0.5 * 2 = 1 against a width of 3. The segment must stop at length zero and
    // not turn negative.
    EXPECT_EQ(cap->WorldShape().a, cap->WorldShape().b);

    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    engine::Bounds b = box->bounds();
    EXPECT_EQ(b.size(), Vector3(3, 2, 1));  // x and y swapped by the turn
    engine::Engine::Reset();
}

TEST(PhysicsShape, OverlapTestsAgreeOnTouchingAndMissingShapes) {
    using S = engine::PhysicsShape;
    const Quaternion turned = Quaternion::Euler(0, 0, 45);
    struct Case {
        const char* name;
        S a, b;
        bool overlap;
    };
    // S::Box takes half sizes, unlike SetSize, so unit boxes touch at a distance of 2. A box
    // turned by 45 degrees reaches 1.414 along x: it meets a face at 2.3 - 1 = 1.3 but not one at
    // 2.5 - 1 = 1.5. The ball off the corner is 0.8 * 1.414 = 1.13 away from it, more than its
    // radius of 1, although the bounds of the two overlap.
    const Case cases[] = {
        {"boxes apart", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Box({2.1f, 0, 0}, {}, {1, 1, 1}), false},
        {"boxes touching", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Box({2, 0, 0}, {}, {1, 1, 1}), true},
        {"a turned box reaching with its corner", S::Box({0, 0, 0}, turned, {1, 1, 1}),
         S::Box({2.3f, 0, 0}, {}, {1, 1, 1}), true},
        {"a turned box short of it", S::Box({0, 0, 0}, turned, {1, 1, 1}), S::Box({2.5f, 0, 0}, {}, {1, 1, 1}),
         false},
        {"boxes crossed edge to edge", S::Box({0, 0, 0}, turned, {1, 1, 1}),
         S::Box({1.7f, 1.7f, 0}, turned, {1, 1, 1}), false},
        {"a ball by a box face", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Sphere({1.9f, 0, 0}, 1), true},
        {"a ball off a box corner", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Sphere({1.8f, 1.8f, 0}, 1), false},
        {"balls apart", S::Sphere({0, 0, 0}, 1), S::Sphere({2.01f, 0, 0}, 1), false},
        {"a ball on a capsule's side", S::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), S::Sphere({1.4f, 0.5f, 0}, 1), true},
        {"a ball above a capsule's end", S::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), S::Sphere({0, 2.6f, 0}, 1),
         false},
        {"crossed capsules", S::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), S::Capsule({0, -1, 0.3f}, {0, 1, 0.3f}, 0.2f),
         true},
        {"parallel capsules apart", S::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), S::Capsule({-1, 0.5f, 0}, {1, 0.5f, 0}, 0.2f),
         false},
        {"a capsule through a box", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f), true},
        {"a capsule over a box edge", S::Box({0, 0, 0}, {}, {1, 1, 1}), S::Capsule({-3, 1.6f, 1.6f}, {3, 1.6f, 1.6f}, 0.8f),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Overlap(c.a, c.b), c.overlap);
        // The order of the arguments must not matter, also where the two are of different kinds.
        EXPECT_EQ(engine::Overlap(c.b, c.a), c.overlap);
    }
}

TEST(PhysicsShape, RaysEnterEachKindOfShapeWhereItsSurfaceIs) {
    using S = engine::PhysicsShape;
    struct Case {
        const char* name;
        S shape;
        Ray ray;
        bool hit;
        float distance;
        Vector3 normal;
    };
    // In the first row the box's nearest edge is at z = 5 - 1.414 on the axis, and the face runs
    // back at 45 degrees from there. At x = 0.5 it is therefore 0.5 further away, at 5.5 - 1.414 =
    // 4.086. The ray that passes the capsule runs at y = 3.1, just above its top at 2 + 1 = 3.
    const Case cases[] = {
        {"a turned box's face", S::Box({0, 0, 5}, Quaternion::Euler(0, 45, 0), {1, 1, 1}), Ray({0.5f, 0, 0}, {0, 0, 1}),
         true, 5.5f - std::sqrt(2.0f), Vector3(0.70710677f, 0, -0.70710677f)},
        {"a ball from the side", S::Sphere({0, 3, 0}, 1), Ray({-5, 3, 0}, {1, 0, 0}), true, 4, Vector3(-1, 0, 0)},
        {"a capsule's round end", S::Capsule({0, 0, 2}, {0, 0, 4}, 1), Ray({0, 0, -3}, {0, 0, 1}), true, 4,
         Vector3(0, 0, -1)},
        {"a capsule's side", S::Capsule({0, -2, 0}, {0, 2, 0}, 1), Ray({-5, 1, 0}, {1, 0, 0}), true, 4,
         Vector3(-1, 0, 0)},
        {"a ray passing a capsule", S::Capsule({0, -2, 0}, {0, 2, 0}, 1), Ray({-5, 3.1f, 0}, {1, 0, 0}), false, 0, {}},
        {"a ray pointing away", S::Sphere({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, -1}), false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float d = -1;
        Vector3 n;
        ASSERT_EQ(engine::RaycastShape(c.shape, c.ray, Mathf::Infinity, d, n), c.hit);
        // Distance and normal are compared only for hits; a miss has neither.
        if (!c.hit) continue;
        EXPECT_NEAR(d, c.distance, 1e-4f);
        // The normal is compared by its distance from the expected one, which allows for rounding
        // in the turned box.
        EXPECT_NEAR(Vector3::Distance(n, c.normal), 0.0f, 1e-4f);
    }
}

TEST_F(Physics, TemplatesNameTheCollidersWithTheirFields) {
    std::string error;
    auto t = engine::GameObjectTemplate::FromText(
        R"({"name": "Segment", "components": [
              {"component": "SphereCollider", "isTrigger": true, "center": [0, 1, 0], "radius": 2},
              {"component": "CapsuleCollider", "enabled": false, "radius": 0.25, "height": 3, "direction": 2},
              {"component": "BoxCollider", "size": [1, 2, 3]}]})",
        "Segment.prefab", error);
    ASSERT_TRUE(t) << error;
    GameObject* go = t->Instantiate();
    auto* ball = go->GetComponent<SphereCollider>();
    auto* cap = go->GetComponent<CapsuleCollider>();
    auto* box = go->GetComponent<BoxCollider>();
    // Stops the test if a component was not built, as the checks below read through the three
    // pointers.
    ASSERT_TRUE(ball && cap && box);
    EXPECT_TRUE(ball->isTrigger());
    EXPECT_EQ(ball->center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ball->radius(), 2.0f);
    // The capsule is created although its entry turns it off, so a disabled component is still
    // there to be enabled later.
    EXPECT_FALSE(cap->enabled());
    EXPECT_FLOAT_EQ(cap->height(), 3.0f);
    // Axes count from 0 for x, so 2 is the local z axis.
    EXPECT_EQ(cap->direction(), 2);
    EXPECT_EQ(box->size(), Vector3(1, 2, 3));
    // The collider base cannot be placed on its own: it has no shape.
    EXPECT_FALSE(engine::GameObjectTemplate::FromText(R"({"name": "X", "components": [{"component": "Collider"}]})",
                                                      "X.prefab", error));
}
