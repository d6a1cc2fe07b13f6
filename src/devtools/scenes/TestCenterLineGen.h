#pragma once
// TestCenterLineGen: rebuilds the track's arc on `line` every frame and places the `center` marker on the
// middle of the arc, `Radius` from the line's position, turned to face along it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "track/CenterLineGenerate.h"
#include "track/ItemType.h"
#include "track/LineGenerate.h"

class TestCenterLineGen : public engine::Behaviour {
public:
    float startAngle = 0.0f;
    float angle = 90.0f;
    int colorIndex = 0;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::GameObject> center;
    float Radius = 1.0f;
    ::ItemType ItemType = ::ItemType::Ring2DRingforge;
    // Kept for the scene's values; nothing reads them.
    float centerAngle = 0.0f;
    float centerRate = 0.0f;
    float centerBianAngle = 0.0f;
    float left1 = 0.0f;
    float left2 = 0.0f;

    // centre + radius * (cos angle, sin angle) in the xy plane (z = 0); angle in degrees.
    static engine::Vector3 calPos(engine::Vector3 centre, float angleDegrees, float radius);

    LineGenerate _Ringforge;
    CenterLineGenerate _centerLineCreator;

protected:
    void Update() override;
};
