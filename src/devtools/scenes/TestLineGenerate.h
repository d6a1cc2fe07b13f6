#pragma once
// TestLineGenerate: an arc-strip generator for trying texture rows in development scenes. Like the track's arc
// generator it lays vertex pairs (inner edge even, outer edge odd) every `verticesAngle` degrees and extends a
// partial arc by 20 degrees at each end, but its radii, faded edges and the two texture offsets `up` and `down`
// (inset of the inner and outer rows) are its own:
//
//   TestLineGenerate gen(material, 0.02f, 0.02f);
//   gen.GenerateMesh(ItemType::Ring2DRingforge, obj, 250.0f, 90.0f, 2);   // 54 vertices, 156 indices
//
// u runs along the strip through GetAngleRate (0 to 0.1 over the first faded edge, 0.9 at the start of the
// last, 1 at the end; 0.1 to 0.9 round a full circle); v is (c * 0.2 + up) inside, ((c + 1) * 0.2 - down)
// outside for colour index c.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "track/CenterLineGenerate.h"
#include "track/IRingforge.h"

class TestLineGenerate : public IRingforge {
public:
    TestLineGenerate(engine::MaterialPtr mat, float up, float down) : mat(std::move(mat)), up(up), down(down) {}

    void Set(float upOffset, float downOffset) {
        up = upOffset;
        down = downOffset;
    }
    // The radii come from the item type.
    void SetRadius(float, float) override {}
    void GenerateMesh(ItemType itemType, engine::GameObject* obj, float StartAngle, float Angle,
                      int ColorIndex) override;

    // Vertices, normals and uv of the strip over W degrees from a0 (the extended start), in colour c.
    struct Strip {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector2> uv;
    };
    Strip GenerateVertices(float a0, float W, int c) const;
    std::vector<int> GenerateTrangles(float W) const;
    float GetAngleRate(float diff, float W) const;

    // Game-tuning radii for the ring kinds 1 to 6, 0.6 and 1.3 for every other kind.
    float innerRadious() const;
    float outerRadious() const;

    engine::MaterialPtr mat;
    float up;
    float down;
    CenterLineGenerate _centerLineGenerate;  // kept beside the strip; the strip does not use it
    ItemType _itemType = ItemType::EmptyRing;
    int verticesAngle = 5;
    float m_BlackAngle = 270.0f;
    float m_BianAngle = 30.0f;
    float m_BianRate = 0.1f;
    float m_RateMax = 0.8f;
};
