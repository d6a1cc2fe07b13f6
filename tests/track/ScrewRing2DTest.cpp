/*
 * Steps the clock through one spiral's run and checks what it does to the runner's angle, the
 * steering pause, the camera scaling, its own mesh and the judgements. BuildSpiral makes a chart
 * of a single note, At(4.0f) brings it into view a second early, and Frame then moves the song on
 * by sixtieths of a second. The results are read back from the fake song's calls and rotations,
 * the sink and PlayerAutoMove's pause flag. Two tests build the band directly, with no chart. The
 * mesh settings are changed in place for each test and put back afterwards.
 */
#include "track/ScrewRing2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TrackFixture.h"
#include "core/MeshGeneratorSetting.h"
#include "engine/render/MeshFilter.h"
#include "player/PlayerAutoMove.h"

namespace e = engine;
using trackfakes::Note;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Brings an angle into 0 to 360. std::fmod keeps the sign of its input, so negative remainders
// need the extra turn: -30 gives 330, and 942.5 gives 222.5.
float Wrap(float angle) {
    const float a = std::fmod(angle, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// A spiral at 5 s from 270 degrees, on the shipped mesh settings with one vertex pair per degree.
class ScrewRing2DTest : public trackfakes::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        mesh = Utils::MeshGeneratorSetting();
        ASSERT_NE(mesh, nullptr);
        // The copy is taken before the step is changed, so TearDown can write the loaded values
        // back through the same pointer. Without that, the step of 1 would stay in the settings
        // object after the test.
        savedMesh = *mesh;
        mesh->AngelPerVetex = 1;
    }
    void TearDown() override {
        *mesh = savedMesh;
        TrackTest::TearDown();
    }
    void BuildSpiral(float area, int color = 0) {
        RingData note = Note(ItemType::ScrewRing2D, 5.0f, 270.0f);
        note.AngleArea = area;
        note.Color = color;
        chart = {note};
        Build();
    }
    ScrewRing2D* Spiral() { return dynamic_cast<ScrewRing2D*>(ItemAt(0)); }
    bool Paused() { return PlayerAutoMove::Instance()->isPause; }
    // Frame n of the spiral's run, at 60 frames a second; frame 0 comes half a frame after its time.
    static float TimeOf(int n) { return 5.0f + kStep * (static_cast<float>(n) + 0.5f); }
    // The half frame keeps the checks off exact boundaries: the head has gone 15n + 7.5 degrees at
    // frame n, so it never lands exactly on 720, where rounding would decide the last frame.
    void Frame(int n) { At(TimeOf(n)); }
    // The spiral's head (its near end) at frame n: 900 degrees a second from 270.
    static float Head(int n) { return 270.0f + 900.0f * (TimeOf(n) - 5.0f); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : song->calls) n += c == call ? 1 : 0;
        return n;
    }
    // Needs an object that has a MeshFilter with a mesh, so Obj() has to be checked for null
    // first.
    const e::Mesh& MeshOf(e::GameObject* obj) { return *obj->GetComponent<e::MeshFilter>()->mesh(); }

    std::shared_ptr<MeshGeneratorSetting> mesh;
    MeshGeneratorSetting savedMesh;
};

