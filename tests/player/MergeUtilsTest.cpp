/*
 * Tests baking many meshes into few. MergeMesh puts its result on a new child called "Combine",
 * MergeMesh2 puts it on the given object itself, and PlayerSkinMesh either starts the first of
 * these a frame later or bakes skinned parts together with their bones. The tests note the parts'
 * world bounds before the bake and compare them with the result's, so a part that moved, vanished
 * or was counted twice shows up. Vertex counts are compared as multiples of the one cube that the
 * parts share.
 */
#include "player/MergeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/PlayerSkinMesh.h"
#include "support/TestSupport.h"
#include "support/VectorExpect.h"

namespace e = engine;
using e::Vector3;

namespace {

using testsupport::ExpectNear;

// The name matters: MergeMesh names its baked children after the materials, and the tests look for
// "red" and "blue".
e::MaterialPtr Named(const std::string& name) {
    auto m = std::make_shared<e::Material>();
    m->SetName(name);
    return m;
}

// Lists direct children in sibling order, so one comparison checks which are left and in what
// order.
std::vector<std::string> ChildNames(const e::Transform* t) {
    std::vector<std::string> out;
    for (e::Transform* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
}

class MergeUtilsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        red = Named("red");
        blue = Named("blue");
        model = e::GameObject::Create("Model");
        // The offset and the quarter turn make local and world space differ. With the model at the
        // origin, a bake that mixed the two up would still pass.
        model->transform()->SetPosition({10, 0, 0});
        model->transform()->SetLocalEulerAngles({0, 90, 0});
    }

    // A cube part at a local position under `parent`, drawn with `material` (or without a renderer).
    e::GameObject* Part(const std::string& name, e::Transform* parent, Vector3 at, e::MaterialPtr material) {
        e::GameObject* go = e::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<e::MeshFilter>()->SetSharedMesh(cube);
        // A null material means no renderer at all, which is how the tests make a mesh that the
        // bake has to pass over.
        if (material) go->AddComponent<e::MeshRenderer>()->SetSharedMaterial(std::move(material));
        return go;
    }
    // Red, blue and red parts; the world bounds of each, to compare with what the bake made.
    void ThreeParts() {
        // The bounds are taken before the merge, since it may delete the parts. Indices 0 and 2 of
        // partBounds are the red parts and 1 is the blue one.
        for (auto [name, at, mat] : {std::tuple{"a", Vector3{0, 0, 0}, red}, std::tuple{"b", Vector3{0, 2, 0}, blue},
                                     std::tuple{"c", Vector3{3, 0, 0}, red}})
            partBounds.push_back(Part(name, model->transform(), at, mat)->GetComponent<e::MeshRenderer>()->bounds());
    }

    e::MeshPtr cube = e::Primitives::Create(e::PrimitiveType::Cube);
    e::MaterialPtr red, blue;
    e::GameObject* model = nullptr;
    std::vector<e::Bounds> partBounds;
};

TEST_F(MergeUtilsTest, PartsAreBakedPerMaterialNameKeepingTheirWorldPositions) {
    ThreeParts();
    Part("bare", model->transform(), {9, 9, 9}, nullptr);  // a mesh without a renderer: left out, left in place
    e::GameObject* combine = MergeUtils::MergeMesh(model, false, false, false);
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->name(), "Combine");
    EXPECT_EQ(combine->transform()->parent(), model->transform());
    // Although it is a child of the moved and turned model, the result stands at the world origin
    // without rotation. The baked vertices are therefore world positions, and the model's own
    // transform must not be applied to them a second time.
    ExpectNear(combine->transform()->position(), Vector3::zero(), "at the world origin");
    EXPECT_EQ(combine->transform()->rotation(), e::Quaternion::identity());
    EXPECT_EQ(ChildNames(combine->transform()), (std::vector<std::string>{"red", "blue"}));

    e::Transform* redChild = combine->transform()->GetChild(0);
    const e::Mesh* redMesh = redChild->gameObject()->GetComponent<e::MeshFilter>()->sharedMesh().get();
    // Parts a and c share the red material, so both cubes end up in one mesh with a single
    // sub-mesh.
    EXPECT_EQ(redMesh->vertexCount(), 2 * cube->vertexCount());
    EXPECT_EQ(redMesh->subMeshCount(), 1);
    auto* renderer = redChild->gameObject()->GetComponent<e::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), red);
    EXPECT_EQ(renderer->shadowCastingMode(), e::ShadowCastingMode::Off);
    EXPECT_TRUE(renderer->receiveShadows());
    // The box around a and c as they stood before the bake; the red child has to fill exactly
    // that.
    e::Bounds both = partBounds[0];
    both.Encapsulate(partBounds[2]);
    ExpectNear(renderer->bounds().min(), both.min(), "red min");
    ExpectNear(renderer->bounds().max(), both.max(), "red max");
    auto* blueRenderer = combine->transform()->GetChild(1)->gameObject()->GetComponent<e::MeshRenderer>();
    ExpectNear(blueRenderer->bounds().center, partBounds[1].center, "blue");
    // Without deleteChildren the parts stay in place, and the result is added behind them.
    EXPECT_EQ(ChildNames(model->transform()), (std::vector<std::string>{"a", "b", "c", "bare", "Combine"}));
    EXPECT_NE(model->transform()->Find("bare")->gameObject()->GetComponent<e::MeshFilter>(), nullptr);
}

