#include "devtools/scenes/CutMeshUtil.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/log/GameLog.h"
#include "devtools/scenes/Vert_Angle.h"
#include "engine/render/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace e = engine;

namespace {

// Clears the running flag when the routine ends, also when it is stopped or its host goes away.
struct CutGuard {
    std::shared_ptr<bool> flag;
    ~CutGuard() {
        if (flag) *flag = false;
    }
};

e::Mesh* MeshOf(const e::Ref<e::GameObject>& obj) {
    auto* filter = obj ? obj->GetComponent<e::MeshFilter>() : nullptr;
    return filter ? filter->mesh().get() : nullptr;
}

}  // namespace

CutPlane CutPlane::FromPoints(e::Vector3 a, e::Vector3 b, e::Vector3 c) {
    CutPlane plane;
    plane.normal = e::Vector3::Cross(b - a, c - a).normalized();
    plane.distance = -e::Vector3::Dot(plane.normal, a);
    return plane;
}

e::Vector3 CutMeshUtil::GetIntersectionPoint(e::Vector3 p0, e::Vector3 p1, float rate) {
    return p0 + (p1 - p0) * rate;
}

void CutMeshUtil::SetNewPoint(int a, int b, float t) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    verticeList.push_back(GetIntersectionPoint(verticeList[ia], verticeList[ib], t));
    if (!uvList.empty()) uvList.push_back(uvList[ia] + (uvList[ib] - uvList[ia]) * t);
    if (!normalList.empty()) normalList.push_back(GetIntersectionPoint(normalList[ia], normalList[ib], t));
}

void CutMeshUtil::Start() {
    GameLog::Error("cut{0}", e::Mathf::PI);
    const CutPlane plane = CutPlane::FromPoints({0.5f, 0.0f, 0.5f}, {0.5f, 1.0f, 0.0f}, {0.1f, 0.0f, 1.0f});
    const e::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    e::Debug::DrawLine({0.1f, 0.0f, 0.0f}, {0.2f, 1.0f, 0.0f}, blue, 10.0f);
    e::Debug::DrawLine({0.2f, 1.0f, 0.0f}, {0.1f, 0.0f, 1.0f}, blue, 10.0f);
    e::Debug::DrawLine({0.1f, 0.0f, 1.0f}, {0.1f, 0.0f, 0.0f}, blue, 10.0f);
    StartRoutine(CutMesh(Test.get(), plane));
}

