#pragma once
// Scene objects: GameObject, Component, Behaviour, Transform, RectTransform.
//
// Lifecycle rules the game relies on:
//  - Awake runs inside AddComponent (or Instantiate) when the object is active in the hierarchy, otherwise on
//    its first activation; OnEnable follows when the behaviour is enabled and active. AddComponent answers
//    null when the new component (or its object) was destroyed during that Awake.
//  - Start runs once before the first Update (at the start of the next frame for components added mid-frame).
//  - OnEnable/OnDisable follow changes of (enabled && activeInHierarchy).
//  - Destroy is deferred to the end of the frame (or after a delay), DestroyImmediate is not; a Ref to a
//    destroyed object tests false. Destroying a GameObject destroys its children.
//  - Routines stop with their host (destroy or deactivation of its object).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class RectTransform;
class Behaviour;
class Routine;
class GameObjectTemplate;

struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int GetInstanceID() const { return mInstanceId; }
    // True once Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroying() const { return mDestroyRequested; }
    std::weak_ptr<const void> LifeToken() const { return mLife; }

    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Copies (see GameObjectTemplate.h and ComponentRegistry.h). The copy's root is named "<name>(Clone)" and
    // its components are copied field by field through the ComponentRegistry. Without a parent the copy of a
    // live object keeps the original's world pose; under a parent it keeps the original's local pose (or its
    // world pose with `instantiateInWorldSpace`). Empty, with an error logged, for a null original.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObjectTemplate* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObjectTemplate* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const std::shared_ptr<GameObjectTemplate>& original, Transform* parent = nullptr);
    // Copies the component's object and answers the copy's matching component.
    template <typename T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* component, Transform* parent = nullptr);

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    std::string mName;

private:
    friend class World;
    int mInstanceId;
    bool mDestroyRequested = false;
    std::shared_ptr<const void> mLife;
};

class Component : public Object {
public:
    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* mGameObject = nullptr;
    bool mAwoken = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return mActiveEnabled; }

    // Runs the routine's first step now; later steps run in the frame loop until it ends or is stopped.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Delayed calls, identified by a name so they can be cancelled or queried. `realTime` ignores timeScale.
    void Invoke(std::string name, std::function<void()> action, float delaySeconds, bool realTime = false);
    void InvokeRepeating(std::string name, std::function<void()> action, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Where this behaviour type runs in the per-frame passes (Update, LateUpdate and the others over the
    // behaviour list): lower values first, creation order within one value. Read once, when the component is
    // added, so a type answers a constant.
    virtual int ExecutionOrder() const { return 0; }

protected:
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    // The app went to the background (true) or came back (false): a minimised window, a phone call.
    virtual void OnApplicationPause(bool paused) {}
    // The app's window gained (true) or lost (false) the keyboard focus; this is no pause.
    virtual void OnApplicationFocus(bool focused) {}

private:
    friend class World;
    friend class GameObject;
    bool mEnabled = true;
    bool mActiveEnabled = false;
    bool mStarted = false;
    bool mStartQueued = false;
    bool mHasRoutines = false;
};

class Transform : public Component {
public:
    // A RectTransform derives its local position from its anchors and the parent's rect (see below).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q) { mLocalRotation = q.normalized(); }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { mLocalRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) { mLocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p); SetRotation(q); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    // Turns the transform by `degrees` about the world axis through the world point: both its position and
    // its rotation move.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // The matrix from this transform's local space into world space (TransformPoint as a matrix), and back.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    Transform* parent() const { return mParent; }
    // Whether this is a RectTransform (laid out in its parent's rect).
    bool isRectTransform() const { return mIsRect; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return mChildren; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // "a/b/c" below this transform, inactive children included; nullptr when absent.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;

protected:
    // Fills the calling thread's chain buffer (this up to the root, with local positions); returns it.
    const void* FillChain() const;
    // A local point of this transform in world space, through a chain filled by FillChain.
    static Vector3 ApplyChain(const void* chain, Vector3 p, size_t from = 0);
    bool mIsRect = false;
};

// RectTransform: a transform laid out in its parent's rect. It stores its anchors, pivot, size delta and the
// anchored position (the pivot's offset from the anchor reference point) with its local z; the local position
// is derived from those and the parent's current rect, so a child follows its anchors when the parent resizes.
class RectTransform : public Transform {
public:
    RectTransform() { mIsRect = true; }

    // Changing anchors or pivot keeps the anchored position (the rect moves with its anchors).
    Vector2 anchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v) { mAnchorMin = v; }
    Vector2 anchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v) { mAnchorMax = v; }
    Vector2 pivot() const { return mPivot; }
    void SetPivot(Vector2 v) { mPivot = v; }
    Vector2 sizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v) { mSizeDelta = v; }
    // Position of the pivot relative to the anchor reference point of the parent rect.
    Vector2 anchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { mAnchoredPosition = v; }
    Vector3 anchoredPosition3D() const { return {mAnchoredPosition.x, mAnchoredPosition.y, mLocalZ}; }
    void SetAnchoredPosition3D(Vector3 v) { mAnchoredPosition = {v.x, v.y}; mLocalZ = v.z; }
    // Offsets of the rect's lower-left and upper-right corners from the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // The rect in this transform's local space (pivot at the origin).
    Rect rect() const;
    // The rect, and the local position, this transform would have in a parent rect `parentRect` (for passes
    // that walk down a tree and already know each parent's rect).
    Rect RectIn(const Rect& parentRect) const;
    Vector3 LocalPositionIn(const Rect& parentRect) const;
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The rect's four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The same in this transform's local space.
    void GetLocalCorners(Vector3 corners[4]) const;

