/*
 * Holds three gradient lists and one list of plain colours, all empty until Read fills them, so
 * check sizes before indexing.
 */
#pragma once
// Gradient lists of the scenery and planets ("Setting/DefineGradientSetting").
#include <vector>

#include "engine/assets/Gradient.h"
#include "engine/assets/ScriptableAsset.h"

class DefineGradientSetting : public engine::ScriptableAsset {
public:
    std::vector<engine::Gradient> BackgroundGradients;
    std::vector<engine::Gradient> lineGradients;
    std::vector<engine::Gradient> PlanetGradients;
    std::vector<engine::Color> PlantPointColors;

    void Read(engine::JsonReader& r) override;
};
