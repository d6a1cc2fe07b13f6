/*
 * Drives a hold-line through a scripted song and checks what it scores, sends and draws. A test
 * fills `chart`, calls Build, then sets the runner's angle or depth and moves song time with At,
 * because a frame judges whatever is set at that moment. Judgements land in `sink`, messenger
 * names in `sent` and hit messages in `messages`; Clear empties these three so that a check sees
 * just the frames after it. Lanes, arcs and runner actions are read straight from the line.
 * BreakAc and StartAc are static, so the fixture resets them around each test.
 */
#include "track/LineRingNew.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "RingFixture.h"
#include "core/MeshGeneratorSetting.h"
#include "core/UtilsColorSO.h"
#include "data/DataManager.h"
#include "engine/core/Loop.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/DeviceInfo.h"
#include "track/TrackColorComponents.h"

namespace e = engine;
using trackfakes::Note;
using trackfakes::Ring;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Messages are recorded in order of arrival, so a test can compare a whole sequence with `sent` or
// count one name through Sent.
class LineRingNewTest : public trackfakes::RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        TrackColorComponents::Register();
        // The two actions are static and outlive their line, so without this reset one left by an
        // earlier test would still be set here.
        LineRingNew::BreakAc = nullptr;
        LineRingNew::StartAc = nullptr;
        // The payload of these messages is dropped; name and order are what the tests compare.
        for (const char* name : {"HidePlayLineEff", "ShowPlayLineEff", "LineMissRefresh", "JumpTrigger", "FlashEffect"})
            e::Messenger::AddListener(name, [this, name](const std::any&) { sent.push_back(name); });
        e::Messenger::AddListener("TriggerArea", [this](const std::any& data) {
            // The pointer form of any_cast gives null for a payload that is not a std::string, so
            // such a message is skipped instead of throwing.
            if (const auto* s = std::any_cast<std::string>(&data)) sent.push_back("TriggerArea " + *s);
        });
    }
    void TearDown() override {
        LineRingNew::BreakAc = nullptr;
        LineRingNew::StartAc = nullptr;
        RingTest::TearDown();
    }

    // A hold-line from `start` to `end`, AngleArea `width` about `mid` at its start and `endMid` at its end.
    void AddLine(float start, float end, float mid = 90.0f, float endMid = 90.0f, float width = 60.0f,
                 float endWidth = 60.0f, const std::string& endAction = {}) {
        // Both notes take colour index 2, which the lane's material test looks up in the gradient.
        // The end note goes in last, so a test that wants notes inside the line has to insert them
        // before it.
        chart.push_back(Ring(ItemType::LineRingNew, start, mid, width, 0.0f, 0.0f, 2));
        chart.push_back(Ring(ItemType::LineRingNewEnd, end, endMid, endWidth, 0.0f, 0.0f, 2, endAction));
    }
    LineRingNew* Line(int nth = 0) {
        // `nth--` runs only after the cast has succeeded, so items of another type do not use up
        // the count. Null comes back when there are fewer lines than asked for.
        for (const auto& item : items()->Items())
            if (auto* line = dynamic_cast<LineRingNew*>(item.get()); line && nth-- == 0) return line;
        return nullptr;
    }
    // Shows the first line a second before `start` and starts its hold with the runner at `angle`.
    LineRingNew* Start(float start, float angle = 90.0f) {
        Build();
        At(start - 1.0f);
        // The angle has to be set before the second At, since that frame judges the start arc.
        song->angle = angle;
        At(start);
        return Line();
    }
    int Scores(CollisionResult r) const {
        // Ticks, misses and the end's Perfect all arrive as "Score" entries and differ by their
        // result; entries of another kind are left out.
        return static_cast<int>(std::count_if(sink->results.begin(), sink->results.end(), [r](const auto& j) {
            return j.kind == "Score" && j.result == r;
        }));
    }
    int Sent(const std::string& name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }
    // Vibrations are not among the records emptied here, so a test on them compares with a count
    // taken beforehand.
    void Clear() {
        sink->results.clear();
        sent.clear();
        messages.clear();
    }
    static e::GameObject* Part(const LineRingNew* line, const std::string& prefix, std::size_t lane = 0) {
        // A part's name is its prefix followed by the line's DataIndex, and the search starts at
        // the container of the chosen lane. Where several children share a name, as the light
        // arrows do, this gives just one of them.
        e::Transform* found = line->Lanes()[lane].container->transform()->Find(
            prefix + std::to_string(line->RingDataGet()->DataIndex));
        return found ? found->gameObject() : nullptr;
    }
    // -1 means that the part or its filter is absent, which keeps it apart from 0, the count of a
    // part that exists with an empty mesh.
    static int Vertices(e::GameObject* part) {
        auto* filter = part ? part->GetComponent<e::MeshFilter>() : nullptr;
        return filter ? filter->sharedMesh()->vertexCount() : -1;
    }

    struct Held {
        int ticks = 0, misses = 0;
    };
    // One line of 2 s from 10 s held at `step`, the runner away from `leaveFrom` to `leaveTo`; `cap` replaces
    // the line's MaxPerfectCount when 0 or more.
    Held Hold(float step, float leaveFrom = 0.0f, float leaveTo = 0.0f, int cap = -1) {
        // Starting from an empty chart lets one test call this again and again without lines
        // piling up.
        chart.clear();
        AddLine(10.0f, 12.0f);
        Build();
        At(9.0f);
        LineRingNew* line = Line();
        // A tick falls due every 10 ms, so 2 s make 200.
        EXPECT_EQ(line->ticks.MaxPerfectCount, 200);
        // The cap is replaced after the line has been shown and before its first held frame, so it
        // applies to the whole hold.
        if (cap >= 0) line->ticks.MaxPerfectCount = cap;
        Clear();
        mostInAFrame = 0;
        // The bound on `i` stops the loop if the line never reaches its end.
        for (int i = 0; !line->IsEnd() && i < 100000; ++i) {
            // The time is worked out from `i` instead of being summed up, so rounding errors do
            // not grow over the 2000 frames of a 1 ms step.
            const float t = 10.0f + step * static_cast<float>(i);
            // The window includes `leaveFrom` and excludes `leaveTo`; with both at 0 it is never
            // entered. At 200 degrees the runner is 110 from the lane's middle, far beyond the 35
            // it holds.
            song->angle = t >= leaveFrom && t < leaveTo ? 200.0f : 90.0f;
            const int before = Scores(CollisionResult::PerfectLine);
            At(t);
            // The difference from the count before At is what this one frame gave.
            mostInAFrame = std::max(mostInAFrame, Scores(CollisionResult::PerfectLine) - before);
            if (i == 0) {
                EXPECT_EQ(Scores(CollisionResult::PerfectLine), 0) << "no tick is due at the line's start";
            }
        }
        return {Scores(CollisionResult::PerfectLine), Scores(CollisionResult::MissLine)};
    }

    std::vector<std::string> sent;
    int mostInAFrame = 0;  // the most ticks one frame of the last Hold gave
};

