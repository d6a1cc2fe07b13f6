/*
 * Builds three objects from two middle angles: an arc from the shared generator at each end and a
 * strip of its own between them. GenerateMeshLine joins the strip's vertices and triangles and
 * hands them to WriteArc. Both halves take their size from PairCount with the same duration and
 * step, so a change to the count must reach both.
 */
#include "devtools/scenes/TestLineGen2.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "engine/render/MeshRenderer.h"

namespace e = engine;

namespace {
// Vertex pairs of a strip over `duration` seconds at one pair every `step`; none for a negative duration.
int PairCount(float duration, float step) { return std::max(static_cast<int>(duration / step + 2.0f), 0); }
}  // namespace

void TestLineGen2::GenerateMeshRingLine(float startMid, float endMid) {
    if (obj1) {
        // Starting half the area before the middle centres the arc: middle 0 with area 30 starts
        // at -15.
        _generate->GenerateMesh(ItemType::Diamond, obj1.get(), startMid - startAngleArea / 2.0f, startAngleArea,
                                colorIndex);
        obj1->transform()->SetLocalPosition({0.0f, 0.0f, 100.0f});
    }
    if (obj2) {
        GenerateMeshLine(obj2.get(), startMid, endMid, 100.0f, 200.0f, colorIndex);
        obj2->transform()->SetLocalPosition({0.0f, 0.0f, 200.0f});
    }
    if (obj3) {
        _generate->GenerateMesh(ItemType::Diamond, obj3.get(), endMid - endAngleArea / 2.0f, endAngleArea,
                                colorIndex);
        obj3->transform()->SetLocalPosition({0.0f, 0.0f, 200.0f});
    }
    m_IsTirgger = false;
}

void TestLineGen2::GenerateMeshLine(e::GameObject* target, float startAngle, float endAngle, float startTime,
                                    float endTime, int ColorIndex) {
    if (!target) return;
    obj = e::Ref<e::GameObject>(target);
    // Rows run against the colour index: index 0 takes the last row, CircleCount - 1.
    LineGenerate::ArcMesh strip =
        GenerateVerticesLine(startAngle, endAngle, startTime, endTime, Define::CircleCount - 1 - ColorIndex);
    strip.triangles = GenerateTranglesLine(endTime - startTime);
    LineGenerate::WriteArc(target, std::move(strip), 1);
    m_Render = e::Ref<e::MeshRenderer>(target->GetComponent<e::MeshRenderer>());
}

LineGenerate::ArcMesh TestLineGen2::GenerateVerticesLine(float a1, float a2, float t1, float t2, int row) const {
    const float T = t2 - t1;
    // The 2 added covers the pair at t 0 and a last pair clamped to T. T 1 at step 0.3 gives 5
    // pairs: 0, 0.3, 0.6, 0.9 and 1. When the step divides T exactly, the end pair is repeated.
    const int pairs = PairCount(T, m_PointLeng);
    // With the default rate and inset, row 2 spans v 0.44 to 0.56.
    const float vLow = offest + rate1 * static_cast<float>(row);
    const float vHigh = rate1 * static_cast<float>(row + 1) - offest;
    LineGenerate::ArcMesh strip;
    strip.vertices.reserve(static_cast<std::size_t>(pairs) * 2);
    strip.uv.reserve(strip.vertices.capacity());
    float t = 0.0f;
    for (int k = 0; k < pairs; ++k) {
        // A strip of no length stays at its start angle rather than at 0 / 0.
        const float share = T > 0.0f ? t / T : 0.0f;
        const float b = a1 + (a2 - a1) * share;
        // The width is applied to each side: b 90 with m_WidthAngle 7 gives edges at 97 and 83
        // degrees.
        const float left = (b + m_WidthAngle) * e::Mathf::Deg2Rad;
        const float right = (b - m_WidthAngle) * e::Mathf::Deg2Rad;
        strip.vertices.push_back({std::cos(left) * innerLine, std::sin(left) * innerLine, t});
        strip.uv.push_back({share, vLow});
        strip.vertices.push_back({std::cos(right) * innerLine, std::sin(right) * innerLine, t});
        strip.uv.push_back({share, vHigh});
        t = std::min(T, t + m_PointLeng);
    }
    strip.normals.assign(strip.vertices.size(), {0.0f, 1.0f, 0.0f});
    return strip;
}

std::vector<int> TestLineGen2::GenerateTranglesLine(float duration) const {
    // A strip has one quad fewer than it has pairs: 5 pairs make 4 quads.
    return LineGenerate::StripTriangles(PairCount(duration, m_PointLeng) - 1);
}

e::GameObject* TestLineGen2::GetChildCenter(e::GameObject* target) {
    if (!target) return nullptr;
    // Looks at direct children only and returns the first match as it stands, so a later call
    // finds the child made earlier and does not reset its position or scale.
    for (e::Transform* child : target->transform()->children())
        if (child->gameObject()->name() == "Center") return child->gameObject();
    e::GameObject* center = e::GameObject::Create("Center", target->transform());
    center->transform()->SetLocalPosition(kCenterPosition);
    center->transform()->SetLocalScale(e::Vector3::one());
    return center;
}
