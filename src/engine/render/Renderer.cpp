#include "engine/render/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    mShared = std::move(materials);
    mOwned.assign(mShared.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (mShared.empty()) {
        mShared.push_back(std::move(m));
        mOwned.push_back(false);
    } else {
        mShared.front() = std::move(m);
        mOwned.front() = false;
    }
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < mShared.size(); ++i) {
        if (mOwned[i] || !mShared[i]) continue;
        auto copy = std::make_shared<Material>(*mShared[i]);
        copy->SetName(mShared[i]->name() + " (Instance)");
        mShared[i] = std::move(copy);
        mOwned[i] = true;
    }
    return mShared;
}

MaterialPtr Renderer::material() {
    if (mShared.empty()) return nullptr;
    materials();
    return mShared.front();
}

}  // namespace engine
