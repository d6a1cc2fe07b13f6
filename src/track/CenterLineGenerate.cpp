/*
 * Builds a flat arc as a strip of inner and outer vertex pairs and hands it to LineGenerate to be
 * indexed and written to the object.
 */
#include "track/CenterLineGenerate.h"

#include <algorithm>
#include <cmath>

#include "track/LineGenerate.h"

namespace {
constexpr float kExtension = 20.0f;
constexpr int kMaterial = 4;
}  // namespace

void CenterLineGenerate::GenerateMesh(ItemType, engine::GameObject* obj, float StartAngle, float Angle, int) {
    // A full circle already closes, so only a partial arc is lengthened: 60 degrees from 30
    // becomes 100 degrees from 10, which at a step of 5 gives 20 quads and 42 vertices.
    const bool full = Angle == 360.0f;
    const float C = std::max(full ? Angle : Angle + 2.0f * kExtension, 0.0f);
    const float a0 = full ? StartAngle : StartAngle - kExtension;
    const int step = std::max(verticesAngle, 1);
    const int quads = static_cast<int>(C) / step;
    const int n = 2 * quads + 2;

    LineGenerate::ArcMesh arc;
    arc.vertices.reserve(static_cast<std::size_t>(n));
    arc.uv.reserve(static_cast<std::size_t>(n));
    float theta = a0;
    for (int i = 0; i < n; ++i) {
        const bool outer = i % 2 == 1;
        const float r = outer ? outerRadious : innerRadious;
        const float rad = theta * engine::Mathf::Deg2Rad;
        arc.vertices.push_back({std::cos(rad) * r, std::sin(rad) * r, 0.0f});
        arc.uv.push_back({static_cast<float>(i) / static_cast<float>(n), outer ? 1.0f : 0.0f});
        // The angle moves on only after the outer vertex, so both vertices of a pair share it.
        if (outer) theta = std::min(theta + static_cast<float>(step), a0 + C);
    }
    arc.normals.assign(arc.vertices.size(), {0.0f, 0.0f, -1.0f});
    arc.triangles = LineGenerate::StripTriangles(quads);
    LineGenerate::WriteArc(obj, std::move(arc), kMaterial);
}
