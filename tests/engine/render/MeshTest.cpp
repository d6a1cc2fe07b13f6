/*
 * Covers what a mesh does when its data is replaced, refused or emptied, and how filters and
 * renderers hand that mesh around. Most cases feed it strips from MakeStrip through Rebuild, which
 * sets the arrays in the order the mesh needs. The filter tests then separate a mesh shared by
 * several objects from the private copy an object gets on request, and the last test builds the
 * same arrangement from a template file.
 */
#include <gtest/gtest.h>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {

// A flat strip of `pairs` vertex pairs, built the way the ring generators build theirs.
struct Strip {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
};

// Pair k puts vertex 2k at the bottom and 2k + 1 at the top, both at x = k, so n pairs give 2n
// vertices and the highest index is 2n - 1.
Strip MakeStrip(int pairs) {
    Strip s;
    for (int k = 0; k < pairs; ++k) {
        s.vertices.push_back({static_cast<float>(k), 0, 0});
        s.vertices.push_back({static_cast<float>(k), 1, 0});
        // Dividing by the number of pairs keeps u below 1: four pairs get 0, 0.25, 0.5 and 0.75.
        s.uv.push_back({float(k) / float(pairs), 0});
        s.uv.push_back({float(k) / float(pairs), 1});
    }
    // Two triangles join a pair to the next one, for k = 0 these are (0, 3, 1) and (0, 2, 3). The
    // last pair has no neighbour, so n pairs give 6(n - 1) indices, and a single pair gives none.
    for (int k = 0; k + 1 < pairs; ++k) {
        for (int i : {2 * k, 2 * k + 3, 2 * k + 1, 2 * k, 2 * k + 2, 2 * k + 3}) s.triangles.push_back(i);
    }
    s.normals.assign(s.vertices.size(), Vector3::back());
    return s;
}

void Rebuild(e::Mesh& mesh, const Strip& s) {
    // Old triangles have to go before the vertices shrink, or the mesh would find indices past the
    // new count and log an error. The vertices come next, because the other setters are checked
    // against their count.
    mesh.SetTriangles({});
    mesh.SetVertices(s.vertices);
    mesh.SetTriangles(s.triangles);
    mesh.SetNormals(s.normals);
    mesh.SetUV(s.uv);
}

}  // namespace

class Mesh : public testsupport::EngineTest {};

TEST_F(Mesh, RebuildsInPlaceWhateverTheVertexCountWas) {
    e::Mesh mesh("arc");
    // One mesh goes through shrinking, staying equal, growing and shrinking to a single quad, so
    // leftovers from a larger build would show in the next.
    for (int pairs : {81, 5, 5, 120, 2}) {
        Strip s = MakeStrip(pairs);
        auto before = mesh.version();
        Rebuild(mesh, s);
        // The version must rise even when the same strip is set again, as with the second 5.
        EXPECT_GT(mesh.version(), before);
        EXPECT_EQ(mesh.vertexCount(), 2 * pairs);
        EXPECT_EQ(mesh.triangles(), s.triangles);
        EXPECT_EQ(mesh.normals().size(), s.vertices.size());
        EXPECT_EQ(mesh.uv().size(), s.vertices.size());
        EXPECT_EQ(mesh.bounds(), e::Bounds::FromMinMax({0, 0, 0}, {float(pairs - 1), 1, 0}));
    }
    EXPECT_TRUE(mLog.Lines(LogLevel::Error).empty());

    // Same count: the per-vertex arrays stay.
    mesh.SetVertices(MakeStrip(2).vertices);
    // The last rebuild had two pairs, so the mesh already held four vertices and this call did not
    // change the count.
    EXPECT_EQ(mesh.uv().size(), 4u);
    // A new count drops them.
    mesh.SetVertices(MakeStrip(3).vertices);
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_TRUE(mesh.normals().empty());
    // The six indices of the two-pair strip reach no higher than 3, which fits in six vertices.
    // Triangles are kept as long as they fit, unlike the per-vertex arrays.
    EXPECT_EQ(mesh.triangles().size(), 6u);  // still inside the larger count

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
    // A cleared mesh still has one sub-mesh, an empty one, so triangles can be set again without
    // setting the count first.
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST_F(Mesh, RejectsDataThatDoesNotFitAndSaysWhichMesh) {
    struct Case {
        const char* what;
        // Returns what the setter under test returned; false means that the data was refused.
        std::function<bool(e::Mesh&)> set;
        const char* message;
    };
    // The mesh in these rows is a quad with four vertices and one sub-mesh, so index 4 is the
    // first one past the end and sub-mesh 1 does not exist.
    const Case cases[] = {
        {"index past the vertices", [](e::Mesh& m) { return m.SetTriangles({0, 1, 4}); }, "past its 4 vertices"},
        {"negative index", [](e::Mesh& m) { return m.SetTriangles({0, -1, 2}); }, "past its 4 vertices"},
        {"not whole triples", [](e::Mesh& m) { return m.SetTriangles({0, 1, 2, 3}); }, "not whole triples"},
        {"no such sub-mesh", [](e::Mesh& m) { return m.SetTriangles({0, 1, 2}, 1); }, "no sub-mesh 1"},
        {"short uv", [](e::Mesh& m) { return m.SetUV({{0, 0}}); }, "1 uv for 4 vertices"},
        {"long normals", [](e::Mesh& m) { return m.SetNormals(std::vector<Vector3>(5)); }, "5 normals"},
        {"short colours", [](e::Mesh& m) { return m.SetColors(std::vector<e::Color>(3)); }, "3 colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e::Mesh mesh("quad");
        Rebuild(mesh, MakeStrip(2));
        auto version = mesh.version();
        // Cleared for each row, so that a message left by an earlier one cannot satisfy the checks
        // below.
        mLog.Clear();
        EXPECT_FALSE(c.set(mesh));
        // A refused call must leave no trace: the version, the triangles and the per-vertex arrays
        // stay as Rebuild left them.
        EXPECT_EQ(mesh.version(), version);
        EXPECT_EQ(mesh.triangles(), MakeStrip(2).triangles);
        EXPECT_EQ(mesh.uv().size(), 4u);
        EXPECT_EQ(mesh.normals().size(), 4u);
        EXPECT_TRUE(mLog.Contains(LogLevel::Error, "Mesh 'quad': ")) << c.what;
        EXPECT_TRUE(mLog.Contains(LogLevel::Error, c.message)) << c.what;
    }
}

TEST_F(Mesh, FewerVerticesThanTheTrianglesUseClearTheTriangles) {
    e::Mesh mesh("ring");
    Rebuild(mesh, MakeStrip(10));
    mesh.SetSubMeshCount(2);
    // These indices would fit in the six vertices set next, yet they go as well: one sub-mesh that
    // reaches too far empties them all. The number of sub-meshes stays.
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 1));
    mesh.SetVertices(MakeStrip(3).vertices);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "Mesh 'ring': the triangles use vertices past the new count 6"));
}

