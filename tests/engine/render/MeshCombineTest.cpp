/*
 * Joins several meshes into one with CombineMeshes and bends a mesh with bones, checking both
 * against positions worked out by hand. The combine tests vary one thing at a time: placement,
 * mirroring, vertex count and bone indices. The skinning test is one long sequence in which the
 * bones are bound, moved and finally lost, so its later checks depend on the steps before them.
 */
#include "engine/render/MeshCombine.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/TestSupport.h"
#include "support/VectorExpect.h"

namespace e = engine;
using e::Matrix4x4;
using e::Quaternion;
using e::Vector3;

namespace {

using testsupport::ExpectNear;

// One triangle in the xy plane, normal towards -z, with uv.
e::MeshPtr Triangle() {
    auto m = std::make_shared<e::Mesh>("tri");
    // The vertices go in first because the mesh checks indices, normals and uv against the vertex
    // count.
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2});
    m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m->SetUV({{0, 0}, {0, 1}, {1, 0}});
    return m;
}

TEST(MeshCombine, AppliesEachPartsMatrixAndKeepsOneSubMeshPerPartOrMergesThem) {
    auto plain = Triangle();
    auto bare = std::make_shared<e::Mesh>("bare");  // no normals or uv: the defaults fill in
    bare->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    bare->SetTriangles({0, 1, 2});
    const std::vector<e::CombineInstance> parts = {
        {plain, Matrix4x4::Translate({10, 0, 0})},
        {bare, Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2})},
    };

    e::MeshPtr split = e::CombineMeshes(parts, /*mergeSubMeshes=*/false);
    ASSERT_EQ(split->vertexCount(), 6);
    ASSERT_EQ(split->subMeshCount(), 2);
    EXPECT_EQ(split->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(split->GetTriangles(1), (std::vector<int>{3, 4, 5}));  // shifted past the first part
    ExpectNear(split->vertices()[1], {10, 1, 0}, "moved part");
    // This is the bare mesh's vertex (1, 0, 0): scaled by 2 to (2, 0, 0), turned 90 degrees about
    // y to (0, 0, -2), then lifted by 5. Another order of scale, turn and move would land
    // elsewhere.
    ExpectNear(split->vertices()[4], {0, 5, -2}, "turned and scaled part");
    ExpectNear(split->normals()[0], {0, 0, -1}, "normal");
    // Only the first part has uv, but one such part is enough for the result to hold them for all
    // six vertices.
    ASSERT_EQ(split->uv().size(), 6u);
    EXPECT_EQ(split->uv()[1], (e::Vector2{0, 1}));
    EXPECT_EQ(split->indexFormat(), e::IndexFormat::UInt16);

    e::MeshPtr merged = e::CombineMeshes(parts, /*mergeSubMeshes=*/true);
    ASSERT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The x of 11 comes from the first part, 1 + 10; the y of 5 comes from the second, whose
    // vertices were all lifted to that height.
    ExpectNear(merged->bounds().max(), {11, 5, 0}, "bounds follow the moved vertices");
}

TEST(MeshCombine, MirroringMatrixTurnsTheWindingAndNormalsFollowNonUniformScale) {
    auto tri = Triangle();
    // A negative determinant turns a triangle inside out. Swapping its last two indices, (0, 1, 2)
    // to (0, 2, 1), keeps the front on the side its normals point to.
    e::MeshPtr m = e::CombineMeshes({{tri, Matrix4x4::Scale({-1, 1, 1})}});
    EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 2, 1}));
    // A slanted face under a squash: the normal comes out perpendicular to the squashed face.
    auto slant = std::make_shared<e::Mesh>();
    slant->SetVertices({{0, 0, 0}, {1, 1, 0}, {0, 0, 1}});
    slant->SetTriangles({0, 1, 2});
    const float h = std::sqrt(0.5f);
    slant->SetNormals({{h, -h, 0}, {h, -h, 0}, {h, -h, 0}});
    e::MeshPtr squashed = e::CombineMeshes({{slant, Matrix4x4::Scale({1, 2, 1})}});
    // The edge (1, 1, 0) becomes (1, 2, 0). A normal sent through the same matrix would be along
    // (1, -2, 0), with a dot product of -3; the inverse transpose gives (1, -0.5, 0), with 0.
    const Vector3 edge = squashed->vertices()[1] - squashed->vertices()[0];
    EXPECT_NEAR(Vector3::Dot(squashed->normals()[0], edge), 0.0f, 1e-5f);
}

