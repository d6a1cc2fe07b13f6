#pragma once
// CutMeshUtil: a development component that cuts a triangle mesh with a plane into two closed halves. The
// triangles on the plane's positive side stay on the source object, the others go to a new object "New Model";
// the cross-section is capped with a triangle fan on both halves and the halves are pushed one unit apart
// along the plane normal (each in its own local axes). The work runs one triangle per frame, so the cut can be
// watched:
//
//   util->StartRoutine(util->CutMesh(target, CutPlane::FromPoints(a, b, c)));
//
// The object to cut carries a MeshFilter and a MeshRenderer. Texture coordinates and normals are optional:
// a mesh without one per vertex gets none on either half. The split inserts triangles behind the cursor that
// no longer cross the plane; cut points are not shared, so an edge of two triangles is cut twice into two
// points at one place.
//
// The cap is a fan from the first cut point over the others in the order of their angle to the second: one
// entry per direction (of several points in one direction, the farthest), turned so that each half's cap
// faces out of that half. It is right for a convex cross-section; other shapes get what the fan gives.
//
// A cut ends without building halves, with an error logged, when the plane meets the mesh in fewer than two
// cut points, when the object or its mesh goes away half-way, and when another cut of this component is still
// running (both would share the working lists).
//
// Scene start runs one fixed test cut on `Test` and draws its plane's outline for 10 seconds in blue.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// A plane: unit normal and distance; the signed distance of p is normal·p + distance.
struct CutPlane {
    engine::Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // The plane through a, b and c, facing normalized((b - a) x (c - a)).
    static CutPlane FromPoints(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    float GetDistanceToPoint(engine::Vector3 p) const { return engine::Vector3::Dot(normal, p) + distance; }
    // Both distances greater than 0, or both 0 or less.
    bool SameSide(engine::Vector3 a, engine::Vector3 b) const {
        return (GetDistanceToPoint(a) > 0.0f) == (GetDistanceToPoint(b) > 0.0f);
    }
};

class CutMeshUtil : public engine::Behaviour {
public:
    std::vector<engine::Vector3> verticeList;
    std::vector<int> triangleList;
    std::vector<engine::Vector2> uvList;
    std::vector<engine::Vector3> normalList;
    engine::Ref<engine::GameObject> Test;

    // The routine that cuts `target` with `plane`; the caller starts it on a behaviour.
    engine::Routine CutMesh(engine::GameObject* target, CutPlane plane);

    // Appends the point V[a] + (V[b] - V[a]) t, with its texture coordinate and normal interpolated the same
    // way when the mesh has them.
    void SetNewPoint(int a, int b, float t);
    static engine::Vector3 GetIntersectionPoint(engine::Vector3 p0, engine::Vector3 p1, float rate);

    // The last finished cut's halves: [0] the source object, [1] the new one (empty before any cut).
    std::array<engine::Ref<engine::GameObject>, 2> result;
    // Whether a cut of this component runs now.
    bool IsCutting() const { return *mCutting; }

protected:
    void Start() override;

private:
    // Splits the triangle at `i` where the plane crosses it (inserting the extra triangles after it).
    void SplitTriangle(std::size_t i, const CutPlane& plane);
    // Adds the cap to both halves' index lists; false (logged) with fewer than two cut points.
    bool BuildCap(int verticeCount, const CutPlane& plane, std::vector<int>& triangles1,
                  std::vector<int>& triangles2) const;
    void Insert(std::size_t at, int index) {
        triangleList.insert(triangleList.begin() + static_cast<std::ptrdiff_t>(at), index);
    }

    std::shared_ptr<bool> mCutting = std::make_shared<bool>(false);
};
