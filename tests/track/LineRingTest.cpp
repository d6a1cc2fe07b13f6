/*
 * Plays hold-lines that end as soon as the runner leaves the lane, and checks their judgement,
 * messages, chaining, arrows and mesh. A test fills `chart`, builds it, and steps song time with
 * At after placing the runner. Frame also runs an engine frame, which the shrinking of the held
 * lane needs. Listeners write each message to `events` together with the state of the first line
 * at that moment, so the order of scoring, ending and sending can be compared as plain strings.
 * The static BreakAc is reset around each test.
 */
#include "track/LineRing.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "RingFixture.h"
#include "core/MeshGeneratorSetting.h"
#include "data/tables/SongDataManager.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "track/TrackColorComponents.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LineRingTest : public trackfakes::RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        TrackColorComponents::Register();
        LineRing::BreakAc = nullptr;
        // Five distinct materials let a test tell by pointer which one the lane is using.
        for (int i = 0; i < 5; ++i) song->materials[i] = std::make_shared<e::Material>();
        for (const char* name : {"HidePlayLineEff", "ShowPlayLineEff", "LineMissRefresh", "JumpTrigger"})
            e::Messenger::AddListener(name, [this, name](const std::any&) { Event(name); });
        e::Messenger::AddListener("TriggerArea", [this](const std::any& data) {
            if (const auto* s = std::any_cast<std::string>(&data)) Event("TriggerArea " + *s);
        });
    }
    void TearDown() override {
        LineRing::BreakAc = nullptr;
        RingTest::TearDown();
    }
    // Every message with the MissLine count at that moment and whether the first line had ended.
    void Event(const std::string& name) {
        const LineRing* line = Line();
        // The miss count and the "ended" mark show whether the line had scored and closed before
        // the message went out. `line` may be null when a message comes before a line exists.
        events.push_back(name + " misses=" + std::to_string(Scores(CollisionResult::MissLine)) +
                         (line && line->IsEnd() ? " ended" : ""));
    }
    void AddLine(float start, float end, float mid = 90.0f, float endMid = 90.0f, float width = 40.0f,
                 float endWidth = 40.0f) {
        chart.push_back(Ring(ItemType::LineRing, start, mid, width, 0.0f, 0.0f, 2));
        chart.push_back(Ring(ItemType::LineRingEnd, end, endMid, endWidth, 0.0f, 0.0f, 3));
    }
    LineRing* Line(int nth = 0) {
        for (const auto& item : items()->Items())
            if (auto* line = dynamic_cast<LineRing*>(item.get()); line && nth-- == 0) return line;
        return nullptr;
    }
    int Scores(CollisionResult r) const {
        return static_cast<int>(std::count_if(sink->results.begin(), sink->results.end(), [r](const auto& j) {
            return j.kind == "Score" && j.result == r;
        }));
    }
    // Shows the first line a second before `start` and starts its hold with the runner at `angle`.
    LineRing* Start(float start, float angle = 90.0f) {
        Build();
        At(start - 1.0f);
        song->angle = angle;
        At(start);
        return Line();
    }
    // One engine frame (a frame time of 1/60 s for the lane) and the track at song time `t`.
    void Frame(float t) {
        // The lane shrinks by engine frame time while judgement and ticks follow song time, so
        // tests that look only at scores can call At alone.
        Frames(1);
        At(t);
    }
    static int Vertices(const e::GameObject* obj) {
        const auto* filter = obj ? obj->GetComponent<e::MeshFilter>() : nullptr;
        return filter && filter->sharedMesh() ? filter->sharedMesh()->vertexCount() : -1;
    }
    e::MaterialPtr LaneMaterial(const LineRing* line) const {
        // Null once the line has let go of its lane, which is how a test sees that it was
        // released.
        return line->m_Render ? line->m_Render->sharedMaterial() : nullptr;
    }

    std::vector<std::string> events;
};

