/*
 * Keeps a mesh's arrays consistent by checking new data against the current vertex count before
 * moving it in, so vertices go in before the normals, uv, colours, weights and triangles that
 * depend on them. SetVertices does not refuse its input; it drops whatever no longer matches.
 * Setters that refuse return before Changed(), which leaves the version as it was. Triangles are
 * kept as one index list per sub-mesh, all numbering the same shared vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Named(const std::string& name) { return "Mesh '" + name + "': "; }

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const size_t oldCount = mVertices.size();
    mVertices = std::move(vertices);
    // With an equal count the old arrays still match entry for entry and the accepted indices stay
    // in range, so moving vertices about keeps everything else.
    if (mVertices.size() != oldCount) {
        // The per-vertex arrays belonged to the old count.
        mNormals.clear();
        mUV.clear();
        mColors.clear();
        mBoneWeights.clear();
        // Runs after the new vertices are in place, because CheckIndices measures against the
        // current count. Going from 4 vertices to 3 with index 3 in use clears the lists; if only
        // 0 to 2 are used, they stay.
        if (!CheckIndices(triangles())) {
            Log::Error(Named(mName) + "the triangles use vertices past the new count " +
                       std::to_string(mVertices.size()) + "; they are cleared");
            // Empties each list but keeps the number of sub-meshes, so the material slots still
            // line up.
            for (auto& sub : mSubMeshes) sub.clear();
        }
    }
    // Only ever widens the format; a later, smaller vertex array keeps 32 bits until
    // SetIndexFormat is called.
    if (vertexCount() > kMaxVerticesUInt16) mIndexFormat = IndexFormat::UInt32;
    RecalculateBounds();
    Changed();
}

bool Mesh::Fits(size_t count, const char* what) {
    // An empty array passes for any vertex count, which is how a caller removes an optional array.
    if (count == 0 || count == mVertices.size()) return true;
    Log::Error(Named(mName) + std::to_string(count) + " " + what + " for " + std::to_string(mVertices.size()) +
               " vertices; the " + what + " are left as they were");
    return false;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!Fits(normals.size(), "normals")) return false;
    mNormals = std::move(normals);
    Changed();
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!Fits(uv.size(), "uv")) return false;
    mUV = std::move(uv);
    Changed();
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!Fits(colors.size(), "colours")) return false;
    mColors = std::move(colors);
    Changed();
    return true;
}

bool Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    if (!Fits(weights.size(), "bone weights")) return false;
    mBoneWeights = std::move(weights);
    Changed();
    return true;
}

void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
    mBindposes = std::move(bindposes);
    Changed();
}

bool Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && vertexCount() > kMaxVerticesUInt16) {
        Log::Error(Named(mName) + std::to_string(vertexCount()) +
                   " vertices do not fit 16-bit indices; the index format stays 32-bit");
        return false;
    }
    mIndexFormat = format;
    Changed();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    // Clamps to 1, so zero or a negative count still leaves one sub-mesh.
    mSubMeshes.resize(static_cast<size_t>(std::max(count, 1)));
    Changed();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : mSubMeshes) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

bool Mesh::CheckIndices(const std::vector<int>& t) const {
    const int n = vertexCount();
    // Indices are signed, so negative ones are tested too. With no vertices any index fails, but
    // an empty list passes, which lets triangles be cleared at any time.
    return std::all_of(t.begin(), t.end(), [n](int i) { return i >= 0 && i < n; });
}

bool Mesh::AcceptTriangles(const std::vector<int>& t) const {
    // Checked for each list on its own: 7 indices leave 1 over and are refused, 6 make two
    // triangles.
    if (t.size() % 3 != 0) {
        Log::Error(Named(mName) + std::to_string(t.size()) +
                   " triangle indices are not whole triples; the triangles are not set");
        return false;
    }
    if (!CheckIndices(t)) {
        Log::Error(Named(mName) + "triangle indices past its " + std::to_string(vertexCount()) +
                   " vertices; the triangles are not set");
        return false;
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<int> t) {
    if (!AcceptTriangles(t)) return false;
    // Replaces the whole list of sub-meshes, so the triangles of any others are gone.
    mSubMeshes.assign(1, std::move(t));
    Changed();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The function returns a reference, so the empty result for an index out of range needs an
    // object that outlives the call.
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return mSubMeshes[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> t, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error(Named(mName) + "no sub-mesh " + std::to_string(subMesh) + " (it has " +
                   std::to_string(subMeshCount()) + "); the triangles are not set");
        return false;
    }
    if (!AcceptTriangles(t)) return false;
    mSubMeshes[static_cast<size_t>(subMesh)] = std::move(t);
    Changed();
    return true;
}

void Mesh::RecalculateBounds() {
    if (mVertices.empty()) {
        mBounds = {};
        return;
    }
    // Starts from a real vertex and not from zero, which would stretch the box to the origin for a
    // mesh lying away from it.
    Vector3 lo = mVertices.front(), hi = lo;
    for (const Vector3& v : mVertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    mBounds = Bounds::FromMinMax(lo, hi);
}

// Sums face normals per vertex over all sub-meshes, so triangles that share a vertex number are
// smoothed together, while vertices duplicated at one position keep separate normals.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(mVertices.size());
    for (const auto& sub : mSubMeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const Vector3 &a = mVertices[static_cast<size_t>(sub[i])], &b = mVertices[static_cast<size_t>(sub[i + 1])],
                          &c = mVertices[static_cast<size_t>(sub[i + 2])];
            // The cross product's length is twice the area, which weights the sum.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // Index order sets the direction: (0,0,0), (0,1,0), (1,0,0) gives the cross product
            // (0,0,-1), added to all three corners.
            for (int k = 0; k < 3; ++k) n[static_cast<size_t>(sub[i + static_cast<size_t>(k)])] += face;
        }
    }
    for (Vector3& v : n) {
        float len = v.magnitude();
        // The length is also zero when a vertex has only zero-area triangles or its faces cancel
        // out; the test avoids dividing by zero there.
        v = len > 0.0f ? v / len : Vector3::back();
    }
    mNormals = std::move(n);
    Changed();
}

void Mesh::Clear() {
    mVertices.clear();
    mNormals.clear();
    mUV.clear();
    mColors.clear();
    mBoneWeights.clear();
    mBindposes.clear();
    mSubMeshes.assign(1, {});
    mBounds = {};
    Changed();
}

}  // namespace engine
