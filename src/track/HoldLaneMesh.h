#pragma once
// HoldLaneMesh: the geometry of a hold-line's lane, as plain vertex data (the hold-line puts it into meshes).
// Every angle is in degrees; depth z runs along the track from the start note (0) to the end note (L).
//
// Grid parts (the base band and the two side lines) are rows of vertex pairs: even index on a row's near edge,
// odd index on its far edge, and quads (b, b+3, b+1), (b, b+2, b+3). Counts are rounded with R(x) (ceiling,
// one less when the ceiling is more than 0.75 above x). Each row's near edge follows the start angle and its
// far edge the end angle.
//
// The arrows lie flat in the plane y = -a under the track axis (the part is rotated to the lane's angle):
// ArrowColCount columns across the lane, `pieces` periods of ArrowLenInter + arrow length along it, centred.
//
// A part whose width, length or arrow column width is 0 or less comes out empty (no vertices) with `empty`
// set, never with NaN coordinates or a negative count.
//
//   HoldLaneMesh::Shape s{A, B, W, mid, L, h, p};
//   HoldLaneMesh::Part base = HoldLaneMesh::Base(s);
//   HoldLaneMesh::Arrows layout = HoldLaneMesh::ArrowLayout(s, setting);
#include <vector>

#include "engine/core/Math.h"

class MeshGeneratorSetting;

class HoldLaneMesh {
public:
    struct Shape {
        float startAngle = 0;  // A: the lane's angle at the start note
        float endAngle = 0;    // B: at the end note
        float width = 0;       // W: the note's AngleArea
        float mid = 0;         // the note's MidAngle (the arrows' rotation)
        float length = 0;      // L: track units from the start note to the end note
        float height = 1.3f;   // h: radius of the lane inside the track's tube
        int anglePerVertex = 1;  // p; below 1 counts as 1
    };

    struct Part {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector2> uv;
        std::vector<int> triangles;
        bool empty = false;  // a size was 0 or less
    };

    struct Arrows {
        float columnWidth = 0;  // d = W / n - ArrowAngleInter
        float length = 0;       // e, along the track
        float period = 0;       // P = ArrowLenInter + e
        int pieces = 0;         // M = floor(L / P)
        int columns = 0;        // m: quads across one arrow
        bool empty = true;
    };

    // R(x): DataExtension::RoundToInt with limit 0.25, never below 0.
    static int RoundCount(float x);

    static Part Base(const Shape& s);
    // `sideStep` degrees per column: 1 on a top-tier phone, 2 otherwise.
    static Part SideLine(const Shape& s, const MeshGeneratorSetting& setting, float sideStep, bool right);
    static Arrows ArrowLayout(const Shape& s, const MeshGeneratorSetting& setting);
    // The arrow rows at radius `radius` (h + 0.01 for the arrows, h + 0.006 for the light arrows), pieces
    // 0 .. pieceCount - 1 of `layout`.
    static Part ArrowPieces(const Shape& s, const MeshGeneratorSetting& setting, const Arrows& layout, float radius,
                            int pieceCount);

private:
    static Part Grid(const Shape& s, float span, float step, float nearEdge, float farEdge);
};