// ASSERT_NE needs a void function and returns from this helper only, so after a null object the
// calling test carries on with the failure recorded.
void ExpectAt(e::GameObject* obj, e::Vector3 local, const std::string& what) {
    ASSERT_NE(obj, nullptr) << what;
    const e::Vector3 p = obj->transform()->localPosition();
    EXPECT_NEAR(p.x, local.x, 1e-3f) << what;
    EXPECT_NEAR(p.y, local.y, 1e-3f) << what;
    EXPECT_NEAR(p.z, local.z, 1e-3f) << what;
}

// The lane holds half its width plus 5 degrees each side, and the middle it is measured from moves
// linearly from the start's angle to the end's.
TEST_F(LineRingNewTest, HoldKeepsWithinFiveDegreesOutsideTheLaneAsItsAngleMoves) {
    struct Case {
        float endMid, q, offset;
        bool inside;
    };
    const Case cases[] = {
        {90.0f, 0.25f, 34.0f, true},   // a 60-degree lane holds 35 degrees each side
        {90.0f, 0.25f, 35.0f, false},  // rate 0 on the edge
        {90.0f, 0.25f, -34.0f, true},
        {150.0f, 0.5f, 34.0f, true},  // the lane's angle is 120 half-way to 150
        {150.0f, 0.5f, 35.0f, false},
        {150.0f, 0.5f, -35.0f, false},
        {150.0f, 0.75f, 0.0f, true},  // 135
    };
    for (const Case& c : cases) {
        chart.clear();
        AddLine(10.0f, 12.0f, 90.0f, c.endMid);
        LineRingNew* line = Start(10.0f);
        ASSERT_NE(line, nullptr);
        // For endMid 150 at q 0.5 this gives 90 + 0.5 * 60 = 120, so an offset of 34 puts the
        // runner at 154, inside the edge at 155.
        const float M = 90.0f + c.q * (c.endMid - 90.0f);
        song->angle = M + c.offset;
        Clear();
        // q is the share of the 2 s line that has passed: 0.25 is song time 10.5.
        At(10.0f + 2.0f * c.q);
        ASSERT_FALSE(sink->results.empty());
        // One frame can give many ticks, 50 of them at q 0.25, so the last result stands for the
        // frame.
        EXPECT_EQ(sink->results.back().result, c.inside ? CollisionResult::PerfectLine : CollisionResult::MissLine)
            << c.endMid << " at q " << c.q << ", " << c.offset << " off";
        // The effect message comes once per held frame, however many ticks that frame gave.
        EXPECT_EQ(Sent("ShowPlayLineEff"), c.inside ? 1 : 0);
        if (c.inside) {
            EXPECT_NEAR(line->GetAngle(), M, 1e-3f) << "the steering angle follows the lane";
        }
    }
}

