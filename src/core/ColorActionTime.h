#pragma once
// The scenery's colour-action timing asset ("Setting/ColorActionTime"). Its fields belong to the scenery,
// which reads them by name from the asset's JSON object (JsonAsset::Get); this layer only loads, caches and
// hands it over unchanged.
#include "engine/assets/JsonAsset.h"

class ColorActionTime : public engine::JsonAsset {
public:
    using engine::JsonAsset::JsonAsset;
};