TEST_F(LineRingTest, HoldKeepsTwentyTwoAndAHalfDegreesEitherSideOfTheMovingLane) {
    struct Case {
        float endMid, q, off;
        bool held;
    };
    // Offsets of 20 and 23 sit on either side of the 22.5 degree limit. In the last case the lane
    // is at 105, so the runner stands at 82.
    const Case cases[] = {
        {90.0f, 0.5f, 20.0f, true},   {90.0f, 0.5f, -20.0f, true}, {90.0f, 0.5f, 23.0f, false},
        {150.0f, 0.5f, 20.0f, true},  {150.0f, 0.5f, 23.0f, false},  // the lane is at 120 half-way to 150
        {150.0f, 0.25f, -23.0f, false},
    };
    for (const Case& c : cases) {
        chart.clear();
        AddLine(10.0f, 12.0f, 90.0f, c.endMid);
        LineRing* line = Start(10.0f);
        sink->results.clear();
        const float lane = 90.0f + c.q * (c.endMid - 90.0f);
        song->angle = lane + c.off;
        At(10.0f + 2.0f * c.q);
        // One frame outside is enough to end the line, and it scores a single MissLine.
        EXPECT_EQ(line->IsEnd(), !c.held) << c.endMid << " " << c.q << " " << c.off;
        EXPECT_EQ(Scores(CollisionResult::MissLine), c.held ? 0 : 1) << c.endMid << " " << c.q << " " << c.off;
        if (c.held) {
            EXPECT_NEAR(line->GetAngle(), lane, 1e-3f) << "auto-steering follows the lane";
        }
    }
}

TEST_F(LineRingTest, LeavingTheLaneMissesEndsTheLineBreaksAndRenumbersInThisOrder) {
    AddLine(10.0f, 12.0f);
    chart.push_back(Ring(ItemType::Ring2DRingforge, 13.0f, 90.0f, 40.0f));
    LineRing* line = Start(10.0f);
    const std::size_t idle = items()->IdleList("Ring")->size();
    events.clear();
    // 30 degrees off the lane, past the 22.5 it holds.
    song->angle = 120.0f;
    At(10.5f);
    // The effect is hidden before the miss is scored. The line is already ended when the break
    // action runs and when LineMissRefresh goes out, which matters because renumbering skips ended
    // lines.
    EXPECT_EQ(events, (std::vector<std::string>{"HidePlayLineEff misses=0", "TriggerArea side3 misses=1 ended",
                                                "JumpTrigger misses=1 ended", "LineMissRefresh misses=1 ended"}));
    EXPECT_TRUE(line->m_GoLst.empty()) << "gone in the same frame";
    EXPECT_TRUE(line->IsInUse());
    EXPECT_EQ(items()->IdleList("Ring")->size(), idle + 3) << "start arc, lane and end arc back in the pool";
    EXPECT_EQ(LaneMaterial(line), nullptr);
    // It stays ended: nothing more from it.
    sink->results.clear();
    // The runner is put back on the lane to show that returning, or reaching the end time, does
    // not revive the line.
    song->angle = 90.0f;
    At(10.6f);
    At(12.0f);
    EXPECT_TRUE(sink->results.empty());
}

TEST_F(LineRingTest, AStartJudgedMissStillHoldsTicksAndEndsPerfect) {
    // A start arc 10 degrees wide judges 20 degrees either side; the lane holds 22.5.
    AddLine(10.0f, 10.5f, 90.0f, 90.0f, 10.0f, 40.0f);
    // 111 is 21 degrees off: past the start arc's 20, within the lane's 22.5.
    LineRing* line = Start(10.0f, 111.0f);
    EXPECT_TRUE(Vibrations().empty()) << "a missed start does not vibrate";
    EXPECT_FALSE(line->IsEnd());
    EXPECT_TRUE(line->m_IsTirgger);
    EXPECT_EQ(Scores(CollisionResult::PerfectLine), 0) << "no tick is due at the line's start";
    EXPECT_EQ(Scores(CollisionResult::Miss), 0) << "the start reports nothing";
    EXPECT_EQ(LaneMaterial(line), song->materials[2]) << "material 2 while held";
    song->angle = 90.0f;
    At(10.25f);
    EXPECT_EQ(Scores(CollisionResult::PerfectLine), 25) << "a tick every 10 ms of song time held";
    At(10.5f);
    EXPECT_EQ(Scores(CollisionResult::PerfectLine), 50) << "the end frame gives the rest";
    EXPECT_EQ(Scores(CollisionResult::Perfect), 1);
    EXPECT_TRUE(line->IsEnd());
    EXPECT_EQ(Scores(CollisionResult::MissLine), 0);
}