TEST_F(LineRingNewTest, EveryFrameOutsideMissesAndTheHoldResumesOnReturn) {
    AddLine(10.0f, 12.0f);
    // A ring after the line keeps the line from being the chart's last item, which would get no
    // end action.
    chart.push_back(Ring(ItemType::Ring2DRingforge, 15.0f, 90.0f, 40.0f));
    // The depth at the hold's start is the zero point for what the runner travels along the lane,
    // which the effect's position below relies on.
    song->depth = 1.0f;
    LineRingNew* line = Start(10.0f);
    ASSERT_NE(line, nullptr);
    e::GameObject* speedLine = line->Lanes()[0].speedLine.get();
    ASSERT_NE(speedLine, nullptr);
    EXPECT_TRUE(speedLine->activeSelf()) << "the hold start shows the speed line";

    song->angle = 200.0f;
    float t = 10.0f;
    Clear();
    t += kFrame;
    At(t);
    // One frame outside sends exactly this, in this order: the effect is hidden, the break action
    // runs, and the request to renumber the lines comes last.
    EXPECT_EQ(sent, (std::vector<std::string>{"HidePlayLineEff", "TriggerArea side3", "JumpTrigger", "LineMissRefresh"}));
    // Nine more frames, ten with the one above.
    for (int i = 1; i < 10; ++i) At(t += kFrame);
    EXPECT_EQ(Scores(CollisionResult::MissLine), 10);
    EXPECT_EQ(sink->results.size(), 10u) << "MissLine only: no Miss, no diamonds";
    EXPECT_EQ(Sent("JumpTrigger"), 10) << "the break action each frame";
    EXPECT_EQ(Sent("LineMissRefresh"), 10);
    EXPECT_EQ(Sent("ShowPlayLineEff"), 0);
    EXPECT_FALSE(speedLine->activeSelf());
    // The effect is moved out of sight and stays spawned, so the hold can bring the same object
    // back on return.
    ExpectAt(line->_useEff.get(), LineRingNew::kOutOfSight, "the line effect");
    // Leaving costs a MissLine per frame but does not end the hold.
    EXPECT_TRUE(line->m_IsTirgger);
    EXPECT_FALSE(line->IsEnd());

    song->angle = 95.0f;
    song->depth = 4.0f;
    Clear();
    // The time of the last frame away is kept before `t` moves on, since the ticks owed are the
    // difference between the two.
    const float away = t;
    At(t += kFrame);
    // The last frame away is about 166.7 ms into the line with 16 ticks due, this one 183.3 ms
    // with 18, so two are given and the 16 stay lost.
    EXPECT_EQ(Scores(CollisionResult::PerfectLine), LineTicks::DueBy(10.0f, t, 10) - LineTicks::DueBy(10.0f, away, 10))
        << "only the ticks due since the last frame away";
    EXPECT_EQ(Sent("ShowPlayLineEff"), 1);
    EXPECT_EQ(Sent("TriggerArea side1"), 1) << "the shared start action, every held frame";
    e::GameObject* effect = line->_useEff.get();
    // The runner has travelled 4 - 1 = 3 units since the hold began, and the effect trails by
    // 1.25, which puts it at 1.75 in the lane.
    ExpectAt(effect, {0.0f, 0.0f, 4.0f - 1.0f - 1.25f}, "the effect trails the runner");
    // The effect is turned to the runner's own 95 degrees plus 90, not to the lane's angle.
    EXPECT_NEAR(effect->transform()->localEulerAngles().z, 185.0f, 1e-3f);
    EXPECT_EQ(effect->transform()->parent(), line->Lanes()[0].container->transform());
}

