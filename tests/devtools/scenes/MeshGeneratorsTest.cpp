/*
 * Checks the arc and strip mesh generators by measuring the vertices, texture coordinates and
 * triangle counts they produce. The fixture supplies objects with a mesh filter and renderer; a
 * generator is then called directly, or its component is given values and run for a frame, and the
 * resulting mesh is read back. Vertices come in pairs that share an angle on the arcs and a z on
 * the strip, so the expected counts follow from the number of steps: n quads need n + 1 pairs and
 * 6n indices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/scenes/TestCenterLineGen.h"
#include "devtools/scenes/TestGenMeshUV.h"
#include "devtools/scenes/TestLineGen2.h"
#include "devtools/scenes/TestLineGenerate.h"
#include "core/DefineValueSetting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"
#include "track/Item.h"

namespace e = engine;

namespace {

// The aliases below only give each generator its own test suite name; they all share these
// helpers.
class MeshGeneratorTest : public testsupport::EngineTest {
protected:
    static e::GameObject* MeshObject(const char* name, e::Transform* parent = nullptr) {
        e::GameObject* go = e::GameObject::Create(name, parent);
        go->AddComponent<e::MeshFilter>();
        go->AddComponent<e::MeshRenderer>();
        return go;
    }
    // The filter must already hold a mesh. Fetch the reference again after a rebuild, since the
    // filter may then hold another mesh.
    static const e::Mesh& MeshOf(e::GameObject* go) { return *go->GetComponent<e::MeshFilter>()->mesh(); }
    // The angle in degrees around the z axis, from -180 to 180, so a point placed at 370 reads as
    // 10. The z coordinate is ignored.
    static float AngleOf(e::Vector3 v) { return std::atan2(v.y, v.x) * e::Mathf::Rad2Deg; }
};

using TestLineGenerateTest = MeshGeneratorTest;

TEST_F(TestLineGenerateTest, LaysVertexPairsOverTheExtendedArcOrTheFullCircle) {
    struct Case {
        float angle;
        int vertices, indices;
        float firstAngle, lastAngle, firstU, lastU;
    };
    // Start angle 10: a partial arc runs from -10 to 120, a full circle from 10 to 370 (= 10).
    const Case cases[] = {{90, 54, 156, -10, 120, 0.0f, 1.0f}, {360, 146, 432, 10, 10, 0.1f, 0.9f}};
    auto mat = std::make_shared<e::Material>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TestLineGenerate gen(mat, 0.0f, 0.0f);
        e::GameObject* go = MeshObject("Arc");
        gen.GenerateMesh(ItemType::Diamond, go, 10.0f, c.angle, 0);
        const e::Mesh& mesh = MeshOf(go);
        ASSERT_EQ(mesh.vertexCount(), c.vertices);
        EXPECT_EQ(mesh.triangles().size(), static_cast<std::size_t>(c.indices));
        EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());
        EXPECT_EQ(mesh.normals().front(), e::Vector3(0, 0, -1));
        EXPECT_NEAR(AngleOf(mesh.vertices()[0]), c.firstAngle, 1e-3f);
        // The first two vertices are the inner and outer ends of one spoke, so they share the
        // angle.
        EXPECT_NEAR(AngleOf(mesh.vertices()[1]), c.firstAngle, 1e-3f);
        EXPECT_NEAR(AngleOf(mesh.vertices().back()), c.lastAngle, 1e-3f);
        EXPECT_NEAR(mesh.uv().front().x, c.firstU, 1e-5f);
        EXPECT_NEAR(mesh.uv().back().x, c.lastU, 1e-5f);
        EXPECT_EQ(go->GetComponent<e::MeshRenderer>()->sharedMaterial(), mat);
    }
}

TEST_F(TestLineGenerateTest, GetAngleRateRisesThroughTheFadedEdgesAndStaysFiniteWithoutABody) {
    TestLineGenerate gen(nullptr, 0, 0);
    const float W = 130, B = gen.m_BianAngle;
    // With faded edges of 30 degrees, the first 30 of 130 map to 0 to 0.1, the middle 70 to 0.1 to
    // 0.9 and the last 30 to 0.9 to 1. Halfway, 65 gives 0.1 + 35 / 70 * 0.8 = 0.5.
    const float points[][2] = {{0, 0.0f}, {B, 0.1f}, {W - B, 0.9f}, {W, 1.0f}, {W / 2, 0.5f}};
    for (const auto& p : points) EXPECT_NEAR(gen.GetAngleRate(p[0], W), p[1], 1e-5f) << "at " << p[0];
    // A 20 degree arc spans 60 degrees, exactly its two faded edges: no body share, no 0 / 0.
    for (float diff = 0; diff <= 60; diff += 5) {
        const float u = gen.GetAngleRate(diff, 60);
        EXPECT_TRUE(std::isfinite(u)) << diff;
        EXPECT_GE(u, 0.0f);
        // Each faded edge owns 0.1 of the texture's width, so without a body between them the
        // value stops at 0.2 and does not reach 1.
        EXPECT_LE(u, 0.2f + 1e-6f);
    }
}

TEST_F(TestLineGenerateTest, RadiiAndTextureRowsFollowItemTypeColourAndOffsets) {
    // Radii are read from the tuning values, not written as literals, so changing the tuning does
    // not break the two ring cases.
    const DefineValueSetting& tuning = Item::Tuning();
    struct Case {
        ItemType type;
        float inner, outer;
    };
    const Case cases[] = {{ItemType::Ring2DRingforge, tuning.innerRadious, tuning.outerRadious},
                          {ItemType::RangeRotateRing, tuning.innerRadious, tuning.outerRadious},
                          {ItemType::Diamond, 0.6f, 1.3f},
                          {ItemType::LineRing, 0.6f, 1.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestLineGenerate gen(nullptr, 0.02f, 0.03f);
        e::GameObject* go = MeshObject("Arc");
        gen.GenerateMesh(c.type, go, 0.0f, 90.0f, 2);
        const e::Mesh& mesh = MeshOf(go);
        EXPECT_NEAR(mesh.vertices()[0].magnitude(), c.inner, 1e-5f);
        EXPECT_NEAR(mesh.vertices()[1].magnitude(), c.outer, 1e-5f);
        // Each colour takes a row 0.2 high. Colour 2 spans 0.4 to 0.6, and the offsets pull the
        // edges inwards: 0.42 at the inner vertex and 0.57 at the outer one.
        EXPECT_NEAR(mesh.uv()[0].y, 2 * 0.2f + 0.02f, 1e-6f);
        EXPECT_NEAR(mesh.uv()[1].y, 3 * 0.2f - 0.03f, 1e-6f);
    }
}

using TestGenMeshUVTest = MeshGeneratorTest;

TEST_F(TestGenMeshUVTest, RebuildsItsOwnMeshEveryFrameFromItsValues) {
    e::GameObject* go = MeshObject("UV");
    // Kept inactive while the component is added and filled in, so that it first runs with the
    // values under test.
    go->SetActive(false);
    auto* comp = go->AddComponent<TestGenMeshUV>();
    comp->Angle = 90;
    comp->colorIndex = 1;
    comp->offestUp = 0.05f;
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(MeshOf(go).vertexCount(), 54);
    // Row 1 starts at 0.2 and the offset adds 0.05.
    EXPECT_NEAR(MeshOf(go).uv()[0].y, 0.25f, 1e-6f);
    // Values are changed on the running component without any rebuild call; the next frame alone
    // must pick them up.
    comp->Angle = 360;
    comp->offestUp = 0.1f;
    Frames(1);
    EXPECT_EQ(MeshOf(go).vertexCount(), 146);
    EXPECT_NEAR(MeshOf(go).uv()[0].y, 0.3f, 1e-6f);
}

using TestCenterLineGenTest = MeshGeneratorTest;

TEST_F(TestCenterLineGenTest, CalPosIsAPointOnTheCircleInTheXYPlane) {
    struct Case {
        e::Vector3 centre;
        float angle, radius;
        e::Vector3 expected;
    };
    // The second case: centre (1, 2, 3), 90 degrees, radius 1 gives x = 1 + cos 90 = 1 and y = 2 +
    // sin 90 = 3. The centre's z is dropped, so the result has z = 0 and not 3.
    const Case cases[] = {{{0, 0, 0}, 0, 2, {2, 0, 0}},
                          {{1, 2, 3}, 90, 1, {1, 3, 0}},
                          {{0, 0, 0}, 180, 0.5f, {-0.5f, 0, 0}},
                          {{-1, -1, 5}, 270, 3, {-1, -4, 0}}};
    for (const Case& c : cases) {
        const e::Vector3 p = TestCenterLineGen::calPos(c.centre, c.angle, c.radius);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST_F(TestCenterLineGenTest, BuildsTheArcAndPutsTheMarkerOnItsMiddle) {
    e::GameObject* line = MeshObject("Line");
    // An off-centre position shows that the marker follows the line's x and y, while the 7 in z
    // must not carry over.
    line->transform()->SetPosition({1, 2, 7});
    e::GameObject* center = e::GameObject::Create("Center");
    auto* comp = e::GameObject::Create("Test")->AddComponent<TestCenterLineGen>();
    comp->line = e::Ref<e::GameObject>(line);
    comp->center = e::Ref<e::GameObject>(center);
    // The middle lies at 30 + 120 / 2 = 90 degrees; with radius 2 the marker lands at (1, 2 + 2,
    // 0) and is turned about z by the same 90.
    comp->startAngle = 30;
    comp->angle = 120;
    comp->Radius = 2;
    Frames(1);
    EXPECT_GT(MeshOf(line).vertexCount(), 0);
    const e::Vector3 p = center->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);  // the middle at 90 degrees: straight up from the line's position
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_NEAR(center->transform()->localEulerAngles().z, 90.0f, 1e-3f);
}

using TestLineGen2Test = MeshGeneratorTest;

TEST_F(TestLineGen2Test, StripRunsFromStartToEndAngleAlongZWithItsLastPairsAtT) {
    auto* gen = e::GameObject::Create("Gen")->AddComponent<TestLineGen2>();
    const LineGenerate::ArcMesh strip = gen->GenerateVerticesLine(10, 50, 100, 200, 3);
    // The strip is 200 - 100 = 100 long in 400 steps of 0.25. That gives 401 pairs, and one more
    // pair at the far end makes 402, or 804 vertices.
    ASSERT_EQ(strip.vertices.size(), 804u);
    ASSERT_EQ(strip.uv.size(), 804u);
    // The last two pairs both sit at the full length, and the pair before them is one step short
    // at 99.75.
    for (std::size_t i = 800; i < 804; ++i) EXPECT_EQ(strip.vertices[i].z, 100.0f) << i;
    EXPECT_EQ(strip.vertices[799].z, 99.75f);
    // Each pair straddles its centre angle by 7 degrees: 10 + 7 and 10 - 7 at the start, 50 + 7 at
    // the end.
    EXPECT_NEAR(AngleOf(strip.vertices[0]), 17.0f, 1e-3f);
    EXPECT_NEAR(AngleOf(strip.vertices[1]), 3.0f, 1e-3f);
    EXPECT_NEAR(AngleOf(strip.vertices[802]), 57.0f, 1e-3f);
    EXPECT_NEAR(strip.vertices[0].magnitude(), 1.0f, 1e-5f);
    // Colour 3 covers the row from 0.6 to 0.8, drawn in by 0.04 at both edges.
    EXPECT_NEAR(strip.uv[0].y, 0.04f + 0.6f, 1e-6f);
    EXPECT_NEAR(strip.uv[1].y, 0.8f - 0.04f, 1e-6f);
    EXPECT_EQ(strip.uv.back().x, 1.0f);
    EXPECT_EQ(strip.normals.front(), e::Vector3(0, 1, 0));

    const std::vector<int> triangles = gen->GenerateTranglesLine(100);
    // 401 quads join the 402 pairs. The highest index, 803, is the last vertex, so the index list
    // must be built for the same length as the vertices.
    EXPECT_EQ(triangles.size(), 6u * 400 + 6);
    EXPECT_EQ(*std::max_element(triangles.begin(), triangles.end()), 803);
    // A strip of no length stays finite.
    for (const e::Vector3& v : gen->GenerateVerticesLine(10, 50, 5, 5, 0).vertices) EXPECT_TRUE(std::isfinite(v.x));
}

TEST_F(TestLineGen2Test, BuildsOpeningArcStripAndClosingArcEveryFrame) {
    e::GameObject* root = e::GameObject::Create("Root");
    auto* gen = root->AddComponent<TestLineGen2>();
    // The three objects hang under the generator's own object, which is why their local positions
    // are checked below.
    e::GameObject* objs[] = {MeshObject("Start", root->transform()), MeshObject("Line", root->transform()),
                             MeshObject("End", root->transform())};
    gen->obj1 = e::Ref<e::GameObject>(objs[0]);
    gen->obj2 = e::Ref<e::GameObject>(objs[1]);
    gen->obj3 = e::Ref<e::GameObject>(objs[2]);
    gen->startMidAngle = 40;
    gen->startAngleArea = 20;
    gen->endRingMidAngle = 100;
    gen->m_IsTirgger = true;
    Frames(1);
    EXPECT_EQ(objs[0]->transform()->localPosition(), e::Vector3(0, 0, 100));
    EXPECT_EQ(objs[1]->transform()->localPosition(), e::Vector3(0, 0, 200));
    EXPECT_EQ(objs[2]->transform()->localPosition(), e::Vector3(0, 0, 200));
    EXPECT_EQ(MeshOf(objs[1]).vertexCount(), 804);
    EXPECT_GT(MeshOf(objs[0]).vertexCount(), 0);
    EXPECT_GT(MeshOf(objs[2]).vertexCount(), 0);
    // The component keeps the renderer of the middle object, the strip, not that of either arc.
    EXPECT_EQ(gen->m_Render.get(), objs[1]->GetComponent<e::MeshRenderer>());
    // The flag set before the frame is down again once the frame has run.
    EXPECT_FALSE(gen->m_IsTirgger);
}

TEST_F(TestLineGen2Test, GetChildCenterMakesTheCentreOnce) {
    e::GameObject* go = e::GameObject::Create("Holder");
    e::GameObject* first = TestLineGen2::GetChildCenter(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Center");
    EXPECT_EQ(first->transform()->parent(), go->transform());
    EXPECT_EQ(first->transform()->localPosition(), e::Vector3(0, 0, 0.1f));
    // A second call must find the child made by the first one; otherwise another centre would be
    // added on each call.
    EXPECT_EQ(TestLineGen2::GetChildCenter(go), first);
    EXPECT_EQ(go->transform()->childCount(), 1);
}

}  // namespace
