#pragma once
// SkinnedMeshRenderer: draws a mesh whose vertices follow bones. Each vertex of `sharedMesh` goes through
// its bone influences (Mesh::boneWeights): bone i moves it by bones[i]'s local-to-world times the mesh's bind
// pose i, the moves blended by the weights. A vertex without influences (or a mesh without bone weights)
// follows the renderer's own transform, like a MeshRenderer's. An influence whose bone is gone or has no
// bind pose is left out and the remaining weights share its part.
//
//   auto* skin = root->AddComponent<SkinnedMeshRenderer>();
//   skin->SetSharedMesh(mesh);                 // with bone weights and one bind pose per bone
//   skin->SetBones({hip, knee});
//   skin->SetRootBone(hip);
//   skin->BakeMesh(out);                       // the posed vertices, in the renderer's local space
//
// Skinning runs on the CPU, when asked (BakeMesh, SkinnedVertices, bounds) and for each draw of the drawn
// backend. Sub-mesh i is drawn with material slot i.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const MeshPtr& sharedMesh() const { return mMesh; }
    void SetSharedMesh(MeshPtr mesh) { mMesh = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return mBones; }
    void SetBones(std::vector<Ref<Transform>> bones) { mBones = std::move(bones); }
    Transform* rootBone() const { return mRootBone.get(); }
    void SetRootBone(Transform* root) { mRootBone = root; }

    // The posed vertices (and normals, when the mesh has them) in world space.
    void SkinnedVertices(std::vector<Vector3>& positions, std::vector<Vector3>* normals = nullptr) const;
    // A copy of the mesh in its current pose, in the renderer's local space; `out` is replaced.
    void BakeMesh(Mesh& out) const;
    // The world-space box around the posed vertices (the object's position, size 0, without a mesh).
    Bounds bounds() const override;

private:
    MeshPtr mMesh;
    std::vector<Ref<Transform>> mBones;
    Ref<Transform> mRootBone;
};

}  // namespace engine