TEST_F(LineRingNewTest, StartHoldsWhateverItsJudgementAndVibratesOnlyOnAHit) {
    struct Case {
        float offset;
        bool vibrates;
    };
    // The start arc takes 45 degrees each side; no song playing: Perfect from rate 0.1.
    for (const Case c : {Case{0.0f, true}, Case{42.0f, true}, Case{50.0f, false}}) {
        chart.clear();
        AddLine(10.0f, 12.0f);
        Build();
        At(9.0f);
        song->angle = 90.0f + c.offset;
        // Taken before the start frame, so the check below counts just what that frame added.
        const std::size_t vibrations = Vibrations().size();
        Clear();
        At(10.0f);
        LineRingNew* line = Line();
        EXPECT_TRUE(line->m_IsTirgger) << c.offset;
        EXPECT_TRUE(line->LineInUseStart());
        EXPECT_TRUE(line->IsInUse());
        EXPECT_FALSE(line->LineInUseEnd());
        ASSERT_EQ(Vibrations().size(), vibrations + (c.vibrates ? 1u : 0u)) << c.offset;
        if (c.vibrates) {
            EXPECT_EQ(Vibrations().back(), 20);
        }
        EXPECT_TRUE(messages.empty()) << "no hit message for the start";
        for (CollisionResult r : {CollisionResult::Perfect, CollisionResult::Normal, CollisionResult::Miss})
            EXPECT_EQ(Scores(r), 0) << "the start is not scored";
        // The arc is moved far away but stays in m_GoLst; it goes back to the pool when the line
        // ends.
        ExpectAt(line->m_GoLst[0].get(), {100000.0f, 100000.0f, 100000.0f}, "the start arc goes");

        song->angle = 90.0f;
        Clear();
        At(10.5f);
        // 0.5 s hold 50 ticks. None was due in the start frame, so even a start beside the lane
        // loses nothing.
        EXPECT_EQ(Scores(CollisionResult::PerfectLine), 50) << "held after a start at " << c.offset;
    }
}

TEST_F(LineRingNewTest, EndScoresPerfectOnTheEndArcAndReleasesTheLine) {
    struct Case {
        float offset;  // from the end arc's middle; 100 degrees wide, it takes 65 each side, the lane 35
        bool perfect;
    };
    // 50 degrees is off the lane but on the end arc, 70 is off both. The pair shows that the last
    // frame is judged by the arc and not by the lane.
    for (const Case c : {Case{50.0f, true}, Case{70.0f, false}}) {
        chart.clear();
        AddLine(10.0f, 12.0f, 90.0f, 90.0f, 60.0f, 100.0f, "flicker");
        chart.push_back(Ring(ItemType::Ring2DRingforge, 15.0f, 90.0f, 40.0f));
        LineRingNew* line = Start(10.0f);
        // The loop stops short of 12 s, so the line is still held when the runner is moved and
        // At(12) is its end frame.
        for (float t = 10.0f + kFrame; t < 12.0f - kFrame; t += kFrame) At(t);
        // The Refs are copied because the line lets go of its objects at the end. A Ref to a
        // destroyed object tests false, which the container check uses.
        const e::Ref<e::GameObject> container = line->Lanes()[0].container;
        const e::Ref<e::GameObject> effect = line->_useEff;
        ASSERT_TRUE(container && effect);
        const std::size_t idle = IdleRings();
        song->angle = 90.0f + c.offset;
        Clear();
        At(12.0f);
        EXPECT_EQ(Scores(CollisionResult::Perfect), c.perfect ? 1 : 0) << c.offset;
        EXPECT_EQ(Scores(CollisionResult::MissLine), 0) << "the end frame judges the end arc only";
        EXPECT_EQ(messages.empty(), !c.perfect) << "the Perfect's hit message";
        // The sequence is the same for both offsets: a missed end arc withholds the Perfect but
        // not the actions.
        EXPECT_EQ(sent, (std::vector<std::string>{"HidePlayLineEff", "FlashEffect", "TriggerArea side3", "JumpTrigger"}))
            << "the end note's actions, then the break action";
        EXPECT_TRUE(line->IsEnd());
        EXPECT_TRUE(line->LineInUseEnd());
        EXPECT_FALSE(line->m_IsTirgger);
        EXPECT_TRUE(line->m_GoLst.empty());
        EXPECT_EQ(IdleRings(), idle + 2) << "both arcs back in the pool";
        EXPECT_FALSE(e::ObjectPool::IsSpawned(effect.get())) << "the line effect is recycled";
        // The pool checks above hold at once, while the container is looked at after an engine
        // step.
        e::Loop::Step();
        EXPECT_FALSE(container) << "the lane container goes with its meshes";
        Clear();
        At(12.1f);
        EXPECT_TRUE(sink->results.empty()) << "an ended line does nothing more";
    }
}

