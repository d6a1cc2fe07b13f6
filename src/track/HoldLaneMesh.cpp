/*
 * Builds vertex, normal, uv and triangle lists for a lane whose start and end angles may differ.
 * Base and SideLine only choose span and edge angles and leave the rest to Grid. ArrowLayout works
 * out sizes and counts that ArrowPieces turns into vertices, so one layout can serve several radii
 * and piece counts. No state is kept between calls.
 */
#include "track/HoldLaneMesh.h"

#include <algorithm>
#include <cmath>

#include "core/DataExtension.h"
#include "core/MeshGeneratorSetting.h"

namespace e = engine;

namespace {

// The row length of a grid part, in steps of its column.
constexpr float kRowSteps = 5.0f;

// The lower bound of 1 also keeps ArrowLayout from dividing by zero.
float Step(const HoldLaneMesh::Shape& s) { return static_cast<float>(std::max(s.anglePerVertex, 1)); }

// Expects 2 * quads + 2 vertices from `first` on, in near, far pairs: with first 0 the first quad
// is (0, 3, 1) and (0, 2, 3).
void Quads(std::vector<int>& triangles, int first, int quads) {
    for (int j = 0; j < quads; ++j) {
        const int b = first + 2 * j;
        triangles.insert(triangles.end(), {b, b + 3, b + 1, b, b + 2, b + 3});
    }
}

// Unit vector from the lane's surface towards the track axis; angle 90 gives (0, -1, 0). Grid
// negates it and scales by the height to get the position.
e::Vector3 Inward(float angle) {
    const float rad = angle * e::Mathf::Deg2Rad;
    return {-std::cos(rad), -std::sin(rad), 0.0f};
}

HoldLaneMesh::Part Empty() {
    HoldLaneMesh::Part part;
    part.empty = true;
    return part;
}

}  // namespace

int HoldLaneMesh::RoundCount(float x) { return std::max(DataExtension::RoundToInt(x, 0.25f), 0); }

HoldLaneMesh::Part HoldLaneMesh::Grid(const Shape& s, float span, float step, float nearEdge, float farEdge) {
    const float L = s.length;
    // Written as negated comparisons so that a NaN size also ends up empty.
    if (!(span > 0.0f) || !(L > 0.0f) || !(step > 0.0f)) return Empty();
    const float rowLength = kRowSteps * step;
    // A remainder below a quarter step gets no column of its own: span 42 at step 10 gives 4
    // columns ending at 40, while span 45 gives 5, the last one cut to 45.
    const int n = RoundCount(span / step);
    const int rows = RoundCount(L / rowLength);
    Part part;
    const auto count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(2 * n + 2);
    part.vertices.reserve(count);
    part.normals.reserve(count);
    part.uv.reserve(count);
    part.triangles.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(n) * 6);
    const float h = s.height;
    for (int f = 0; f < rows; ++f) {
        const float zNear = rowLength * static_cast<float>(f);
        const float zFar = std::min(rowLength * static_cast<float>(f + 1), L);
        // Rows do not share vertices: at the same depth one row ends at farEdge and the next
        // begins again at nearEdge.
        const int first = static_cast<int>(part.vertices.size());
        for (int c = 0; c <= n; ++c) {
            const float g = std::min(step * static_cast<float>(c), span);
            for (const auto& [edge, z] : {std::pair{nearEdge, zNear}, std::pair{farEdge, zFar}}) {
                // Angles fall from the given edge, so callers must pass the edge with the larger
                // angle.
                const float theta = edge - g;
                const e::Vector3 in = Inward(theta);
                part.vertices.push_back({-in.x * h, -in.y * h, z});
                part.normals.push_back(in);
                part.uv.push_back({g / span, z / L});
            }
        }
        Quads(part.triangles, first, n);
    }
    return part;
}

HoldLaneMesh::Part HoldLaneMesh::Base(const Shape& s) {
    const float half = s.width / 2.0f;
    return Grid(s, s.width, Step(s), s.startAngle + half, s.endAngle + half);
}

HoldLaneMesh::Part HoldLaneMesh::SideLine(const Shape& s, const MeshGeneratorSetting& setting, float sideStep,
                                          bool right) {
    const float S = setting.SideLineWidth;
    const float half = s.width / 2.0f;
    const float gap = setting.SideLineInter;
    // The outer edge: S degrees beyond the lane's edge after the gap (right), or the near side of the gap (left).
    const float shift = right ? half + gap + S : -half - gap;
    // With width 40, gap 2, S 3 and startAngle 90, the right line runs from 115 down to 112 and
    // the left one from 68 down to 65.
    return Grid(s, S, sideStep, s.startAngle + shift, s.endAngle + shift);
}