TEST_F(ScrewRing2DTest, CarriesTheRunnerThroughTwoTurnsInPointEightSeconds) {
    BuildSpiral(720.0f);
    At(4.0f);
    ScrewRing2D* spiral = Spiral();
    ASSERT_NE(spiral->Obj(), nullptr);
    EXPECT_EQ(MeshOf(spiral->Obj()).vertexCount(), 2 * 720 + 2);
    EXPECT_FALSE(Paused());
    // Drops whatever was recorded while the spiral came into view, so the comparison at the end
    // sees just the calls made during the run.
    song->calls.clear();
    // The runner runs half a unit behind the track depth of the song time, 7.5 degrees behind the head when
    // the spiral starts (caught at once).
    int n = 0;
    // The head has covered 15n + 7.5 degrees, so the last carried frame is 47 (712.5) and the loop
    // leaves n at 48 (727.5), the first frame past the end.
    for (; Head(n) - 270.0f <= 720.0f; ++n) {
        song->depth = TimeOf(n) * song->speed - 0.5f;
        Frame(n);
        ASSERT_TRUE(spiral->IsTrigger) << n;
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(spiral->IsInUse());
        ASSERT_EQ(song->rotations.size(), static_cast<std::size_t>(n + 1));
        EXPECT_NEAR(song->rotations.back(), Head(n) - 7.5f, 1e-2f) << "carried with the head, frame " << n;
        EXPECT_NEAR(spiral->Obj()->transform()->localPosition().z, song->depth + 0.5f, 1e-3f);
        // The band is rebuilt for the part still ahead of the head, cut to whole degrees. Frame 0
        // leaves 712.5 degrees, so 712 steps and 1426 vertices; frame 47 leaves 7.5, so 7 steps
        // and 16 vertices.
        EXPECT_EQ(MeshOf(spiral->Obj()).vertexCount(), 2 * static_cast<int>(720.0f - (Head(n) - 270.0f)) + 2) << n;
    }
    EXPECT_EQ(n, 48) << "0.8 s at 60 frames a second";
    // The recorded rotations are not wrapped: they run from 270 to 975, a span of 705 degrees.
    EXPECT_GT(song->rotations.back() - song->rotations.front(), 700.0f);
    // Kept before the ending frame, because Obj() is null after it. The pointer then shows that
    // the same object went back to the "Ring" idle list.
    e::GameObject* obj = spiral->Obj();
    Frame(n);
    EXPECT_FALSE(spiral->IsTrigger);
    EXPECT_TRUE(spiral->IsInUse());
    EXPECT_EQ(spiral->Obj(), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(song->calls, (std::vector<std::string>{"CameraScaling:off", "CameraScaling:on"}));
    ASSERT_EQ(items()->IdleList("Ring")->size(), 1u);
    EXPECT_EQ(items()->IdleList("Ring")->front().get(), obj);
    ASSERT_EQ(sink->results.size(), 2u);
    EXPECT_EQ(sink->results[0].kind, "Score");
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    EXPECT_EQ(sink->results[1].kind, "Diamond");
    EXPECT_EQ(sink->results[1].itemType, ItemType::ScrewRing2D);
}

// Checks when the spiral takes hold of the runner, and that missing it changes neither the
// judgement nor the release of the steering. A runner that stands still falls 15 degrees further
// behind with each frame: the second case is 20 behind at frame 0 and 35 at frame 1, where it is
// caught. A gap held at 40 degrees, on either side of the head, is never caught.
TEST_F(ScrewRing2DTest, CatchesARunnerNearTheHead) {
    struct Case {
        float behind;      // degrees behind the head on the spiral's first frame
        bool followsHead;  // the runner keeps that distance as the head moves on
        int caughtAt;      // the frame it is caught at; -1 never
    };
    for (Case c : {Case{8.0f, false, 0}, Case{20.0f, false, 1}, Case{40.0f, true, -1}, Case{-40.0f, true, -1}}) {
        song->calls.clear();
        song->rotations.clear();
        sink->results.clear();
        song->angle = Wrap(Head(0) - c.behind);
        BuildSpiral(720.0f);
        At(4.0f);
        int caught = -1;
        // IsTrigger is set by the spiral's first frame, so n == 0 lets the loop begin. A run takes
        // about 48 frames, and the limit of 100 stops a spiral that never ends.
        for (int n = 0; Spiral()->IsTrigger || n == 0; ++n) {
            if (c.followsHead) song->angle = Wrap(Head(n) - c.behind);
            Frame(n);
            // Records just the first frame with isStart set, since the flag stays readable on
            // later frames.
            if (caught < 0 && Spiral()->isStart) caught = n;
            if (Spiral()->IsTrigger) {
                EXPECT_TRUE(Paused()) << c.behind;
            }
            ASSERT_LT(n, 100);
        }
        EXPECT_EQ(caught, c.caughtAt) << c.behind;
        EXPECT_EQ(song->rotations.empty(), c.caughtAt < 0) << c.behind;
        EXPECT_EQ(Count("CameraScaling:off"), c.caughtAt < 0 ? 0 : 1) << c.behind;
        EXPECT_FALSE(Paused()) << "resumed once used up, " << c.behind;
        EXPECT_EQ(sink->Count("Score"), 1) << "one Perfect whatever the runner does, " << c.behind;
        EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    }
}

TEST_F(ScrewRing2DTest, BandHasOnePairPerVertexStepRisingAlongTheTrack) {
    ScrewRing2D spiral;
    const LineGenerate::ArcMesh band = spiral.GenerateMeshScrew(0.0f, 90.0f, 2);
    ASSERT_EQ(band.vertices.size(), 2u * 91u);
    // At speed 10 the band rises 10 / 360 x 0.4, about 0.0111 units a degree. At 900 degrees a
    // second that is 10 units a second, so the head keeps pace with the track.
    EXPECT_FLOAT_EQ(spiral.zInterval, song->speed / 360.0f * 0.4f);
    EXPECT_FLOAT_EQ(spiral.innerRadious, 0.6f + 0.5f);
    EXPECT_FLOAT_EQ(spiral.outerRadious, 1.3f + 0.5f);
    for (int k : {0, 45, 90}) {
        const float a = static_cast<float>(k) * e::Mathf::Deg2Rad;
        // Each pair holds the inner vertex at the even index and the outer one after it, both at
        // the same depth.
        const e::Vector3 inner = band.vertices[static_cast<std::size_t>(2 * k)];
        const e::Vector3 outer = band.vertices[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_NEAR(inner.x, std::cos(a) * 1.1f, 1e-5f) << k;
        EXPECT_NEAR(inner.y, std::sin(a) * 1.1f, 1e-5f) << k;
        EXPECT_NEAR(outer.y, std::sin(a) * 1.8f, 1e-5f) << k;
        EXPECT_NEAR(inner.z, static_cast<float>(k) * spiral.zInterval, 1e-5f) << k;
        EXPECT_FLOAT_EQ(outer.z, inner.z);
    }
    // Colour index 2's row, 0.2 high.
    EXPECT_NEAR(band.uv[0].y, 0.4f, 1e-6f);
    EXPECT_NEAR(band.uv[1].y, 0.6f, 1e-6f);
    EXPECT_EQ(band.normals, std::vector<e::Vector3>(band.vertices.size(), {0.0f, 0.0f, -1.0f}));

    const std::vector<int> triangles = spiral.GenerateTrangles(90.0f);
    ASSERT_EQ(triangles.size(), 90u * 6u);
    // Pair k gives the triangles (2k, 2k+3, 2k+1) and (2k, 2k+2, 2k+3). The last step is k = 89,
    // so the final index is 2 x 89 + 3 = 181.
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 12),
              (std::vector<int>{0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5}));
    EXPECT_EQ(triangles.back(), 181);

    // A coarser step: integer division of the angle, the last pair clamped to the end.
    mesh->AngelPerVetex = 7;
    const LineGenerate::ArcMesh coarse = spiral.GenerateMeshScrew(10.0f, 90.0f, 0);
    // 90 / 7 gives 12 whole steps, hence 13 pairs. The last lies 84 degrees along, at 10 + 84 = 94
    // degrees round the axis, while its depth counts from the band's own start.
    ASSERT_EQ(coarse.vertices.size(), 2u * 13u);
    EXPECT_NEAR(coarse.vertices.back().y, std::sin(94.0f * e::Mathf::Deg2Rad) * 1.8f, 1e-5f);
    EXPECT_NEAR(coarse.vertices.back().z, 84.0f * spiral.zInterval, 1e-5f);
}