TEST_F(LineRingNewTest, BlackHoleLineHoldsBothLanesAndReleasesThem) {
    // The line lies between the two black hole notes, at 9.5 and 13 s, and that makes it a black
    // hole line with a mirrored second lane.
    chart.push_back(Note(ItemType::BlackHoleRing, 9.5f));
    AddLine(10.0f, 12.0f, 0.0f, 0.0f);
    chart.push_back(Note(ItemType::BlackHoleRingEnd, 13.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 15.0f, 90.0f, 40.0f));
    Build();
    At(9.0f);
    LineRingNew* line = Line();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->m_IsBlackHole);
    // Each lane adds its start arc, its container and its end arc, in that order, so index 3 is
    // the mirrored start arc.
    ASSERT_EQ(line->m_GoLst.size(), 6u);
    ASSERT_EQ(line->Lanes().size(), 2u);
    const e::Mesh& mirrored = *Part(line, LineRingNew::kBaseName, 1)->GetComponent<e::MeshFilter>()->sharedMesh();
    const e::Vector3 edge = mirrored.vertices()[0];
    // The first vertex lies on the upper edge, 180 + 30 = 210 degrees, which atan2 reports as
    // -150.
    EXPECT_NEAR(std::atan2(edge.y, edge.x) * e::Mathf::Rad2Deg, -150.0f, 1e-3f) << "the mirror of 0 is 180";
    std::vector<e::Ref<e::GameObject>> containers{line->Lanes()[0].container, line->Lanes()[1].container};

    song->angle = 0.0f;
    At(10.0f);
    ExpectAt(line->m_GoLst[3].get(), {100000.0f, 100000.0f, 100000.0f}, "the mirrored start arc goes");
    EXPECT_TRUE(line->Lanes()[1].speedLine->activeSelf());
    for (float t = 10.0f + kFrame; t < 12.0f - kFrame; t += kFrame) At(t);
    const std::size_t idle = IdleRings();
    song->angle = 180.0f;  // on the mirrored end arc
    Clear();
    At(12.0f);
    // Reaching either of the two end arcs is enough, and it gives one Perfect for the line, not
    // one per lane.
    EXPECT_EQ(Scores(CollisionResult::Perfect), 1);
    EXPECT_EQ(IdleRings(), idle + 4) << "both lanes' arcs";
    e::Loop::Step();
    EXPECT_FALSE(containers[0] || containers[1]);
}

