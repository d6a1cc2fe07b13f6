#pragma once
// PlayerSkinMesh: bakes a model template's many parts into few meshes, one frame after it is asked to
// (StartCombineMesh: MergeUtils::MergeMesh on `target` with mergeAll, keeping the parts), or bakes the
// skinned parts below a root into one skinned mesh on the root (Combine).
//
// The skinned bake takes the active, enabled skinned renderers below the root in hierarchy order, appends
// their bones to one list and their meshes (placed relative to the root) to one mesh with one sub-mesh, and
// disables them. The root's skinned renderer draws the result with the first part's material; its bind poses
// are taken from the bones as they stand (each bone's world-to-local times the root's local-to-world), so
// the baked model stays where its parts were.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class PlayerSkinMesh : public engine::Behaviour {
public:
    engine::MaterialPtr material;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Renderer>> renderList;

    void StartCombineMesh();
    void Combine(engine::Transform* root);
    // The first of 2, 4, 8 ... 1024 greater than n; 1024 from n = 1024 on.
    static int get2Pow(int n);

private:
    engine::Routine DoCombine();
    engine::RoutineHandle mCombine;
};