private:
    friend class Transform;
    // The anchor reference point in the parent's local space: the anchor box point at this rect's pivot.
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    // The parent's rect; empty when the parent is not a RectTransform.
    Rect ParentRect() const;
    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mSizeDelta{100.0f, 100.0f};
    Vector2 mAnchoredPosition{0.0f, 0.0f};
    float mLocalZ = 0.0f;
};

class GameObject : public Object {
public:
    // Creates an active object at the origin of `parent` (or at the root of the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a RectTransform.
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with this name, or the object at a root path "a/b/c".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* transform() const { return mTransform; }
    RectTransform* rectTransform() const;
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    int layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view t) const { return mTag == t; }
    bool isStatic() const { return mStatic; }
    void SetStatic(bool s) { mStatic = s; }
    // Handle of the scene the object belongs to (its root's); -1 for objects kept across scene loads.
    int sceneHandle() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    // Adds an already-built component (used by templates that create components by type name).
    Component* AddComponentObject(std::unique_ptr<Component> component);

private:
    friend class World;
    friend class Transform;
    friend class Object;
    GameObject() = default;
    void ReplaceTransform(std::unique_ptr<RectTransform> rect);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> mComponents;
    Transform* mTransform = nullptr;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    int mLayer = 0;
    std::string mTag = "Untagged";
    bool mStatic = false;
    int mScene = 0;
    size_t mWorldIndex = 0;
};

// ---- templates ----

namespace detail {
std::vector<GameObject*> AllGameObjects();
void LogError(std::string_view message);
Component* InstantiateComponentOwner(const Component* component, Transform* parent);
}  // namespace detail

template <typename T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* component, Transform* parent) {
    return dynamic_cast<T*>(detail::InstantiateComponentOwner(component, parent));
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_same_v<T, RectTransform>) {
        if (auto* rect = rectTransform()) return rect;
        auto rect = std::make_unique<RectTransform>(std::forward<Args>(args)...);
        RectTransform* raw = rect.get();
        ReplaceTransform(std::move(rect));
        return raw;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return mTransform;
    } else {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T*>(AddComponentObject(std::move(c)));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : mComponents) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : mComponents)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    for (auto& c : mComponents) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : mTransform->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = mTransform; t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const { return mGameObject->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return mGameObject->GetComponentInParent<T>(); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject->GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllGameObjects()) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        if constexpr (std::is_same_v<T, GameObject>) {
            return go;
        } else {
            if (auto* c = go->GetComponent<T>()) return c;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        if constexpr (std::is_same_v<T, GameObject>) {
            out.push_back(go);
        } else {
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
