/*
 * Holds two separate ways of baking: one hands the whole job to MergeUtils from a routine, the
 * other gathers meshes and bones itself. Combine walks the parts once, building the mesh list and
 * the bone list in step, and then derives one bind pose per entry of that bone list. The order of
 * the bones ties all three together.
 */
#include "player/PlayerSkinMesh.h"

#include "engine/render/MeshCombine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/MergeUtils.h"

namespace e = engine;

void PlayerSkinMesh::StartCombineMesh() {
    StopRoutine(mCombine);
    mCombine = StartRoutine(DoCombine());
}

e::Routine PlayerSkinMesh::DoCombine() {
    co_await e::NextFrame{};
    MergeUtils::MergeMesh(target ? target->gameObject() : nullptr, /*mergeAll=*/true, /*deleteChildren=*/false,
                          /*mergeSubMeshes=*/false);
}

void PlayerSkinMesh::Combine(e::Transform* root) {
    if (!root) return;
    const e::Matrix4x4 toRoot = root->worldToLocalMatrix();
    auto* baked = root->gameObject()->GetComponent<e::SkinnedMeshRenderer>();
    std::vector<e::CombineInstance> parts;
    std::vector<e::Ref<e::Transform>> bones;
    e::MaterialPtr first;
    for (e::SkinnedMeshRenderer* part : root->gameObject()->GetComponentsInChildren<e::SkinnedMeshRenderer>()) {
        // Skipping the root's own renderer keeps an earlier bake from being merged into the new
        // one.
        if (part == baked || !part->enabled() || !part->sharedMesh()) continue;
        // The last value is where this part's bones begin in the shared list, so it has to be
        // taken before they are appended: after a first part with 20 bones, the second part gets
        // 20.
        parts.push_back({part->sharedMesh(), toRoot * part->transform()->localToWorldMatrix(), -1,
                         static_cast<int>(bones.size())});
        bones.insert(bones.end(), part->bones().begin(), part->bones().end());
        if (!first) first = part->sharedMaterial();
        part->SetEnabled(false);
    }
    e::MeshPtr mesh = e::CombineMeshes(parts, /*mergeSubMeshes=*/true);
    std::vector<e::Matrix4x4> bindposes;
    const e::Matrix4x4 rootToWorld = root->localToWorldMatrix();
    for (const auto& bone : bones) bindposes.push_back(bone ? bone->worldToLocalMatrix() * rootToWorld : e::Matrix4x4{});
    mesh->SetBindposes(std::move(bindposes));
    if (!baked) baked = root->gameObject()->AddComponent<e::SkinnedMeshRenderer>();
    baked->SetSharedMesh(std::move(mesh));
    baked->SetBones(std::move(bones));
    baked->SetRootBone(root);
    baked->SetSharedMaterial(first);
    baked->SetEnabled(true);
}

int PlayerSkinMesh::get2Pow(int n) {
    for (int p = 2; p <= 1024; p *= 2)
        if (p > n) return p;
    return 1024;
}
