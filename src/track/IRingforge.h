#pragma once
// IRingforge: fills a scene object's mesh with one flat arc about the track axis. The object needs a
// MeshFilter and a MeshRenderer (the pooled "Ring" objects of the item manager have both).
//
//   LineGenerate generator;
//   generator.GenerateMesh(ItemType::Ring2DRingforge, arc, 250.0f, 40.0f, 2);   // 250..290 degrees, colour 2
#include "track/ItemType.h"

namespace engine {
class GameObject;
}

class IRingforge {
public:
    virtual ~IRingforge() = default;
    // Rebuilds obj's mesh in place as an arc from StartAngle over Angle degrees in colour ColorIndex.
    virtual void GenerateMesh(ItemType itemType, engine::GameObject* obj, float StartAngle, float Angle,
                              int ColorIndex) = 0;
    virtual void SetRadius(float inner, float outer) = 0;
};

// A generator that builds nothing.
class RingCenterCreator : public IRingforge {
public:
    void GenerateMesh(ItemType, engine::GameObject*, float, float, int) override {}
    void SetRadius(float, float) override {}
};
