#pragma once
// Small scene and date helpers.
#include "engine/DateTime.h"
#include "engine/Object.h"

class Util {
public:
    // The layer of the transform's object and of all its descendants, inactive ones included.
    static void ChangeChildrenLayer(engine::Transform* t, int layer);
    // True when time0 is later than time1 and falls on a later calendar date. The date parts of the two
    // values are compared as they are, with no time-zone conversion.
    static bool IsNewerDay(engine::DateTime time0, engine::DateTime time1);
};
