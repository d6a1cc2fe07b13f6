/*
 * Turns JSON descriptions of object trees into GameObjectTemplate objects and builds live
 * GameObject trees from them. Parser checks the JSON once and stores, for each node, its plain
 * values plus one decoded applier per component field, so building a copy never touches JSON
 * again. MakeNode then walks the stored nodes, creating objects and running the appliers against
 * an InstanceMapping, which holds the copy's root and collects the steps that must wait for the
 * whole tree. Build fixes the order: create the tree under an inactive root, run the deferred
 * steps, place the root, and only then activate it. The loader at the end feeds asset text through
 * the same parser and keeps a list of the loads in progress.
 */
#include "engine/assets/GameObjectTemplate.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// rfind with position 0 can only match at the start, so this is a prefix test: "// note" is a
// comment key, "a//b" is not.
bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// Checks a template's JSON and builds its node tree. Errors name the file, the node and the field.
class Parser {
public:
    explicit Parser(std::string file) : mFile(std::move(file)) {}

    // Fills `out` from one JSON object and recurses into its children. `where` describes the node
    // before its name is known, while `at` takes over once the name has been read. A false return
    // means mError is set and `out` may be half filled, so the caller has to drop the tree.
    bool Node(const Json& j, TemplateNode& out, const std::string& parentPath, const std::string& where, int depth) {
        // The root has depth 0, so a node at depth kMaxDepth is still accepted. The limit also
        // bounds the recursion of MakeNode, which walks the same tree.
        if (depth > GameObjectTemplate::kMaxDepth)
            return Fail(where, "the tree is nested deeper than " + std::to_string(GameObjectTemplate::kMaxDepth) +
                                   " levels");
        if (!j.is_object()) return Fail(where, "expected an object, found " + JsonKind(j));
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            return Fail(where, "'name' must be a non-empty string");
        out.name = j["name"].get<std::string>();
        // FindNode splits paths at '/', so a name containing one could never be reached by a
        // reference.
        if (out.name.find('/') != std::string::npos) return Fail(where, "'name' must not contain '/'");
        // Paths leave out the root's own name. With root "Panel", child "Row" and grandchild
        // "Icon", the paths are "", "Row" and "Row/Icon", while error messages show the last one
        // as 'Panel/Row/Icon'.
        out.path = parentPath.empty() && depth == 0 ? "" : (parentPath.empty() ? out.name : parentPath + "/" + out.name);
        const std::string at = "object '" + (depth == 0 ? out.name : RootName() + "/" + out.path) + "'";

        // Walking the keys that are present, rather than asking for the known ones, is what lets a
        // misspelt field be reported. Fields that are absent keep the defaults of TemplateNode.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            std::string why;
            if (key == "name" || IsComment(key)) continue;
            if (key == "active") {
                if (!FromJson(v, out.active, why)) return Fail(at, "field 'active': " + why);
            } else if (key == "layer") {
                if (!FromJson(v, out.layer, why)) return Fail(at, "field 'layer': " + why);
                if (out.layer < 0 || out.layer > 31) return Fail(at, "field 'layer': must be 0 to 31");
            } else if (key == "tag") {
                if (!FromJson(v, out.tag, why)) return Fail(at, "field 'tag': " + why);
            } else if (key == "static") {
                if (!FromJson(v, out.isStatic, why)) return Fail(at, "field 'static': " + why);
            } else if (key == "transform") {
                // Testing here is enough for both spellings: whenever both keys exist, this branch
                // is reached for 'transform', whichever of the two comes first.
                if (j.contains("rectTransform")) return Fail(at, "give either 'transform' or 'rectTransform', not both");
                if (!Pose(v, out, false, at)) return false;
            } else if (key == "rectTransform") {
                out.isRect = true;
                // Kept apart from isRect because a node can also become a rect through its
                // components, without any rect values to apply.
                out.hasRectPose = true;
                if (!Pose(v, out, true, at)) return false;
            } else if (key == "components") {
                if (!v.is_array()) return Fail(at, "field 'components': expected an array, found " + JsonKind(v));
                for (size_t i = 0; i < v.size(); ++i) {
                    TemplateComponent c;
                    if (!Component(v[i], c, at + " components[" + std::to_string(i) + "]")) return false;
                    // A component that needs a RectTransform turns the node into a UI object even
                    // if the JSON has no 'rectTransform'. hasRectPose then stays false, and
                    // MakeNode places the object by its plain position.
                    out.isRect |= c.type->requiresRectTransform;
                    out.components.push_back(std::move(c));
                }
            } else if (key == "children") {
                if (!v.is_array()) return Fail(at, "field 'children': expected an array, found " + JsonKind(v));
            } else {
                return Fail(at, "unknown field '" + key +
                                    "' (known: name, active, layer, tag, static, transform, rectTransform, "
                                    "components, children)");
            }
        }
        // Children are read after the loop, so this node's own fields are fully checked before an
        // error in a child can be reported.
        if (j.contains("children")) {
            const Json& kids = j["children"];
            for (size_t i = 0; i < kids.size(); ++i) {
                TemplateNode child;
                // The child is named by its index here because its name has not been read yet, as
                // in "object 'Panel' children[2]".
                if (!Node(kids[i], child, out.path, at + " children[" + std::to_string(i) + "]", depth + 1)) return false;
                out.children.push_back(std::move(child));
            }
        }
        return true;
    }

    // Must run after Node has succeeded for the whole tree, since a reference may point to a node
    // that is read later than the component holding it. Stops at the first path that is not found.
    bool CheckReferences(const GameObjectTemplate& t) {
        for (const std::string& p : mRefs)
            if (!t.FindNode(p)) return Fail("a reference", "no object at the path '" + p + "' below the root");
        return true;
    }

    // Needed before Node is called, because messages about nested nodes start with the root's name
    // and the recursion passes down only paths.
    void SetRootName(std::string n) { mRootName = std::move(n); }
    const std::string& error() const { return mError; }