// Ticks follow song time: held from start to end a line gives its MaxPerfectCount at any frame step, a
// frame of several intervals gives them all, the ticks due while away are lost, and the cap holds.
TEST_F(LineRingNewTest, HeldTicksFollowSongTimeUpToTheLinesMaximum) {
    for (float step : {1.0f / 30.0f, 1.0f / 50.0f, 1.0f / 60.0f, 1.0f / 120.0f, 1.0f / 240.0f, 0.001f}) {
        const Held full = Hold(step);
        EXPECT_EQ(full.ticks, 200) << "step " << step;
        EXPECT_EQ(full.misses, 0) << "step " << step;
    }

    EXPECT_EQ(Hold(0.25f).ticks, 200);
    // mostInAFrame belongs to the latest Hold, so this check has to follow its call directly. 0.25
    // s over 10 ms gives the 25.
    EXPECT_EQ(mostInAFrame, 25) << "a frame of 25 intervals gives all 25";

    // Away from 11.0 to 11.5 s at 1/128 s: 99 ticks due by the last held frame, 150 by the last one away.
    const Held away = Hold(1.0f / 128.0f, 11.0f, 11.5f);
    // 0.5 s at 128 frames a second are 64 frames. The step is a power of two, so 11.0 and 11.5
    // fall exactly on frames and the count does not hang on rounding.
    EXPECT_EQ(away.misses, 64);
    EXPECT_EQ(away.ticks, 200 - 50) << "the ticks due while away are lost, the rest given on return";

    EXPECT_EQ(Hold(0.001f, 0.0f, 0.0f, 50).ticks, 50) << "never more than MaxPerfectCount";
    // The first frame of 0.5 s already has 50 ticks due and uses up the cap, so the frames after
    // it must add none.
    EXPECT_EQ(Hold(0.5f, 0.0f, 0.0f, 50).ticks, 50) << "nor in long frames";
}

TEST_F(LineRingNewTest, ChainedLinesAlternateTheirRunnerActions) {
    AddLine(10.0f, 12.0f);
    for (float t : {10.5f, 11.0f, 11.5f})  // inside the first line, before its end note
        chart.insert(chart.end() - 1, Note(ItemType::Diamond, t, 90.0f));
    // This line starts 0.0008 s after the first one ends and still counts as chained, so it gets
    // index 2. The next leaves a gap of 0.002 s and starts again at 1.
    AddLine(12.0008f, 13.0f);
    AddLine(13.002f, 14.0f);
    chart.push_back(Ring(ItemType::Ring2DRingforge, 16.0f, 90.0f, 40.0f));
    Build();
    At(9.5f);
    struct Expect {
        int index, inside;
        const char *start, *end;
    };
    const Expect expected[] = {{1, 3, "side1", "side3"}, {2, 0, "jump1", "side2"}, {1, 0, "side1", "side3"}};
    for (int i = 0; i < 3; ++i) {
        LineRingNew* line = Line(i);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->LineIndex, expected[i].index) << i;
        EXPECT_EQ(line->CenterRingCount(), expected[i].inside) << i;
        ASSERT_TRUE(line->m_roleAction && line->sideAction);
        EXPECT_EQ(line->m_roleAction->ActionName(), expected[i].start) << i;
        EXPECT_EQ(line->sideAction->ActionName(), expected[i].end) << i;
    }

    LineRingNew* first = Line();
    const float due = 12.0f - first->sideAction->ActionDelay() * DataManager::TimeRate;
    // If the delay were shorter than two frames, the loop below could not stop clear of the line's
    // end, and the check would prove nothing about running early.
    ASSERT_LT(due, 12.0f - 2.0f * kFrame);
    song->angle = 90.0f;
    float t = 10.0f;
    // Stops before `due`, so the action is still waiting until the At(due) that follows.
    for (; t + kFrame < due; t += kFrame) At(t);
    EXPECT_TRUE(first->sideAction->Active());
    At(due);
    EXPECT_FALSE(first->sideAction->Active()) << "the end action runs its delay before the end";

    // The same line with nothing after it.
    chart.clear();
    AddLine(10.0f, 12.0f);
    Build();
    At(9.5f);
    EXPECT_EQ(Line()->sideAction, nullptr) << "the last item has no end action";
}

