#pragma once
// Renderer: the base of components that draw with materials. Shared materials may be used by many renderers;
// `material()` / `materials()` give this renderer its own copies (made once, on first use), so changing them
// leaves the other renderers alone.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer : public Behaviour {
public:
    const std::vector<MaterialPtr>& sharedMaterials() const { return mShared; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return mShared.empty() ? nullptr : mShared.front(); }
    void SetSharedMaterial(MaterialPtr m);

    // This renderer's own copies of its materials (the shared ones are replaced by them).
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

private:
    std::vector<MaterialPtr> mShared;
    std::vector<bool> mOwned;  // which slots already hold this renderer's own copy
    int mSortingOrder = 0;
};

}  // namespace engine
