#pragma once
// Renderer: the base of the components that draw a scene object (sprite renderers here; mesh renderers and
// the like derive from it too). It holds the material slots, in order.
//
// sharedMaterials are the materials as assigned: possibly shared with other renderers. materials() gives the
// renderer its own instance of every slot on first use (a copy named "<name> (Instance)") and puts those in
// the slots, so changes through it touch this renderer only. Assigning shared materials afterwards replaces
// the instances again.
#include <memory>
#include <vector>

#include "engine/Material.h"
#include "engine/Object.h"

namespace engine {

class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0; empty when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces slot 0 (adding it when there are no slots).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Every slot as this renderer's own instance (made on first use; empty slots stay empty).
    const std::vector<std::shared_ptr<Material>>& materials();
    // Slot 0 as this renderer's own instance; empty when there is no slot 0 material.
    std::shared_ptr<Material> material();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    int materialCount() const { return static_cast<int>(mMaterials.size()); }

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    bool isVisible() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }

private:
    std::vector<std::shared_ptr<Material>> mMaterials;
    std::vector<bool> mOwned;  // per slot: the material is this renderer's instance
    int mSortingOrder = 0;
};

}  // namespace engine
