#pragma once
// ObjExporter: a mesh as Wavefront OBJ text. The z axis is negated on the way out (OBJ files are right-handed);
// faces are the sub-meshes' triangles, one block per sub-mesh, with one index (global, from 1) for the vertex,
// its texture coordinate and its normal. Groups, materials and smoothing are not written; a mesh without
// normals or texture coordinates writes no "vn" or "vt" lines, and its faces name only what is there
// ("1//1", "1/1" or "1"), so a reader never meets an index into a missing list. Numbers are written in
// their shortest exact form with a decimal point, whatever the process locale.
//
//   ObjExporter::DoExport(*mesh, "/tmp/ring.obj");
#include <string>
#include <string_view>

namespace engine {
class Mesh;
}

class ObjExporter {
public:
    static std::string MeshToString(const engine::Mesh& mesh);
    // Writes the text to `path` in one piece (a temporary file renamed over the old one); false, logged, when
    // it could not be written.
    static bool DoExport(const engine::Mesh& mesh, std::string_view path);
};
