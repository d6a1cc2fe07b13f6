/*
 * Finds the mesh through the MeshFilter on each call, so a swapped mesh shows at once, and builds
 * a world box around it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::drawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform* t = transform();
    const Mesh* m = drawnMesh();
    if (!m || m->vertexCount() == 0) return {t->position(), {}};
    // The eight corners of the local box, moved into the world.
    const Bounds& local = m->bounds();
    Bounds world{t->TransformPoint(local.center), {}};
    // Bits of i pick the signs: i = 5 gives +x, -y, +z. A rotated box needs all eight.
    for (int i = 0; i < 8; ++i) {
        Vector3 e = local.extents;
        Vector3 corner = local.center + Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