private:
    const std::string& RootName() const { return mRootName; }

    // Keeps the first error only, and returns false so that callers can report and leave in one
    // statement.
    bool Fail(const std::string& where, const std::string& what) {
        if (mError.empty()) mError = "template '" + mFile + "', " + where + ": " + what;
        return false;
    }

    // Reads the placement of a node for either kind of transform. Rotation and scale are common to
    // both; the other keys are accepted only for their own kind, so 'position' inside
    // 'rectTransform' is an unknown key.
    bool Pose(const Json& j, TemplateNode& out, bool rect, const std::string& at) {
        const char* field = rect ? "rectTransform" : "transform";
        if (!j.is_object()) return Fail(at, std::string("field '") + field + "': expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            std::string why;
            bool ok = true;
            if (IsComment(key)) continue;
            if (key == "rotation") ok = FromJson(v, out.rotation, why);
            else if (key == "scale") ok = FromJson(v, out.scale, why);
            else if (!rect && key == "position") ok = FromJson(v, out.position, why);
            else if (rect && key == "anchorMin") ok = FromJson(v, out.anchorMin, why);
            else if (rect && key == "anchorMax") ok = FromJson(v, out.anchorMax, why);
            else if (rect && key == "pivot") ok = FromJson(v, out.pivot, why);
            else if (rect && key == "sizeDelta") ok = FromJson(v, out.sizeDelta, why);
            else if (rect && key == "anchoredPosition") {
                // Two numbers are accepted as a shorthand with depth 0: [10, 20] becomes {10, 20,
                // 0}. Anything else goes through the three-component decoder, which also supplies
                // the error text.
                if (v.is_array() && v.size() == 2) {
                    Vector2 a;
                    ok = FromJson(v, a, why);
                    out.anchoredPosition = {a.x, a.y, 0};
                } else {
                    ok = FromJson(v, out.anchoredPosition, why);
                }
            } else {
                return Fail(at, std::string("field '") + field + "': unknown key '" + key + "' (known: " +
                                    (rect ? "anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, rotation, scale"
                                          : "position, rotation, scale") +
                                    ")");
            }
            if (!ok) return Fail(at, std::string("field '") + field + "." + key + "': " + why);
        }
        return true;
    }

    // Works in two passes: the first goes over the JSON keys to reject unknown ones, the second
    // goes over the registered fields to decode them. The result holds appliers, not a component,
    // so one template can fill many copies.
    bool Component(const Json& j, TemplateComponent& out, const std::string& at) {
        if (!j.is_object()) return Fail(at, "expected an object, found " + JsonKind(j));
        if (!j.contains("component") || !j["component"].is_string())
            return Fail(at, "'component' must name a component type");
        const std::string typeName = j["component"].get<std::string>();
        if (typeName == "Transform" || typeName == "RectTransform")
            return Fail(at, "the transform is given by the object's 'transform' or 'rectTransform' field");
        out.type = ComponentRegistry::Find(typeName);
        if (!out.type) return Fail(at, "'" + typeName + "' is not a registered component type");
        // MakeNode calls `add` without testing it, so a type lacking it has to be refused here.
        if (!out.type->add) return Fail(at, "'" + typeName + "' is only a base of other types and cannot be added");
        const std::string where = at + " (" + typeName + ")";
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "component" || IsComment(key)) continue;
            if (key == "enabled") {
                // MakeNode and ReadComponentErased cast to Behaviour whenever `enabled` is set.
                // This check is what makes that cast valid.
                if (!out.type->isBehaviour) return Fail(where, "field 'enabled': this component has no enabled switch");
                bool on = true;
                std::string why;
                if (!FromJson(it.value(), on, why)) return Fail(where, "field 'enabled': " + why);
                out.enabled = on;
                continue;
            }
            if (!out.type->FindField(key)) {
                std::string known;
                for (auto& f : out.type->fields) known += (known.empty() ? "" : ", ") + f.name;
                return Fail(where, "unknown field '" + key + "'" + (known.empty() ? "" : " (known: " + known + ")"));
            }
        }
        // Registration order, so that fields depending on others are set after them.
        FieldDecodeContext ctx;
        // Decoders put the paths they meet into the parser's shared list, which CheckReferences
        // goes through at the end.
        ctx.referencedPaths = &mRefs;
        for (const FieldInfo& f : out.type->fields) {
            if (f.name == "component" || f.name == "enabled") continue;  // reserved keys
            auto it = j.find(f.name);
            // A field missing from the JSON gets no applier, so the new component keeps its own
            // initial value.
            if (it == j.end()) continue;
            FieldApplier apply;
            std::string why;
            if (!f.decode(*it, apply, why, ctx)) return Fail(where, "field '" + f.name + "': " + why);
            out.fields.emplace_back(f.name, std::move(apply));
        }
        return true;
    }

    std::string mFile;
    std::string mRootName;
    std::string mError;
    // Collected from the components of all nodes, not per node.
    std::vector<std::string> mRefs;
};

