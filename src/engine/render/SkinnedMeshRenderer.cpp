/*
 * Poses a mesh on the CPU from its bones' current transforms. SkinnedVertices computes world-space
 * positions, and normals on request; BakeMesh brings that result back into the renderer's local
 * space and copies over triangles, UVs and colours, while bounds wraps a box around the positions.
 * Nothing is cached, so each call repeats the pass over the vertices.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::SkinnedVertices(std::vector<Vector3>& positions, std::vector<Vector3>* normals) const {
    // Both outputs are emptied before the mesh check, so without a mesh the caller gets empty
    // lists and not stale data.
    positions.clear();
    if (normals) normals->clear();
    if (!mMesh) return;
    const Mesh& m = *mMesh;
    // One skinning matrix per bone; a missing bone or bind pose leaves its slot out.
    std::vector<Matrix4x4> skin(mBones.size());
    std::vector<bool> usable(mBones.size(), false);
    for (size_t b = 0; b < mBones.size(); ++b) {
        const Transform* bone = mBones[b].get();
        if (!bone || b >= m.bindposes().size()) continue;
        // Read right to left: the bind pose takes a vertex into the bone's space, then the bone's
        // matrix takes it to the world. Weighted vertices therefore never need the renderer's own
        // matrix.
        skin[b] = bone->localToWorldMatrix() * m.bindposes()[b];
        usable[b] = true;
    }
    const Matrix4x4 own = transform()->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to the surface under non-uniform scale.
    const Matrix4x4 ownNormals = own.inverse().transpose();
    const bool withNormals = normals && !m.normals().empty();
    const auto& weights = m.boneWeights();
    positions.reserve(m.vertices().size());
    for (size_t i = 0; i < m.vertices().size(); ++i) {
        const Vector3 v = m.vertices()[i];
        const Vector3 n = withNormals ? m.normals()[i] : Vector3::zero();
        Vector3 p, q;
        float total = 0;
        if (!weights.empty()) {
            // Weights run parallel to the vertices: a list that isn't empty must have an entry for
            // each vertex.
            const BoneWeight& w = weights[i];
            const std::pair<int, float> influences[4] = {
                {w.boneIndex0, w.weight0}, {w.boneIndex1, w.weight1}, {w.boneIndex2, w.weight2}, {w.boneIndex3, w.weight3}};
            for (auto [bone, weight] : influences) {
                if (weight <= 0 || bone < 0 || static_cast<size_t>(bone) >= usable.size() ||
                    !usable[static_cast<size_t>(bone)])
                    continue;
                const Matrix4x4& s = skin[static_cast<size_t>(bone)];
                p += s.MultiplyPoint3x4(v) * weight;
                if (withNormals) q += s.MultiplyVector(n) * weight;
                total += weight;
            }
        }
        // Dividing by the weight really applied restores a full blend. With weights 0.5, 0.3 and
        // 0.2 and the last bone gone, total is 0.8 and the others count as 0.625 and 0.375.
        if (total > 0) {
            positions.push_back(p / total);
            if (withNormals) normals->push_back(q.normalized());
        } else {
            positions.push_back(own.MultiplyPoint3x4(v));
            if (withNormals) normals->push_back(ownNormals.MultiplyVector(n).normalized());
        }
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // `out` must not be the shared mesh itself, which is still read below.
    out.Clear();
    if (!mMesh) return;
    std::vector<Vector3> positions, normals;
    SkinnedVertices(positions, &normals);
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Matrix4x4 toLocalNormals = toLocal.inverse().transpose();
    for (Vector3& p : positions) p = toLocal.MultiplyPoint3x4(p);
    for (Vector3& n : normals) n = toLocalNormals.MultiplyVector(n).normalized();
    out.SetVertices(std::move(positions));
    out.SetSubMeshCount(mMesh->subMeshCount());
    for (int s = 0; s < mMesh->subMeshCount(); ++s) out.SetTriangles(mMesh->GetTriangles(s), s);
    out.SetNormals(std::move(normals));
    out.SetUV(mMesh->uv());
    out.SetColors(mMesh->colors());
}

Bounds SkinnedMeshRenderer::bounds() const {
    std::vector<Vector3> positions;
    SkinnedVertices(positions);
    if (positions.empty()) return {transform()->position(), {}};
    // Starting from a real vertex keeps the world origin out of the box.
    Bounds b{positions.front(), {}};
    for (const Vector3& p : positions) b.Encapsulate(p);
    return b;
}

}  // namespace engine
