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
// `version()` rises with every accepted change, so a drawing backend re-uploads only the meshes whose
// version moved since it last looked. The bounds follow the vertices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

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
    std::vector<std::vector<int>> mSubMeshes{1};
    Bounds mBounds;
    std::uint64_t mVersion = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
