/*
 * Keeps the list of enabled colliders and, on each step, finds the pairs that touch, compares them
 * with the step before and tells listeners the differences. A step first snapshots the colliders
 * into entries, prunes pairs along one axis, tests the rest exactly and stores the new set.
 * Handlers run after that, so they can change the scene without disturbing the search. Ray queries
 * walk the same list but build shapes from the transforms as they are at the call.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using PairKey = std::pair<int, int>;  // instance ids of the two colliders, the smaller first

// The trigger flag is the one seen when the pair was found, so a later change of isTrigger shows
// up as a change of kind.
struct Contact {
    Ref<Collider> a, b;
    bool trigger = false;
};

struct PhysicsState {
    std::vector<Collider*> colliders;  // enabled, in the order they were enabled
    std::map<PairKey, Contact> touching;
    bool queriesHitTriggers = true;
};

// Built on first use, so static initialisers in other files can reach it in any order.
PhysicsState& S() {
    static PhysicsState s;
    return s;
}

[[maybe_unused]] const int kStepHook = Loop::AddToSlot(EngineSlot::PhysicsStep, [] { Physics::Simulate(); });
// The collider list stays, as entries leave it through Remove. Pairs still touching at the next
// step count as new and report Enter again.
[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] {
    S().touching.clear();
    S().queriesHitTriggers = true;
});

// One collider as the step sees it.
struct Entry {
    Collider* collider;
    int id;
    PhysicsShape shape;
    Bounds now;
    Bounds swept;  // holds the bounds at the last step and now
    Vector3 move;  // since the last step
    bool moved;
    Rigidbody* body;
};

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

float SmallestSize(const Bounds& b) { return 2.0f * std::min({b.extents.x, b.extents.y, b.extents.z}); }

// Whether the pair touches now or, when it did not touch at the last step, at some moment since.
bool Touching(const Entry& p, const Entry& q, bool touchedBefore) {
    if (Overlap(p.shape, q.shape)) return true;
    // At the start of the sweep a pair that touched last step would overlap again, so sweeping it
    // would delay its Exit by a step.
    if (touchedBefore || (!p.moved && !q.moved)) return false;
    Vector3 rel = p.move - q.move;
    if (rel.sqrMagnitude() < 1e-12f) return false;  // moved together: where they stand now is all there is
    // The sweep of p's bounds in q's frame, from the last step (t = 0) to now (t = 1).
    Ray path;
    path.origin = (p.now.center - p.move) - (q.now.center - q.move);
    // Kept at full length, so t is a fraction of the step.
    path.direction = rel;
    Bounds reach;
    // Growing one box by the other's extents reduces the other to a point: extents 1 and 0.5 meet
    // when the centers are within 1.5 on each axis.
    reach.extents = p.now.extents + q.now.extents;
    float t0, t1;
    if (!reach.IntersectRay(path, t0, t1) || t0 > 1.0f) return false;
    t1 = std::min(t1, 1.0f);
    // Along the part of the sweep where the bounds meet, the exact shapes at close enough steps.
    float spacing = 0.25f * std::max(SmallestSize(p.now), SmallestSize(q.now));
    float span = rel.magnitude() * (t1 - t0);
    // The cap for long paths or flat shapes. Otherwise smallest sizes 1 and 0.2 give a spacing of
    // 0.25, so a span of 2 takes 8 steps, which is 9 tests.
    int steps = 64;
    if (spacing > 0.0f && span / spacing < 64.0f) steps = std::max(1, static_cast<int>(std::ceil(span / spacing)));
    for (int k = 0; k <= steps; ++k) {
        // The share of the step to rewind: 1 is the old position, 0 the present one. Only the
        // position is rewound; rotation and size stay as they are now.
        float back = 1.0f - (t0 + (t1 - t0) * static_cast<float>(k) / static_cast<float>(steps));
        if (Overlap(p.shape.Moved(p.move * -back), q.shape.Moved(q.move * -back))) return true;
    }
    return false;
}

bool PairCounts(const Entry& p, const Entry& q) {
    if (!p.body && !q.body) return false;
    return p.body != q.body;  // two colliders of one body never meet
}

enum class Report { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// Holds Refs because an earlier handler of the same step may destroy either collider before this
// event is delivered.
struct Event {
    Report report;
    Ref<Collider> self, other;
    Vector3 relativeVelocity;  // of other, seen from self
};

void CallListeners(GameObject* target, const Event& e) {
    // A copy, since a handler may add or remove components while the loop runs.
    std::vector<Ref<Component>> components;
    for (auto& c : target->components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.get();
        // Checked again for each component, as the handler before it may have destroyed this
        // component or one of the colliders.
        if (!c || c->IsDestroying() || !e.self || !e.other) continue;
        auto* listener = dynamic_cast<ContactListener*>(c);
        if (!listener) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        Collider* other = e.other.get();
        switch (e.report) {
            case Report::TriggerEnter: listener->OnTriggerEnter(other); break;
            case Report::TriggerExit: listener->OnTriggerExit(other); break;
            case Report::CollisionEnter:
            case Report::CollisionExit: {
                Collision collision;
                collision.collider = other;
                collision.rigidbody = other->attachedRigidbody();
                collision.gameObject = other->gameObject();
                collision.transform = other->transform();
                collision.relativeVelocity = e.relativeVelocity;
                if (e.report == Report::CollisionEnter) listener->OnCollisionEnter(collision);
                else listener->OnCollisionExit(collision);
                break;
            }
        }
    }
}

// The collider's object hears it, and so does the object of its body when that is another one.
void Deliver(const Event& e) {
    Collider* self = e.self.get();
    if (!self || !e.other) return;
    // Looked up before the first call, because a handler may change the parent or destroy the
    // body.
    Ref<GameObject> bodyObject;
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
        bodyObject.Reset(body->gameObject());
    CallListeners(self->gameObject(), e);
    if (bodyObject) CallListeners(bodyObject.get(), e);
}

}  // namespace

void PhysicsWorld::Add(Collider* collider) {
    auto& list = S().colliders;
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) { std::erase(S().colliders, collider); }

const std::vector<Collider*>& PhysicsWorld::colliders() { return S().colliders; }

void PhysicsWorld::Step(float deltaTime) {
    auto& s = S();
    std::vector<Entry> entries;
    entries.reserve(s.colliders.size());
    for (Collider* c : s.colliders) {
        Entry e{c, c->GetInstanceID(), c->WorldShape(), {}, {}, {}, false, c->attachedRigidbody()};
        // A NaN bound would break the sort's ordering. Skipping the collider also ends its pairs,
        // and it restarts without a sweep once it is finite again.
        if (!e.shape.finite()) {
            c->mHasLastStep = false;
            continue;
        }
        e.now = e.swept = e.shape.bounds();
        // Measured at the shape's center, so swinging around a parent counts as movement but
        // turning in place does not.
        if (c->mHasLastStep) e.move = e.shape.center - c->mLastCenter;
        e.moved = e.move.sqrMagnitude() > 1e-12f;
        if (e.moved) {
            Bounds before = e.now;
            before.center -= e.move;
            e.swept.Encapsulate(before);
        }
        entries.push_back(e);
    }
    // Sweep and prune along the axis the colliders spread out most on (the track's length, usually).
    Vector3 least(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), most = least * -1.0f;
    for (const Entry& e : entries) {
        Vector3 c = e.swept.center;
        least = {std::min(least.x, c.x), std::min(least.y, c.y), std::min(least.z, c.z)};
        most = {std::max(most.x, c.x), std::max(most.y, c.y), std::max(most.z, c.z)};
    }
    Vector3 spread = most - least;
    // A spread of (2, 0, 300) picks axis 2. With no entries the spread is minus infinity and axis
    // 0 comes out, which the empty loops never use.
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    auto low = [axis](const Entry& e) { return Axis(e.swept.min(), axis); };
    auto high = [axis](const Entry& e) { return Axis(e.swept.max(), axis); };
    // The id breaks ties, so equal positions still sort the same way each time.
    std::sort(entries.begin(), entries.end(), [&low](const Entry& p, const Entry& q) {
        float a = low(p), b = low(q);
        return a != b ? a < b : p.id < q.id;
    });

    std::map<PairKey, Contact> touching;
    std::unordered_map<int, Vector3> velocity;
    // Avoids dividing by zero; a step without a positive length reports plain displacement as
    // velocity.
    const float dt = deltaTime > 0.0f ? deltaTime : 1.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        velocity[p.id] = p.move / dt;
        // Sorted by low end, so the first entry starting beyond p's high end rules out all later
        // ones. If p spans 0 to 4 and the next start at 3 and 5, the loop stops at 5. Swept bounds
        // keep fast movers from being pruned.
        for (size_t j = i + 1; j < entries.size() && low(entries[j]) <= high(p); ++j) {
            const Entry& q = entries[j];
            if (!p.swept.Intersects(q.swept) || !PairCounts(p, q)) continue;
            const Entry& lo = p.id < q.id ? p : q;
            const Entry& hi = p.id < q.id ? q : p;
            // The sort order can change between steps; ordering by id gives a pair the same key in
            // both maps.
            const PairKey key{lo.id, hi.id};
            if (!Touching(p, q, s.touching.count(key) > 0)) continue;
            touching[key] = Contact{Ref<Collider>(lo.collider), Ref<Collider>(hi.collider),
                                               lo.collider->isTrigger() || hi.collider->isTrigger()};
        }
    }
    // Recorded before handlers run, so a collider disabled by one keeps the cleared flag from
    // OnDisable.
    for (const Entry& e : entries) {
        e.collider->mLastCenter = e.shape.center;
        e.collider->mHasLastStep = true;
    }

    std::vector<Event> exits, enters;
    auto relative = [&velocity](int self, int other) {
        auto v = [&velocity](int id) {
            auto it = velocity.find(id);
            // A collider disabled since the last step has no entry here, so its velocity counts as
            // zero.
            return it == velocity.end() ? Vector3::zero() : it->second;
        };
        return v(other) - v(self);
    };
    auto both = [&](std::vector<Event>& out, const PairKey& key, const Contact& c, bool enter) {
        if (!c.a || !c.b) return;  // a destroyed collider ends its pairs without a report
        Report r = c.trigger ? (enter ? Report::TriggerEnter : Report::TriggerExit)
                             : (enter ? Report::CollisionEnter : Report::CollisionExit);
        out.push_back({r, c.a, c.b, relative(key.first, key.second)});
        out.push_back({r, c.b, c.a, relative(key.second, key.first)});
    };
    for (const auto& [key, old] : s.touching) {
        auto it = touching.find(key);
        // A pair whose trigger flag changed gets an Exit of the old kind here and an Enter of the
        // new kind below.
        if (it == touching.end() || it->second.trigger != old.trigger) both(exits, key, old, false);
    }
    for (const auto& [key, now] : touching) {
        auto it = s.touching.find(key);
        if (it == s.touching.end() || it->second.trigger != now.trigger) both(enters, key, now, true);
    }
    // Stored before delivery, so a handler that calls Simulate compares against this step's pairs.
    s.touching = std::move(touching);
    for (const Event& e : exits) Deliver(e);
    for (const Event& e : enters) Deliver(e);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Written as a negation so that NaN fails too.
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() < 0.5f) return false;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : S().colliders) {
        int layer = c->gameObject()->layer();
        // The range check keeps the shift valid. Layer 2 under DefaultRaycastLayers finds its bit
        // clear and is skipped.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        if (c->isTrigger() && !S().queriesHitTriggers) continue;
        PhysicsShape shape = c->WorldShape();
        float enter;
        // Cheap rejection first: bounds entered beyond the best hit so far can't hold a nearer
        // one.
        if (!shape.finite() || !shape.bounds().IntersectRay(ray, enter) || enter > best) continue;
        RaycastHit candidate;
        if (!c->Raycast(ray, candidate, best)) continue;
        // Strictly nearer, so on equal distances the collider enabled first wins.
        if (!found || candidate.distance < hit.distance) {
            hit = candidate;
            best = candidate.distance;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { S().queriesHitTriggers = on; }

// Uses the fixed step length even when called by hand, which sets the scale of reported
// velocities.
void Physics::Simulate() { PhysicsWorld::Step(Time::fixedDeltaTime()); }

}  // namespace engine
