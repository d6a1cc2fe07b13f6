/*
 * Drives the mesh cutter as a routine over several frames and checks its working lists, the two
 * resulting halves and the ways a cut can end early. Most tests build an object with the fixture's
 * helpers, run Cut until the routine stops, then read the tool's public lists or the meshes in
 * result[0] and result[1]. Cut points are appended after the source vertices, so an index at or
 * above the old vertex count marks a new point. The geometric checks for winding, closed surface
 * and cap direction rely on that numbering and on the unnormalised triangle normals from Normal.
 */
#include "devtools/scenes/CutMeshUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "devtools/scenes/Vert_Angle.h"
#include "engine/render/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

using Triangle = std::array<e::Vector3, 3>;

// Holds one cutter that the tests drive by hand, and one material shared by the objects they
// build, so a test can tell whether the new half took over the source's material.
class CutMeshUtilTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tool = e::GameObject::Create("Cutter")->AddComponent<CutMeshUtil>();
        tool->SetEnabled(false);  // no scene-start test cut
    }

    e::GameObject* MakeObject(e::MeshPtr mesh) {
        e::GameObject* go = e::GameObject::Create("Model");
        go->AddComponent<e::MeshFilter>()->SetMesh(std::move(mesh));
        go->AddComponent<e::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }

    static e::MeshPtr MakeMesh(std::vector<e::Vector3> vertices, std::vector<int> triangles, bool withUV = true) {
        auto mesh = std::make_shared<e::Mesh>("Test");
        // The count is taken before the vertices are moved away, since the texture coordinates and
        // normals below must match it in length.
        const std::size_t n = vertices.size();
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        if (withUV) {
            std::vector<e::Vector2> uv;
            // Each vertex gets its own index as u, so the coordinates differ from corner to
            // corner.
            for (std::size_t i = 0; i < n; ++i) uv.push_back({static_cast<float>(i), 0.0f});
            mesh->SetUV(std::move(uv));
        }
        mesh->SetNormals(std::vector<e::Vector3>(n, e::Vector3::up()));
        return mesh;
    }

    // Runs a whole cut, frame by frame, until the routine ends.
    void Cut(e::GameObject* go, CutPlane plane) {
        e::RoutineHandle h = tool->StartRoutine(tool->CutMesh(go, plane));
        // A failed ASSERT here leaves only this helper, not the calling test, which then goes on
        // with whatever the tool holds.
        ASSERT_TRUE(FramesUntil([&] { return !tool->IsRoutineRunning(h); }, 5));
    }

    std::shared_ptr<e::Material> material = std::make_shared<e::Material>();
    CutMeshUtil* tool = nullptr;
};

// The plane z = 0 with its normal along +z, so a vertex's z is also its signed distance from the
// plane.
const CutPlane kZ0{{0.0f, 0.0f, 1.0f}, 0.0f};

// Not normalised: the length is twice the triangle's area, which the area sums and cap checks
// below make use of.
e::Vector3 Normal(const Triangle& t) { return e::Vector3::Cross(t[1] - t[0], t[2] - t[0]); }

std::vector<Triangle> Triangles(const std::vector<e::Vector3>& v, const std::vector<int>& indices) {
    std::vector<Triangle> out;
    // Comparing i + 2 with the size keeps an empty list from wrapping below zero and ignores one
    // or two leftover indices at the end.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({v[static_cast<std::size_t>(indices[i])], v[static_cast<std::size_t>(indices[i + 1])],
                       v[static_cast<std::size_t>(indices[i + 2])]});
    return out;
}

