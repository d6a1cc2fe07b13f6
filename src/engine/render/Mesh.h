#pragma once
// Mesh: the geometry a MeshRenderer draws. Per-vertex arrays (positions, normals, uv, colours) and index
// triples in one or more sub-meshes (sub-mesh i is drawn with material slot i of the renderer).
//
// Bad data never reaches a draw. Every setter checks what it is given and, when it does not fit, logs an
// error naming the mesh and leaves the mesh as it was:
//  - triangles must be whole triples of indices into the current vertices;
//  - normals, uv and colours must have one entry per vertex (or be empty, which drops them).
// A new vertex count drops the per-vertex arrays of the old count, and vertices fewer than the triangles
// use clear the triangles (with an error). So a mesh rebuilt in place each frame in the order
//   mesh.SetTriangles({}); mesh.SetVertices(v); mesh.SetTriangles(t); mesh.SetNormals(n); mesh.SetUV(uv);
// works whatever the old and new vertex counts are.
//
// Skinning data (read by SkinnedMeshRenderer): up to four bone influences per vertex (one entry per vertex,
// or none) and one bind pose per bone (the matrix from the mesh's space into the bone's space at binding).
// The index format says how wide a drawing backend may store the indices: 16 bits holds vertex numbers up
// to 65,535; a mesh with more vertices needs 32 (CombineMeshes picks it; SetVertices raises it when needed).
//
// `version()` rises with every accepted change, so a drawing backend re-uploads only the meshes whose
// version moved since it last looked. The bounds follow the vertices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

// The bones that move one vertex and their shares (the weights of a vertex add up to 1, or it follows no bone).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    bool operator==(const BoneWeight&) const = default;
};

class Mesh {
public:
    explicit Mesh(std::string name = "") : mName(std::move(name)) {}

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    int vertexCount() const { return static_cast<int>(mVertices.size()); }
    const std::vector<Vector3>& vertices() const { return mVertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return mNormals; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return mUV; }
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return mColors; }
    bool SetColors(std::vector<Color> colors);

    // Sub-meshes: at least one. A smaller count drops the last ones; a larger adds empty ones.
    int subMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    void SetSubMeshCount(int count);
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<int> triangles() const;
    // All indices as one sub-mesh (the sub-mesh count becomes 1).
    bool SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    bool SetTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<BoneWeight>& boneWeights() const { return mBoneWeights; }
    bool SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const { return mBindposes; }
    void SetBindposes(std::vector<Matrix4x4> bindposes);

    IndexFormat indexFormat() const { return mIndexFormat; }
    // 16 bits is refused (with an error) while the mesh has more vertices than they can number.
    bool SetIndexFormat(IndexFormat format);
    static constexpr int kMaxVerticesUInt16 = 65535;

    const Bounds& bounds() const { return mBounds; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles; a vertex no triangle uses gets (0, 0, -1).
    void RecalculateNormals();

    // Empties every array; one empty sub-mesh remains.
    void Clear();

    std::uint64_t version() const { return mVersion; }

private:
    bool Fits(size_t count, const char* what);
    bool CheckIndices(const std::vector<int>& triangles) const;
    bool AcceptTriangles(const std::vector<int>& triangles) const;  // logs why not
    void Changed() { ++mVersion; }

    std::string mName;
    std::vector<Vector3> mVertices;
    std::vector<Vector3> mNormals;
    std::vector<Vector2> mUV;
    std::vector<Color> mColors;
    std::vector<BoneWeight> mBoneWeights;
    std::vector<Matrix4x4> mBindposes;
    IndexFormat mIndexFormat = IndexFormat::UInt16;
    std::vector<std::vector<int>> mSubMeshes{1};
    Bounds mBounds;
    std::uint64_t mVersion = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
