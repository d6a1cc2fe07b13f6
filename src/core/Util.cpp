/*
 * Compares calendar dates and hands layer changes over to Utils.
 */
#include "core/Util.h"

#include "core/Utils.h"

bool Util::IsNewerDay(engine::DateTime time0, engine::DateTime time1) {
    // From 31 January to 1 February the day part falls, but the month part rises.
    return time0 > time1 &&
           (time0.Year() > time1.Year() || time0.Month() > time1.Month() || time0.Day() > time1.Day());
}

void Util::ChangeChildrenLayer(engine::Transform* t, int layer) {
    if (t) Utils::SetLayerRecursively(t->gameObject(), layer);
}