TEST_F(Mesh, SubMeshesKeepTheirOwnTriangles) {
    e::Mesh mesh;
    mesh.SetVertices(MakeStrip(3).vertices);
    mesh.SetSubMeshCount(2);
    ASSERT_TRUE(mesh.SetTriangles({0, 3, 1}, 0));
    ASSERT_TRUE(mesh.SetTriangles({2, 5, 3}, 1));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{2, 5, 3}));
    // Reading without an index gives the sub-meshes' triangles one after another, in sub-mesh
    // order.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 3, 1, 2, 5, 3}));
    EXPECT_TRUE(mesh.GetTriangles(7).empty());
    // Setting all triangles at once makes them one sub-mesh.
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST_F(Mesh, RecalculatedNormalsFaceTheSideTheTrianglesWindClockwiseOn) {
    e::Mesh mesh;
    Strip s = MakeStrip(4);
    s.vertices.push_back({5, 5, 5});  // used by no triangle
    mesh.SetVertices(s.vertices);
    mesh.SetTriangles(s.triangles);
    mesh.RecalculateNormals();
    // No normals were set before, so the call has to create the array: eight for the strip and one
    // for the loose vertex.
    ASSERT_EQ(mesh.normals().size(), 9u);
    // (2k, 2k+3, 2k+1) runs clockwise seen from +z.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh.normals()[size_t(i)], Vector3::forward()) << i;
    // A vertex without a face has nothing to take a direction from and gets -z, not a zero vector.
    EXPECT_EQ(mesh.normals()[8], Vector3::back());
}

class MeshFilter : public testsupport::EngineTest {};

TEST_F(MeshFilter, OwnMeshIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<e::Mesh>("Ring");
    Rebuild(*shared, MakeStrip(3));
    auto* a = GameObject::Create("a")->AddComponent<e::MeshFilter>();
    auto* b = GameObject::Create("b")->AddComponent<e::MeshFilter>();
    a->SetSharedMesh(shared);
    b->SetSharedMesh(shared);

    // The first call copies the shared mesh and puts the copy into this filter; later calls return
    // that same copy, so changes made through it stay with this object.
    auto own = a->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, a->mesh());
    EXPECT_EQ(a->sharedMesh(), own);
    EXPECT_EQ(own->name(), "Ring Instance");
    Rebuild(*own, MakeStrip(7));
    EXPECT_EQ(shared->vertexCount(), 6);
    EXPECT_EQ(b->sharedMesh()->vertexCount(), 6);

    // Without a shared mesh the own mesh starts empty; a copied object makes its own copy again.
    auto* c = GameObject::Create("c")->AddComponent<e::MeshFilter>();
    EXPECT_EQ(c->mesh()->vertexCount(), 0);
    auto* copy = e::Object::Instantiate(a);
    // The new filter starts out pointing at the original's private mesh and makes its own only
    // when asked. Changing sharedMesh() before that would change both objects.
    EXPECT_EQ(copy->sharedMesh(), own);
    EXPECT_NE(copy->mesh(), own);
    EXPECT_EQ(copy->mesh()->vertexCount(), 14);
}

