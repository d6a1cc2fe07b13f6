// Copies of live objects through the component registry.
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

// Original-to-copy tables, filled by CloneNode while it walks the tree. A lookup gives null for
// anything outside the copied tree, and also for objects the walk has not reached yet.
class CloneMapping : public ObjectMapping {
public:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    // Steps that CloneTree runs once the whole tree is built and both tables are complete.
    std::vector<std::function<void()>> deferred;

    GameObject* FromPath(const std::string&) const override { return nullptr; }
    GameObject* CopyOf(const GameObject* original) const override {
        auto it = objects.find(original);
        return it == objects.end() ? nullptr : it->second;
    }
    Component* CopyOf(const Component* original) const override {
        auto it = components.find(original);
        return it == components.end() ? nullptr : it->second;
    }
    void Defer(std::function<void()> step) override { deferred.push_back(std::move(step)); }
};

// The original's tree as it was before copying began: a parent inside the original gains the copy as a child,
// which must not be copied again.
struct SourceNode {
    const GameObject* object;
    std::vector<SourceNode> children;
};

SourceNode RecordTree(const GameObject* src) {
    SourceNode node{src, {}};
    // A child already being destroyed is left out together with everything below it.
    for (Transform* child : src->transform()->children())
        if (!child->IsDestroying()) node.children.push_back(RecordTree(child->gameObject()));
    return node;
}

// Copies one object, then its components, then its children, so a parent exists before its
// children are attached. Each copy is entered in the map as soon as it is made.
GameObject* CloneNode(const SourceNode& node, Transform* parent, CloneMapping& map, bool isRoot) {
    const GameObject* src = node.object;
    const RectTransform* srt = src->rectTransform();
    GameObject* go = srt ? GameObject::CreateUI(src->name(), parent) : GameObject::Create(src->name(), parent);
    if (isRoot) {
        go->SetActive(false);  // nothing wakes until the whole copy exists
        go->SetName(src->name() + "(Clone)");
    } else {
        // A child can take its own flag at once, because the inactive root above keeps it from
        // waking.
        go->SetActive(src->activeSelf());
    }
    map.objects[src] = go;
    // Entered by hand, since the component loop below skips the transform that was created with
    // the object.
    map.components[src->transform()] = go->transform();
    go->SetLayer(src->layer());
    go->SetTag(src->tag());
    go->SetStatic(src->isStatic());

    const Transform* st = src->transform();
    Transform* dt = go->transform();
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    if (srt) {
        RectTransform* drt = go->rectTransform();
        drt->SetAnchorMin(srt->anchorMin());
        drt->SetAnchorMax(srt->anchorMax());
        drt->SetPivot(srt->pivot());
        drt->SetSizeDelta(srt->sizeDelta());
        drt->SetAnchoredPosition3D(srt->anchoredPosition3D());
    } else {
        dt->SetLocalPosition(st->localPosition());
    }

    for (const auto& owned : src->components()) {
        const Component* c = owned.get();
        if (c == st || c->IsDestroying()) continue;
        const ComponentType* type = ComponentRegistry::TypeOf(*c);
        if (!type || !type->add) {
            Log::Warning("Instantiate: '" + src->name() + "' has a component of the unregistered type " +
                         TypeName::Of(typeid(*c)) + "; the copy leaves it out");
            continue;
        }
        Component* copy = type->add(*go);
        // A component that could not be added gets no map entry, so looking it up later gives
        // null.
        if (!copy) continue;
        // Entered before the fields are copied, so a field that refers to its own component can
        // already be resolved.
        map.components[c] = copy;
        if (type->isBehaviour)
            static_cast<Behaviour*>(copy)->SetEnabled(static_cast<const Behaviour*>(c)->enabled());
        for (const FieldInfo& f : type->fields) f.copy(*c, *copy, map);
        for (auto& step : type->cloneSteps) step(*c, *copy);
    }
    for (const SourceNode& child : node.children) CloneNode(child, go->transform(), map, false);
    return go;
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// The order matters: build the inactive tree, run the deferred steps, place the root, record the
// wanted component, and only then activate. Activation can run component code, which should find
// everything else finished.
GameObject* CloneTree(const GameObject* original, Transform* parent, bool worldSpace, const Pose* pose,
                      const Component* wanted, Ref<Component>* found) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is missing");
        return nullptr;
    }
    CloneMapping map;
    GameObject* root = CloneNode(RecordTree(original), parent, map, true);
    // Indexed, and each step moved out before it runs, because a step may defer another one and
    // the growing vector would invalidate iterators and references.
    for (size_t i = 0; i < map.deferred.size(); ++i) {
        auto step = std::move(map.deferred[i]);
        step();
    }
    Transform* t = root->transform();
    const Transform* ot = original->transform();
    // An explicit pose wins over worldSpace. With a parent and neither of the two, the root keeps
    // the local pose that CloneNode copied.
    if (pose) {
        t->SetPosition(pose->position);
        t->SetRotation(pose->rotation);
    } else if (!parent || worldSpace) {
        t->SetPosition(ot->position());
        t->SetRotation(ot->rotation());
        if (parent) {
            // Turns the original's world scale into a local one under the new parent: world scale
            // 2 under a parent scaled 4 gives 0.5. An axis where the parent's scale is zero takes
            // the world scale undivided.
            Vector3 ws = ot->lossyScale(), ps = parent->lossyScale();
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            t->SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
        }
    }
    if (found) found->Reset(map.CopyOf(wanted));
    // The result is read back through the Ref because code run by the activation may destroy the
    // copy.
    Ref<GameObject> life(root);
    // Uses the original's own flag, so copying an inactive object gives an inactive copy.
    root->SetActive(original->activeSelf());
    return life.get();
}

}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return CloneTree(original, parent, instantiateInWorldSpace, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    Pose pose{position, rotation};
    return CloneTree(original, parent, false, &pose, nullptr, nullptr);
}

namespace detail {
// Copies the component's whole object with its children and returns the counterpart of the given
// component. The result is null when that component was left out of the copy, for example because
// its type is unregistered.
Component* InstantiateComponentOwner(const Component* component, Transform* parent) {
    if (!component) {
        Log::Error("Instantiate: the component to copy is missing");
        return nullptr;
    }
    Ref<Component> found;
    CloneTree(component->gameObject(), parent, false, nullptr, component, &found);
    return found.get();
}
}  // namespace detail

}  // namespace engine
