#pragma once
// Mesh baking for models made of many small mesh parts, which cost one draw per part.
//
//   GameObject* combine = MergeUtils::MergeMesh(model, /*mergeAll=*/false, /*deleteChildren=*/false, false);
//   // "Combine" under the model: one child per material name, each holding its parts baked into one mesh
//   MergeUtils::MergeMesh2(object, /*mergeSubMeshes=*/false);
//   // every mesh part below `object` baked into one mesh on `object`, one sub-mesh (and material) per part
//
// MergeMesh takes the active mesh parts below the model in hierarchy order and groups them by the name of
// their renderer's material (the first material seen under a name is the one used; a part without a renderer
// is left out and stays where it is). "Combine" sits at the world origin with no rotation or scale, so the
// baked vertices keep their world positions; its children draw casting no shadows and receiving them. With
// `mergeAll` the per-material children are merged again into one mesh with one sub-mesh per material on
// "Combine" itself; with `deleteChildren` every other child of the model is destroyed.
//
// MergeMesh2 records every part first, bakes, and only then destroys the parts' objects (a part below another
// part is recorded before its parent takes it along). The merged object is never destroyed: a part on it is
// merged, and its own mesh and renderer then hold the result. The parts are placed relative to the merged
// object, so the result stays where the parts were wherever the object stands.
#include "engine/core/Object.h"

class MergeUtils {
public:
    // The "Combine" object, or null for no model. `mergeSubMeshes` takes part in no step.
    static engine::GameObject* MergeMesh(engine::GameObject* model, bool mergeAll, bool deleteChildren,
                                         bool mergeSubMeshes);
    static void MergeMesh2(engine::GameObject* object, bool mergeSubMeshes);
    // As MergeMesh2, with the material list taken from the skinned renderers below the object.
    static void MergeMesh2SkinedMesh(engine::GameObject* object, bool mergeSubMeshes);

    static constexpr const char* kCombineName = "Combine";
};