void CutMeshUtil::SplitTriangle(std::size_t i, const CutPlane& plane) {
    const int p0 = triangleList[i], p1 = triangleList[i + 1], p2 = triangleList[i + 2];
    const e::Vector3 q0 = verticeList[static_cast<std::size_t>(p0)];
    const e::Vector3 q1 = verticeList[static_cast<std::size_t>(p1)];
    const e::Vector3 q2 = verticeList[static_cast<std::size_t>(p2)];
    const float d0 = plane.GetDistanceToPoint(q0), d1 = plane.GetDistanceToPoint(q1), d2 = plane.GetDistanceToPoint(q2);
    const float a0 = std::fabs(d0), a1 = std::fabs(d1), a2 = std::fabs(d2);
    const float r01 = a0 / (a0 + a1), r02 = a0 / (a0 + a2), r12 = a1 / (a1 + a2);
    const bool same01 = plane.SameSide(q0, q1), same02 = plane.SameSide(q0, q2), same12 = plane.SameSide(q1, q2);

    // Each entry {k, index} goes in before position i + k, in the order given.
    auto insert = [&](std::initializer_list<std::pair<std::size_t, int>> entries) {
        for (const auto& [k, index] : entries) Insert(i + k, index);
    };
    auto last = [&](int back) { return static_cast<int>(verticeList.size()) - back; };

    if (d0 == 0.0f) {
        if (d1 != 0.0f && d2 != 0.0f && !same12) {
            SetNewPoint(p1, p2, r12);
            const int B = last(1);
            insert({{2, B}, {3, p0}, {4, B}});  // (p0, p1, B), (p0, B, p2)
        }
    } else if (d1 == 0.0f) {
        if (d2 != 0.0f && !same02) {
            SetNewPoint(p0, p2, r02);
            const int B = last(1);
            insert({{2, B}, {3, B}, {4, p1}});  // (p0, p1, B), (B, p1, p2)
        }
    } else if (d2 == 0.0f) {
        if (!same01) {
            SetNewPoint(p0, p1, r01);
            const int B = last(1);
            insert({{1, B}, {2, p2}, {3, B}});  // (p0, B, p2), (B, p1, p2)
        }
    } else if (same01 || same12) {
        if (same01 || same02) {
            if (!same02 && !same12) {  // corner 2 alone
                SetNewPoint(p0, p2, r02);
                SetNewPoint(p1, p2, r12);
                const int A = last(2), B = last(1);
                insert({{2, B}, {3, p0}, {4, B}, {5, A}, {6, A}, {7, B}});  // (p0, p1, B), (p0, B, A), (A, B, p2)
            }
        } else {  // corner 0 alone
            SetNewPoint(p0, p1, r01);
            SetNewPoint(p0, p2, r02);
            const int A = last(2), B = last(1);
            insert({{1, A}, {2, B}, {3, A}, {6, B}, {7, A}, {8, p2}});  // (p0, A, B), (A, p1, p2), (B, A, p2)
        }
    } else {  // corner 1 alone
        SetNewPoint(p0, p1, r01);
        SetNewPoint(p1, p2, r12);
        const int A = last(2), B = last(1);
        insert({{1, A}, {2, B}, {3, B}, {4, A}, {6, p0}, {7, B}});  // (p0, A, B), (B, A, p1), (p0, B, p2)
    }
}

bool CutMeshUtil::BuildCap(int verticeCount, const CutPlane& plane, std::vector<int>& triangles1,
                           std::vector<int>& triangles2) const {
    const int count = static_cast<int>(verticeList.size());
    if (count - verticeCount < 2) {
        GameLog::Error("CutMeshUtil: the plane meets the mesh in {0} cut points; a cap needs two, no halves built",
                       count - verticeCount);
        return false;
    }
    const e::Vector3 pivot = verticeList[static_cast<std::size_t>(verticeCount)];
    const e::Vector3 r = (verticeList[static_cast<std::size_t>(verticeCount + 1)] - pivot).normalized();

    std::vector<Vert_Angle> list;
    for (int k = verticeCount + 1; k < count; ++k) {
        const e::Vector3 v = verticeList[static_cast<std::size_t>(k)];
        if (v == pivot) continue;
        const e::Vector3 u = (v - pivot).normalized();
        // A dot a hair past 1 would give a NaN angle that no ordering places.
        const float angle = std::acos(e::Mathf::Clamp(e::Vector3::Dot(r, u), -1.0f, 1.0f));
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const Vert_Angle& entry) { return e::Mathf::Approximately(entry.angle, angle); });
        if (same == list.end()) {
            list.emplace_back(k, angle);
            continue;
        }
        // One entry per direction. Points of one direction are the same place (an edge cut twice) or lie on
        // one line from the pivot along the outline: the farthest is the outline's corner, and a nearer one
        // kept instead would leave the fan short of it, a hole in the cap. Of equal places the later wins.
        const e::Vector3 kept = verticeList[static_cast<std::size_t>(same->vertIndex)];
        if ((v - pivot).sqrMagnitude() >= (kept - pivot).sqrMagnitude() - 1e-10f) *same = Vert_Angle(k, angle);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Vert_Angle& a, const Vert_Angle& b) { return a.angle < b.angle; });
    list.insert(list.begin(), Vert_Angle(verticeCount + 1, 0.0f));

    // The angles have no sign, so the fan turns one way or the other about the plane normal depending on
    // which side of the reference direction the outline lies. The kept half's cap faces against the normal
    // (out of that half), the new half's along it.
    auto at = [&](std::size_t j) { return verticeList[static_cast<std::size_t>(list[j].vertIndex)] - pivot; };
    bool reversed = false;
    for (std::size_t j = 1; j < list.size(); ++j) {
        const float turn = e::Vector3::Dot(e::Vector3::Cross(at(j - 1), at(j)), plane.normal);
        if (std::fabs(turn) > 1e-12f) {
            reversed = turn > 0.0f;
            break;
        }
    }
    for (std::size_t j = 1; j < list.size(); ++j) {
        int a = list[j - 1].vertIndex, b = list[j].vertIndex;
        if (reversed) std::swap(a, b);
        triangles2.insert(triangles2.end(), {verticeCount, b, a});
        triangles1.insert(triangles1.end(), {verticeCount, a, b});
    }
    return true;
}