TEST_F(LineRingNewTest, LaneIsMadeOfNamedPartsWithColouredMaterialCopies) {
    // The memory size decides the phone level, and the vertex counts below hold for level 3, so it
    // is set before the line is built.
    platform::DeviceInfo::SetSystemMemorySizeOverride(8000);
    ASSERT_EQ(Utils::GetPhoneLevel(), 3);
    // White sources make a tint visible: a part's copy must show the line's colour while the
    // source stays white.
    for (auto& m : song->laneMaterials) {
        m = std::make_shared<e::Material>();
        m->SetColor("_Color", e::Color::white());
    }
    AddLine(10.0f, 12.0f);  // colour index 2, 20 track units long
    Build();
    At(9.0f);
    LineRingNew* line = Line();
    ASSERT_EQ(line->Lanes().size(), 1u);
    e::GameObject* container = line->Lanes()[0].container.get();
    EXPECT_EQ(container->name(), "NewLine");
    EXPECT_EQ(container->transform()->parent(), items()->RootObj()->transform());
    // The speed is 10 units a second, so the note at 10 s lies at depth 100 and the end at 120.
    // The start arc sits 0.01 nearer, at 99.99.
    ExpectAt(container, {0.0f, 0.0f, 100.0f}, "the lane container at the note's depth");
    ASSERT_EQ(line->m_GoLst.size(), 3u);
    EXPECT_EQ(line->m_GoLst[1].get(), container);
    ExpectAt(line->m_GoLst[0].get(), {0.0f, 0.0f, 10.0f * 9.999f}, "the start arc");
    ExpectAt(line->m_GoLst[2].get(), {0.0f, 0.0f, 120.0f}, "the end arc");

    const auto& keys = Utils::ColorTools()->GetGradient(GradientType::Gradient)->colorKeys();
    const e::Color colour = keys[2].color;
    struct Expect {
        const char* prefix;
        ISongContext::LaneMaterial material;
        int vertices;
    };
    // The arrow part joins ten pieces of 2 * 16 vertices in one mesh; a light arrow further down
    // is a single such piece.
    const Expect parts[] = {
        {LineRingNew::kBaseName, ISongContext::LaneMaterial::Base, 4 * 122},
        {LineRingNew::kSideLineRightName, ISongContext::LaneMaterial::SideLine, 4 * 22},  // top tier: 1 degree
        {LineRingNew::kSideLineLeftName, ISongContext::LaneMaterial::SideLine, 4 * 22},
        {LineRingNew::kArrowName, ISongContext::LaneMaterial::Arrow, 10 * 2 * 16},
    };
    for (const Expect& p : parts) {
        e::GameObject* part = Part(line, p.prefix);
        ASSERT_NE(part, nullptr) << p.prefix;
        EXPECT_EQ(Vertices(part), p.vertices) << p.prefix;
        const e::MaterialPtr m = part->GetComponent<e::MeshRenderer>()->sharedMaterial();
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m, song->laneMaterials[static_cast<int>(p.material)]) << "a copy";
        EXPECT_EQ(m->GetColor("_Color"), colour) << p.prefix;
    }
    EXPECT_EQ(song->laneMaterials[0]->GetColor("_Color"), e::Color::white()) << "the source stays";
    EXPECT_NEAR(Part(line, LineRingNew::kArrowName)->transform()->localRotation().eulerAngles().z, 180.0f, 1e-3f);

    MeshGeneratorSetting defaults;
    std::vector<e::GameObject*> lights;
    // The four light arrows share one name, so the children are walked instead of using Part.
    // Their order has to match the index into the alpha and `_Mul` settings.
    for (e::Transform* child : container->transform()->children())
        if (child->gameObject()->name() == LineRingNew::kLightArrowName + std::to_string(chart[0].DataIndex))
            lights.push_back(child->gameObject());
    ASSERT_EQ(lights.size(), 4u);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const e::MaterialPtr m = lights[i]->GetComponent<e::MeshRenderer>()->sharedMaterial();
        EXPECT_NEAR(m->GetColor("_Color").a, defaults.LightArrowAlpha[i], 1e-6f);
        EXPECT_FLOAT_EQ(m->GetFloat("_Mul"), defaults.LightArrowMul[i]);
        EXPECT_EQ(Vertices(lights[i]), 2 * 16) << "one piece";
        ExpectAt(lights[i], LineRingNew::kOutOfSight, "a light arrow before the hold");
    }
    e::GameObject* speedLine = line->Lanes()[0].speedLine.get();
    ASSERT_NE(speedLine, nullptr);
    EXPECT_EQ(speedLine->transform()->parent(), container->transform());
    EXPECT_FALSE(speedLine->activeSelf());
}

