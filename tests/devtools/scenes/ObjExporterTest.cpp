/*
 * Compares the OBJ text made from small hand-built meshes with the exact expected output, then
 * exports a cube to a file and reads it back. Positions and normals are written with z negated,
 * and face indices start at 1. The file test runs the export under a comma-decimal locale, because
 * OBJ numbers need a decimal point.
 */
#include "devtools/scenes/ObjExporter.h"

#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class ObjExporterTest : public testsupport::EngineTest {};

// Three triangles over four shared vertices, one in the first sub-mesh and two in the second, so
// the face blocks differ in length.
e::Mesh TwoQuads() {
    e::Mesh mesh("Panel");
    mesh.SetVertices({{1, 2, 3}, {0.5f, 0, 0}, {0, 1, -0.25f}, {1, 1, 0}});
    // The count is raised before sub-mesh 1 is filled.
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({1, 3, 2, 0, 3, 1}, 1);
    return mesh;
}

TEST_F(ObjExporterTest, WritesVerticesNormalsUvAndOneFaceBlockPerSubMesh) {
    e::Mesh mesh = TwoQuads();
    mesh.SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}, {0.125f, 1}});
    // Traced: vertex (1, 2, 3) becomes "v 1 2 -3", and a z of 0 is written as "0", not "-0".
    // Triangle 1 3 2 becomes vertices 2 4 3, with its order kept, and each number is repeated for
    // the texture and normal lists.
    EXPECT_EQ(ObjExporter::MeshToString(mesh),
              "# ringbeat OBJ File\n"
              "o Panel\n"
              "v 1 2 -3\nv 0.5 0 0\nv 0 1 0.25\nv 1 1 0\n"
              "\n"
              "vn 0 0 -1\nvn 0 0 -1\nvn 0 1 0\nvn 1 0 0\n"
              "\n"
              "vt 0 0\nvt 1 0\nvt 0 1\nvt 0.125 1\n"
              "\n"
              "f 1/1/1 2/2/2 3/3/3\n"
              "\n"
              "f 2/2/2 4/4/4 3/3/3\nf 1/1/1 4/4/4 2/2/2\n");
}

TEST_F(ObjExporterTest, FacesNameOnlyTheListsTheMeshHas) {
    struct Case {
        bool normals, uv;
        const char* face;
    };
    // A corner reads vertex/texture/normal. With normals only, the middle stays empty as in
    // "1//1"; naming an absent list would point at entries the file does not have.
    const Case cases[] = {{false, false, "f 1 2 3\n"}, {true, false, "f 1//1 2//2 3//3\n"}, {false, true, "f 1/1 2/2 3/3\n"}};
    for (const Case& c : cases) {
        e::Mesh mesh("Tri");
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh.SetTriangles({0, 1, 2});
        if (c.normals) mesh.SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
        if (c.uv) mesh.SetUV({{0, 0}, {1, 0}, {0, 1}});
        const std::string text = ObjExporter::MeshToString(mesh);
        EXPECT_EQ(text.find("vn ") != std::string::npos, c.normals);
        EXPECT_EQ(text.find("vt ") != std::string::npos, c.uv);
        EXPECT_NE(text.find(c.face), std::string::npos) << text;
    }
}

TEST_F(ObjExporterTest, WritesTheFileWithADecimalPointThatAnObjReaderTakesBack) {
    auto cube = e::Primitives::Create(e::PrimitiveType::Cube);
    const std::string path = mData.path() + "/export/cube.obj";
    {
        // The locale covers only the export, so the reading below runs under the normal one.
        scenestest::CommaLocale comma;
        ASSERT_TRUE(ObjExporter::DoExport(*cube, path));
    }
    const std::string text = testsupport::ReadText(path);
    // This corner has z = -0.5 in the cube; the file holds it with the sign flipped.
    EXPECT_NE(text.find("v -0.5 -0.5 0.5\n"), std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
    std::string error;
    auto back = e::Primitives::FromObj(text, "cube", error);
    ASSERT_TRUE(back) << error;
    // Index counts are compared, not vertex counts, since the reader may number or merge vertices
    // in its own way.
    EXPECT_EQ(back->triangles().size(), cube->triangles().size());
    // The reader's own vertex order may differ; every exported corner is there.
    for (const e::Vector3& v : cube->vertices())
        EXPECT_NE(std::find(back->vertices().begin(), back->vertices().end(), v), back->vertices().end());
}

}  // namespace