TEST_F(MergeUtilsTest, MergeAllMakesOneMeshWithASubMeshPerMaterialAndDeleteChildrenLeavesOnlyCombine) {
    ThreeParts();
    Part("bare", model->transform(), {9, 9, 9}, nullptr);  // no renderer: left out, but a child like any
    e::GameObject* combine = MergeUtils::MergeMesh(model, /*mergeAll=*/true, /*deleteChildren=*/true, false);
    ASSERT_NE(combine, nullptr);
    // Checked without running a frame: the children must be detached by the time the call returns.
    EXPECT_EQ(ChildNames(model->transform()), (std::vector<std::string>{"Combine"}));
    EXPECT_EQ(combine->transform()->childCount(), 0);
    const e::Mesh* mesh = combine->GetComponent<e::MeshFilter>()->sharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->vertexCount(), 3 * cube->vertexCount());
    // Sub-meshes and materials are matched by index, so the list must follow the order in which
    // the materials were met: red from a, then blue from b.
    EXPECT_EQ(combine->GetComponent<e::MeshRenderer>()->sharedMaterials(), (std::vector<e::MaterialPtr>{red, blue}));
    e::Bounds all = partBounds[0];
    for (const e::Bounds& b : partBounds) all.Encapsulate(b);
    ExpectNear(combine->GetComponent<e::MeshRenderer>()->bounds().max(), all.max(), "every part where it was");
}

