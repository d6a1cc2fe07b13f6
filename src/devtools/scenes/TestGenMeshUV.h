#pragma once
// TestGenMeshUV: rebuilds its own object's mesh every frame with a TestLineGenerate from the values set on it,
// so angles, colour rows and texture offsets can be tried live. The object needs a MeshFilter and a
// MeshRenderer.
#include <memory>

#include "devtools/scenes/TestLineGenerate.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "track/ItemType.h"

class TestGenMeshUV : public engine::Behaviour {
public:
    float startAngle = 0.0f;
    float Angle = 90.0f;
    int colorIndex = 0;
    engine::MaterialPtr mat;
    float offestUp = 0.0f;
    float offestDown = 0.0f;
    ::ItemType ItemType = ::ItemType::Ring2DRingforge;

    TestLineGenerate* creator() const { return _creator.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<TestLineGenerate> _creator;
};
