#pragma once
// A data asset holding a 3-vector in hundredths ("ConfigData/Shop/<name>").
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Math.h"

class Vector : public engine::ScriptableAsset {
public:
    int x = 0;
    int y = 0;
    int z = 0;
    // (x / 100, y / 100, z / 100).
    engine::Vector3 Value() const {
        return {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f, static_cast<float>(z) / 100.0f};
    }

    void Read(engine::JsonReader& r) override;
    // Installs the loader of this type; its users call it before their first load.
    static void Register();
};