TEST_F(LineRingTest, ReachingTheEndOffTheEndArcGivesNoPerfectButEndsTheLine) {
    // The end arc takes half its width plus 15, so 20 degrees each side, while the lane still
    // holds 22.5.
    AddLine(10.0f, 10.5f, 90.0f, 90.0f, 40.0f, 10.0f);
    LineRing* line = Start(10.0f);
    song->angle = 111.0f;  // on the lane, beside a 10-degree end arc
    At(10.25f);
    // Fetched while the line is held, since the line drops its renderer when it ends. The lane
    // returns to the pool, so the pointer can still be read afterwards.
    e::MeshRenderer* lane = line->m_Render.get();
    ASSERT_NE(lane, nullptr);
    At(10.5f);
    EXPECT_TRUE(line->IsEnd());
    EXPECT_EQ(Scores(CollisionResult::Perfect), 0);
    EXPECT_EQ(Scores(CollisionResult::MissLine), 0);
    EXPECT_EQ(lane->sharedMaterial(), song->materials[1]) << "back to material 1";
}

TEST_F(LineRingTest, ChainPositionPicksTheRunnerActions) {
    AddLine(10.0f, 12.0f);
    // Starts exactly when the first line ends and so becomes number 2 of the chain, with the other
    // pair of actions.
    AddLine(12.0f, 14.0f);
    chart.push_back(Ring(ItemType::Ring2DRingforge, 15.0f, 90.0f, 40.0f));
    Build();
    At(9.0f);
    struct Case {
        int nth, index;
        const char *start, *end;
    };
    for (const Case& c : {Case{0, 1, "side1", "side3"}, Case{1, 2, "jump1", "side2"}}) {
        LineRing* line = Line(c.nth);
        EXPECT_EQ(line->LineIndex, c.index);
        ASSERT_TRUE(line->m_roleAction && line->sideAction);
        EXPECT_EQ(line->m_roleAction->ActionName(), c.start);
        EXPECT_EQ(line->sideAction->ActionName(), c.end);
    }
    // The break action is shared by the lines through a static, not kept per line.
    ASSERT_NE(LineRing::BreakAc, nullptr);
    EXPECT_EQ(LineRing::BreakAc->ActionName(), "side3");
}

TEST_F(LineRingTest, RenumberingAfterAMissSkipsEndedLinesAndStopsAtAGap) {
    AddLine(10.0f, 12.0f);
    AddLine(12.0f, 14.0f);
    AddLine(14.0f, 16.0f);
    AddLine(16.0008f, 18.0f);  // within the build's 0.001 s, outside the renumbering's 0.0001 s
    chart.push_back(Ring(ItemType::Ring2DRingforge, 19.0f, 90.0f, 40.0f));
    // Leaving a lane just sends the message; the renumbering itself happens in this listener.
    e::Messenger::AddListener("LineMissRefresh", [this](const std::any&) { items()->RefreshLineRingIndex(); });
    LineRing* first = Start(10.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Line(i)->LineIndex, i + 1);
    song->angle = 200.0f;
    At(10.5f);
    ASSERT_TRUE(first->IsEnd());
    // The ended line is skipped, so the second becomes 1 and the third 2. The gap before the
    // fourth is wider than 0.0001 s, so the walk stops there and it keeps its old 4.
    EXPECT_EQ(Line(1)->LineIndex, 1);
    EXPECT_EQ(Line(2)->LineIndex, 2);
    EXPECT_EQ(Line(3)->LineIndex, 4) << "the walk stopped at the gap";
    EXPECT_EQ(Line(1)->m_roleAction->ActionName(), "side1") << "its actions were rebuilt";
    EXPECT_EQ(Line(2)->m_roleAction->ActionName(), "jump1");
}