TEST_F(LineRingNewTest, LightArrowsAndSpeedLineFollowTheRunner) {
    // Ten periods take 18.1875 units and an eleventh would need 20.006, so just ten whole pieces
    // fit.
    constexpr float P = 1.81875f;  // 10 pieces along a 20-unit lane
    AddLine(10.0f, 12.0f);
    // A start depth other than 0 shows that travel is measured from where the hold began.
    song->depth = 5.0f;
    LineRingNew* line = Start(10.0f);
    const auto& lights = line->Lanes()[0].lightArrows;
    ASSERT_EQ(lights.size(), 4u);
    struct Case {
        float travelled;
        int pieces[4];  // -1: out of sight
    };
    // Light i stands on piece ceil(travelled / P) + 1 - i if that is between 0 and 9. After 18.5
    // units the ceiling is 11, so the lights ask for 12, 11, 10 and 9, and the last alone is
    // placed.
    const Case cases[] = {
        {0.0f, {1, 0, -1, -1}},
        {4.0f, {4, 3, 2, 1}},        // the runner over piece 3 (ceiling of 2.2)
        {18.5f, {-1, -1, -1, 9}},    // past the last piece
    };
    float t = 10.0f;
    for (const Case& c : cases) {
        song->depth = 5.0f + c.travelled;
        // Song time moves by one frame per case while the depth jumps, so the positions must come
        // from the depth.
        At(t += kFrame);
        for (int i = 0; i < 4; ++i)
            ExpectAt(lights[static_cast<std::size_t>(i)].get(),
                     c.pieces[i] < 0 ? LineRingNew::kOutOfSight : e::Vector3{0.0f, 0.0f, P * static_cast<float>(c.pieces[i])},
                     "light arrow " + std::to_string(i) + " at " + std::to_string(c.travelled));
        ExpectAt(line->Lanes()[0].speedLine.get(), {0.0f, 0.0f, c.travelled + 1.0f}, "the speed line");
    }

    chart.clear();
    AddLine(10.0f, 10.1f);  // one unit long, shorter than a period
    LineRingNew* shortLine = Start(10.0f);
    // 0.1 s is 1 unit, less than one period of 1.81875, so no whole piece fits and the lights have
    // nowhere to go.
    EXPECT_EQ(shortLine->lightPieceCount, 0);
    song->depth = 5.5f;
    At(10.05f);
    for (const auto& light : shortLine->Lanes()[0].lightArrows) ExpectAt(light.get(), LineRingNew::kOutOfSight, "never placed");
}

TEST_F(LineRingNewTest, LineWithoutSizeBuildsEmptyPartsLogsOnceAndIsStillJudged) {
    struct Case {
        float width, end;
    };
    for (const Case c : {Case{0.0f, 12.0f}, Case{60.0f, 10.0f}}) {
        chart.clear();
        AddLine(10.0f, c.end, 90.0f, 90.0f, c.width, 60.0f);
        chart.push_back(Ring(ItemType::Ring2DRingforge, 15.0f, 90.0f, 40.0f));
        // The log goes on across both cases, so the count is compared with the one taken here.
        const int logged = mLog.Count("built empty");
        Clear();
        Build();
        At(9.0f);
        LineRingNew* line = Line();
        EXPECT_EQ(mLog.Count("built empty"), logged + 1) << c.width << " x " << c.end;
        // 0 and not -1: the part is there, with an empty mesh.
        EXPECT_EQ(Vertices(Part(line, LineRingNew::kBaseName)), 0);
        song->angle = 90.0f;
        At(10.0f);
        // With start and end both at 10 s, one frame begins the hold and ends it.
        EXPECT_EQ(line->IsEnd(), c.end == 10.0f) << "a line without duration is at its end from its first frame";
        // Skipped for the line that has ended already; the limit of 12.5 s keeps a line that does
        // not end from looping on.
        for (float t = 10.0f + kFrame; !line->IsEnd() && t < 12.5f; t += kFrame) At(t);
        EXPECT_TRUE(line->IsEnd());
        EXPECT_EQ(Scores(CollisionResult::Perfect), 1) << "the end is judged";
        if (c.width == 0.0f) {
            EXPECT_GT(Scores(CollisionResult::PerfectLine), 100) << "a 0-wide lane holds 5 degrees";
        }
        EXPECT_EQ(mLog.Count("built empty"), logged + 1) << "once per line";
    }
}

}  // namespace
