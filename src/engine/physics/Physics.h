#pragma once
// Physics: the scene's colliders stepped from the fixed update, and ray queries against them.
//
// After the behaviours' FixedUpdate of every fixed step, the step finds the pairs of enabled colliders that
// touch, keeps those where at least one collider has a Rigidbody (not two colliders of the same body), and
// reports pairs that began and ended to both sides (ContactListener.h). Bodies are not simulated: objects
// move only as their transforms (or Rigidbody::MovePosition) move them, kinematic or not.
//
// A pair that did not touch at the last step, of which a collider moved since, is tested over the sweep of
// its bounds from the old to the new positions (then exactly along the part of the sweep where the bounds
// meet), so a fast object that crosses a thin trigger inside one step still enters it (and leaves it at the
// next step). A pair that touched at the last step ends as soon as it no longer touches. A collider that has
// just been enabled or activated has no old position: it is tested where it stands.
//
//   RaycastHit hit;
//   if (Physics::Raycast(ray, hit, Mathf::Infinity, 1 << planetLayer)) Use(hit.collider);
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, null for none
    Transform* transform = nullptr;  // the collider's transform
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest enabled collider the ray enters within `maxDistance` whose object's layer is in the mask.
    // A ray that starts inside a collider does not hit that one. No hit for a zero direction or a negative
    // or NaN distance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);

    // Whether ray queries see triggers (on by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // One physics step now (the loop runs it after the behaviours' FixedUpdate of each fixed step).
    static void Simulate();
};

}  // namespace engine