HoldLaneMesh::Arrows HoldLaneMesh::ArrowLayout(const Shape& s, const MeshGeneratorSetting& setting) {
    Arrows layout;
    const int n = setting.ArrowColCount;
    if (n <= 0) return layout;
    // Each column gives up one gap: width 60, 3 columns and a gap of 2 leave 18 degrees per arrow.
    const float d = s.width / static_cast<float>(n) - setting.ArrowAngleInter;
    if (!(d > 0.0f)) return layout;
    const float a = s.height + 0.01f;
    const float e = d * a * setting.ArrowRadiusMul * setting.ArrowLenMul / 90.0f;
    const float P = setting.ArrowLenInter + e;
    if (!(P > 0.0f) || !(e > 0.0f)) return layout;
    layout.columnWidth = d;
    layout.length = e;
    layout.period = P;
    // Only whole periods count; ArrowPieces splits the rest between both ends.
    layout.pieces = s.length > 0.0f ? static_cast<int>(std::floor(s.length / P)) : 0;
    layout.columns = RoundCount(d / (4.0f * Step(s)));
    // Cleared only here, so each early return above leaves a layout that ArrowPieces answers with
    // an empty part.
    layout.empty = false;
    return layout;
}

HoldLaneMesh::Part HoldLaneMesh::ArrowPieces(const Shape& s, const MeshGeneratorSetting& setting,
                                             const Arrows& layout, float radius, int pieceCount) {
    if (layout.empty) return Empty();
    Part part;
    const int n = setting.ArrowColCount;
    const int m = layout.columns;
    const float d = layout.columnWidth;
    const float P = layout.period;
    const float L = s.length;
    const float W = s.width;
    const float ia = setting.ArrowAngleInter;
    // Converts degrees across the lane into flat track units at this radius.
    const float across = radius * setting.ArrowRadiusMul / 90.0f;
    // With L 10, P 3 and 3 pieces, 1 unit is left over and the first period starts at 0.5.
    const float start = (L - P * static_cast<float>(layout.pieces)) / 2.0f;
    // Must equal the step ArrowLayout divided by, or the m columns would not span the arrow's
    // width.
    const float step = 4.0f * Step(s);
    // Keeps a caller's count within the layout, so no arrow starts beyond the lane's end.
    pieceCount = std::clamp(pieceCount, 0, layout.pieces);
    const auto count = static_cast<std::size_t>(pieceCount) * static_cast<std::size_t>(n) *
                       static_cast<std::size_t>(2 * m + 2);
    part.vertices.reserve(count);
    part.normals.reserve(count);
    part.uv.reserve(count);
    for (int u = 0; u < pieceCount; ++u) {
        const float z0 = start + P * static_cast<float>(u);
        const float z1 = std::min(z0 + layout.length, L);
        for (int c = 0; c < n; ++c) {
            const int first = static_cast<int>(part.vertices.size());
            for (int j = 0; j <= m; ++j) {
                const float w = std::min(step * static_cast<float>(j), d);
                // Half a gap lies at each edge of the lane: with gap 2 and d 18 the columns cover
                // 1 to 19, 21 to 39 and 41 to 59 of 60 degrees.
                const float o = std::min(ia / 2.0f + w + (ia + d) * static_cast<float>(c), W);
                const float nearAngle = s.startAngle + W / 2.0f - o;
                const float farAngle = s.endAngle + W / 2.0f - o;
                // Taken relative to mid because the part itself is rotated to that angle.
                // Positions are flat, while the normals below still follow the curved lane.
                part.vertices.push_back({across * (nearAngle - s.mid), -radius, z0});
                part.vertices.push_back({across * (farAngle - s.mid), -radius, z1});
                part.normals.push_back(Inward(nearAngle));
                part.normals.push_back(Inward(farAngle));
                // Unlike in Grid, the second coordinate runs from 0 to 1 over each arrow, not over
                // the whole lane.
                part.uv.push_back({w / d, 0.0f});
                part.uv.push_back({w / d, 1.0f});
            }
            Quads(part.triangles, first, m);
        }
    }
    return part;
}
