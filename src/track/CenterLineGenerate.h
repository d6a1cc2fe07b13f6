#pragma once
// CenterLineGenerate: a plain arc strip for the developer mesh tools. Both ends of a partial arc are extended
// by 20 degrees, vertex pairs lie every verticesAngle degrees and u runs from 0 to 1 along the strip (v 0
// inside, 1 outside). It always uses the ring material of colour index 4; item type and colour do not matter.
#include "track/IRingforge.h"

class CenterLineGenerate : public IRingforge {
public:
    void GenerateMesh(ItemType itemType, engine::GameObject* obj, float StartAngle, float Angle,
                      int ColorIndex) override;
    void SetRadius(float, float) override {}

    float innerRadious = 0.6f;
    float outerRadious = 1.3f;
    int verticesAngle = 5;
};
