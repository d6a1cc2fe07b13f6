/*
 * Bakes the meshes below an object into combined ones. MergeMesh makes one child object per
 * material name and can fold these into one through MergeMesh2; that and MergeMesh2SkinedMesh
 * share Merge, which replaces an object's parts by a single mesh on the object itself. Meshes and
 * materials are read before their objects are destroyed.
 */
#include "player/MergeUtils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MeshCombine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace e = engine;

namespace {

// The renderer of the merged object: its own when it has one, else a new one.
template <typename T>
T* Own(e::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

template <typename R>
std::vector<e::MaterialPtr> MaterialsBelow(e::GameObject* object) {
    std::vector<e::MaterialPtr> out;
    for (R* r : object->GetComponentsInChildren<R>()) out.push_back(r->sharedMaterial());
    return out;
}

// The callers gather `materials` beforehand, because the renderers that hold them may be destroyed
// here. Each part's vertices are moved into the object's own space: with the object at x = 10 and
// a part at x = 12, both unrotated and unscaled, the part's origin lands at x = 2.
void Merge(e::GameObject* object, bool mergeSubMeshes, std::vector<e::MaterialPtr> materials) {
    const e::Matrix4x4 toObject = object->transform()->worldToLocalMatrix();
    std::vector<e::CombineInstance> parts;
    // Refs rather than plain pointers, since destroying a parent empties the entries of the parts
    // below it; the check before each destroy relies on that.
    std::vector<e::Ref<e::GameObject>> partObjects;
    for (e::MeshFilter* filter : object->GetComponentsInChildren<e::MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        parts.push_back({filter->sharedMesh(), toObject * filter->transform()->localToWorldMatrix()});
        if (filter->gameObject() != object) partObjects.emplace_back(filter->gameObject());
    }
    e::MeshPtr mesh = e::CombineMeshes(parts, mergeSubMeshes);
    // Only now: destroying a part takes the parts below it along.
    for (auto& part : partObjects)
        if (part) e::Object::DestroyImmediate(part.get());
    Own<e::MeshFilter>(object)->SetSharedMesh(std::move(mesh));
    Own<e::MeshRenderer>(object)->SetSharedMaterials(std::move(materials));
}

}  // namespace

e::GameObject* MergeUtils::MergeMesh(e::GameObject* model, bool mergeAll, bool deleteChildren, bool mergeSubMeshes) {
    if (!model) return nullptr;
    struct Group {
        std::string name;
        e::MaterialPtr material;
        std::vector<e::CombineInstance> parts;
    };
    std::vector<Group> groups;  // in the order the names were first seen
    for (e::MeshFilter* filter : model->GetComponentsInChildren<e::MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        auto* renderer = filter->gameObject()->GetComponent<e::MeshRenderer>();
        if (!renderer) continue;
        e::MaterialPtr material = renderer->sharedMaterial();
        const std::string name = material ? material->name() : std::string();
        // Materials match by name, not by pointer: two materials named alike share a group, drawn
        // with the first one's.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{name, material, {}});
        it->parts.push_back({filter->sharedMesh(), filter->transform()->localToWorldMatrix()});
    }

    // Made at the world origin, then put under the model keeping that pose.
    e::GameObject* combine = e::GameObject::Create(kCombineName);
    combine->transform()->SetParent(model->transform(), /*worldPositionStays=*/true);
    for (Group& g : groups) {
        e::GameObject* child = e::GameObject::Create(g.name, combine->transform());
        child->AddComponent<e::MeshFilter>()->SetSharedMesh(e::CombineMeshes(g.parts, true));
        auto* renderer = child->AddComponent<e::MeshRenderer>();
        renderer->SetSharedMaterial(g.material);
        renderer->SetShadowCastingMode(e::ShadowCastingMode::Off);
        renderer->SetReceiveShadows(true);
    }
    // The group objects are destroyed in this step; their geometry and one material per group move
    // onto `combine` itself.
    if (mergeAll) MergeMesh2(combine, false);
    if (deleteChildren) {
        e::Transform* t = model->transform();
        // Backwards, because destroying a child shifts the indices of those after it.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            e::Transform* child = t->GetChild(i);
            if (child->gameObject()->name() != kCombineName) e::Object::DestroyImmediate(child->gameObject());
        }
    }
    return combine;
}

void MergeUtils::MergeMesh2(e::GameObject* object, bool mergeSubMeshes) {
    if (!object) return;
    Merge(object, mergeSubMeshes, MaterialsBelow<e::MeshRenderer>(object));
}

// Works as MergeMesh2 does, but with the materials of the skinned renderers; the result is still
// drawn by a MeshRenderer.
void MergeUtils::MergeMesh2SkinedMesh(e::GameObject* object, bool mergeSubMeshes) {
    if (!object) return;
    Merge(object, mergeSubMeshes, MaterialsBelow<e::SkinnedMeshRenderer>(object));
}
