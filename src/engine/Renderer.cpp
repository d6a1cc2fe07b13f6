/*
 * Keeps the material slots in step with a second list that marks which slots hold this renderer's
 * own instance. The setters put in shared materials and clear the marks; materials() and
 * material() instantiate unmarked slots and set them. Both lists must keep the same length, as
 * slots index both.
 */
#include "engine/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mMaterials = std::move(materials);
    mOwned.assign(mMaterials.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty()) {
        mMaterials.push_back(std::move(material));
        mOwned.push_back(false);
    } else {
        mMaterials[0] = std::move(material);
        mOwned[0] = false;
    }
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < mMaterials.size(); ++i) {
        // Owned slots are skipped, so repeated calls hand out the same instances.
        if (mOwned[i] || !mMaterials[i]) continue;
        mMaterials[i] = Material::Instantiate(mMaterials[i]);
        mOwned[i] = true;
    }
    return mMaterials;
}

std::shared_ptr<Material> Renderer::material() {
    if (mMaterials.empty() || !mMaterials[0]) return nullptr;
    if (!mOwned[0]) {
        mMaterials[0] = Material::Instantiate(mMaterials[0]);
        mOwned[0] = true;
    }
    return mMaterials[0];
}

}  // namespace engine
