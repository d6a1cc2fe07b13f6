/*
 * Creates, wakes, updates and destroys scene objects around one WorldState reached through W().
 * GameObject::Create hands each object to the world, and added behaviours also enter a list that
 * the per-frame passes walk by index. Activation changes go through UpdateHierarchyActive and
 * RefreshActiveEnabled, which fire callbacks and queue Start. Destruction fires the closing
 * callbacks, expires the life token and parks the memory in the graveyard, so raw pointers held by
 * running loops stay readable until Compact. RunStarts has to come before an update pass, since
 * passes skip behaviours that have not started.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Starts at 1, so no object gets 0 as its id.
int gNextInstanceId = 1;

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null once destroyed
    std::vector<Behaviour*> behaviours;                 // update order; null once destroyed
    std::vector<int> behaviourOrders;                   // ExecutionOrder of each entry of `behaviours`
    int passDepth = 0;                                  // per-frame passes now walking `behaviours`
    bool behavioursUnsorted = false;                    // entries were appended during a pass
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<std::unique_ptr<Object>> graveyard;     // destroyed objects, freed at the end of the frame
    struct Delayed {
        Ref<Object> object;
        // Due time on the Time::timeAsDouble clock; -1.0 marks a destroy asked for without delay.
        double time;
    };
    std::vector<Delayed> delayed;
    // The two compact flags record that a list has gained null slots, so Compact can leave an
    // unchanged list alone.
    bool compactObjects = false;
    bool compactBehaviours = false;
};
WorldState& W() {
    // Never destroyed at exit: the objects it owns reach, from their destructors, into the state of every module
    // (registrations, pools, message lists), which static destruction may already have ended by then. The
    // world's teardown is Engine::Reset, which the app runs before it returns; a process that exits without it
    // leaves the objects to the system.
    static WorldState* const w = new WorldState;
    return *w;
}

// Every component callback goes through here: one that throws is logged with the callback, the object and the
// component's type, and the pass goes on with the next component.
template <typename F>
void Dispatch(Component* c, const char* callback, F&& fn) {
    Guarded([&] {
        const GameObject* go = c->gameObject();
        return std::string(callback) + " of '" + (go ? go->name() : std::string("?")) + "' (" +
               TypeName::Of(typeid(*c)) + ")";
    }, std::forward<F>(fn));
}
}  // namespace

int World::activeScene = 0;

namespace detail {
std::vector<GameObject*> AllGameObjects() { return World::All(); }
void LogError(std::string_view message) { Log::Error(message); }
}  // namespace detail

// ---------------------------------------------------------------- Object

Object::Object() : mInstanceId(gNextInstanceId++), mLife(std::make_shared<char>(0)) {}
Object::~Object() = default;

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World::DestroyLater(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::DestroyNow(object);
}

// Only the root is marked: DestroyScene looks at roots alone and sceneHandle reads the root's
// value, so marking any object keeps its whole tree. A component stands for the object it sits on.
void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    Transform* root = go->transform()->root();
    root->gameObject()->mScene = World::kDontDestroyScene;
}

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }
const std::string& Component::name() const { return mGameObject->name(); }
const std::string& Component::tag() const { return mGameObject->tag(); }
bool Component::CompareTag(std::string_view t) const { return mGameObject->CompareTag(t); }

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() {
    // DestroyComponentNow already stops routines; this covers a behaviour that is freed without
    // passing through it.
    if (mHasRoutines) Routines::StopAllFor(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Before Awake only the flag is stored. It is read once the component wakes, so a behaviour
    // disabled before that gets neither OnEnable nor Start until it is enabled.
    if (gameObject() && mAwoken) World::RefreshActiveEnabled(this);
}

// ---------------------------------------------------------------- GameObject

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->mName = std::move(name);
    go->mScene = World::activeScene;
    GameObject* raw = go.get();
    auto t = std::make_unique<Transform>();
    t->mGameObject = raw;
    // The transform has no Awake to run. Marking it awoken keeps UpdateHierarchyActive from
    // dispatching one on a later activation.
    t->mAwoken = true;
    raw->mTransform = t.get();
    // The transform is pushed first and so holds slot 0. ReplaceTransform keeps it there, and
    // DestroyGameObjectNow relies on that when it leaves slot 0 out of its component loop.
    raw->mComponents.push_back(std::move(t));
    World::Register(std::move(go));
    if (parent) raw->mTransform->SetParent(parent, false);
    return raw;
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name), nullptr);
    // The rect transform is swapped in before parenting, so SetParent works on the final transform
    // and not on one about to be freed.
    go->AddComponent<RectTransform>();
    if (parent) go->mTransform->SetParent(parent, false);
    return go;
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(mTransform); }

// Swaps the plain transform for a RectTransform in place. Every link to the old one, from the
// parent's child list, the children and mTransform, must be redirected before the component slot
// is overwritten, because that assignment frees it. The replacement has its own instance id.
void GameObject::ReplaceTransform(std::unique_ptr<RectTransform> rect) {
    Transform* old = mTransform;
    rect->mGameObject = this;
    rect->mAwoken = true;
    rect->mLocalRotation = old->mLocalRotation;
    rect->mLocalScale = old->mLocalScale;
    // The parent has to be set before SetLocalPosition below, which works out the anchored
    // position from the parent's rect.
    rect->mParent = old->mParent;
    rect->mChildren = old->mChildren;
    rect->SetLocalPosition(old->mLocalPosition);  // the same place, now kept as an anchored position
    if (old->mParent) {
        auto& siblings = old->mParent->mChildren;
        // Replacing the entry, rather than erasing and appending, keeps the sibling index.
        std::replace(siblings.begin(), siblings.end(), old, static_cast<Transform*>(rect.get()));
    }
    for (Transform* child : rect->mChildren) child->mParent = rect.get();
    mTransform = rect.get();
    for (auto& c : mComponents) {
        if (c.get() == old) {
            c = std::move(rect);  // the old transform is freed here; nothing else holds it
            break;
        }
    }
}

// Takes ownership and wakes the component at once if the object is active. On an inactive object
// it only registers it and returns it; UpdateHierarchyActive runs Awake at the first activation.
Component* GameObject::AddComponentObject(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mGameObject = this;
    mComponents.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b) World::RegisterBehaviour(b);
    if (mActiveInHierarchy) {
        // The token is taken before Awake because Awake may destroy the component. The raw pointer
        // stays readable in the graveyard, but only the token tells that the component is gone.
        auto life = c->LifeToken();
        c->mAwoken = true;
        Dispatch(c, "Awake", [c] { c->Awake(); });
        if (b && !life.expired() && !c->IsDestroying()) World::RefreshActiveEnabled(b);
        // A component (or object) that destroyed itself in its own Awake is not handed out: a duplicate
        // single instance does this, and its caller must see that it got nothing.
        if (life.expired() || c->IsDestroying() || IsDestroying()) return nullptr;
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    Transform* p = mTransform->parent();
    // A root counts as having an active parent. Under an inactive parent only mActiveSelf changes
    // in effect, and it counts once the parent is activated.
    World::UpdateHierarchyActive(this, p ? p->gameObject()->activeInHierarchy() : true);
}

int GameObject::sceneHandle() const { return mTransform->root()->gameObject()->mScene; }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    // "/a/b/c" becomes "a/b/c": "a" is compared with the names of active roots and "b/c" is looked
    // up below a match. If that fails, the search goes on, since several roots may share a name.
    size_t slash = path.find('/');
    for (GameObject* go : World::All()) {
        if (go->IsDestroying() || !go->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) {
            if (go->name() == path) return go;
        } else if (!go->transform()->parent() && go->name() == path.substr(0, slash)) {
            Transform* t = go->transform()->Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::All())
        if (!go->IsDestroying() && go->activeInHierarchy() && go->CompareTag(tag)) return go;
    return nullptr;
}

// ---------------------------------------------------------------- World

void World::Register(std::unique_ptr<GameObject> go) {
    // The index lets DestroyGameObjectNow find the slot without a search. It stays right because
    // destroying leaves a null slot and Compact renumbers after closing the gaps.
    go->mWorldIndex = W().objects.size();
    W().objects.push_back(std::move(go));
}

void World::RegisterBehaviour(Behaviour* b) {
    auto& w = W();
    const int order = b->ExecutionOrder();
    // Covers the usual append: an order equal to or above the last one keeps the list sorted
    // without shifting anything.
    if (w.behaviourOrders.empty() || w.behaviourOrders.back() <= order) {
        w.behaviours.push_back(b);
        w.behaviourOrders.push_back(order);
        return;
    }
    if (w.passDepth > 0) {
        // A pass walks the list by index: inserting would shift it. A new behaviour has not started, so it
        // takes no part in this pass; the list is put in order when the pass ends.
        w.behaviours.push_back(b);
        w.behaviourOrders.push_back(order);
        w.behavioursUnsorted = true;
        return;
    }
    // upper_bound lands after entries of equal order, which keeps creation order among them. With
    // orders 0, 0, 10, a new 5 goes in at index 2, and a new 0 does too. Both vectors take the
    // insert at the same offset, as they are parallel.
    const auto at = std::upper_bound(w.behaviourOrders.begin(), w.behaviourOrders.end(), order);
    const auto offset = at - w.behaviourOrders.begin();
    w.behaviourOrders.insert(at, order);
    w.behaviours.insert(w.behaviours.begin() + offset, b);
}

namespace {
// Marks a walk over the behaviour list; the last one to end restores the order of entries added meanwhile.
class BehaviourPass {
public:
    BehaviourPass() { ++W().passDepth; }
    ~BehaviourPass() {
        auto& w = W();
        // Passes can nest when a callback starts another one. Sorting while an outer pass still
        // walks would move entries under its index, so only the outermost pass sorts.
        if (--w.passDepth > 0 || !w.behavioursUnsorted) return;
        std::vector<size_t> index(w.behaviours.size());
        for (size_t i = 0; i < index.size(); ++i) index[i] = i;
        // Sorts indices so that one permutation can be applied to both parallel vectors. Being
        // stable, it leaves equal orders in creation order: orders 0, 10, 5 give indices 0, 2, 1.
        // Null entries keep their order value and move along.
        std::stable_sort(index.begin(), index.end(),
                         [&w](size_t a, size_t b) { return w.behaviourOrders[a] < w.behaviourOrders[b]; });
        std::vector<Behaviour*> behaviours(index.size());
        std::vector<int> orders(index.size());
        for (size_t i = 0; i < index.size(); ++i) {
            behaviours[i] = w.behaviours[index[i]];
            orders[i] = w.behaviourOrders[index[i]];
        }
        w.behaviours = std::move(behaviours);
        w.behaviourOrders = std::move(orders);
        w.behavioursUnsorted = false;
    }
    BehaviourPass(const BehaviourPass&) = delete;
    BehaviourPass& operator=(const BehaviourPass&) = delete;
};
}  // namespace

void World::UnregisterBehaviour(Behaviour* b) {
    auto& v = W().behaviours;
    // Components are usually destroyed soon after creation or in bulk; search from the back.
    for (size_t i = v.size(); i-- > 0;) {
        if (v[i] == b) {
            // The slot is nulled, not erased, so a pass walking by index neither skips nor repeats
            // a neighbour. Its entry in behaviourOrders stays too, keeping the vectors the same
            // length until Compact drops both.
            v[i] = nullptr;
            W().compactBehaviours = true;
            return;
        }
    }
}

void World::QueueStart(Behaviour* b) {
    // mStartQueued prevents a second entry when a behaviour is switched off and on again before
    // its Start.
    if (b->mStartQueued || b->mStarted) return;
    b->mStartQueued = true;
    W().pendingStart.emplace_back(b);
}

void World::RunStarts() {
    auto& w = W();
    // Behaviours created by a Start start in the next frame, after their first chance to be configured.
    auto pending = std::move(w.pendingStart);
    w.pendingStart.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Cleared even when Start is skipped below. A behaviour that is disabled now can then be
        // queued again by RefreshActiveEnabled when it is next enabled.
        b->mStartQueued = false;
        if (b->mStarted || !b->mActiveEnabled || b->IsDestroying()) continue;
        // Set before the call, so Start is not run again even if it throws or toggles its own
        // behaviour.
        b->mStarted = true;
        Dispatch(b, "Start", [b] { b->Start(); });
    }
}

void World::RunFixedUpdate() {
    BehaviourPass pass;
    auto& v = W().behaviours;
    // The size is read again on each step and entries are reached by index, because a callback may
    // append behaviours and reallocate the vector. Appended ones are visited but skipped, as
    // mStarted is still false. RunUpdate and RunLateUpdate work the same way.
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        if (b && b->mActiveEnabled && b->mStarted) Dispatch(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    }
}

void World::RunUpdate() {
    BehaviourPass pass;
    auto& v = W().behaviours;
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        if (b && b->mActiveEnabled && b->mStarted) Dispatch(b, "Update", [b] { b->Update(); });
    }
}

void World::RunLateUpdate() {
    BehaviourPass pass;
    auto& v = W().behaviours;
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        if (b && b->mActiveEnabled && b->mStarted) Dispatch(b, "LateUpdate", [b] { b->LateUpdate(); });
    }
}

void World::SendApplicationPause(bool paused) {
    BehaviourPass pass;
    auto& v = W().behaviours;
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        // Unlike the update passes, this does not ask for mStarted, so an enabled behaviour still
        // waiting for its Start hears of the pause too. The focus message follows the same rule.
        if (b && b->mActiveEnabled) Dispatch(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void World::SendApplicationFocus(bool focused) {
    BehaviourPass pass;
    auto& v = W().behaviours;
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        if (b && b->mActiveEnabled) Dispatch(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    }
}

void World::SendApplicationQuit() {
    auto& v = W().behaviours;
    for (size_t i = 0; i < v.size(); ++i) {
        Behaviour* b = v[i];
        if (b && b->mActiveEnabled) Dispatch(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

void World::DestroyLater(Object* object, float delay) {
    if (object->mDestroyRequested) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the transform component is not allowed; destroy the game object instead.");
        return;
    }
    if (delay <= 0.0f) {
        // Marked at once, so searches such as GetComponent and Find skip the object for the rest
        // of the frame.
        object->mDestroyRequested = true;
        W().delayed.push_back({Ref<Object>(object), -1.0});
    } else {
        // The object is not marked yet and stays in full use until the time comes: asked at time
        // 10 with a delay of 2, it goes at 12. An earlier Destroy may overtake this entry, whose
        // Ref is then empty and gets dropped.
        W().delayed.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
    }
}

void World::ProcessDestroys() {
    auto& w = W();
    if (w.delayed.empty()) return;
    double now = Time::timeAsDouble();
    // The list is moved out first because OnDestroy and OnDisable may call Destroy and append to
    // w.delayed. Such requests wait for the next call.
    auto list = std::move(w.delayed);
    w.delayed.clear();
    for (auto& d : list) {
        Object* o = d.object.get();
        // Already destroyed, for example along with a parent earlier in this list.
        if (!o) continue;
        if (d.time <= now + 1e-9) DestroyNow(o);
        else w.delayed.push_back(std::move(d));
    }
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // For a component that is not a transform the cast gives null, which never equals the
        // object's own transform.
        if (dynamic_cast<Transform*>(c) == c->gameObject()->transform()) {
            Log::Error("Destroying the transform component is not allowed; destroy the game object instead.");
            return;
        }
        DestroyComponentNow(c);
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!c || c->mLife == nullptr) return;
    // Set before the callbacks: RefreshActiveEnabled then refuses to enable the behaviour again,
    // and component searches no longer return it.
    c->mDestroyRequested = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->mActiveEnabled) {
            b->mActiveEnabled = false;
            Dispatch(b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (b->mHasRoutines) Routines::StopAllFor(b);
        UnregisterBehaviour(b);
    }
    // A component that never woke gets no OnDestroy, so the two callbacks stay paired.
    if (c->mAwoken) Dispatch(c, "OnDestroy", [c] { c->OnDestroy(); });
    // The token expires only after OnDestroy, so Refs to the component still work inside that
    // callback.
    c->mLife.reset();
    GameObject* go = c->gameObject();
    auto& comps = go->mComponents;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Moved rather than freed, since this may be running inside one of the component's own
            // methods.
            W().graveyard.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    if (!go || go->mLife == nullptr) return;
    go->mDestroyRequested = true;
    // Children first, then this object's components (newest first), then the object itself.
    auto children = go->mTransform->mChildren;
    for (Transform* child : children) DestroyGameObjectNow(child->gameObject());
    // Runs from the last slot down to 1: with four components it visits 3, 2, 1. Slot 0 is the
    // transform, which the steps below still need and which is freed with its object. The bounds
    // check covers an OnDestroy that removed further components.
    for (size_t i = go->mComponents.size(); i-- > 1;) {
        if (i < go->mComponents.size()) DestroyComponentNow(go->mComponents[i].get());
    }
    if (Transform* p = go->mTransform->mParent) {
        std::erase(p->mChildren, go->mTransform);
        go->mTransform->mParent = nullptr;
    }
    go->mTransform->mDestroyRequested = true;
    go->mTransform->mLife.reset();
    go->mLife.reset();
    auto& w = W();
    size_t idx = go->mWorldIndex;
    // Moving the pointer out leaves a null slot, so the other objects' indices hold until Compact.
    if (idx < w.objects.size() && w.objects[idx].get() == go) {
        w.graveyard.push_back(std::move(w.objects[idx]));
        w.compactObjects = true;
    }
}

void World::DestroyScene(bool everything) {
    auto all = All();
    for (GameObject* go : all) {
        // Children go with their roots. Destroying one root may also destroy others through
        // callbacks; their pointers remain readable in the graveyard, and the empty life token
        // skips them.
        if (!go->mLife || go->mTransform->mParent) continue;
        if (everything || go->mScene != kDontDestroyScene) DestroyGameObjectNow(go);
    }
}

void World::Compact() {
    auto& w = W();
    if (w.compactObjects) {
        std::erase_if(w.objects, [](const std::unique_ptr<GameObject>& p) { return !p; });
        // With slots A, null, C, object C moves from index 2 to 1 and has to learn its new index.
        for (size_t i = 0; i < w.objects.size(); ++i) w.objects[i]->mWorldIndex = i;
        w.compactObjects = false;
    }
    if (w.compactBehaviours) {
        // Closes the gaps in both vectors in one go, keeping their order. This shifts indices, so
        // it must not run while a pass is walking the list.
        size_t kept = 0;
        for (size_t i = 0; i < w.behaviours.size(); ++i) {
            if (!w.behaviours[i]) continue;
            w.behaviours[kept] = w.behaviours[i];
            w.behaviourOrders[kept] = w.behaviourOrders[i];
            ++kept;
        }
        w.behaviours.resize(kept);
        w.behaviourOrders.resize(kept);
        w.compactBehaviours = false;
    }
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!w.graveyard.empty()) {
        // Destroying from a local vector leaves w.graveyard free to receive what the destructors
        // add.
        auto dead = std::move(w.graveyard);
        w.graveyard.clear();
        dead.clear();
    }
}

// Applies an activation change to the object first, then to its children. An object's effective
// state is its own flag combined with its parent's, so a child with mActiveSelf false stays
// inactive when its parent is activated.
void World::UpdateHierarchyActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->mActiveSelf;
    if (now != go->mActiveInHierarchy) {
        go->mActiveInHierarchy = now;
        auto life = go->LifeToken();
        // Walk the components present now: a callback may destroy a component (itself or a sibling) or add
        // one (AddComponent on an active object wakes it itself).
        std::vector<std::pair<Component*, std::weak_ptr<const void>>> snapshot;
        snapshot.reserve(go->mComponents.size());
        for (auto& p : go->mComponents) snapshot.emplace_back(p.get(), p->LifeToken());
        for (auto& [c, alive] : snapshot) {
            if (alive.expired()) continue;
            if (now && !c->mAwoken) {
                c->mAwoken = true;
                Dispatch(c, "Awake", [c] { c->Awake(); });
                // The object itself was destroyed in the callback, and its children with it, so
                // nothing is left to walk.
                if (life.expired()) return;
                if (alive.expired()) continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                RefreshActiveEnabled(b);
                // Routines end when the object is deactivated, but not when only the behaviour is
                // disabled, as SetEnabled does not pass through here.
                if (!now && b->mHasRoutines) Routines::StopAllFor(b);
            }
            if (life.expired()) return;
        }
    }
    // Copied, since callbacks may reparent or destroy children during the walk.
    auto children = go->mTransform->mChildren;
    for (Transform* child : children) UpdateHierarchyActive(child->gameObject(), now);
}

// The one place that turns the enabled flag, the object's activity and the awoken state into
// OnEnable or OnDisable. Comparing with the stored result means each callback fires only on a real
// change.
void World::RefreshActiveEnabled(Behaviour* b) {
    bool want = b->mEnabled && b->gameObject()->mActiveInHierarchy && b->mAwoken && !b->IsDestroying();
    if (want == b->mActiveEnabled) return;
    // Stored before the callback, so a nested change is measured against the new state. If
    // OnEnable disables its own behaviour, OnDisable runs inside it; Start is still queued
    // afterwards, and RunStarts drops it.
    b->mActiveEnabled = want;
    if (want) {
        Dispatch(b, "OnEnable", [b] { b->OnEnable(); });
        if (!b->mStarted) QueueStart(b);
    } else {
        Dispatch(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

// Returns a copy, so callers may create or destroy objects while walking it. Objects with a
// pending Destroy are still included; callers that don't want them check IsDestroying.
std::vector<GameObject*> World::All() {
    std::vector<GameObject*> out;
    out.reserve(W().objects.size());
    for (auto& p : W().objects)
        if (p && p->mLife) out.push_back(p.get());
    return out;
}

size_t World::ObjectCount() {
    size_t n = 0;
    for (auto& p : W().objects)
        if (p && p->mLife) ++n;
    return n;
}

}  // namespace engine
