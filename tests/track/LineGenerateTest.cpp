/*
 * Checks the strip meshes generated for ring arcs: vertex and triangle counts, angles, radii and
 * texture coordinates. GenerateMesh writes its result into the object it is given, and the tests
 * read it back from that object's mesh filter. Vertices come in pairs, the inner one at an even
 * index and the outer one after it, with one quad between neighbouring pairs. The step and the cap
 * sizes come from settings shared with other code, which the fixture saves and restores.
 */
#include "track/LineGenerate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "core/MeshGeneratorSetting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "track/CenterLineGenerate.h"

namespace e = engine;

namespace {

class LineGenerateTest : public trackfakes::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        mesh = Utils::MeshGeneratorSetting();
        // A copy of the values, not of the pointer, so TearDown can write them back into the
        // shared object.
        saved = *mesh;
        arc = e::GameObject::Create("Arc");
        arc->AddComponent<e::MeshFilter>();
        arc->AddComponent<e::MeshRenderer>();
    }
    void TearDown() override {
        *mesh = saved;
        TrackTest::TearDown();
    }
    // Looks the mesh up on each call, so it shows the result of the latest GenerateMesh on the
    // shared `arc`.
    const e::Mesh& Built() { return *arc->GetComponent<e::MeshFilter>()->mesh(); }
    static float AngleOf(e::Vector3 v) {
        float a = std::atan2(v.y, v.x) / e::Mathf::Deg2Rad;
        return a < 0.0f ? a + 360.0f : a;
    }
    static float RadiusOf(e::Vector3 v) { return std::hypot(v.x, v.y); }
    // Degrees from `v` to the direction `angle`, across 0 where that is shorter.
    static float Off(e::Vector3 v, float angle) { return std::fabs(std::remainder(AngleOf(v) - angle, 360.0f)); }

    std::shared_ptr<MeshGeneratorSetting> mesh;
    MeshGeneratorSetting saved;
    e::GameObject* arc = nullptr;
    LineGenerate generate;
};

TEST_F(LineGenerateTest, PartialArcIsExtendedIntoTheEndCaps) {
    song->materials[3] = std::make_shared<e::Material>();
    // A scale left over from earlier use, to show that generating sets it back to one.
    arc->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    // The 40-degree arc from 250 gains 20 degrees at each end and runs from 230 to 310. At 1
    // degree per step that makes 80 quads and 81 pairs.
    generate.GenerateMesh(ItemType::Ring2DRingforge, arc, 250.0f, 40.0f, 2);
    const e::Mesh& m = Built();
    ASSERT_EQ(m.vertexCount(), 162);  // 81 pairs over 80 degrees
    EXPECT_EQ(m.triangles().size(), 80u * 6u);
    EXPECT_LT(Off(m.vertices()[0], 230.0f), 1e-3);
    EXPECT_LT(Off(m.vertices()[161], 310.0f), 1e-3);
    EXPECT_NEAR(RadiusOf(m.vertices()[0]), setting->innerRadious, 1e-5);
    EXPECT_NEAR(RadiusOf(m.vertices()[1]), setting->outerRadious, 1e-5);
    EXPECT_EQ(m.normals()[7], (e::Vector3{0.0f, 0.0f, -1.0f}));
    // The outer 20 degrees of each side (up to MinAngle 33 from the strip's ends) map into the caps, u <= MinUV.
    const auto& uv = m.uv();
    EXPECT_FLOAT_EQ(uv[0].x, 0.0005f);                       // inside EmptyAngle: the outermost column
    // Pair 20 lies 20 degrees into the strip. The outermost 5 degrees stay on the first column, so
    // the share of the cap is (20 - 5) / (33 - 5) = 15 / 28, and u is about 0.0487.
    EXPECT_FLOAT_EQ(uv[2 * 20].x, 0.09f * 15.0f / 28.0f + 0.0005f);  // the target arc's start
    EXPECT_FLOAT_EQ(uv[2 * 40].x, 0.5f + 0.0005f);           // the middle
    EXPECT_FLOAT_EQ(uv[2 * 80].x, 1.0005f);
    EXPECT_LT(uv[2 * 20].x, 0.09f);
    EXPECT_EQ(arc->transform()->localScale(), e::Vector3::one());
    EXPECT_EQ(arc->GetComponent<e::MeshRenderer>()->sharedMaterial(), song->materials[3]);
}

