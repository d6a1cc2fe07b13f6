/*
 * Bakes the parts into one mesh in two passes. The first counts vertices and finds which optional
 * arrays any part has; the second appends each part's transformed vertices and its indices,
 * renumbered to where its vertices landed. The output arrays thus stay one entry per vertex, as
 * the Mesh setters demand when the result is assembled at the end.
 */
#include "engine/render/MeshCombine.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<int> PartIndices(const Mesh& mesh, int subMesh) {
    // A sub-mesh number past the part's last yields no indices, though the part's vertices are
    // still added.
    if (subMesh >= 0) return mesh.GetTriangles(subMesh);
    return mesh.triangles();
}

BoneWeight Shifted(BoneWeight w, int offset) {
    w.boneIndex0 += offset;
    w.boneIndex1 += offset;
    w.boneIndex2 += offset;
    w.boneIndex3 += offset;
    return w;
}

}  // namespace

MeshPtr CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
    bool anyNormals = false, anyUV = false, anyColors = false, anyWeights = false;
    size_t total = 0;
    for (const CombineInstance& p : parts) {
        if (!p.mesh) continue;
        total += p.mesh->vertices().size();
        anyNormals |= !p.mesh->normals().empty();
        anyUV |= !p.mesh->uv().empty();
        anyColors |= !p.mesh->colors().empty();
        anyWeights |= !p.mesh->boneWeights().empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    vertices.reserve(total);
    std::vector<std::vector<int>> subMeshes(mergeSubMeshes ? 1 : parts.size());
    for (size_t k = 0; k < parts.size(); ++k) {
        const CombineInstance& p = parts[k];
        if (!p.mesh) continue;
        const Mesh& m = *p.mesh;
        // Taken before this part's vertices are appended. If earlier parts added 4 vertices, this
        // part's index 2 becomes 6.
        const int base = static_cast<int>(vertices.size());
        // Keeps normals perpendicular under uneven scale: scaling x by 2 turns the normal
        // direction (1,1,0) into (0.5,1,0) before it is normalised.
        const Matrix4x4 normalMatrix = p.transform.inverse().transpose();
        for (size_t i = 0; i < m.vertices().size(); ++i) {
            vertices.push_back(useMatrices ? p.transform.MultiplyPoint3x4(m.vertices()[i]) : m.vertices()[i]);
            if (anyNormals) {
                // The default normal is written as it is, without going through the part's matrix.
                Vector3 n = m.normals().empty() ? Vector3::back() : m.normals()[i];
                if (useMatrices && !m.normals().empty()) n = normalMatrix.MultiplyVector(n).normalized();
                normals.push_back(n);
            }
            if (anyUV) uv.push_back(m.uv().empty() ? Vector2::zero() : m.uv()[i]);
            if (anyColors) colors.push_back(m.colors().empty() ? Color::white() : m.colors()[i]);
            // Vertices without weights get zero weights and bone indices 0, which are not shifted.
            if (anyWeights) weights.push_back(m.boneWeights().empty() ? BoneWeight{} : Shifted(m.boneWeights()[i], p.boneOffset));
        }
        std::vector<int> indices = PartIndices(m, p.subMeshIndex);
        // Without matrices the positions are not mirrored, so the winding must stay too. Otherwise
        // swapping two corners turns 0,1,2 into 0,2,1.
        const bool mirrored = useMatrices && p.transform.determinant() < 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            if (mirrored) std::swap(indices[i + 1], indices[i + 2]);
        std::vector<int>& into = subMeshes[mergeSubMeshes ? 0 : k];
        for (int index : indices) into.push_back(index + base);
    }

    auto out = std::make_shared<Mesh>("Combined Mesh");
    // Vertices go first, because the triangle and array setters check against the vertex count;
    // the sub-mesh count follows, because SetTriangles refuses a sub-mesh that does not exist.
    out->SetVertices(std::move(vertices));
    if (out->vertexCount() > Mesh::kMaxVerticesUInt16) out->SetIndexFormat(IndexFormat::UInt32);
    out->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t s = 0; s < subMeshes.size(); ++s) out->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    if (anyNormals) out->SetNormals(std::move(normals));
    if (anyUV) out->SetUV(std::move(uv));
    if (anyColors) out->SetColors(std::move(colors));
    if (anyWeights) out->SetBoneWeights(std::move(weights));
    return out;
}

}  // namespace engine