TEST_F(LineRingTest, GuideArrowsTakeTheShortWayRoundAndGoAsTheLanePassesThem) {
    // Set before Build and the first At, because the arrows are already there once the line is
    // shown.
    DataManager::hasInit = true;
    DataManager::isFirstOpen = true;
    DataManager::PlaySong = SongDataManager::Instance()->GetSongBySortId(1);
    ASSERT_NE(DataManager::PlaySong, nullptr);
    AddLine(10.0f, 11.0f, 350.0f, 10.0f);
    Build();
    At(9.0f);
    LineRing* line = Line();
    // Arrows stand at 10.0, 10.2, 10.4, 10.6 and 10.8 s; the end itself at 11.0 gets none.
    ASSERT_EQ(line->arrows.size(), 5u) << "every 0.2 s before the end";
    const float r = setting->lineHeight - MeshGeneratorSetting().TutorialArrowHeight;
    // The short way from 350 to 10 is +20 degrees in 1 s, so 4 per arrow, and 362 wraps to 2.
    const float expected[] = {350.0f, 354.0f, 358.0f, 2.0f, 6.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        const e::Transform* t = line->arrows[i]->transform();
        EXPECT_NEAR(t->eulerAngles().z, expected[i], 1e-2f) << i;
        const float rad = expected[i] * e::Mathf::Deg2Rad;
        EXPECT_NEAR(t->position().x, r * std::cos(rad), 1e-3f) << i;
        EXPECT_NEAR(t->position().y, 1.653f + r * std::sin(rad), 1e-3f) << i;
        EXPECT_NEAR(t->position().z, (10.0f + 0.2f * static_cast<float>(i)) * song->speed, 1e-3f) << i;
    }
    EXPECT_NEAR(LineRing::ShortTurn(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(LineRing::ShortTurn(10.0f, 350.0f), -20.0f, 1e-4f);
    // A half turn could go either way; it comes out as +180.
    EXPECT_NEAR(LineRing::ShortTurn(0.0f, 180.0f), 180.0f, 1e-4f);

    // Held along the lane (which, unlike the arrows, turns the long way from 350 down to 10).
    song->angle = 350.0f;
    At(10.0f);
    ASSERT_FALSE(line->IsEnd());
    const e::GameObject* firstArrow = line->arrows.front().get();
    float t = 10.0f;
    while (t < 10.3f) {
        t += kFrame;
        // The lane turns by -340 degrees in its one second, about 5.7 a frame, so the runner has
        // to follow it each frame or the line would end.
        song->angle = 350.0f + (t - 10.0f) * (10.0f - 350.0f);
        // Frame and not At: an arrow goes when the shrinking lane's near end passes it, and the
        // lane shrinks by frame time.
        Frame(t);
    }
    ASSERT_FALSE(line->IsEnd());
    EXPECT_EQ(line->arrows.size(), 4u) << "the first arrow went once the lane's near end passed it";
    EXPECT_NE(line->arrows.front().get(), firstArrow);
    EXPECT_FALSE(e::ObjectPool::IsSpawned(firstArrow));
}

TEST_F(LineRingTest, LaneMeshHasAVertexPairEveryQuarterUnitAndOneQuadMore) {
    struct Case {
        float D;
        int vertices, indices;
    };
    // The number of vertex pairs is floor(D / 0.25) + 2, with six indices for each quad between
    // them. D = 2.6 gives 10 + 2 = 12 pairs, so 24 vertices and 11 * 6 = 66 indices.
    const Case cases[] = {{1.0f, 12, 30}, {0.3f, 6, 12}, {0.1f, 4, 6}, {2.6f, 24, 66}};
    for (const Case& c : cases) {
        const LineGenerate::ArcMesh mesh = LineRing::LaneMesh(80.0f, 100.0f, c.D, 0.25f, 1.3f, 7.0f, 2);
        EXPECT_EQ(static_cast<int>(mesh.vertices.size()), c.vertices) << c.D;
        EXPECT_EQ(static_cast<int>(mesh.triangles.size()), c.indices) << c.D;
        EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
        // An index at or past the vertex count would point outside the mesh.
        EXPECT_LT(*std::max_element(mesh.triangles.begin(), mesh.triangles.end()), c.vertices) << c.D;
        // The last pair sits at the far end, on the end angle.
        const e::Vector3 far = mesh.vertices[mesh.vertices.size() - 2];
        EXPECT_NEAR(far.z, c.D, 1e-5f);
        // The end angle of 100 plus the half width of 7; the start pair below is 80 + 7 and 80 -
        // 7.
        EXPECT_NEAR(std::atan2(far.y, far.x) * e::Mathf::Rad2Deg, 107.0f, 1e-3f);
    }
    const LineGenerate::ArcMesh mesh = LineRing::LaneMesh(80.0f, 100.0f, 1.0f, 0.25f, 1.3f, 7.0f, 2);
    EXPECT_NEAR(std::atan2(mesh.vertices[0].y, mesh.vertices[0].x) * e::Mathf::Rad2Deg, 87.0f, 1e-3f);
    EXPECT_NEAR(std::atan2(mesh.vertices[1].y, mesh.vertices[1].x) * e::Mathf::Rad2Deg, 73.0f, 1e-3f);
    EXPECT_NEAR(std::hypot(mesh.vertices[0].x, mesh.vertices[0].y), 1.3f, 1e-5f);
    // Each colour has a row 0.2 high, so colour 2 spans 0.4 to 0.6. The inset of 0.07 on both
    // sides gives 0.47 and 0.53.
    EXPECT_NEAR(mesh.uv[0].y, 0.07f + 2.0f * 0.2f, 1e-5f) << "inside colour 2's row";
    EXPECT_NEAR(mesh.uv[1].y, 3.0f * 0.2f - 0.07f, 1e-5f);
    EXPECT_NEAR(mesh.uv[2].x, 0.25f, 1e-5f);
    EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6), (std::vector<int>{0, 3, 1, 0, 2, 3}));
}

