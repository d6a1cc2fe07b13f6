#pragma once
// Meshes for drawing tests and benchmarks (header only, so the benchmarks can use it without the test
// support library).
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace testsupport {

// A flat ring segment in the xy plane facing -z: `pairs` inner and outer points over `degrees` from the +x
// axis, two triangles between each pair and the next.
inline engine::MeshPtr RingSegmentMesh(float inner, float outer, float degrees, int pairs) {
    namespace e = engine;
    auto mesh = std::make_shared<e::Mesh>("segment");
    std::vector<e::Vector3> v, n;
    std::vector<e::Vector2> uv;
    std::vector<int> t;
    for (int k = 0; k < pairs; ++k) {
        const float a = degrees * e::Mathf::Deg2Rad * static_cast<float>(k) / static_cast<float>(pairs - 1);
        v.push_back({std::cos(a) * inner, std::sin(a) * inner, 0});
        v.push_back({std::cos(a) * outer, std::sin(a) * outer, 0});
        n.push_back(e::Vector3::back());
        n.push_back(e::Vector3::back());
        uv.push_back({static_cast<float>(k) / static_cast<float>(pairs), 0});
        uv.push_back({static_cast<float>(k) / static_cast<float>(pairs), 1});
    }
    for (int k = 0; k + 1 < pairs; ++k) t.insert(t.end(), {2 * k, 2 * k + 3, 2 * k + 1, 2 * k, 2 * k + 2, 2 * k + 3});
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    mesh->SetNormals(n);
    mesh->SetUV(uv);
    return mesh;
}

}  // namespace testsupport
