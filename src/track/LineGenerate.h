#pragma once
// LineGenerate: the arc mesh of every mesh-built ring and of the hold-lines' start and end arcs. An arc is a
// strip of vertex pairs (inner radius at even indexes, outer at odd ones) every AngelPerVetex degrees. A
// partial arc is extended by ExtraAngle on both sides, so its ends fade out in the texture's end caps; a full
// circle closes on itself without extension. The texture holds one colour row per colour index (index 0 on
// top); v picks the row, u runs along the arc through the end caps and the body. The values come from the
// shared MeshGeneratorSetting, read at every build, so a change to it reaches the next arc.
#include <vector>

#include "engine/core/Math.h"
#include "track/IRingforge.h"

class MeshGeneratorSetting;

class LineGenerate : public IRingforge {
public:
    // The vertex data of one arc, before it goes into a mesh.
    struct ArcMesh {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector2> uv;
        std::vector<int> triangles;
    };

    void GenerateMesh(ItemType itemType, engine::GameObject* obj, float StartAngle, float Angle,
                      int ColorIndex) override;
    // The radii come from the item type; nothing to set.
    void SetRadius(float, float) override {}

    // The arc's vertices, normals, uv and triangles for the current item type and the given settings. A total
    // angle below 0 counts as 0 and a vertex step below 1 as 1, so no count is ever negative.
    ArcMesh BuildArc(const MeshGeneratorSetting& setting, float StartAngle, float Angle, int ColorIndex) const;

    // The alpha ramp along an arc of AngleMax degrees at Angle degrees from its start: m_BianRate at the end
    // of a faded edge of m_BianAngle degrees, plus up to m_RateMax over the body. The mesh build does not use it.
    float GetAngleRate(float Angle, float AngleMax) const;
    // The same ramp for an edge of edgeAngle degrees at edgeRate and a body rate of rateMax. An arc of exactly
    // two edges (no body) takes no body share, so the ramp stays finite.
    static float AngleRate(float Angle, float AngleMax, float edgeAngle, float edgeRate, float rateMax);

    // Radii of the current item type: hold-lines and their ends lie lineOffset nearer the axis than rings;
    // any other kind gets 0.4 to 1.6.
    float innerRadious() const;
    float outerRadious() const;

    // Shared by the arc generators: the index triples of a strip of `quads` quads over vertex pairs, and
    // writing an arc into obj (local scale 1, mesh rebuilt in place, the ring material of `materialIndex`
    // of the running song when there is one).
    static std::vector<int> StripTriangles(int quads);
    static void WriteArc(engine::GameObject* obj, ArcMesh arc, int materialIndex);

    ItemType _itemType = ItemType::EmptyRing;
    float m_BlackAngle = 270.0f;  // the black-hole mirror axis; not used by the build
    float m_BianAngle = 60.0f;
    float m_BianRate = 0.2f;
    float m_RateMax = 0.8f;
};
