/*
 * Tracks a copy by its instance id, held in its pool's idle or spawned list, and by a record in
 * one shared map that leads from the id back to the pool. Spawn and Recycle move the id between
 * the lists and flip the record's flag. A destroyed copy is noticed only later: spawning, topping
 * up and counting start with Forget, which drops ids whose copies are gone. Activation callbacks
 * can call back into the pool, so lists and flags are settled before an object is switched on or
 * off.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Either file or live is set, never both, and that choice decides how copies are made and placed.
struct Pool {
    ObjectPool::TemplatePtr file;  // a template file, kept loaded while the pool lives
    Ref<GameObject> live;          // or a live original
    std::deque<int> idle;          // copy ids, the longest waiting first
    std::vector<int> spawned;      // copy ids in the order they were handed out
};

struct Copy {
    Pool* pool;
    Ref<GameObject> object;
    bool spawned;
};

struct PoolState {
    // Held by unique_ptr so that a Pool keeps its address when the vector grows or shrinks; the
    // maps and the copy records point at it.
    std::vector<std::unique_ptr<Pool>> pools;
    // The raw pointer is a sound key because the pool's own shared_ptr keeps the template alive,
    // so its address cannot be reused meanwhile.
    std::map<const GameObjectTemplate*, Pool*> byFile;
    std::map<int, Pool*> byLive;  // by the live original's instance id
    std::unordered_map<int, Copy> copies;  // by the copy's instance id
    Ref<GameObject> root;
};

PoolState& P() {
    static PoolState s;
    return s;
}

// On an engine reset all pools, records and the root reference are dropped together, so no record
// is left pointing at a freed pool.
[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] { P() = PoolState{}; });

// A copy that no longer exists, or is on its way out, is dropped from its pool.
bool Usable(const Copy& c) {
    GameObject* go = c.object.get();
    return go && !go->IsDestroying();
}

// The predicate also erases the record, so an id leaves the list and the map in one pass. Ids
// whose record is already gone are dropped as well.
void Forget(Pool& pool) {
    auto& copies = P().copies;
    auto dead = [&](int id) {
        auto it = copies.find(id);
        if (it != copies.end() && Usable(it->second)) return false;
        if (it != copies.end()) copies.erase(it);
        return true;
    };
    std::erase_if(pool.idle, dead);
    std::erase_if(pool.spawned, dead);
}

// Pools of live originals that were destroyed go away with their idle copies; their spawned copies become
// objects of no pool.
void DropOrphanedPools() {
    auto& s = P();
    std::erase_if(s.pools, [&s](const std::unique_ptr<Pool>& pool) {
        if (pool->file || pool->live) return false;
        // The lookup entry has to go before the pool is freed, or it would dangle. It is searched
        // by pool, since the original and its id can no longer be asked for.
        for (auto it = s.byLive.begin(); it != s.byLive.end();) {
            it = it->second == pool.get() ? s.byLive.erase(it) : std::next(it);
        }
        for (int id : pool->idle) {
            auto it = s.copies.find(id);
            if (it == s.copies.end()) continue;
            if (GameObject* go = it->second.object.get()) Object::Destroy(go);
            s.copies.erase(it);
        }
        // Without a record, a later Recycle of such a copy takes it for an object of no pool and
        // destroys it.
        for (int id : pool->spawned) s.copies.erase(id);
        return true;
    });
}

// A null template finds nothing, because the callers of Make turn null away. Recycling all,
// counting or destroying idle copies for it therefore does nothing or gives 0.
Pool* Find(const ObjectPool::TemplatePtr& original) {
    auto it = P().byFile.find(original.get());
    return it == P().byFile.end() ? nullptr : it->second;
}

Pool* Find(const GameObject* original) {
    if (!original) return nullptr;
    auto it = P().byLive.find(original->GetInstanceID());
    // The entry of a destroyed original stays until DropOrphanedPools runs, so the reference is
    // tested as well.
    if (it == P().byLive.end() || !it->second->live) return nullptr;
    return it->second;
}

Pool* Make(const ObjectPool::TemplatePtr& original) {
    if (Pool* pool = Find(original)) return pool;
    DropOrphanedPools();
    auto& s = P();
    s.pools.push_back(std::make_unique<Pool>());
    Pool* pool = s.pools.back().get();
    pool->file = original;
    s.byFile[original.get()] = pool;
    return pool;
}

// Orphaned pools are cleared only here and in the other Make, when a new pool is needed, so
// between those moments the other methods must cope with a pool whose original is gone.
Pool* Make(const GameObject* original) {
    if (Pool* pool = Find(original)) return pool;
    DropOrphanedPools();
    auto& s = P();
    s.pools.push_back(std::make_unique<Pool>());
    Pool* pool = s.pools.back().get();
    pool->live.Reset(const_cast<GameObject*>(original));
    s.byLive[original->GetInstanceID()] = pool;
    return pool;
}

// A new idle copy under the (inactive) pool root: nothing of it wakes before it is spawned.
int MakeIdleCopy(Pool& pool) {
    Transform* root = ObjectPool::root();
    GameObject* go = pool.file ? Object::Instantiate(pool.file.get(), root) : Object::Instantiate(pool.live.get(), root);
    if (!go) return 0;
    // Its own inactive flag keeps the copy asleep once SpawnFrom moves it out from under the
    // inactive root.
    go->SetActive(false);
    int id = go->GetInstanceID();
    P().copies[id] = Copy{&pool, Ref<GameObject>(go), false};
    return id;
}

// Restores position and rotation only. The anchored position is used when both the copy and its
// template are rects, otherwise the plain local position. For a live original the pose is read at
// spawn time, so it follows later moves of the original. The live original must still exist.
void PlaceLikeTemplate(const Pool& pool, Transform* t) {
    auto* rect = dynamic_cast<RectTransform*>(t);
    if (pool.file) {
        const TemplateNode& node = pool.file->root();
        t->SetLocalRotation(node.rotation);
        if (rect && node.isRect) rect->SetAnchoredPosition3D(node.anchoredPosition);
        else t->SetLocalPosition(node.position);
        return;
    }
    const Transform* ot = pool.live->transform();
    t->SetLocalRotation(ot->localRotation());
    auto* orect = dynamic_cast<const RectTransform*>(ot);
    if (rect && orect) rect->SetAnchoredPosition3D(orect->anchoredPosition3D());
    else t->SetLocalPosition(ot->localPosition());
}

// Null position means the template's own pose. Position and rotation are given together, as only
// position is tested before both are read; they point at the caller's parameters and are valid
// only during the call.
struct Placement {
    Transform* parent;
    const Vector3* position;
    const Quaternion* rotation;
};

GameObject* SpawnFrom(Pool* pool, const Placement& at) {
    Forget(*pool);
    auto& s = P();
    int id = 0;
    if (!pool->idle.empty()) {
        id = pool->idle.front();
        pool->idle.pop_front();
    } else {
        id = MakeIdleCopy(*pool);
        if (id == 0) return nullptr;
    }
    // The id has a record at this point: Forget has just dropped idle ids without one, and
    // MakeIdleCopy adds one.
    Copy& copy = s.copies.at(id);
    GameObject* go = copy.object.get();
    // Booked as spawned before activation, so a copy that recycles itself while waking is accepted
    // by Recycle instead of being refused as already idle.
    copy.spawned = true;
    pool->spawned.push_back(id);

    Transform* t = go->transform();
    t->SetParent(at.parent, false);
    if (!at.parent) SceneManager::MoveGameObjectToScene(go, SceneManager::GetActiveScene());
    if (at.position) {
        t->SetLocalPosition(*at.position);
        t->SetLocalRotation(*at.rotation);
    } else {
        PlaceLikeTemplate(*pool, t);
    }
    // The raw pointer may be stale after activation, so the result is read through the reference
    // and is null if the copy no longer exists.
    Ref<GameObject> life(go);
    go->SetActive(true);  // Awake and OnEnable may already recycle or destroy it
    return life.get();
}

void RecycleAllOf(Pool* pool) {
    if (!pool) return;
    Forget(*pool);
    // Works on a copy of the list, because Recycle erases from the original. Each id is looked up
    // afresh, since an earlier OnDisable may have removed it.
    auto spawned = pool->spawned;
    for (int id : spawned) {
        auto it = P().copies.find(id);
        if (it != P().copies.end()) ObjectPool::Recycle(it->second.object.get());
    }
}

int Idle(Pool* pool) {
    if (!pool) return 0;
    Forget(*pool);
    return static_cast<int>(pool->idle.size());
}

int Spawned(Pool* pool) {
    if (!pool) return 0;
    Forget(*pool);
    return static_cast<int>(pool->spawned.size());
}

// `copies` is a total, not an increment: with 4 idle, a request for 10 makes 6, and a request for
// 3 makes none and destroys none. A failed instantiation ends the loop, which otherwise would
// never finish.
void TopUp(Pool* pool, int copies) {
    Forget(*pool);
    while (static_cast<int>(pool->idle.size()) < copies) {
        int id = MakeIdleCopy(*pool);
        if (id == 0) return;
        pool->idle.push_back(id);
    }
}

void DestroyIdleOf(Pool* pool) {
    if (!pool) return;
    Forget(*pool);
    for (int id : pool->idle) {
        auto it = P().copies.find(id);
        if (it == P().copies.end()) continue;
        Object::Destroy(it->second.object.get());
        // The record goes at once, so the object counts as belonging to no pool from here on.
        P().copies.erase(it);
    }
    pool->idle.clear();
}

// The pointer leads into the map and is valid only until that record is erased.
const Copy* RecordOf(const GameObject* object) {
    if (!object) return nullptr;
    auto it = P().copies.find(object->GetInstanceID());
    return it == P().copies.end() ? nullptr : &it->second;
}

bool MissingTemplate(bool missing) {
    if (missing) Log::Error("ObjectPool: the template is missing");
    return missing;
}

}  // namespace

// Made again if the earlier root no longer exists. It is inactive, so whatever is parked under it
// stays inactive too.
Transform* ObjectPool::root() {
    auto& s = P();
    if (!s.root) {
        GameObject* go = GameObject::Create("ObjectPool");
        go->SetActive(false);
        Object::DontDestroyOnLoad(go);
        s.root.Reset(go);
    }
    return s.root->transform();
}

void ObjectPool::CreatePool(const TemplatePtr& original, int copies) {
    if (MissingTemplate(!original)) return;
    TopUp(Make(original), copies);
}

void ObjectPool::CreatePool(const GameObject* original, int copies) {
    if (MissingTemplate(!original)) return;
    TopUp(Make(original), copies);
}

GameObject* ObjectPool::Spawn(const TemplatePtr& original, Transform* parent) {
    if (MissingTemplate(!original)) return nullptr;
    return SpawnFrom(Make(original), {parent, nullptr, nullptr});
}

GameObject* ObjectPool::Spawn(const TemplatePtr& original, Transform* parent, Vector3 position, Quaternion rotation) {
    if (MissingTemplate(!original)) return nullptr;
    return SpawnFrom(Make(original), {parent, &position, &rotation});
}

GameObject* ObjectPool::Spawn(const TemplatePtr& original, Vector3 position, Quaternion rotation) {
    return Spawn(original, nullptr, position, rotation);
}

GameObject* ObjectPool::Spawn(const GameObject* original, Transform* parent) {
    if (MissingTemplate(!original)) return nullptr;
    return SpawnFrom(Make(original), {parent, nullptr, nullptr});
}

GameObject* ObjectPool::Spawn(const GameObject* original, Transform* parent, Vector3 position, Quaternion rotation) {
    if (MissingTemplate(!original)) return nullptr;
    return SpawnFrom(Make(original), {parent, &position, &rotation});
}

GameObject* ObjectPool::Spawn(const GameObject* original, Vector3 position, Quaternion rotation) {
    return Spawn(original, nullptr, position, rotation);
}

void ObjectPool::Recycle(GameObject* object) {
    // An object already being destroyed is left alone; the next Forget on its pool drops its id.
    if (!object || object->IsDestroying()) return;
    auto& s = P();
    auto it = s.copies.find(object->GetInstanceID());
    if (it == s.copies.end()) {
        Object::Destroy(object);
        return;
    }
    Copy& copy = it->second;
    Pool* pool = copy.pool;
    if (!pool->file && !pool->live) {  // its live original is gone, and the pool with it
        // The lists are cleaned before the record is erased, because it->first is read from that
        // record.
        std::erase(pool->spawned, it->first);
        std::erase(pool->idle, it->first);
        s.copies.erase(it);
        Object::Destroy(object);
        return;
    }
    if (!copy.spawned) {
        Log::Warning("ObjectPool: '" + object->name() + "' is already back in its pool");
        return;
    }
    // The flag and lists change before SetActive, so an OnDisable that recycles the same copy
    // again meets the warning and the id is not queued twice.
    copy.spawned = false;
    std::erase(pool->spawned, it->first);
    pool->idle.push_back(it->first);
    Ref<GameObject> life(object);
    object->SetActive(false);  // OnDisable runs where the copy was
    // OnDisable may have destroyed the object, so it is parked only if it still exists.
    if (life) object->transform()->SetParent(root(), false);
}

void ObjectPool::RecycleAll(const TemplatePtr& original) { RecycleAllOf(Find(original)); }
void ObjectPool::RecycleAll(const GameObject* original) { RecycleAllOf(Find(original)); }

int ObjectPool::CountIdle(const TemplatePtr& original) { return Idle(Find(original)); }
int ObjectPool::CountIdle(const GameObject* original) { return Idle(Find(original)); }
int ObjectPool::CountSpawned(const TemplatePtr& original) { return Spawned(Find(original)); }
int ObjectPool::CountSpawned(const GameObject* original) { return Spawned(Find(original)); }
bool ObjectPool::HasPool(const TemplatePtr& original) { return Find(original) != nullptr; }
bool ObjectPool::HasPool(const GameObject* original) { return Find(original) != nullptr; }

bool ObjectPool::IsSpawned(const GameObject* object) {
    const Copy* copy = RecordOf(object);
    // The record of a destroyed copy can outlast it until the next Forget, so the object itself is
    // checked too.
    return copy && copy->spawned && Usable(*copy);
}

// Empty for a copy of a live original, whose pool has no file; GetLiveTemplate is its counterpart
// and gives null for copies of a template file.
ObjectPool::TemplatePtr ObjectPool::GetTemplate(const GameObject* copy) {
    const Copy* record = RecordOf(copy);
    return record ? record->pool->file : nullptr;
}

GameObject* ObjectPool::GetLiveTemplate(const GameObject* copy) {
    const Copy* record = RecordOf(copy);
    return record ? record->pool->live.get() : nullptr;
}

void ObjectPool::DestroyIdle(const TemplatePtr& original) { DestroyIdleOf(Find(original)); }
void ObjectPool::DestroyIdle(const GameObject* original) { DestroyIdleOf(Find(original)); }

}  // namespace engine
