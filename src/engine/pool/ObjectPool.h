#pragma once
// ObjectPool: copies of a template handed out and taken back, so scene objects that come and go often (rings,
// markers, effects, sceneries, reward icons) are made once and reused.
//
//   ObjectPool::CreatePool(marker, 10);                         // ten copies made ahead, inactive
//   GameObject* m = ObjectPool::Spawn(marker, arc->transform(), Vector3::zero(), Quaternion::identity());
//   ...
//   ObjectPool::Recycle(m);                                     // deactivated, parked under the pool root
//
// A template is either a template file (GameObjectTemplate) or a live scene object; the pool of a live object
// lives as long as that object. Rules:
//  - Copies made ahead and recycled copies wait inactive under the pool root, an object kept across scene
//    loads (so they survive a load). Awake of a copy made ahead runs when it is first spawned.
//  - Spawn hands out the idle copy that waited longest, else instantiates a new one (creating the pool on
//    first use). The copy is re-parented (keeping its local pose), placed at the given local position and
//    rotation (world ones without a parent; the template's own local pose when none is given), then
//    activated. A copy spawned without a parent joins the active scene and is unloaded with it.
//  - Recycle of an object that came from no pool destroys it; recycling an idle copy again is ignored with a
//    warning, so one copy is never handed out twice.
//  - A spawned copy destroyed by something else (its scene unloaded, a parent destroyed with its subtree) is
//    forgotten: it is never handed out again and the counts leave it out.
// Main thread only, like every scene object.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObjectTemplate;

class ObjectPool {
public:
    using TemplatePtr = std::shared_ptr<GameObjectTemplate>;

    // Makes the pool of a template (when missing) and tops its idle copies up to `copies`.
    static void CreatePool(const TemplatePtr& original, int copies);
    static void CreatePool(const GameObject* original, int copies);

    // An idle copy, or a new one. Empty, with an error logged, for no template.
    static GameObject* Spawn(const TemplatePtr& original, Transform* parent = nullptr);
    static GameObject* Spawn(const TemplatePtr& original, Transform* parent, Vector3 position, Quaternion rotation);
    static GameObject* Spawn(const TemplatePtr& original, Vector3 position, Quaternion rotation);
    static GameObject* Spawn(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Spawn(const GameObject* original, Transform* parent, Vector3 position, Quaternion rotation);
    static GameObject* Spawn(const GameObject* original, Vector3 position, Quaternion rotation);

    // Takes a spawned copy back (see the rules above). Nothing for null.
    static void Recycle(GameObject* object);
    static void Recycle(Component* component) { Recycle(component ? component->gameObject() : nullptr); }
    // Takes back every spawned copy of the template.
    static void RecycleAll(const TemplatePtr& original);
    static void RecycleAll(const GameObject* original);

    // Idle copies waiting under the pool root, and copies handed out and still alive.
    static int CountIdle(const TemplatePtr& original);
    static int CountIdle(const GameObject* original);
    static int CountSpawned(const TemplatePtr& original);
    static int CountSpawned(const GameObject* original);
    static bool HasPool(const TemplatePtr& original);
    static bool HasPool(const GameObject* original);
    // Whether the object is a copy handed out by a pool (and not taken back yet).
    static bool IsSpawned(const GameObject* object);

    // The template a copy (spawned or idle) came from: the template file, or the live object; empty for an
    // object that came from no pool (and for a live template that no longer exists).
    static TemplatePtr GetTemplate(const GameObject* copy);
    static GameObject* GetLiveTemplate(const GameObject* copy);

    // Destroys the idle copies of the template (the spawned ones stay out and can still be recycled).
    static void DestroyIdle(const TemplatePtr& original);
    static void DestroyIdle(const GameObject* original);

    // The object the idle copies wait under (made on first need).
    static Transform* root();
};

}  // namespace engine