TEST_F(CutMeshUtilTest, SplitsEachCaseIntoTrianglesThatKeepTheWinding) {
    // Corners (0,0,z0), (1,0,z1), (0,1,z2) cut by z = 0; new points get indices 3 (A or B alone) and 4 (B).
    struct Case {
        const char* name;
        float z0, z1, z2;
        std::vector<int> expected;
    };
    // Traced for "corner 0 alone", z = 1, -1, -2: edge 0-1 is cut at 1 / (1 + 1) = 0.5, giving
    // point 3 at (0.5, 0, 0), and edge 0-2 at 1 / (1 + 2), giving point 4 at (0, 1/3, 0). The tip
    // becomes 0 3 4 and the remaining quad 3 1 2 and 4 3 2. A corner on the plane is reused as it
    // is, so those cases add one point or none.
    const Case cases[] = {
        {"corner 0 on the plane", 0, 1, -1, {0, 1, 3, 0, 3, 2}},
        {"corner 1 on the plane", 1, 0, -1, {0, 1, 3, 3, 1, 2}},
        {"corner 2 on the plane", 1, -1, 0, {0, 3, 2, 3, 1, 2}},
        {"corner 0 and 1 on the plane", 0, 0, 1, {0, 1, 2}},
        {"corner 0 on the plane, the others on one side", 0, 1, 2, {0, 1, 2}},
        {"all on the plane", 0, 0, 0, {0, 1, 2}},
        {"all on one side", 1, 2, 3, {0, 1, 2}},
        {"corner 0 alone", 1, -1, -2, {0, 3, 4, 3, 1, 2, 4, 3, 2}},
        {"corner 1 alone", -1, 1, -2, {0, 3, 4, 4, 3, 1, 0, 4, 2}},
        {"corner 2 alone", -1, -2, 1, {0, 1, 4, 0, 4, 3, 3, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<e::Vector3> corners{{0, 0, c.z0}, {1, 0, c.z1}, {0, 1, c.z2}};
        e::GameObject* go = MakeObject(MakeMesh(corners, {0, 1, 2}));
        Cut(go, kZ0);
        // The tool's own lists are compared, not the object's mesh, because some cases end without
        // building halves and leave that mesh as it was.
        EXPECT_EQ(tool->triangleList, c.expected);
        const Triangle source{corners[0], corners[1], corners[2]};
        // Indices 0 to 2 are the source corners; whatever follows was added by the cut and must
        // lie in the plane.
        for (std::size_t i = 3; i < tool->verticeList.size(); ++i) EXPECT_NEAR(tool->verticeList[i].z, 0.0f, 1e-6f);
        for (const Triangle& t : Triangles(tool->verticeList, tool->triangleList)) {
            // A positive dot product means the piece faces the same way as its source. It also
            // rules out pieces with no area, whose normal would be zero.
            EXPECT_GT(e::Vector3::Dot(Normal(t), Normal(source)), 0.0f);
            // Touching the plane is allowed, so a piece fails only when it reaches beyond the
            // tolerance on both sides at once.
            const float lo = std::min({t[0].z, t[1].z, t[2].z}), hi = std::max({t[0].z, t[1].z, t[2].z});
            EXPECT_FALSE(lo < -1e-6f && hi > 1e-6f) << "a result triangle still crosses the plane";
        }
        // Each cut point carries the texture coordinate and normal of its place on the edge.
        EXPECT_EQ(tool->uvList.size(), tool->verticeList.size());
        EXPECT_EQ(tool->normalList.size(), tool->verticeList.size());
    }
}

TEST_F(CutMeshUtilTest, SetNewPointInterpolatesPositionTextureAndNormal) {
    tool->verticeList = {{0, 0, 0}, {2, 4, 6}};
    tool->uvList = {{0, 0}, {1, 0.5f}};
    tool->normalList = {{0, 0, 1}, {0, 1, 0}};
    // The third argument is the share of the way from the first vertex to the second: a quarter of
    // (2, 4, 6) is (0.5, 1, 1.5). The normal becomes 0.75 * (0, 0, 1) + 0.25 * (0, 1, 0).
    tool->SetNewPoint(0, 1, 0.25f);
    EXPECT_EQ(tool->verticeList.back(), e::Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(tool->uvList.back(), e::Vector2(0.25f, 0.125f));
    EXPECT_EQ(tool->normalList.back(), e::Vector3(0, 0.25f, 0.75f));  // not renormalised
    // With no texture coordinates to blend, the list must stay empty; reading entries 0 and 1 from
    // it would be out of range.
    tool->uvList.clear();
    tool->SetNewPoint(1, 0, 0.5f);
    EXPECT_TRUE(tool->uvList.empty());
}

TEST_F(CutMeshUtilTest, CutsACubeIntoTwoClosedHalvesWithOppositeCaps) {
    e::GameObject* cube = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    // Must be read before the cut, which replaces the cube's mesh. Vertices from this index on are
    // cut points.
    const int before = cube->GetComponent<e::MeshFilter>()->mesh()->vertexCount();
    Cut(cube, CutPlane{{1, 0, 0}, 0});

    ASSERT_TRUE(tool->result[0] && tool->result[1]);
    e::GameObject* other = tool->result[1].get();
    EXPECT_EQ(tool->result[0].get(), cube);
    EXPECT_EQ(other->name(), "New Model");
    EXPECT_EQ(other->GetComponent<e::MeshRenderer>()->sharedMaterial(), material);
    // The halves are pushed apart by one unit each way along the plane's normal, through their
    // transforms. The mesh vertices do not move, so the checks below can still treat x = 0 as the
    // cut.
    EXPECT_EQ(cube->transform()->position(), e::Vector3(1, 0, 0));
    EXPECT_EQ(other->transform()->position(), e::Vector3(-1, 0, 0));

    const e::Mesh& kept = *cube->GetComponent<e::MeshFilter>()->mesh();
    const e::Mesh& made = *other->GetComponent<e::MeshFilter>()->mesh();
    // Both halves carry equally long vertex lists and differ in the triangles that use them, so
    // one index means the same point in either mesh.
    ASSERT_EQ(made.vertexCount(), kept.vertexCount());
    EXPECT_EQ(made.uv().size(), kept.uv().size());
    for (const auto* mesh : {&kept, &made}) {
        // The kept half lies on the side the normal points to, the new one on the other.
        // Multiplying x by this sign lets one comparison serve both.
        const float side = mesh == &kept ? 1.0f : -1.0f;
        const std::vector<Triangle> tris = Triangles(mesh->vertices(), mesh->triangles());
        ASSERT_FALSE(tris.empty());
        for (const Triangle& t : tris)
            for (const e::Vector3& p : t) EXPECT_GE(p.x * side, -1e-5f);
        // Closed and facing out: the triangles' area vectors cancel, and the enclosed volume is the half cube's
        // (positive only when every face, the cap too, faces out of the half).
        e::Vector3 area;
        float volume = 0;
        for (const Triangle& t : tris) {
            area = area + Normal(t);
            // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b ×
            // c) / 6. Over a closed surface the parts outside cancel, leaving 0.5 for half of a 1
            // x 1 x 1 cube.
            volume += e::Vector3::Dot(t[0], e::Vector3::Cross(t[1], t[2])) / 6.0f;
        }
        EXPECT_NEAR(area.magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(volume, 0.5f, 1e-4f);
    }
    // The caps: the fan triangles over cut points only, flat in the plane, facing opposite ways on the halves.
    auto capNormal = [&](const e::Mesh& mesh) {
        e::Vector3 sum;
        const std::vector<int> idx = mesh.triangles();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            // A piece of a split side face has at least one source corner, so a triangle whose
            // lowest index is a cut point belongs to the cap.
            if (std::min({idx[i], idx[i + 1], idx[i + 2]}) < before) continue;
            sum = sum + Normal(Triangles(mesh.vertices(), {idx[i], idx[i + 1], idx[i + 2]})[0]);
        }
        return sum;
    };
    // Each cap must face away from its own half: the kept half lies at x >= 0, so its cap looks
    // towards -x, and the new half's cap looks towards +x.
    const e::Vector3 keptCap = capNormal(kept), madeCap = capNormal(made);
    EXPECT_NEAR(keptCap.x, -2.0f, 1e-4f);  // out of the kept (positive) half; twice the 1 x 1 cap's area
    EXPECT_NEAR(keptCap.y, 0.0f, 1e-5f);
    EXPECT_NEAR(keptCap.z, 0.0f, 1e-5f);
    EXPECT_EQ(madeCap, -keptCap);
}

TEST_F(CutMeshUtilTest, CollapsesDuplicateCutPointsToOneCapEntryPerDirection) {
    e::GameObject* cube = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    const int before = cube->GetComponent<e::MeshFilter>()->mesh()->vertexCount();
    Cut(cube, CutPlane{{1, 0, 0}, 0});
    const int cutPoints = static_cast<int>(tool->verticeList.size()) - before;
    // Each crossed face edge is cut once per triangle that has it: every point comes twice.
    ASSERT_EQ(cutPoints, 16);
    const std::vector<int> idx = cube->GetComponent<e::MeshFilter>()->mesh()->triangles();
    // A set, because neighbouring fan triangles share an outline point and would otherwise list it
    // twice.
    std::set<int> used;  // the cap's outline points (the fan's pivot aside)
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        if (std::min({idx[i], idx[i + 1], idx[i + 2]}) >= before) {
            // The pivot is the first cut point, whose index equals the old vertex count.
            EXPECT_EQ(idx[i], before) << "every cap triangle starts at the pivot";
            used.insert({idx[i + 1], idx[i + 2]});
        }
    std::vector<e::Vector3> places;
    // Comparing positions catches what the set cannot: two different indices that sit at the same
    // place.
    for (int index : used) places.push_back(tool->verticeList[static_cast<std::size_t>(index)]);
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) EXPECT_FALSE(places[a] == places[b]) << a << " and " << b;
    EXPECT_GE(places.size(), 3u);
    // The 16 points lie in 8 places. The pivot takes one of them, so at most 7 can be left for the
    // outline.
    EXPECT_LT(places.size(), static_cast<std::size_t>(cutPoints) / 2);
}

TEST_F(CutMeshUtilTest, AMeshWithoutTextureCoordinatesOrNormalsGetsNoneOnEitherHalf) {
    auto mesh = e::Primitives::Create(e::PrimitiveType::Cube);
    mesh->SetUV({});
    mesh->SetNormals({});
    e::GameObject* cube = MakeObject(mesh);
    Cut(cube, CutPlane{{0, 1, 0}, 0});
    ASSERT_TRUE(tool->result[1]);
    for (e::GameObject* half : {cube, tool->result[1].get()}) {
        const e::Mesh& m = *half->GetComponent<e::MeshFilter>()->mesh();
        // The source cube has 24 vertices. More than that shows cut points were added, although
        // the texture and normal lists stayed empty.
        EXPECT_GT(m.vertexCount(), 24);
        EXPECT_TRUE(m.uv().empty());
        EXPECT_TRUE(m.normals().empty());
    }
}

TEST_F(CutMeshUtilTest, EndsWithoutHalvesWhenThePlaneMakesFewerThanTwoCutPoints) {
    struct Case {
        const char* name;
        CutPlane plane;
    };
    // The triangle's x runs from 0 to 1, so a plane five units from the origin along x cannot
    // reach it. The second plane, z = 0, meets only the corner at the origin, which is one point
    // and too few for a cap.
    const Case cases[] = {{"misses", {{1, 0, 0}, -5.0f}}, {"touches one corner", {{0, 0, 1}, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the error from the first case would satisfy the log check of the second.
        mLog.Clear();
        // One triangle touching z = 0 at its first corner only.
        e::GameObject* go = MakeObject(MakeMesh({{0, 0, 0}, {1, 0, 1}, {0, 1, 1}}, {0, 1, 2}));
        // Copied before the cut so that a mesh changed by a failed cut would show up as a
        // difference.
        const auto original = go->GetComponent<e::MeshFilter>()->mesh()->triangles();
        Cut(go, c.plane);
        EXPECT_FALSE(tool->result[0]);
        EXPECT_EQ(go->GetComponent<e::MeshFilter>()->mesh()->triangles(), original);
        EXPECT_EQ(go->transform()->position(), e::Vector3::zero());
        EXPECT_FALSE(e::GameObject::Find("New Model"));
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "no halves built"));
    }
}

TEST_F(CutMeshUtilTest, ATriangleInThePlaneGoesToTheNewHalf) {
    // A flat triangle in z = 0 beside a crossing one that gives the cap its two points.
    e::GameObject* go =
        MakeObject(MakeMesh({{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {0, 0, 1}, {1, 0, -1}, {0, 1, -1}}, {0, 1, 2, 3, 4, 5}));
    // Only the second triangle crosses: its corner at z = 1 stands alone against two at z = -1,
    // which yields exactly the two cut points needed for halves to be built.
    Cut(go, kZ0);
    ASSERT_TRUE(tool->result[1]);
    const e::Mesh& made = *tool->result[1]->GetComponent<e::MeshFilter>()->mesh();
    const e::Mesh& kept = *go->GetComponent<e::MeshFilter>()->mesh();
    // Looks for the flat triangle by its source indices 0 1 2. This works on both halves because
    // the cut keeps the numbering of source vertices.
    auto holds = [](const e::Mesh& m) {
        const auto t = m.triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            if (t[i] == 0 && t[i + 1] == 1 && t[i + 2] == 2) return true;
        return false;
    };
    EXPECT_TRUE(holds(made));
    EXPECT_FALSE(holds(kept));
}

TEST_F(CutMeshUtilTest, RefusesASecondCutWhileOneRuns) {
    e::GameObject* a = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    e::GameObject* b = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    e::RoutineHandle first = tool->StartRoutine(tool->CutMesh(a, CutPlane{{1, 0, 0}, 0}));
    // The first cut has to be still under way at this point, or there would be nothing to refuse.
    Frames(2);
    tool->StartRoutine(tool->CutMesh(b, CutPlane{{0, 1, 0}, 0}));
    // No frame passes between the start and this check, so the refusal must be logged while the
    // second routine is being started.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "a cut is running"));
    ASSERT_TRUE(FramesUntil([&] { return !tool->IsRoutineRunning(first); }, 5));
    // The refused cut must leave its object alone: 24 is the plain cube's vertex count.
    EXPECT_EQ(b->GetComponent<e::MeshFilter>()->mesh()->vertexCount(), 24);
    EXPECT_EQ(tool->result[0].get(), a);
    // Once it ended, the next cut runs.
    Cut(b, CutPlane{{0, 1, 0}, 0});
    EXPECT_EQ(tool->result[0].get(), b);
}

TEST_F(CutMeshUtilTest, EndsCleanlyWhenStoppedOrWhenTheObjectGoesAway) {
    e::GameObject* a = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    e::RoutineHandle h = tool->StartRoutine(tool->CutMesh(a, CutPlane{{1, 0, 0}, 0}));
    Frames(1);
    tool->StopRoutine(h);
    // The stopped routine never reaches its end, so the busy state has to be cleared by the stop
    // itself. If it stayed set, the next cut would be refused.
    EXPECT_FALSE(tool->IsCutting());

    h = tool->StartRoutine(tool->CutMesh(a, CutPlane{{1, 0, 0}, 0}));
    Frames(1);
    e::Object::Destroy(a);
    // Nobody stops the routine this time. It must notice between frames that its object is gone
    // and finish by itself.
    ASSERT_TRUE(FramesUntil([&] { return !tool->IsRoutineRunning(h); }, 5));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "went away during the cut"));
    EXPECT_FALSE(tool->result[1]);
    EXPECT_FALSE(tool->IsCutting());
}

TEST_F(CutMeshUtilTest, SceneStartCutsTheTestObjectAndDrawsThePlaneInBlueForTenSeconds) {
    e::Debug::Clear();
    e::GameObject* cube = MakeObject(e::Primitives::Create(e::PrimitiveType::Cube));
    CutMeshUtil* scene = e::GameObject::Create("Scene")->AddComponent<CutMeshUtil>();
    // Set before the first frame, since the cut begins at scene start. This component stays
    // enabled, unlike the fixture's tool, so it runs that cut without being asked.
    scene->Test = e::Ref<e::GameObject>(cube);
    Frames(1);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "cut3.14159"));
    const auto& lines = e::Debug::lines();
    ASSERT_EQ(lines.size(), 3u);
    // The three sides of one triangle in the plane, each line starting where the one before it
    // ended.
    const e::Vector3 ends[][2] = {{{0.1f, 0, 0}, {0.2f, 1, 0}}, {{0.2f, 1, 0}, {0.1f, 0, 1}}, {{0.1f, 0, 1}, {0.1f, 0, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].start, ends[i][0]);
        EXPECT_EQ(lines[i].end, ends[i][1]);
        EXPECT_EQ(lines[i].color, e::Color(0, 0, 1, 1));
        // These lines are timed and not drawn for a single frame, which is why they outlive the
        // cut.
        EXPECT_FALSE(lines[i].forFrame);
    }
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(scene->result[1]); }, 5));
    // Still there when the cut is done, gone once 10 s of unscaled time have passed.
    EXPECT_EQ(e::Debug::lines().size(), 3u);
    // 600 frames cover the ten seconds when a frame lasts 1/60 s.
    Frames(60 * 10);
    EXPECT_TRUE(e::Debug::lines().empty());
}

TEST(Vert_Angle, CompareToNeverAnswersEqual) {
    // The second constructor argument decides the order: 0.5 against 0.25 gives 1, and the tie of
    // 0.5 against 0.5 gives -1, not 0.
    EXPECT_EQ(Vert_Angle(1, 0.5f).CompareTo(Vert_Angle(2, 0.25f)), 1);
    EXPECT_EQ(Vert_Angle(1, 0.25f).CompareTo(Vert_Angle(2, 0.5f)), -1);
    EXPECT_EQ(Vert_Angle(1, 0.5f).CompareTo(Vert_Angle(2, 0.5f)), -1);
}

}  // namespace