TEST_F(LineRingTest, HeldLaneShrinksBehindTheRunner) {
    AddLine(10.0f, 11.0f);
    LineRing* line = Start(10.0f);
    EXPECT_NEAR(line->oriDst, 10.0f, 1e-4f) << "1 s at speed 10";
    const int full = Vertices(line->m_GoLst[1].get());
    float t = 10.0f;
    for (int i = 0; i < 30; ++i) {
        t += kFrame;
        Frame(t);
    }
    ASSERT_FALSE(line->IsEnd());
    EXPECT_LT(Vertices(line->m_GoLst[1].get()), full);
    // The lane starts 2 units longer than the line's 10, and 0.5 s at speed 10 takes off 5,
    // leaving about 7. The tolerance of 0.2 covers one frame of travel, 0.167.
    EXPECT_NEAR(line->total, 10.0f + 2.0f - 0.5f * 10.0f, 0.2f) << "half a second run off the lane";
    EXPECT_NEAR(line->m_GoLst[1]->transform()->localPosition().z, line->ori_posz, 1e-4f);
    // The near end moves forward by what the length loses, from 98 to 103, so the far end stays at
    // 103 + 7 = 110, the depth of the end note.
    EXPECT_NEAR(line->ori_posz, 10.0f * 10.0f - 2.0f + 5.0f, 0.2f);
}

// Ticks follow song time: a line held from start to end gives all its ticks at any frame rate, a frame
// longer than several intervals gives them all at once, and leaving the lane ends the ticks at once.
TEST_F(LineRingTest, HeldTicksFollowSongTimeAtEveryFrameStep) {
    struct Case {
        float step, leaveAt;  // leaveAt 0: held to the end
        int ticks;
    };
    const Case cases[] = {
        {1.0f / 30.0f, 0.0f, 100}, {1.0f / 50.0f, 0.0f, 100}, {1.0f / 60.0f, 0.0f, 100},
        {1.0f / 120.0f, 0.0f, 100}, {1.0f / 240.0f, 0.0f, 100}, {0.001f, 0.0f, 100},
        {0.3f, 0.0f, 100},  // frames of 30 intervals
        // Away from 10.5 s: the last held frame was at 10.5 - 1/128 s, 49 ticks due by then.
        {1.0f / 128.0f, 10.5f, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", leave at " << c.leaveAt);
        chart.clear();
        sink->results.clear();
        AddLine(10.0f, 11.0f);
        LineRing* line = Start(10.0f);
        ASSERT_NE(line, nullptr);
        // 1 s at one tick per 10 ms.
        EXPECT_EQ(line->ticks.MaxPerfectCount, 100);
        int most = 0;
        // Counting starts at 1 because Start has already played the frame at 10.0 s.
        for (int i = 1; !line->IsEnd() && i < 5000; ++i) {
            const float t = 10.0f + c.step * static_cast<float>(i);
            song->angle = c.leaveAt > 0.0f && t >= c.leaveAt ? 200.0f : 90.0f;
            const int before = Scores(CollisionResult::PerfectLine);
            At(t);
            most = std::max(most, Scores(CollisionResult::PerfectLine) - before);
        }
        EXPECT_TRUE(line->IsEnd());
        EXPECT_EQ(Scores(CollisionResult::PerfectLine), c.ticks);
        // A line that was left gives one MissLine and no Perfect; one held to its end gives the
        // reverse.
        EXPECT_EQ(Scores(CollisionResult::Perfect), c.leaveAt > 0.0f ? 0 : 1);
        EXPECT_EQ(Scores(CollisionResult::MissLine), c.leaveAt > 0.0f ? 1 : 0);
        // Frames of 0.3 s fall at 10.3, 10.6, 10.9 and 11.2 and give 30, 30, 30 and the last 10,
        // since nothing is due past the line's end.
        if (c.step >= 0.3f) {
            EXPECT_EQ(most, 30) << "one long frame gives every tick that fell due in it";
        }
    }
}

}  // namespace