TEST_F(MergeUtilsTest, MergeMesh2BakesNestedPartsAndThePartOnTheObjectItself) {
    model->AddComponent<e::MeshFilter>()->SetSharedMesh(cube);  // a part on the merged object
    model->AddComponent<e::MeshRenderer>()->SetSharedMaterial(blue);
    e::GameObject* upper = Part("upper", model->transform(), {0, 2, 0}, red);
    Part("lower", upper->transform(), {0, 2, 0}, red);  // below another part
    e::GameObject* keep = e::GameObject::Create("keep", model->transform());
    // Worked out before the merge, as the part itself will be gone. The two steps of 2 add up to 4
    // in the model's space.
    const Vector3 lowerWorld = model->transform()->TransformPoint({0, 4, 0});

    MergeUtils::MergeMesh2(model, /*mergeSubMeshes=*/false);
    // Lets a frame pass before the children are looked at, so that removed parts are gone.
    Frames(1);
    ASSERT_TRUE(e::Ref<e::GameObject>(model));
    // The parts are removed, but a child without a mesh is not a part and stays.
    EXPECT_EQ(ChildNames(model->transform()), (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(e::Ref<e::GameObject>(keep));
    EXPECT_EQ(model->GetComponents<e::MeshFilter>().size(), 1u);  // its own mesh component holds the result
    const e::Mesh* mesh = model->GetComponent<e::MeshFilter>()->sharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->vertexCount(), 3 * cube->vertexCount());
    // Without merging sub-meshes each part keeps its own entry, so red is listed twice. The part
    // on the model itself comes first.
    EXPECT_EQ(model->GetComponent<e::MeshRenderer>()->sharedMaterials(), (std::vector<e::MaterialPtr>{blue, red, red}));
    // The lowest part's cube, drawn through the model's own transform, is where it was.
    const e::Bounds drawn = model->GetComponent<e::MeshRenderer>()->bounds();
    EXPECT_TRUE(drawn.Contains(lowerWorld));
    // The cubes stand at heights 0, 2 and 4 in the model's space, so the middle is at 2. Here the
    // result is drawn through the model's transform, unlike the one under "Combine".
    ExpectNear(drawn.center, model->transform()->TransformPoint({0, 2, 0}), "the three cubes' middle");
}

TEST_F(MergeUtilsTest, NoModelGivesNone) {
    EXPECT_EQ(MergeUtils::MergeMesh(nullptr, true, true, false), nullptr);
    MergeUtils::MergeMesh2(nullptr, false);  // nothing, no crash
}

TEST_F(MergeUtilsTest, StartCombineMeshBakesOneFrameLaterWithMergeAllAndKeepsTheParts) {
    ThreeParts();
    auto* baker = e::GameObject::Create("Baker")->AddComponent<PlayerSkinMesh>();
    baker->target = model->transform();
    baker->StartCombineMesh();
    // The call only schedules the bake; nothing is there until the next frame.
    EXPECT_EQ(model->transform()->Find("Combine"), nullptr);
    Frames(1);
    e::Transform* combine = model->transform()->Find("Combine");
    ASSERT_NE(combine, nullptr);
    // Two sub-meshes in one mesh show that the materials were merged into a single object.
    EXPECT_EQ(combine->gameObject()->GetComponent<e::MeshFilter>()->sharedMesh()->subMeshCount(), 2);
    EXPECT_EQ(ChildNames(model->transform()), (std::vector<std::string>{"a", "b", "c", "Combine"}));
}

class PlayerSkinMeshTest : public testsupport::EngineTest {};

TEST_F(PlayerSkinMeshTest, CombineBakesSkinnedPartsIntoOneSkinnedMeshOnTheRoot) {
    e::GameObject* root = e::GameObject::Create("Root");
    root->transform()->SetPosition({0, 0, 3});
    auto cube = e::Primitives::Create(e::PrimitiveType::Cube);
    std::vector<e::Ref<e::Transform>> expectedBones;
    std::vector<e::SkinnedMeshRenderer*> parts;
    e::Bounds partsBounds;
    const e::MaterialPtr first = std::make_shared<e::Material>();
    for (int i = 0; i < 2; ++i) {
        e::GameObject* part = e::GameObject::Create("Part" + std::to_string(i), root->transform());
        // Parts stand at x = 0 and x = 3 and are stretched to double height, so position and scale
        // both have to survive the bake.
        part->transform()->SetLocalPosition({static_cast<float>(3 * i), 1, 0});
        part->transform()->SetLocalScale({1, 2, 1});
        std::vector<e::Ref<e::Transform>> bones;
        for (int b = 0; b < 2; ++b) bones.emplace_back(e::GameObject::Create("Bone", part->transform())->transform());
        bones[1]->SetLocalPosition({0, 0.5f, 0});
        // Every vertex on the part's second bone, bound where the part stands.
        auto mesh = std::make_shared<e::Mesh>(*cube);
        mesh->SetBoneWeights(std::vector<e::BoneWeight>(static_cast<size_t>(mesh->vertexCount()), {1, 0, 0, 0, 1}));
        // A bind pose takes mesh space to bone space as things stand now, so the bones must be
        // placed before this. While a bone has not moved, its matrix times the bind pose gives the
        // part's own matrix, and the mesh is drawn where the part stands.
        mesh->SetBindposes({bones[0]->worldToLocalMatrix() * part->transform()->localToWorldMatrix(),
                            bones[1]->worldToLocalMatrix() * part->transform()->localToWorldMatrix()});
        auto* skin = part->AddComponent<e::SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones(bones);
        // The materials differ between the parts; the bake keeps the first and draws everything
        // with it in one sub-mesh.
        skin->SetSharedMaterial(i == 0 ? first : std::make_shared<e::Material>());
        expectedBones.insert(expectedBones.end(), bones.begin(), bones.end());
        parts.push_back(skin);
        if (i == 0) partsBounds = skin->bounds();
        else partsBounds.Encapsulate(skin->bounds());
    }

    auto* baker = root->AddComponent<PlayerSkinMesh>();
    baker->Combine(root->transform());
    auto* baked = root->GetComponent<e::SkinnedMeshRenderer>();
    ASSERT_NE(baked, nullptr);
    EXPECT_TRUE(baked->enabled());
    EXPECT_EQ(baked->rootBone(), root->transform());
    // The bone lists are joined in part order, two bones each, so a vertex on bone 1 of the second
    // part has to point at bone 3 of the result.
    ASSERT_EQ(baked->bones().size(), expectedBones.size());
    for (size_t b = 0; b < expectedBones.size(); ++b) EXPECT_EQ(baked->bones()[b].get(), expectedBones[b].get());
    // The parts are switched off and not destroyed; left on, they would be drawn on top of the
    // baked mesh.
    for (auto* p : parts) EXPECT_FALSE(p->enabled());
    EXPECT_EQ(baked->sharedMaterial(), first);
    EXPECT_EQ(baked->sharedMesh()->subMeshCount(), 1);
    ExpectNear(baked->bounds().min(), partsBounds.min(), "baked min");
    ExpectNear(baked->bounds().max(), partsBounds.max(), "baked max");
    // The baked mesh follows the bones: lifting the second part's moving bone lifts its share only.
    expectedBones[3]->SetPosition(expectedBones[3]->position() + Vector3{0, 10, 0});
    // Index 3 is the second bone of the second part. The top rises by the full 10 while the bottom
    // stays, because the first part's vertices hang on index 1 and do not move.
    EXPECT_NEAR(baked->bounds().max().y, partsBounds.max().y + 10, 1e-3f);
    EXPECT_NEAR(baked->bounds().min().y, partsBounds.min().y, 1e-3f);
}

TEST(PlayerSkinMesh, Get2PowIsTheNextPowerOfTwoUpTo1024) {
    // The result lies above n even when n is itself a power of two: 2 gives 4. The cap ends that
    // at 1024, so 1024 and 5000 both give 1024, and 0 gives 2.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 4}, {3, 4}, {600, 1024}, {1023, 1024}, {1024, 1024}, {5000, 1024}};
    for (auto [n, expected] : cases) EXPECT_EQ(PlayerSkinMesh::get2Pow(n), expected) << n;
}

}  // namespace
