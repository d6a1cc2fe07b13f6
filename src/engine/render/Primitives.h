#pragma once
// Meshes made here rather than drawn by hand: the built-in shapes and Wavefront OBJ files.
//
// Shapes (centred on the origin, outward normals, uv over each face or around the shape):
//   Quad      1 x 1 in the xy plane, facing -z (towards a camera at the origin looking down +z from behind);
//   Cube      1 x 1 x 1, four vertices per face;
//   Sphere    diameter 1, 24 segments around and 16 rings;
//   Cylinder  height 2, diameter 1, closed by two caps;
//   Capsule   height 2, diameter 1: a cylinder between two half spheres.
// Resources loads them from ".mesh" files, {"primitive": "Sphere"} (the shipped "Meshes/Quad" ... "Meshes/Capsule"),
// and OBJ files from ".obj": one sub-mesh per object or group, polygons split into triangles, x mirrored
// (OBJ files are right-handed, the scene is left-handed) with the windings turned to match.
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

struct AssetSource;  // Resources.h

enum class PrimitiveType { Quad, Cube, Sphere, Cylinder, Capsule };

class Primitives {
public:
    static MeshPtr Create(PrimitiveType type);
    // "Quad", "Cube", "Sphere", "Cylinder", "Capsule"; false for another name.
    static bool FromName(std::string_view name, PrimitiveType& out);

    // A mesh from the text of an OBJ file (materials are not read); empty with `error` set when the text does
    // not parse or holds no faces.
    static MeshPtr FromObj(std::string_view text, std::string_view name, std::string& error);
    // The Resources loader of meshes (".obj", ".mesh").
    static MeshPtr Load(const AssetSource& src, std::string& error);
};

}  // namespace engine