TEST(MeshCombine, PastSixtyFiveThousandVerticesTheResultTakes32BitIndices) {
    auto block = std::make_shared<e::Mesh>("block");
    block->SetVertices(std::vector<Vector3>(40000));
    // The last vertex is used on purpose, so that the highest index shows how far the second copy
    // was shifted.
    block->SetTriangles({0, 1, 39999});
    e::MeshPtr one = e::CombineMeshes({{block, Matrix4x4::identity()}});
    EXPECT_EQ(one->indexFormat(), e::IndexFormat::UInt16);
    e::MeshPtr two = e::CombineMeshes({{block, Matrix4x4::identity()}, {block, Matrix4x4::identity()}});
    EXPECT_EQ(two->vertexCount(), 80000);
    EXPECT_EQ(two->indexFormat(), e::IndexFormat::UInt32);
    // 39999 from the second copy plus the 40000 vertices before it. Finding it in sub-mesh 0 also
    // shows that parts are merged when the argument is left out.
    EXPECT_EQ(two->GetTriangles(0).back(), 79999);
    // Going back to 16 bits is refused, since an index such as 79999 would not fit.
    EXPECT_FALSE(two->SetIndexFormat(e::IndexFormat::UInt16));
}

TEST(MeshCombine, BoneIndicesAreShiftedByEachPartsOffset) {
    auto a = Triangle();
    a->SetBoneWeights(std::vector<e::BoneWeight>(3, {1, 0, 0, 0, 1}));
    auto b = Triangle();  // no weights: no influence
    // The 2 at the end of the first part is added to its bone indices, so bone 1 becomes bone 3.
    // The second part has no weights and gets zero weights to fill the array.
    e::MeshPtr m = e::CombineMeshes({{a, Matrix4x4::identity(), -1, 2}, {b, Matrix4x4::identity()}});
    ASSERT_EQ(m->boneWeights().size(), 6u);
    EXPECT_EQ(m->boneWeights()[0].boneIndex0, 3);
    EXPECT_EQ(m->boneWeights()[0].weight0, 1.0f);
    EXPECT_EQ(m->boneWeights()[4].weight0, 0.0f);
}

class SkinnedMeshRenderer : public testsupport::EngineTest {};

TEST_F(SkinnedMeshRenderer, VerticesFollowTheirBonesBlendedByWeight) {
    e::Transform* left = e::GameObject::Create("left")->transform();
    e::Transform* right = e::GameObject::Create("right")->transform();
    right->SetPosition({4, 0, 0});
    auto mesh = std::make_shared<e::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {2, 1, 0}, {9, 9, 9}});
    mesh->SetTriangles({0, 1, 2});
    mesh->SetBoneWeights({{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 0.5f, 0.5f}, {}});
    // Bind poses record where the bones stand at rest, so they are taken before the right bone
    // moves. Taken afterwards they would cancel the movement and the vertices would stay put.
    mesh->SetBindposes({left->worldToLocalMatrix(), right->worldToLocalMatrix()});
    e::GameObject* go = e::GameObject::Create("skin");
    go->transform()->SetPosition({0, 0, 1});  // moves only the vertex without influences
    auto* skin = go->AddComponent<e::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({left, right});

    right->SetPosition({4, 2, 0});
    // The pivot is the bone's own position, so this turns the bone without moving it.
    right->RotateAround({4, 2, 0}, Vector3::up(), 90);
    std::vector<Vector3> world;
    skin->SkinnedVertices(world);
    ASSERT_EQ(world.size(), 4u);
    ExpectNear(world[0], {0, 0, 0}, "left bone did not move");
    ExpectNear(world[1], {4, 2, 0}, "right bone's vertex moved with it");
    // Seen from the right bone at rest the vertex is at (-2, 1, 0). The turn makes that (0, 1, 2),
    // and the bone's new place (4, 2, 0) gives (4, 3, 2); the mean with the unmoved (2, 1, 0) is
    // (3, 2, 1).
    ExpectNear(world[2], {3, 2, 1}, "half of (2, 1, 0) and half of (4, 3, 2)");
    ExpectNear(world[3], {9, 9, 10}, "no influence: the renderer's transform");
    const e::Bounds b = skin->bounds();
    ExpectNear(b.min(), {0, 0, 0}, "bounds min");
    // The far corner is the fourth vertex, which no triangle uses, so the bounds cover vertices
    // and not just drawn faces.
    ExpectNear(b.max(), {9, 9, 10}, "bounds max");

    e::Mesh baked;
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices()[3], {9, 9, 9}, "baked in the renderer's local space");

    // The right pointer must not be used after this line; the renderer still lists the bone and
    // has to skip it.
    e::Object::DestroyImmediate(right->gameObject());  // a lost bone: its share goes to the others
    skin->SkinnedVertices(world);
    // The left bone's weight of 0.5 is scaled back up to 1. Left as it was, it would pull the
    // vertex halfway to the origin.
    ExpectNear(world[2], {2, 1, 0}, "only the left bone left");
    ExpectNear(world[1], {4, 0, 1}, "no usable bone: the renderer's transform");
}

}  // namespace
