#pragma once
// Mesh combining: many meshes, each placed by its own matrix, baked into one mesh, so what took one draw per
// part takes one draw (per sub-mesh) in all.
//
//   std::vector<CombineInstance> parts;
//   parts.push_back({filter->sharedMesh(), filter->transform()->localToWorldMatrix()});
//   MeshPtr baked = CombineMeshes(parts, /*mergeSubMeshes=*/true);   // one sub-mesh holding every part
//   MeshPtr split = CombineMeshes(parts, /*mergeSubMeshes=*/false);  // sub-mesh i is part i
//
// Each part's positions go through its matrix, its normals through the matrix's inverse transpose (then
// normalised); a matrix that mirrors (negative determinant) has its triangles' winding turned so they still
// face out. Uv, colours and bone weights are kept; when only some parts have an array, the others fill it
// with defaults (uv 0, white, normals (0, 0, -1), no bone influence). A part's bone indices are shifted by its
// `boneOffset` (a caller that concatenates the parts' bone lists passes where each part's bones start).
// A result past 65,535 vertices gets 32-bit indices. A part without a mesh, or with an empty one, adds
// nothing (with mergeSubMeshes false it still adds its empty sub-mesh, so sub-mesh i stays part i).
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {

struct CombineInstance {
    MeshPtr mesh;
    Matrix4x4 transform;
    // The sub-mesh to take; -1 takes every sub-mesh of the part.
    int subMeshIndex = -1;
    int boneOffset = 0;
};

MeshPtr CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true, bool useMatrices = true);

}  // namespace engine