TEST_F(MeshFilter, RendererBoundsFollowTheTransform) {
    GameObject* go = GameObject::Create("arc");
    auto* filter = go->AddComponent<e::MeshFilter>();
    auto* renderer = go->AddComponent<e::MeshRenderer>();
    // The renderer draws what the filter on its object holds, and that filter has no mesh yet.
    EXPECT_EQ(renderer->drawnMesh(), nullptr);
    Rebuild(*filter->mesh(), MakeStrip(3));  // x 0..2, y 0..1
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(renderer->drawnMesh(), filter->sharedMesh().get());
    e::Bounds b = renderer->bounds();
    // Scaling makes the strip 4 wide and 2 high. The quarter turn about z sends x to y and y to
    // -x, giving x from -2 to 0 and y from 0 to 4; the move by 10 puts x between 8 and 10.
    EXPECT_NEAR(b.min().x, 8, 1e-4);
    EXPECT_NEAR(b.max().x, 10, 1e-4);
    EXPECT_NEAR(b.min().y, 0, 1e-4);
    EXPECT_NEAR(b.max().y, 4, 1e-4);
}

class MeshRenderer : public testsupport::AssetsFolderTest {};

TEST_F(MeshRenderer, TemplatesNameMeshesMaterialsCamerasAndLights) {
    Write("Models/box.mesh", R"({"primitive": "Cube"})");
    Write("Materials/lit.mat", R"({"shader": "Custom/SimpleLit"})");
    // The template refers to the mesh and the material by path without extension. The masks are
    // negative because they are signed 32-bit sets with one bit cleared: -513 is all but bit 9,
    // -1025 all but bit 10.
    Write("Scene/stage.prefab", R"({"name": "stage", "components": [
        {"component": "MeshFilter", "mesh": "Models/box"},
        {"component": "MeshRenderer", "materials": ["Materials/lit"]},
        {"component": "Light", "type": "Point", "intensity": 2, "range": 5, "cullingMask": -513}],
      "children": [{"name": "eye", "tag": "MainCamera", "components": [
        {"component": "Camera", "fieldOfView": 73, "farClipPlane": 300, "cullingMask": -1025,
         "clearFlags": "SolidColor", "backgroundColor": "#000000FF", "depth": 1}]}]})");
    auto t = e::Resources::Load<e::GameObjectTemplate>("Scene/stage");
    ASSERT_TRUE(t);
    GameObject* stage = e::Object::Instantiate(t);
    auto* renderer = stage->GetComponent<e::MeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->drawnMesh());
    EXPECT_EQ(renderer->drawnMesh(), e::Resources::Load<e::Mesh>("Models/box").get());
    // A cube has 8 corners but 24 vertices, four for each of the 6 faces, since a corner needs a
    // different normal on each face.
    EXPECT_EQ(renderer->drawnMesh()->vertexCount(), 24);
    EXPECT_EQ(renderer->sharedMaterial()->shaderName(), "Custom/SimpleLit");
    auto* light = stage->GetComponent<e::Light>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->type(), e::LightType::Point);
    EXPECT_FLOAT_EQ(light->intensity(), 2);
    EXPECT_EQ(light->cullingMask(), -513);

    e::Camera* cam = e::Camera::main();
    ASSERT_TRUE(cam);
    // The camera sits on the child object, so this shows that children and their tags are built
    // along with the root.
    EXPECT_EQ(cam->gameObject()->name(), "eye");
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 73);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 300);
    EXPECT_EQ(cam->cullingMask(), -1025);
    EXPECT_EQ(cam->clearFlags(), e::CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor(), e::Color::black());

    // A copy of a live object shares the mesh until it asks for its own.
    GameObject* copy = e::Object::Instantiate(stage);
    EXPECT_EQ(copy->GetComponent<e::MeshRenderer>()->drawnMesh(), renderer->drawnMesh());
    EXPECT_EQ(copy->GetComponentInChildren<e::Camera>()->cullingMask(), -1025);
}