TEST_F(ScrewRing2DTest, TextureCapsShrinkToHalfAShortSpiral) {
    ScrewRing2D spiral;
    const float share = 1.5f * mesh->MinUV;
    const float m = mesh->MinAngle;
    // Applies the settings' offset and fix to a plain 0 to 1 position, so the table can hold
    // positions along the texture.
    auto u = [&](float value) { return mesh->UVOffset + (1.0f - 2.0f * mesh->UVOffset) * value - mesh->UVFix; };
    struct Case {
        float angle;
        int pair;
        float expected;  // before the offset and fix
    };
    // 90 degrees: caps of MinAngle taking 1.5 x MinUV each. 40 degrees (below 2 x MinAngle): caps of 20 degrees
    // whose texture share shrinks with them.
    const float shortShare = 20.0f * share / m;
    // With one pair per degree, the pair number is also the angle. Pair 33 is expected at the full
    // cap share, which fits a MinAngle of 33; another value there means choosing new pairs. The
    // middle stays at 0.5 because both caps are equally wide.
    for (Case c : {Case{90.0f, 0, 0.0f}, Case{90.0f, 11, share * 11.0f / m}, Case{90.0f, 33, share},
                   Case{90.0f, 45, 0.5f}, Case{90.0f, 90, 1.0f}, Case{40.0f, 10, shortShare / 2.0f},
                   Case{40.0f, 20, shortShare}, Case{40.0f, 30, 1.0f - shortShare / 2.0f}, Case{40.0f, 40, 1.0f}}) {
        const LineGenerate::ArcMesh band = spiral.GenerateMeshScrew(0.0f, c.angle, 0);
        EXPECT_NEAR(band.uv[static_cast<std::size_t>(2 * c.pair)].x, u(c.expected), 1e-5f)
            << c.angle << " at " << c.pair;
    }
}