e::Routine CutMeshUtil::CutMesh(e::GameObject* target, CutPlane plane) {
    if (*mCutting) {
        GameLog::Error("CutMeshUtil: a cut is running; the new one is refused (both would share the working lists)");
        co_return;
    }
    *mCutting = true;
    CutGuard guard{mCutting};

    const e::Ref<e::GameObject> source(target);
    e::Mesh* mesh = MeshOf(source);
    auto* renderer = source ? source->GetComponent<e::MeshRenderer>() : nullptr;
    if (!mesh || !renderer) {
        GameLog::Error("CutMeshUtil: the object to cut needs a mesh filter and a mesh renderer");
        co_return;
    }

    // First frame: the working copies.
    verticeList = mesh->vertices();
    triangleList = mesh->triangles();
    uvList = mesh->uv();
    normalList = mesh->normals();
    const int verticeCount = static_cast<int>(verticeList.size());
    const e::Mesh* copied = mesh;
    auto lost = [&] {
        if (MeshOf(source) == copied) return false;
        GameLog::Error("CutMeshUtil: the object or its mesh went away during the cut; no halves built");
        return true;
    };

    for (std::size_t i = 0; i < triangleList.size(); i += 3) {
        SplitTriangle(i, plane);
        co_await e::NextFrame{};
        if (lost()) co_return;
    }

    std::vector<int> triangles1, triangles2;
    for (std::size_t i = 0; i < triangleList.size(); i += 3) {
        const bool positive = std::any_of(triangleList.begin() + static_cast<std::ptrdiff_t>(i),
                                          triangleList.begin() + static_cast<std::ptrdiff_t>(i + 3), [&](int index) {
                                              return plane.GetDistanceToPoint(
                                                         verticeList[static_cast<std::size_t>(index)]) > 0.0f;
                                          });
        auto& half = positive ? triangles1 : triangles2;
        half.insert(half.end(), triangleList.begin() + static_cast<std::ptrdiff_t>(i),
                    triangleList.begin() + static_cast<std::ptrdiff_t>(i + 3));
        co_await e::NextFrame{};
        if (lost()) co_return;
    }

    if (!BuildCap(verticeCount, plane, triangles1, triangles2)) co_return;

    const bool withUV = uvList.size() == verticeList.size();
    const bool withNormals = normalList.size() == verticeList.size();
    mesh->SetTriangles({});
    mesh->SetVertices(verticeList);
    mesh->SetTriangles(triangles1);
    mesh->SetUV(withUV ? uvList : std::vector<e::Vector2>{});
    mesh->SetNormals(withNormals ? normalList : std::vector<e::Vector3>{});

    e::GameObject* other = e::GameObject::Create("New Model");
    auto* otherMesh = other->AddComponent<e::MeshFilter>()->mesh().get();
    otherMesh->SetVertices(mesh->vertices());
    otherMesh->SetTriangles(triangles2);
    otherMesh->SetUV(mesh->uv());
    otherMesh->SetNormals(mesh->normals());
    other->AddComponent<e::MeshRenderer>()->SetSharedMaterial(renderer->sharedMaterial());

    result = {source, e::Ref<e::GameObject>(other)};
    source->transform()->Translate(plane.normal);
    other->transform()->Translate(-plane.normal);
}