TEST_F(LineGenerateTest, ShapesByAngleAndColourRow) {
    struct Case {
        float start, angle;
        int color;
        int pairs;
        float first, last;  // angles of the first and last pair
        float innerV, outerV;
    };
    // A full circle needs one pair more than its 360 steps, because the last pair lies on the
    // first. The empty arc still has its extensions, from 100 - 20 to 100 + 20. For 90.5 degrees
    // the total is 130.5, of which 130 whole steps are built, so the strip ends at 340 + 130 =
    // 470, that is 110.
    const Case cases[] = {
        {10.0f, 360.0f, 0, 361, 10.0f, 10.0f, 0.8f, 1.0f},   // closes on itself, no extension; top row
        {100.0f, 0.0f, 4, 41, 80.0f, 120.0f, 0.0f, 0.2f},    // only the two extensions; bottom row
        {0.0f, 90.5f, 2, 131, 340.0f, 110.0f, 0.4f, 0.6f},   // whole steps only; middle row
    };
    for (const Case& c : cases) {
        generate.GenerateMesh(ItemType::Ring2DRingforge, arc, c.start, c.angle, c.color);
        const e::Mesh& m = Built();
        ASSERT_EQ(m.vertexCount(), 2 * c.pairs) << c.angle;
        EXPECT_EQ(static_cast<int>(m.triangles().size()), 6 * (c.pairs - 1)) << c.angle;
        EXPECT_LT(Off(m.vertices().front(), c.first), 1e-3) << c.angle;
        EXPECT_LT(Off(m.vertices().back(), c.last), 1e-3) << c.angle;
        // The texture is split into five rows of 0.2, counted from the top: the inner edge is at
        // 0.8 - 0.2 x color, which gives 0.4 for colour 2.
        EXPECT_NEAR(m.uv()[0].y, c.innerV, 1e-6) << c.angle;
        EXPECT_NEAR(m.uv()[1].y, c.outerV, 1e-6) << c.angle;
    }
    // An empty arc lies entirely in the end caps.
    generate.GenerateMesh(ItemType::Ring2DRingforge, arc, 100.0f, 0.0f, 4);
    for (const e::Vector2& uv : Built().uv()) EXPECT_TRUE(uv.x <= 0.09f + 0.0005f || uv.x >= 0.91f) << uv.x;
}

TEST_F(LineGenerateTest, RadiiFollowTheItemType) {
    struct Case {
        ItemType type;
        float inner, outer;
    };
    const float off = setting->lineOffset;
    // The line types move both radii inwards by the same offset, so the strip keeps its width. The
    // diamond stands for a type without radii of its own and gets the fixed pair 0.4 and 1.6.
    const Case cases[] = {
        {ItemType::RangeRotateRing, setting->innerRadious, setting->outerRadious},
        {ItemType::LineRing, setting->innerRadious - off, setting->outerRadious - off},
        {ItemType::LineRingNewEnd, setting->innerRadious - off, setting->outerRadious - off},
        {ItemType::Diamond, 0.4f, 1.6f},
    };
    for (const Case& c : cases) {
        generate.GenerateMesh(c.type, arc, 0.0f, 40.0f, 1);
        EXPECT_NEAR(RadiusOf(Built().vertices()[0]), c.inner, 1e-5) << static_cast<int>(c.type);
        EXPECT_NEAR(RadiusOf(Built().vertices()[1]), c.outer, 1e-5) << static_cast<int>(c.type);
    }
}

