/*
 * Holds one mesh that is either shared or the filter's own, and copies a shared one the first time
 * mesh() asks for it.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
    mMesh = std::move(mesh);
    mOwn = false;
}

const MeshPtr& MeshFilter::mesh() {
    if (!mOwn) {
        auto own = mMesh ? std::make_shared<Mesh>(*mMesh) : std::make_shared<Mesh>();
        own->SetName((mMesh ? mMesh->name() : gameObject() ? gameObject()->name() : std::string()) + " Instance");
        mMesh = std::move(own);
        mOwn = true;
    }
    return mMesh;
}

void MeshFilter::SetMesh(MeshPtr mesh) {
    mMesh = std::move(mesh);
    // A mesh given here counts as owned, so mesh() returns it without copying.
    mOwn = mMesh != nullptr;
}

}  // namespace engine