// References of a template copy: paths below the copy's root.
class InstanceMapping : public ObjectMapping {
public:
    // Set by MakeNode as soon as the root object exists, before any applier runs. It stays null
    // when a component is read without objects, and FromPath then finds nothing.
    GameObject* root = nullptr;
    std::vector<std::function<void()>> deferred;
    GameObject* FromPath(const std::string& path) const override {
        if (!root) return nullptr;
        if (path.empty() || path == ".") return root;
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A template has no live originals to map from, so both CopyOf lookups answer null.
    GameObject* CopyOf(const GameObject*) const override { return nullptr; }
    Component* CopyOf(const Component*) const override { return nullptr; }
    void Defer(std::function<void()> step) override { deferred.push_back(std::move(step)); }
    void RunDeferred() {
        // An index is used because a step may call Defer and make the vector grow, which would
        // invalidate iterators. Steps added that way are run in the same loop.
        for (size_t i = 0; i < deferred.size(); ++i) {
            // Moved out first, so that the function being run is not itself relocated if the
            // vector reallocates.
            auto step = std::move(deferred[i]);
            step();
        }
        deferred.clear();
    }
};

// Creates one object with its values and components, then its children. A node's components are
// filled before its children exist, so an applier that needs another object of the tree has to use
// map.Defer.
GameObject* MakeNode(const TemplateNode& node, Transform* parent, InstanceMapping& map, bool isRoot) {
    GameObject* go = node.isRect ? GameObject::CreateUI(node.name, parent) : GameObject::Create(node.name, parent);
    if (isRoot) {
        // Nothing wakes until every field and child is in place.
        go->SetActive(false);
        go->SetName(node.name + "(Clone)");
        // Paths are resolved from this object downwards, so the "(Clone)" suffix on its name does
        // not affect them.
        map.root = go;
    } else {
        // The root's own `active` value is not applied here; Build does that as its last step.
        go->SetActive(node.active);
    }
    go->SetLayer(node.layer);
    go->SetTag(node.tag);
    go->SetStatic(node.isStatic);
    Transform* t = go->transform();
    t->SetLocalRotation(node.rotation);
    t->SetLocalScale(node.scale);
    if (node.hasRectPose) {
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin(node.anchorMin);
        rt->SetAnchorMax(node.anchorMax);
        rt->SetPivot(node.pivot);
        rt->SetSizeDelta(node.sizeDelta);
        rt->SetAnchoredPosition3D(node.anchoredPosition);
    } else {
        t->SetLocalPosition(node.position);
    }
    for (const TemplateComponent& tc : node.components) {
        Component* c = tc.type->add(*go);
        // When no component could be added, its enabled switch and fields are skipped and the
        // build goes on.
        if (!c) continue;
        if (tc.enabled) static_cast<Behaviour*>(c)->SetEnabled(*tc.enabled);
        for (auto& [name, apply] : tc.fields) apply(*c, map);
    }
    for (const TemplateNode& child : node.children) MakeNode(child, go->transform(), map, false);
    return go;
}

// Template loads that are in progress, to refuse a template that contains itself.
std::vector<std::string>& LoadingFiles() {
    // One list shared by all loads and used as a stack. It has no lock and relies on templates
    // being built on the main thread.
    static std::vector<std::string> files;
    return files;
}

}  // namespace

