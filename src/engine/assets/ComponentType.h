#pragma once
// The description of a component type that templates and copies work from (its fields, how it is added and
// copied), without the field codecs of ComponentRegistry.h: what the readers of a template need.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/JsonValue.h"
#include "engine/core/Object.h"

namespace engine {

// Where references of a template or a copy find their objects.
class ObjectMapping {
public:
    virtual ~ObjectMapping() = default;
    // Templates: the object at a path below the copy's root ("" or "." is the root); nullptr when absent.
    virtual GameObject* FromPath(const std::string& path) const = 0;
    // Copies of live objects: the copy of an original object or component, or nullptr when it lies outside
    // the copied tree.
    virtual GameObject* CopyOf(const GameObject* original) const = 0;
    virtual Component* CopyOf(const Component* original) const = 0;
    // Steps run once every object and component of the copy exists (reference fields).
    virtual void Defer(std::function<void()> step) = 0;
};

// Shared by field decoding at template load time.
struct FieldDecodeContext {
    std::vector<std::string>* referencedPaths = nullptr;  // reference paths to check once the tree is read
};

using FieldApplier = std::function<void(Component&, ObjectMapping&)>;

struct FieldInfo {
    std::string name;
    // Reads the field's JSON at load time into an applier that sets it on a new component.
    std::function<bool(const Json&, FieldApplier&, std::string&, FieldDecodeContext&)> decode;
    // Copies the field from a live component to its copy.
    std::function<void(const Component&, Component&, ObjectMapping&)> copy;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    bool isBehaviour = false;
    bool requiresRectTransform = false;
    // Adds a new component of this type to the object; empty for types that are only bases of others.
    Component* (*add)(GameObject&) = nullptr;
    // A component of this type outside any object (GameObjectTemplate::ReadComponent).
    std::unique_ptr<Component> (*make)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<std::function<void(const Component&, Component&)>> cloneSteps;

    const FieldInfo* FindField(std::string_view field) const;
};

}  // namespace engine
