/*
 * Builds arc meshes: GenerateMesh stores the item type, which selects the radii, BuildArc computes
 * the vertex strip without touching a scene object, and WriteArc moves it into the object's mesh
 * and sets the song's material. The stored type is state, so it has to be set before BuildArc is
 * called. AngleRate stands apart from this path as a plain calculation.
 */
#include "track/LineGenerate.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "track/ISongContext.h"
#include "track/Item.h"

namespace e = engine;

namespace {
// The ring arcs always use this entry of the song's ring materials; the colour comes from the texture row.
constexpr int kArcMaterial = 3;

// Relies on the ring types having neighbouring values, 1 to 6; a ring type added elsewhere in the
// enum has to be added here.
bool IsRingKind(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(ItemType::Ring2DRingforge) && t <= static_cast<int>(ItemType::RangeRotateRing);
}
}  // namespace

float LineGenerate::innerRadious() const {
    const DefineValueSetting& s = Item::Tuning();
    if (IsRingKind(_itemType)) return s.innerRadious;
    if (IsHoldLineType(_itemType)) return s.innerRadious - s.lineOffset;
    return 0.4f;
}

float LineGenerate::outerRadious() const {
    const DefineValueSetting& s = Item::Tuning();
    if (IsRingKind(_itemType)) return s.outerRadious;
    if (IsHoldLineType(_itemType)) return s.outerRadious - s.lineOffset;
    return 1.6f;
}

// Quad k joins vertex pairs k and k + 1: quad 0 gives 0, 3, 1 and 0, 2, 3. The caller has to
// supply quads + 1 pairs.
std::vector<int> LineGenerate::StripTriangles(int quads) {
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(std::max(quads, 0)) * 6);
    for (int k = 0; k < quads; ++k) {
        const int i = 2 * k;
        triangles.insert(triangles.end(), {i, i + 3, i + 1, i, i + 2, i + 3});
    }
    return triangles;
}

void LineGenerate::WriteArc(e::GameObject* obj, ArcMesh arc, int materialIndex) {
    if (!obj) return;
    obj->transform()->SetLocalScale(e::Vector3::one());
    if (auto* filter = obj->GetComponent<e::MeshFilter>()) {
        const e::MeshPtr& mesh = filter->mesh();
        // Emptied first, so the old triangles never point past the end of a shorter vertex list.
        mesh->SetTriangles({});
        mesh->SetVertices(std::move(arc.vertices));
        mesh->SetTriangles(std::move(arc.triangles));
        mesh->SetNormals(std::move(arc.normals));
        if (!arc.uv.empty()) mesh->SetUV(std::move(arc.uv));
    }
    if (auto* renderer = obj->GetComponent<e::MeshRenderer>()) {
        if (const ISongContext* song = ISongContext::Current()) renderer->SetSharedMaterial(song->colors(materialIndex));
    }
}

LineGenerate::ArcMesh LineGenerate::BuildArc(const MeshGeneratorSetting& setting, float StartAngle, float Angle,
                                             int ColorIndex) const {
    const int p = std::max(setting.AngelPerVetex, 1);
    const float E = setting.EmptyAngle;
    const float m = setting.MinAngle;
    const float mu = setting.MinUV;
    const float o = setting.UVOffset;
    const float f = setting.UVFix;
    const float x = setting.ExtraAngle;
    const float h = setting.UVScaleY;

    const bool full = Angle == 360.0f;
    const float T = std::max(full ? 360.0f : Angle + 2.0f * x, 0.0f);
    const float S = full ? StartAngle : StartAngle - x;
    // The cast drops any remainder, so the strip never runs past T: an Angle of 50 with an
    // ExtraAngle of 5 and a step of 10 gives T = 60, 6 quads and 7 vertex pairs.
    const int quads = static_cast<int>(T) / p;
    const int pairs = quads + 1;

    // With a CircleCount of 5, colour 0 lands at 0.9 and colour 4 at 0.1, the middles of rows 0.2
    // high.
    const float row = 0.1f + static_cast<float>(Define::CircleCount - 1 - ColorIndex) * 0.2f;
    const float inner = innerRadious();
    const float outer = outerRadious();

    ArcMesh arc;
    arc.vertices.reserve(static_cast<std::size_t>(pairs) * 2);
    arc.uv.reserve(arc.vertices.capacity());
    for (int k = 0; k < pairs; ++k) {
        const float a = std::min(S + static_cast<float>(k * p), S + T);
        const float d = a - S;
        // g runs from 0 to 1 along the arc: flat for E degrees, up to mu at m, evenly to 1 - mu at
        // T - m, then the same in mirror image. With E = 2, m = 10 and mu = 0.2, d = 6 gives 0.1.
        // If m equals E, the flat cases catch every d in the caps, so nothing divides by 0.
        float g;
        if (d <= m) {
            g = d <= E ? 0.0f : mu * (d - E) / (m - E);
        } else if (d >= T - m) {
            g = d >= T - E ? 1.0f : 1.0f - mu * (T - d - E) / (m - E);
        } else {
            g = mu + (1.0f - 2.0f * mu) * (d / T - m / T) / (1.0f - 2.0f * m / T);
        }
        const float u = o + (1.0f - 2.0f * o) * g - f;
        const float rad = a * e::Mathf::Deg2Rad;
        const float c = std::cos(rad);
        const float s = std::sin(rad);
        arc.vertices.push_back({c * inner, s * inner, 0.0f});
        arc.vertices.push_back({c * outer, s * outer, 0.0f});
        arc.uv.push_back({u, row - h / 2.0f});
        arc.uv.push_back({u, row + h / 2.0f});
    }
    arc.normals.assign(arc.vertices.size(), {0.0f, 0.0f, -1.0f});
    arc.triangles = StripTriangles(quads);
    return arc;
}

void LineGenerate::GenerateMesh(ItemType itemType, e::GameObject* obj, float StartAngle, float Angle,
                                int ColorIndex) {
    _itemType = itemType;
    if (!obj) return;
    static const MeshGeneratorSetting kDefaults;
    const auto setting = Utils::MeshGeneratorSetting();
    WriteArc(obj, BuildArc(setting ? *setting : kDefaults, StartAngle, Angle, ColorIndex), kArcMaterial);
}

float LineGenerate::GetAngleRate(float Angle, float AngleMax) const {
    return AngleRate(Angle, AngleMax, m_BianAngle, m_BianRate, m_RateMax);
}

float LineGenerate::AngleRate(float Angle, float AngleMax, float B, float R, float M) {
    // A full circle has no faded ends: with R = 0.2 and M = 0.8, 90 degrees gives 0.4.
    if (AngleMax == 360.0f) return R + Angle / 360.0f * M;
    // For B = 60, R = 0.2, M = 0.8 and AngleMax = 180, 30 degrees gives 0.1, 60 gives 0.2 and 90
    // gives 0.6. Subtracting B * (a + b) / R below keeps the body share at 0 inside the first
    // edge.
    const float a = Angle - B > 0.0f ? R : Angle / B * R;
    const float b = B < AngleMax - Angle ? 0.0f : (B - (AngleMax - Angle)) / B * R;
    // An arc no longer than its two faded edges has no middle span: its share is 0, not 0 / 0.
    const float middle = AngleMax - 2.0f * B;
    return b + a + (middle == 0.0f ? 0.0f : M * (Angle - B * (a + b) / R) / middle);
}
