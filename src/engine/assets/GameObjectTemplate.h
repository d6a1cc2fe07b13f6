#pragma once
// GameObjectTemplate: an object tree read from a JSON ".prefab" file of the resources (format in
// assets/README.md), checked completely when it loads, and copied into the scene by Instantiate.
//
//   auto t = Resources::Load<GameObjectTemplate>("UI/HintBox");
//   GameObject* box = Object::Instantiate(t.get(), canvas->transform());
//
// A copy's root is named "<name>(Clone)". Every field is set before any Awake of the copy runs; Awake and
// OnEnable then run as the root becomes active (when its parent is active).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/assets/JsonValue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct TemplateComponent {
    const ComponentType* type = nullptr;
    std::optional<bool> enabled;
    std::vector<std::pair<std::string, FieldApplier>> fields;  // in registration order
};

struct TemplateNode {
    std::string name;
    std::string path;  // below the root: "" for the root, "A/B" for a grandchild
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    bool isStatic = false;
    bool isRect = false;       // built with a RectTransform
    bool hasRectPose = false;  // the rect fields below were given
    Vector3 position;  // local position (plain transforms)
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta{100.0f, 100.0f};
    Vector3 anchoredPosition;  // rect transforms (z is the local z)
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

class GameObjectTemplate {
public:
    // Reads and checks a template; empty with `error` naming `file`, the node and the field on failure.
    static std::shared_ptr<GameObjectTemplate> Parse(const Json& json, const std::string& file, std::string& error);
    static std::shared_ptr<GameObjectTemplate> FromText(const std::string& text, const std::string& file,
                                                        std::string& error);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& file() const { return mFile; }
    const TemplateNode& root() const { return mRoot; }
    // The node at a path below the root ("" is the root); nullptr when absent.
    const TemplateNode* FindNode(std::string_view path) const;
    bool HasComponent(std::string_view typeName) const;

    // A copy in the scene: under `parent` with the template's local pose, or at the root of the scene.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // A copy at the given world position and rotation.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

    // The values of the root's first T component, set on a component that belongs to no object (references
    // to other objects stay empty). For reading a template's settings without copying it; the component's
    // setters must not need an object.
    template <typename T>
    std::unique_ptr<T> ReadComponent() const {
        std::unique_ptr<Component> c = ReadComponentErased(typeid(T));
        if (auto* t = dynamic_cast<T*>(c.get())) {
            c.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }
    std::unique_ptr<Component> ReadComponentErased(std::type_index type) const;

    static constexpr int kMaxDepth = 64;

private:
    GameObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;
    std::string mName;
    std::string mFile;
    TemplateNode mRoot;
};

using GameObjectTemplatePtr = std::shared_ptr<GameObjectTemplate>;

}  // namespace engine
