#pragma once
// Small date and scene helpers.
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

class Util {
public:
    // True when time0 is later than time1 and falls on a later calendar date. The date parts of the two
    // values are compared as they are, with no time-zone conversion.
    static bool IsNewerDay(engine::DateTime time0, engine::DateTime time1);
    // The layer of the transform's object and of all its descendants, inactive ones included.
    static void ChangeChildrenLayer(engine::Transform* t, int layer);
};
