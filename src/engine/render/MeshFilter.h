#pragma once
// MeshFilter: the mesh of an object, drawn by its MeshRenderer. `sharedMesh` may be shared by many objects
// (a mesh asset); `mesh()` gives this object its own copy, made once on first use, so a generator can rebuild
// it in place without touching the others. A mesh set with SetMesh counts as the object's own.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    const MeshPtr& sharedMesh() const { return mMesh; }
    void SetSharedMesh(MeshPtr mesh);
    // This object's own mesh: a copy of the shared one (an empty mesh when there is none), made once.
    const MeshPtr& mesh();
    void SetMesh(MeshPtr mesh);

private:
    MeshPtr mMesh;
    bool mOwn = false;
};

}  // namespace engine
