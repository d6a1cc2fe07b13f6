#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter, sub-mesh i with material slot i.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    // The mesh drawn: the MeshFilter's (shared or own) mesh, or nullptr without one.
    Mesh* drawnMesh() const;
    // The world-space box around the drawn mesh (at the object's position, size 0, without a mesh).
    Bounds bounds() const override;
};

}  // namespace engine