TEST_F(LineGenerateTest, BadSettingsNeverGiveANegativeCount) {
    // The extensions add 40 degrees to -50, which leaves -10. The step count stops at 0, so a
    // single pair remains and no quad.
    generate.GenerateMesh(ItemType::Ring2DRingforge, arc, 0.0f, -50.0f, 1);  // total -10 degrees
    EXPECT_EQ(Built().vertexCount(), 2);
    EXPECT_TRUE(Built().triangles().empty());
    // A step of 0 would divide by zero when the pairs are counted. Read as 1, it gives the usual
    // 81 pairs, and the coordinates stay real numbers.
    mesh->AngelPerVetex = 0;
    generate.GenerateMesh(ItemType::Ring2DRingforge, arc, 0.0f, 40.0f, 1);
    EXPECT_EQ(Built().vertexCount(), 162);  // read as a step of 1
    for (const e::Vector2& uv : Built().uv()) EXPECT_FALSE(std::isnan(uv.x));
}

TEST_F(LineGenerateTest, AWriteToTheSharedSettingsReachesTheNextArc) {
    // `generate` existed before this write, so the step has to be read on each call and not kept
    // from construction. The 80 degrees then make 80 / 5 = 16 quads, 17 pairs and 34 vertices.
    Utils::MeshGeneratorSetting()->AngelPerVetex = 5;  // as the home scene does on a low tier
    generate.GenerateMesh(ItemType::Ring2DRingforge, arc, 0.0f, 40.0f, 1);
    EXPECT_EQ(Built().vertexCount(), 2 * (80 / 5) + 2);
}

TEST_F(LineGenerateTest, AlphaRampAlongAnArc) {
    // The ramp starts at 0.2 and not at 0. Halfway along the arc it has covered half of the
    // remaining 0.8, so 0.2 + 0.8 x 0.5 = 0.6; the 200-degree arc below reaches the same value at
    // its middle.
    EXPECT_FLOAT_EQ(generate.GetAngleRate(180.0f, 360.0f), 0.6f);
    EXPECT_FLOAT_EQ(generate.GetAngleRate(0.0f, 360.0f), 0.2f);
    // Past the faded edge of a 200-degree arc: the edge's rate plus the body's share.
    EXPECT_FLOAT_EQ(generate.GetAngleRate(100.0f, 200.0f), 0.2f + 0.8f * 40.0f / 80.0f);
}

// Shares the fixture for its target object and angle helpers; the inherited `generate` is not used
// here.
class CenterLineGenerateTest : public LineGenerateTest {};

TEST_F(CenterLineGenerateTest, StripOfFixedStepAndMaterial) {
    song->materials[4] = std::make_shared<e::Material>();
    CenterLineGenerate center;
    struct Case {
        float angle;
        int vertices, quads;
        float first, last;
    };
    // The step is 5 degrees here, whatever the settings say. The quarter arc is extended to 90 +
    // 40 = 130 degrees, which makes 26 quads and 27 pairs. The full circle is not extended: 72
    // quads and 73 pairs, the last on top of the first.
    const Case cases[] = {{90.0f, 54, 26, 340.0f, 110.0f}, {360.0f, 146, 72, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        center.GenerateMesh(ItemType::EmptyRing, arc, 0.0f, c.angle, 3);
        const e::Mesh& m = Built();
        ASSERT_EQ(m.vertexCount(), c.vertices) << c.angle;
        EXPECT_EQ(static_cast<int>(m.triangles().size()), 6 * c.quads) << c.angle;
        EXPECT_LT(Off(m.vertices().front(), c.first), 1e-3) << c.angle;
        EXPECT_LT(Off(m.vertices().back(), c.last), 1e-3) << c.angle;
        EXPECT_NEAR(RadiusOf(m.vertices()[1]), 1.3f, 1e-5);
        // Here u is the vertex index divided by the vertex count, 3 / 54 for the quarter arc, and
        // does not depend on caps or angles. Index 3 is an outer vertex, hence v = 1.
        EXPECT_EQ(m.uv()[3], (e::Vector2{3.0f / static_cast<float>(c.vertices), 1.0f}));
    }
    // The colour argument was 3, but the strip takes material 4 regardless.
    EXPECT_EQ(arc->GetComponent<e::MeshRenderer>()->sharedMaterial(), song->materials[4]);
}

}  // namespace
