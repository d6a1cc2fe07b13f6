/*
 * Builds the whole OBJ text in one string, then writes it in a single call. Each corner uses one
 * index for position, texture coordinate and normal, so the mesh's lists must run in parallel, one
 * entry per vertex.
 */
#include "devtools/scenes/ObjExporter.h"

#include "core/FileUtility.h"
#include "devtools/scenes/NumberText.h"
#include "engine/render/Mesh.h"

namespace {
std::string N(float v) { return numbertext::Shortest(v); }
}  // namespace

std::string ObjExporter::MeshToString(const engine::Mesh& mesh) {
    std::string text = "# ringbeat OBJ File\n";
    text += "o " + mesh.name() + "\n";
    for (const engine::Vector3& v : mesh.vertices()) text += "v " + N(v.x) + " " + N(v.y) + " " + N(-v.z) + "\n";
    text += "\n";
    for (const engine::Vector3& n : mesh.normals()) text += "vn " + N(n.x) + " " + N(n.y) + " " + N(-n.z) + "\n";
    text += "\n";
    for (const engine::Vector2& t : mesh.uv()) text += "vt " + N(t.x) + " " + N(t.y) + "\n";
    // A face names only what the file holds: "v/vt/vn", "v//vn" without uv, "v/vt" without normals.
    const bool uv = !mesh.uv().empty();
    const bool normals = !mesh.normals().empty();
    auto corner = [&](int vertex) {
        // OBJ counts from 1, so vertex 0 with uv and normals becomes "1/1/1". All sub-meshes index
        // the same vertex list, so no offset is added per block.
        const std::string index = std::to_string(vertex + 1);
        if (uv && normals) return index + "/" + index + "/" + index;
        if (normals) return index + "//" + index;
        if (uv) return index + "/" + index;
        return index;
    };
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        text += "\n";
        const std::vector<int>& triangles = mesh.GetTriangles(sub);
        // Stops before an incomplete triple: 7 indices give two faces.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            text += "f " + corner(triangles[i]) + " " + corner(triangles[i + 1]) + " " + corner(triangles[i + 2]) + "\n";
        }
    }
    return text;
}

bool ObjExporter::DoExport(const engine::Mesh& mesh, std::string_view path) {
    // The directory step comes before the write, whose result alone decides the return value.
    FileUtility::CheckFileAndCreateDirWhenNeeded(path);
    return FileUtility::SafeWriteAllText(path, MeshToString(mesh));
}
