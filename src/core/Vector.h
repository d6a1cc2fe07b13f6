#pragma once
// A data asset holding a 3-vector in hundredths ("ConfigData/Shop/<name>").
#include "core/Utils.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Math.h"
#include "engine/assets/Resources.h"

class Vector : public engine::ScriptableAsset {
public:
    int x = 0;
    int y = 0;
    int z = 0;
    // (x / 100, y / 100, z / 100).
    engine::Vector3 Value() const {
        return {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f, static_cast<float>(z) / 100.0f};
    }

    void Read(engine::JsonReader& r) override { r.Field("x", x).Field("y", y).Field("z", z); }
    // Installs the loader of this type; its users call it before their first load.
    static void Register() {
        if (!engine::Resources::HasLoader<Vector>()) Utils::RegisterSetting<Vector>();
    }
};