// Returns null and sets `error` if any check fails; on success `error` is left untouched.
std::shared_ptr<GameObjectTemplate> GameObjectTemplate::Parse(const Json& json, const std::string& file,
                                                              std::string& error) {
    auto t = std::make_shared<GameObjectTemplate>();
    t->mFile = file;
    Parser p(file);
    // Nothing has been validated at this point, hence the type tests. A missing or wrong name is
    // reported by Node.
    if (json.is_object() && json.contains("name") && json["name"].is_string()) p.SetRootName(json["name"].get<std::string>());
    // The short circuit matters: references are looked up only in a tree that was read completely.
    if (!p.Node(json, t->mRoot, "", "the root", 0) || !p.CheckReferences(*t)) {
        error = p.error();
        return nullptr;
    }
    t->mName = t->mRoot.name;
    return t;
}

// Malformed text is turned into an error message and a null result, in the same way as a failed
// check in Parse.
std::shared_ptr<GameObjectTemplate> GameObjectTemplate::FromText(const std::string& text, const std::string& file,
                                                                 std::string& error) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = "template '" + file + "': invalid JSON: " + e.what();
        return nullptr;
    }
    return Parse(j, file, error);
}

// Walks down one path part at a time. Empty and "." parts are skipped, so "./Row//Icon" goes to
// Row and then Icon, and an empty path gives the root. Among siblings with the same name the first
// one wins. The pointer refers into this template's tree and is valid only as long as the
// template.
const TemplateNode* GameObjectTemplate::FindNode(std::string_view path) const {
    const TemplateNode* cur = &mRoot;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Without a slash, substr above has taken the whole rest, and clearing the path ends the
        // loop after this part.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const TemplateNode* next = nullptr;
        for (const TemplateNode& c : cur->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// Looks at the root's components only and compares the exact type name, so neither children nor
// base types count.
bool GameObjectTemplate::HasComponent(std::string_view typeName) const {
    return std::any_of(mRoot.components.begin(), mRoot.components.end(),
                       [&](const TemplateComponent& c) { return c.type->name == typeName; });
}

// `position` and `rotation` are optional and replace the root's stored values when given.
GameObject* GameObjectTemplate::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
    InstanceMapping map;
    GameObject* root = MakeNode(mRoot, parent, map, true);
    // Has to come after MakeNode has returned for the root, when every object that a path can name
    // exists, and before activation, so that components wake with their references set.
    map.RunDeferred();
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    // Last on purpose, so that waking components see the final placement. A template whose root is
    // inactive yields an inactive copy.
    root->SetActive(mRoot.active);
    return root;
}

GameObject* GameObjectTemplate::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

GameObject* GameObjectTemplate::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Build(parent, &position, &rotation);
}

