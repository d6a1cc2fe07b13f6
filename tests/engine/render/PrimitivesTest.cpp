/*
 * Tests the built-in shapes and the mesh loader. LoadText hands a string to the loader as if it
 * were a mesh file, so a test can state its OBJ or JSON text inline. Both kinds of mesh then go
 * through ExpectOutwardAndWhole, which checks the arrays first and the winding after. Failed loads
 * are judged by the error text they leave behind.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Primitives.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Vector3;

class Primitives : public testsupport::EngineTest {};

namespace {

// Reads `text` as the mesh file `path` + `extension` through the mesh loader.
e::MeshPtr LoadText(const std::string& path, const std::string& extension, const std::string& text, std::string& error) {
    e::AssetSource src;
    src.path = path;
    src.file = path + extension;
    src.extension = extension;
    // Takes what follows the last slash, so "Models/two" gives "two". Without a slash rfind
    // returns npos, npos + 1 wraps to 0, and the whole path becomes the name.
    src.name = path.substr(path.rfind('/') + 1);
    src.memory = std::make_shared<const std::vector<uint8_t>>(text.begin(), text.end());
    return e::Primitives::Load(src, error);
}

// Every triangle winds to face the way its vertices' normals point, and the mesh is whole.
void ExpectOutwardAndWhole(const e::Mesh& m) {
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    ASSERT_GT(m.vertexCount(), 0);
    ASSERT_EQ(m.normals().size(), size_t(m.vertexCount()));
    ASSERT_EQ(m.uv().size(), size_t(m.vertexCount()));
    auto t = m.triangles();
    ASSERT_FALSE(t.empty());
    ASSERT_EQ(t.size() % 3, 0u);
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 &a = m.vertices()[size_t(t[i])], &b = m.vertices()[size_t(t[i + 1])], &c = m.vertices()[size_t(t[i + 2])];
        // The cross product's direction depends on the order of a, b and c, so swapping two
        // corners flips its sign. A triangle without area gives a zero vector and fails the strict
        // test below.
        Vector3 face = Vector3::Cross(b - a, c - a);
        // The sum needs no division by three because only the sign of the dot product counts.
        Vector3 n = m.normals()[size_t(t[i])] + m.normals()[size_t(t[i + 1])] + m.normals()[size_t(t[i + 2])];
        ASSERT_GT(Vector3::Dot(face, n), 0.0f) << m.name() << " triangle " << i / 3;
    }
}

}  // namespace

TEST_F(Primitives, BuiltInShapesHaveTheirSizesAndFaceOutwards) {
    struct Row {
        const char* name;
        Vector3 size;
    };
    const Row rows[] = {{"Quad", {1, 1, 0}}, {"Cube", {1, 1, 1}}, {"Sphere", {1, 1, 1}},
                        {"Cylinder", {1, 2, 1}}, {"Capsule", {1, 2, 1}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        e::PrimitiveType type;
        // FromName answers through `type`, which holds no value until a name is recognised, so the
        // test must stop here on failure.
        ASSERT_TRUE(e::Primitives::FromName(r.name, type));
        auto m = e::Primitives::Create(type);
        ExpectOutwardAndWhole(*m);
        Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, r.size.x, 1e-3);
        EXPECT_NEAR(size.y, r.size.y, 1e-3);
        EXPECT_NEAR(size.z, r.size.z, 1e-3);
        EXPECT_EQ(m->bounds().center, Vector3::zero());
        // The shipped ".mesh" files name the same shapes.
        auto shipped = e::Resources::Load<e::Mesh>(std::string("Meshes/") + r.name);
        // Fatal, because the next line dereferences the loaded mesh.
        ASSERT_TRUE(shipped);
        EXPECT_EQ(shipped->vertexCount(), m->vertexCount());
    }
    e::PrimitiveType type;
    EXPECT_FALSE(e::Primitives::FromName("Torus", type));
    EXPECT_EQ(e::Primitives::Create(e::PrimitiveType::Quad)->normals()[0], Vector3::back());
}

TEST_F(Primitives, ObjFilesBecomeMirroredMeshesWithOneSubMeshPerObject) {
    // A unit square in the xy plane facing +z in the file (counter-clockwise seen from +z), and a triangle.
    std::string error;
    auto m = LoadText("Models/two", ".obj",
          "# two objects\n"
          "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
          "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
          "vn 0 0 1\n"
          "o square\nf 1/1/1 2/2/1 3/3/1 4/4/1\n"
          "o tri\nf 1 2 3\n", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name(), "two");
    EXPECT_EQ(m->subMeshCount(), 2);
    // The four-cornered face is split into two triangles, six indices; the second object's face
    // stays one triangle.
    EXPECT_EQ(m->GetTriangles(0).size(), 6u);
    EXPECT_EQ(m->GetTriangles(1).size(), 3u);
    EXPECT_EQ(m->bounds(), e::Bounds::FromMinMax({-1, 0, 0}, {0, 1, 0}));  // x mirrored
    // Mirroring x leaves a normal along z as the file gives it.
    EXPECT_EQ(m->normals()[0], Vector3::forward());
    // Mirroring x alone would turn the faces inside out: (0,0,0), (-1,0,0), (-1,1,0) crosses to
    // (0,0,-1) against a +z normal, so the loader must reverse the corner order too. The second
    // face names no normals or uvs, and the helper still demands one of each per vertex.
    ExpectOutwardAndWhole(*m);

    struct Case {
        const char* path;
        const char* extension;
        const char* text;
        const char* message;
    };
    // Each message is a fragment to be found in the error, so a row can leave the exact wording
    // open, as "Models/past: " does. That row's face asks for vertex 9 where the text defines two.
    const Case bad[] = {
        {"Models/empty", ".obj", "# nothing\nv 0 0 0\n", "Models/empty: the OBJ file holds no faces"},
        {"Models/past", ".obj", "v 0 0 0\nv 1 0 0\nf 1 2 9\n", "Models/past: "},
        {"Models/shape", ".mesh", R"({"primitive": "Torus"})", "Models/shape: field 'primitive' must be one of"},
        {"Models/notjson", ".mesh", "cube", "Models/notjson: field 'primitive'"},
    };
    for (const Case& c : bad) {
        // Fresh for each row, so that an earlier row's message can't satisfy this one.
        std::string why;
        EXPECT_FALSE(LoadText(c.path, c.extension, c.text, why)) << c.path;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.path << ": " << why;
    }
}
