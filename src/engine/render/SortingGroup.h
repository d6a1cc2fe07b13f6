#pragma once
// SortingGroup: gives a subtree one sorting layer and order, so the renderers under it sort as one unit
// against the others (inside it they keep their own orders).
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    const std::string& sortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string_view name) { mSortingLayerName = std::string(name); }
    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    // The nearest enabled group on `go` or above it; null when there is none.
    static SortingGroup* NearestOf(const GameObject* go);

private:
    std::string mSortingLayerName = "Default";
    int mSortingOrder = 0;
};

}  // namespace engine
