/*
 * Reads the four lists from JSON under keys spelled exactly like the members, lower-case
 * lineGradients included.
 */
#include "core/DefineGradientSetting.h"

#include "engine/assets/JsonAsset.h"

void DefineGradientSetting::Read(engine::JsonReader& r) {
    r.Field("BackgroundGradients", BackgroundGradients)
        .Field("lineGradients", lineGradients)
        .Field("PlanetGradients", PlanetGradients)
        .Field("PlantPointColors", PlantPointColors);
}
