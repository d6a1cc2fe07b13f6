/*
 * Generates a flat arc strip and writes it to an object's mesh. GenerateMesh stores the item type
 * first, because the radii are chosen from it, then widens a partial arc and builds vertices and
 * triangles from the same W. Both take their count from Quads, which keeps the indices in step
 * with the vertices.
 */
#include "devtools/scenes/TestLineGenerate.h"

#include <algorithm>
#include <cmath>

#include "core/DefineValueSetting.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "track/Item.h"
#include "track/LineGenerate.h"

namespace e = engine;

namespace {
constexpr float kExtension = 20.0f;  // degrees added at each end of a partial arc
constexpr float kRowHeight = 0.2f;   // texture height of one colour row

bool FromTuning(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= 1 && t <= 6;
}

// W is cut to a whole number and only full steps count: 130 at step 5 gives 26. A negative W gives
// 0, and a step below 1 is taken as 1, which rules out a division by zero.
int Quads(float W, int step) { return std::max(static_cast<int>(W), 0) / std::max(step, 1); }
}  // namespace

float TestLineGenerate::innerRadious() const { return FromTuning(_itemType) ? Item::Tuning().innerRadious : 0.6f; }

float TestLineGenerate::outerRadious() const { return FromTuning(_itemType) ? Item::Tuning().outerRadious : 1.3f; }

float TestLineGenerate::GetAngleRate(float diff, float W) const {
    return LineGenerate::AngleRate(diff, W, m_BianAngle, m_BianRate, m_RateMax);
}

std::vector<int> TestLineGenerate::GenerateTrangles(float W) const {
    return LineGenerate::StripTriangles(Quads(W, verticesAngle));
}

TestLineGenerate::Strip TestLineGenerate::GenerateVertices(float a0, float W, int c) const {
    const int pairs = Quads(W, verticesAngle) + 1;
    const float inner = innerRadious();
    const float outer = outerRadious();
    // Colour 2 with both offsets at 0.02 gives v 0.42 inside and 0.58 outside.
    const float vInner = static_cast<float>(c) * kRowHeight + up;
    const float vOuter = static_cast<float>(c + 1) * kRowHeight - down;
    Strip strip;
    strip.vertices.reserve(static_cast<std::size_t>(pairs) * 2);
    strip.uv.reserve(strip.vertices.capacity());
    float a = a0;
    for (int k = 0; k < pairs; ++k) {
        // Measured from the extended start, so the first faded edge begins in the added degrees.
        const float u = GetAngleRate(a - a0, W);
        const float rad = a * 0.017453292f;
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        strip.vertices.push_back({cs * inner, sn * inner, 0.0f});
        strip.uv.push_back({u, vInner});
        strip.vertices.push_back({cs * outer, sn * outer, 0.0f});
        strip.uv.push_back({u, vOuter});
        // The clamp keeps the angle from running past the strip's end.
        a = std::min(a0 + W, a + static_cast<float>(verticesAngle));
    }
    strip.normals.assign(strip.vertices.size(), {0.0f, 0.0f, -1.0f});
    return strip;
}

void TestLineGenerate::GenerateMesh(ItemType itemType, e::GameObject* obj, float StartAngle, float Angle,
                                    int ColorIndex) {
    _itemType = itemType;
    if (!obj) return;
    // Only exactly 360 counts as a full circle and gets no extension. Start 250 with angle 90
    // becomes a0 230 and W 130.
    const bool full = Angle == 360.0f;
    const float W = full ? Angle : Angle + 2.0f * kExtension;
    const float a0 = full ? StartAngle : StartAngle - kExtension;
    Strip strip = GenerateVertices(a0, W, ColorIndex);
    if (auto* filter = obj->GetComponent<e::MeshFilter>()) {
        const e::MeshPtr& mesh = filter->mesh();
        // The old triangles go first; otherwise a shorter strip would briefly leave indices
        // pointing past its last vertex. The new ones follow the vertices for the same reason.
        mesh->SetTriangles({});
        mesh->SetVertices(std::move(strip.vertices));
        mesh->SetTriangles(GenerateTrangles(W));
        mesh->SetNormals(std::move(strip.normals));
        mesh->SetUV(std::move(strip.uv));
    }
    // Set separately from the mesh, so an object without a MeshFilter still gets the material.
    if (auto* renderer = obj->GetComponent<e::MeshRenderer>()) renderer->SetSharedMaterial(mat);
}