TEST_F(ScrewRing2DTest, RebuildMidSpiralGivesBackWhatItTook) {
    for (bool caught : {true, false}) {
        song->calls.clear();
        // At 270 the runner is 7.5 degrees behind the first head position and is caught. At 100
        // the head, going from 277.5 to 337.5 in five frames, does not come near it.
        song->angle = caught ? 270.0f : 100.0f;
        BuildSpiral(720.0f);
        At(4.0f);
        for (int n = 0; n < 5; ++n) Frame(n);
        ASSERT_TRUE(Spiral()->IsTrigger);
        ASSERT_EQ(Spiral()->isStart, caught);
        ASSERT_TRUE(Paused());
        song->calls.clear();
        Build();  // a restart
        EXPECT_FALSE(Paused()) << caught;
        EXPECT_EQ(song->calls, caught ? std::vector<std::string>{"CameraScaling:on"} : std::vector<std::string>{})
            << "the scaling goes back on only where the spiral turned it off";
    }
}

TEST_F(ScrewRing2DTest, RebuildAfterTheControllerWentTouchesNoOtherController) {
    BuildSpiral(720.0f);
    At(4.0f);
    for (int n = 0; n < 5; ++n) Frame(n);
    ASSERT_TRUE(Spiral()->isStart);
    // make_unique builds the new fake before the old one is destroyed, so the old destructor calls
    // ClearCurrent while the new song is already registered.
    song = std::make_unique<trackfakes::FakeSong>();  // the level was left and another started
    Build();
    EXPECT_TRUE(song->calls.empty()) << "no camera call reaches the new controller";
    EXPECT_FALSE(Paused());
}

TEST_F(ScrewRing2DTest, SpiralNeverShownEndsAtItsTime) {
    // The first frame in view is already at its time: it is judged before it could borrow an object.
    BuildSpiral(720.0f);
    Frame(0);
    EXPECT_EQ(Spiral()->Obj(), nullptr);
    EXPECT_FALSE(Spiral()->IsTrigger);
    EXPECT_TRUE(Spiral()->IsInUse());
    EXPECT_FALSE(Paused()) << "the steering is not left paused for good";
    EXPECT_EQ(sink->Count("Score"), 1);
    // A second frame shows that a spiral already used up is not judged again.
    Frame(1);
    EXPECT_EQ(sink->Count("Score"), 1);
    EXPECT_TRUE(song->rotations.empty());
}

TEST_F(ScrewRing2DTest, WithoutRunSpeedEndsAtItsTime) {
    // Without speed the rise per degree is zero, so the band is flat. The spiral must still finish
    // on its first frame, score once and release the steering.
    song->speed = 0.0f;
    BuildSpiral(720.0f);
    At(4.0f);
    ASSERT_NE(Spiral()->Obj(), nullptr);
    EXPECT_FLOAT_EQ(Spiral()->zInterval, 0.0f);
    Frame(0);
    EXPECT_FALSE(Spiral()->IsTrigger);
    EXPECT_TRUE(Spiral()->IsInUse());
    EXPECT_EQ(Spiral()->Obj(), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(sink->Count("Score"), 1);
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    EXPECT_TRUE(song->rotations.empty());
}

}  // namespace
