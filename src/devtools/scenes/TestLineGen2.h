#pragma once
// TestLineGen2: a hold-line test rebuilt every frame: an opening arc on obj1 (at local z 100), a strip on obj2
// from startMidAngle to endRingMidAngle over times 100 to 200 (at local z 200) and a closing arc on obj3 (at
// local z 200). The arcs are the track's own (item type 11, the diamond kind); the strip is this class's.
//
// The strip runs along z from 0 to T = t2 - t1 with a vertex pair every m_PointLeng seconds, each pair
// m_WidthAngle degrees either side of an angle that moves from a1 to a2; its texture rows are those of colour
// row r = Define::CircleCount - 1 - colour index, inset by `offest`. It takes entry 1 of the running song's
// ring materials (none without a song).
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "track/IRingforge.h"
#include "track/LineGenerate.h"

namespace engine {
class MeshRenderer;
}

class TestLineGen2 : public engine::Behaviour {
public:
    float m_PointLeng = 0.25f;
    float m_WidthAngle = 7.0f;
    float innerLine = 1.0f;
    float rate1 = 0.2f;
    float offest = 0.04f;
    static constexpr engine::Vector3 kCenterPosition{0.0f, 0.0f, 0.1f};

    float startMidAngle = 0.0f;
    float startAngleArea = 30.0f;
    float endRingMidAngle = 90.0f;
    float endAngleArea = 30.0f;
    int colorIndex = 0;
    engine::Ref<engine::GameObject> obj1, obj2, obj3;
    engine::Ref<engine::GameObject> obj;  // the object being built
    engine::Ref<engine::MeshRenderer> m_Render;
    bool m_IsTirgger = false;

    void GenerateMeshRingLine(float startMid, float endMid);
    void GenerateMeshLine(engine::GameObject* target, float startAngle, float endAngle, float startTime,
                          float endTime, int ColorIndex);
    // The strip's vertices, normals and uv (its triangles come from GenerateTranglesLine).
    LineGenerate::ArcMesh GenerateVerticesLine(float a1, float a2, float t1, float t2, int row) const;
    std::vector<int> GenerateTranglesLine(float duration) const;
    // The child "Center" of `target`, made at kCenterPosition with scale 1 when there is none.
    static engine::GameObject* GetChildCenter(engine::GameObject* target);

    IRingforge& generator() { return *_generate; }

protected:
    void Update() override { GenerateMeshRingLine(startMidAngle, endRingMidAngle); }

private:
    std::unique_ptr<IRingforge> _generate = std::make_unique<LineGenerate>();
};