// Makes a standalone component from the first root component of exactly this type, or returns null
// if there is none. The caller owns the result, which belongs to no object.
std::unique_ptr<Component> GameObjectTemplate::ReadComponentErased(std::type_index type) const {
    for (const TemplateComponent& tc : mRoot.components) {
        if (tc.type->type != type || !tc.type->make) continue;
        std::unique_ptr<Component> c = tc.type->make();
        if (tc.enabled) static_cast<Behaviour*>(c.get())->SetEnabled(*tc.enabled);
        InstanceMapping none;  // no objects: references stay empty
        for (auto& [name, apply] : tc.fields) apply(*c, none);
        // The deferred steps are dropped without being run, as there is no tree for them to look
        // into.
        none.deferred.clear();
        return c;
    }
    return nullptr;
}

// A null template is logged and answered with null, so callers have to check the result.
GameObject* Object::Instantiate(const GameObjectTemplate* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return original->Instantiate(parent);
}

GameObject* Object::Instantiate(const GameObjectTemplate* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return original->Instantiate(position, rotation, parent);
}

// An empty pointer becomes null here and takes the logged path above.
GameObject* Object::Instantiate(const std::shared_ptr<GameObjectTemplate>& original, Transform* parent) {
    return Instantiate(original.get(), parent);
}

namespace detail {

// Registers loading in two steps: the first lambda yields the raw text, the second builds the
// template from it. Between them the text travels as shared_ptr<void>, so the string type created
// in the first must match the cast in the second.
void AddTemplateLoader(const std::function<void(std::type_index, std::string, std::vector<std::string>,
                                                Resources::ErasedLoad, Resources::ErasedFinish)>& add) {
    // The text is read off the main thread in asynchronous loads; the template is built on it (its fields may
    // load other assets).
    add(typeid(GameObjectTemplate), "GameObjectTemplate", {".prefab"},
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            auto text = std::make_shared<std::string>();
            if (!src.ReadText(*text, error)) return nullptr;
            return text;
        },
        [](std::shared_ptr<void> prepared, const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            auto& loading = LoadingFiles();
            const std::string file = src.path + src.extension;
            // Decoding a field may load another template and re-enter this function. If A's field
            // loads B and B's field asks for A again, the list holds A and B, A is found, and the
            // load ends with an error instead of recursing forever.
            if (std::find(loading.begin(), loading.end(), src.file) != loading.end()) {
                error = "the template contains itself through its fields";
                return nullptr;
            }
            loading.push_back(src.file);
            // Removes the entry on every way out, exceptions included. Taking the last element is
            // right because nested loads finish before the one that started them.
            struct Pop {
                std::vector<std::string>& v;
                ~Pop() { v.pop_back(); }
            } pop{loading};
            auto t = GameObjectTemplate::FromText(*std::static_pointer_cast<std::string>(prepared), file, error);
            // The asset is named after its source, while copies still take their name from the
            // root node.
            if (t) t->SetName(src.name);
            return t;
        });
}

}  // namespace detail
}  // namespace engine
