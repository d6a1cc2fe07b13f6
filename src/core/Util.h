#pragma once
// Small scene helpers.
#include "engine/Object.h"

class Util {
public:
    // The layer of the transform's object and of all its descendants, inactive ones included.
    static void ChangeChildrenLayer(engine::Transform* t, int layer);
};
