/*
 * Checks the meshes of a hold lane by position in their vertex arrays: the base band, the two side
 * lines and the arrows laid along the lane. Lane builds the input shape, and the generators turn
 * it into parts whose vertices come in near and far pairs, column after column, so a row of n
 * columns takes 2n + 2 vertices. Arrows need two calls: ArrowLayout works out sizes and counts,
 * and ArrowPieces builds vertices from that layout.
 */
#include "track/HoldLaneMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/MeshGeneratorSetting.h"

namespace e = engine;

namespace {

HoldLaneMesh::Shape Lane(float width, float length, float start = 90.0f, float end = 90.0f) {
    HoldLaneMesh::Shape s;
    s.startAngle = start;
    s.endAngle = end;
    s.width = width;
    // mid follows the start angle even when the lane ends at another angle.
    s.mid = start;
    s.length = length;
    s.height = 1.3f;
    s.anglePerVertex = 1;
    return s;
}

// atan2 returns -180 to 180 degrees, so direct comparison works for the angles used here, which
// lie between 48 and 150.
float AngleOf(e::Vector3 v) { return std::atan2(v.y, v.x) * e::Mathf::Rad2Deg; }

// An empty part passes, so callers check emptiness separately. Normals are not looked at.
bool AllFinite(const HoldLaneMesh::Part& part) {
    for (const e::Vector3& v : part.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    for (const e::Vector2& t : part.uv)
        if (!std::isfinite(t.x) || !std::isfinite(t.y)) return false;
    return true;
}

TEST(HoldLaneMeshTest, RoundCountRoundsUpFromAQuarter) {
    // The fraction decides: 2.25 goes up to 3 while 2.2 stays at 2. Below a quarter nothing is
    // left, so 0.1 gives 0, and negative input gives 0 instead of a negative count.
    const std::pair<float, int> cases[] = {{2.4f, 3}, {2.25f, 3}, {2.2f, 2}, {3.0f, 3}, {0.1f, 0}, {-4.0f, 0}};
    for (const auto& [x, n] : cases) EXPECT_EQ(HoldLaneMesh::RoundCount(x), n) << x;
}

TEST(HoldLaneMeshTest, BaseBandRowsRunFromTheStartAngleToTheEndAngle) {
    const HoldLaneMesh::Part base = HoldLaneMesh::Base(Lane(60.0f, 12.0f, 90.0f, 120.0f));
    ASSERT_FALSE(base.empty);
    // 60 columns have 61 edges with a near and a far vertex each, hence 122.
    constexpr int kRow = 122;  // 60 columns
    ASSERT_EQ(base.vertices.size(), 3u * kRow) << "R(12 / 5) = 3 rows";
    EXPECT_EQ(base.triangles.size(), 3u * 60u * 6u);
    EXPECT_EQ(base.normals.size(), base.vertices.size());
    EXPECT_EQ(base.uv.size(), base.vertices.size());
    for (int row = 0; row < 3; ++row) {
        const int first = row * kRow;
        EXPECT_FLOAT_EQ(base.vertices[first].z, 5.0f * static_cast<float>(row));
        // Even indices are near vertices and odd ones far. Angles fall along the row, from 90 + 30
        // = 120 down to 90 - 30 = 60 at the near edge.
        EXPECT_NEAR(AngleOf(base.vertices[first]), 120.0f, 1e-3f) << "near edge at A + W/2";
        EXPECT_NEAR(AngleOf(base.vertices[first + 1]), 150.0f, 1e-3f) << "far edge at B + W/2";
        EXPECT_NEAR(AngleOf(base.vertices[first + kRow - 2]), 60.0f, 1e-3f) << "near edge at A - W/2";
        EXPECT_NEAR(base.uv[first + kRow - 1].x, 1.0f, 1e-6f);
    }
    // Full rows are 5 long, so the third would run from 10 to 15; its far edge is cut at the
    // lane's length of 12.
    EXPECT_FLOAT_EQ(base.vertices[2 * kRow + 1].z, 12.0f) << "the last row ends at the end note";
    EXPECT_FLOAT_EQ(base.uv[2 * kRow + 1].y, 1.0f);
    const e::Vector3 v = base.vertices[0];
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 1.3f, 1e-5f);
    EXPECT_NEAR(base.normals[0].x, -v.x / 1.3f, 1e-5f) << "normals point at the track axis";
    EXPECT_EQ(std::vector<int>(base.triangles.begin(), base.triangles.begin() + 6), (std::vector<int>{0, 3, 1, 0, 2, 3}));
    // The second row's first index is 122, so changing one row's vertices leaves its neighbour
    // alone.
    EXPECT_EQ(base.triangles[60 * 6], kRow) << "rows share no vertices";
}

TEST(HoldLaneMeshTest, SideLinesHalveTheirColumnsBelowTheTopTier) {
    MeshGeneratorSetting setting;  // SideLineWidth 10, SideLineInter 2
    const HoldLaneMesh::Shape lane = Lane(60.0f, 12.0f);
    struct Case {
        float step;
        int columns, rows;
    };
    // 12 / 10 = 1.2 rounds to one row and 12 / 5 = 2.4 to three. The 10-degree width gives 10 / 2
    // = 5 or 10 / 1 = 10 columns.
    for (const Case c : {Case{2.0f, 5, 1}, Case{1.0f, 10, 3}}) {  // rows of 10 or 5 units along a 12-unit lane
        const HoldLaneMesh::Part right = HoldLaneMesh::SideLine(lane, setting, c.step, true);
        const HoldLaneMesh::Part left = HoldLaneMesh::SideLine(lane, setting, c.step, false);
        const int row = 2 * c.columns + 2;
        ASSERT_EQ(right.vertices.size(), static_cast<std::size_t>(c.rows * row)) << c.step;
        ASSERT_EQ(left.vertices.size(), right.vertices.size());
        // With the lane's edges at 120 and 60 and a gap of 2, the right line spans 132 to 122 and
        // the left one 58 to 48. Both start at the larger angle.
        EXPECT_NEAR(AngleOf(right.vertices[0]), 90.0f + 30.0f + 2.0f + 10.0f, 1e-3f);
        EXPECT_NEAR(AngleOf(right.vertices[row - 2]), 90.0f + 30.0f + 2.0f, 1e-3f);
        EXPECT_NEAR(AngleOf(left.vertices[0]), 90.0f - 30.0f - 2.0f, 1e-3f);
        EXPECT_NEAR(AngleOf(left.vertices[row - 2]), 90.0f - 30.0f - 2.0f - 10.0f, 1e-3f);
        EXPECT_NEAR(AngleOf(right.vertices[2]) - AngleOf(right.vertices[0]), -c.step, 1e-3f);
    }
}

TEST(HoldLaneMeshTest, ArrowPiecesAreCentredAlongTheLane) {
    MeshGeneratorSetting setting;  // two columns, 5 degrees apart, factors 1.5 and 1.5, gap 1
    const HoldLaneMesh::Shape lane = Lane(60.0f, 20.0f);
    const HoldLaneMesh::Arrows layout = HoldLaneMesh::ArrowLayout(lane, setting);
    ASSERT_FALSE(layout.empty);
    // 60 / 2 - 5 = 25 degrees for each of the two columns.
    EXPECT_FLOAT_EQ(layout.columnWidth, 25.0f);
    EXPECT_NEAR(layout.length, 0.81875f, 1e-5f);
    EXPECT_NEAR(layout.period, 1.81875f, 1e-5f);
    // 20 / 1.81875 is just under 11, and only whole periods count, so this is 10 and not the 11
    // that RoundCount would give.
    EXPECT_EQ(layout.pieces, 10);
    EXPECT_EQ(layout.columns, 7) << "R(25 / 4) rounds 6.25 up";

    const HoldLaneMesh::Part arrows = HoldLaneMesh::ArrowPieces(lane, setting, layout, 1.31f, layout.pieces);
    constexpr int kRow = 16;  // 2 x 7 + 2
    ASSERT_EQ(arrows.vertices.size(), 10u * 2u * kRow);
    EXPECT_EQ(arrows.triangles.size(), 10u * 2u * 7u * 6u);
    // Ten periods take 18.1875 of the 20 units; half of the remaining 1.8125 goes in front of the
    // first piece.
    EXPECT_NEAR(arrows.vertices[0].z, 0.90625f, 1e-4f);
    EXPECT_NEAR(arrows.vertices[1].z, 0.90625f + 0.81875f, 1e-4f);
    // Vertices are ordered by piece and then by column, so the next piece begins two rows further
    // on.
    EXPECT_NEAR(arrows.vertices[2 * kRow].z, 0.90625f + 1.81875f, 1e-4f) << "the next piece, one period on";
    EXPECT_FLOAT_EQ(arrows.vertices[0].y, -1.31f);
    // Column 0 starts 2.5 degrees inside the lane's edge at +30: 27.5 degrees from the middle, flattened.
    EXPECT_NEAR(arrows.vertices[0].x, 1.31f * 1.5f * 27.5f / 90.0f, 1e-5f);
    EXPECT_NEAR(arrows.vertices[kRow].x, 1.31f * 1.5f * -2.5f / 90.0f, 1e-5f) << "column 1 after a 5-degree gap";
    EXPECT_FLOAT_EQ(arrows.uv[kRow - 1].x, 1.0f);
    EXPECT_FLOAT_EQ(arrows.uv[1].y, 1.0f);

    // The requested 10 pieces cannot override the layout: 1.5 is less than the period of 1.81875.
    const HoldLaneMesh::Part short_ = HoldLaneMesh::ArrowPieces(Lane(60.0f, 1.5f), setting,
                                                                HoldLaneMesh::ArrowLayout(Lane(60.0f, 1.5f), setting),
                                                                1.31f, 10);
    EXPECT_TRUE(short_.vertices.empty()) << "a lane shorter than one period has no pieces";
}

TEST(HoldLaneMeshTest, PartsWithoutSizeComeOutEmpty) {
    MeshGeneratorSetting setting;
    struct Case {
        float width, length;
        bool base, arrows;  // empty
    };
    const Case cases[] = {
        {0.0f, 12.0f, true, true},
        {-30.0f, 12.0f, true, true},
        {10.0f, 12.0f, false, true},  // arrow columns 10 / 2 - 5 = 0 degrees wide
        {60.0f, 0.0f, true, false},   // no length: the arrows are laid out but have no pieces
        {60.0f, -3.0f, true, false},
    };
    for (const Case& c : cases) {
        const HoldLaneMesh::Shape lane = Lane(c.width, c.length);
        const HoldLaneMesh::Part base = HoldLaneMesh::Base(lane);
        EXPECT_EQ(base.empty, c.base) << c.width << " x " << c.length;
        EXPECT_EQ(base.vertices.empty(), c.base);
        const HoldLaneMesh::Arrows layout = HoldLaneMesh::ArrowLayout(lane, setting);
        EXPECT_EQ(layout.empty, c.arrows) << c.width << " x " << c.length;
        const HoldLaneMesh::Part arrows = HoldLaneMesh::ArrowPieces(lane, setting, layout, 1.31f, layout.pieces);
        // Degenerate sizes must not turn a division by zero into infinities or NaNs in the
        // vertices or texture coordinates.
        EXPECT_TRUE(AllFinite(base) && AllFinite(arrows));
        EXPECT_GE(layout.pieces, 0);
        if (c.length <= 0.0f) {
            EXPECT_TRUE(arrows.vertices.empty());
        }
        // Side lines depend on the lane's length but not on its width, so lanes of width 0 and -30
        // still have them.
        EXPECT_EQ(HoldLaneMesh::SideLine(lane, setting, 2.0f, true).empty, c.length <= 0.0f);
    }
    // The settings are changed after the table has run, because its cases rely on the defaults.
    setting.SideLineWidth = 0.0f;
    EXPECT_TRUE(HoldLaneMesh::SideLine(Lane(60.0f, 12.0f), setting, 2.0f, true).empty);
    setting.ArrowColCount = 0;
    EXPECT_TRUE(HoldLaneMesh::ArrowLayout(Lane(60.0f, 12.0f), setting).empty);
}

}  // namespace
