// The ray blockers the item manager places with a track: reproducible from the chart, within the difficulty's
// counts and gaps, sorted and bound to the items at their times.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RingFixture.h"
#include "core/MeshGeneratorSetting.h"
#include "data/tables/SongData.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "track/RayBlocker.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

// A copy of what the tests compare about one blocker, so a placement can still be read after a
// later Build. The defaulted == compares the floats exactly: a repeated placement has to match to
// the last bit, not just closely.
struct Placed {
    std::string kind;
    float time, midAngle;
    int dir;
    float offset;
    bool bound;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.kind << "@" << p.time << " mid " << p.midAngle << " dir " << p.dir << " off " << p.offset
               << (p.bound ? " bound" : "");
}

class ItemManagerBlockerTest : public trackfakes::RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        DataManager::SetSettlementTimes(1);  // past the first results screen: the table switches both kinds on
        DataManager::SetIsUseSpecBlocker(false);
        mesh = Utils::MeshGeneratorSetting();
        // The setting object is shared through its pointer, so tests that write to `mesh` change
        // it for others too. TearDown and some tests copy `saved` back into the same object.
        saved = *mesh;
        // Difficulty 4 selects index 3, which is why the tests below write to SingleRayCount[3]
        // and FourRayCount[3].
        song.Hard = 4;
        DataManager::PlaySong = &song;
    }
    void TearDown() override {
        *mesh = saved;
        // `song` is a member of this fixture, so the static pointer has to be dropped before the
        // fixture is destroyed.
        DataManager::PlaySong = nullptr;
        RingTest::TearDown();
    }
    // Builds the items from the current `chart` and flattens the resulting blockers in list order.
    // Chart, difficulty, settings and the developer switch must therefore be set before the call,
    // and log lines are checked after it.
    std::vector<Placed> Place() {
        Build();
        std::vector<Placed> out;
        for (const auto& ref : items()->rayBlockers) {
            RayBlocker* b = ref.get();
            // The first cast that succeeds names the kind, so a blocker is counted once even if it
            // matches several types. A "?" would be found by none of the counts.
            std::string kind = dynamic_cast<SpecRayBlocker*>(b)    ? "fan"
                               : dynamic_cast<FourRayBlocker*>(b)  ? "cross"
                               : dynamic_cast<SingleRayBlocker*>(b) ? "single"
                                                                    : "?";
            // Blockers that are not a FourRayBlocker report an offset of 0, which keeps the
            // comparison of two placements defined for them.
            const auto* cross = dynamic_cast<FourRayBlocker*>(b);
            out.push_back({kind, b->time, b->midAngle, b->dir, cross ? cross->offsetAngle : 0.0f, !b->bindItem.expired()});
        }
        return out;
    }
    static int Count(const std::vector<Placed>& placed, const std::string& kind) {
        int n = 0;
        for (const Placed& p : placed) n += p.kind == kind ? 1 : 0;
        return n;
    }
    // Plain rings every `gap` seconds from `from`, `count` of them, at varied angles and widths.
    void Rings(float from, float gap, int count) {
        // Ring 10, for example, gets angle 370 mod 360 = 10 and width 30 + (10 mod 3) x 10 = 40.
        for (int i = 0; i < count; ++i)
            chart.push_back(Ring(ItemType::Ring2DRingforge, from + gap * static_cast<float>(i),
                                 static_cast<float>((37 * i) % 360), 30.0f + static_cast<float>(i % 3) * 10.0f));
    }

    SongData song;
    std::shared_ptr<MeshGeneratorSetting> mesh;
    MeshGeneratorSetting saved;
};

TEST_F(ItemManagerBlockerTest, TheSameChartPlacesTheSameBlockersEveryTime) {
    Rings(1.0f, 0.5f, 30);
    // These rings lie 2.5 s apart, wide enough for crosses at the midpoints. The 0.5 s spacing of
    // the first group is too narrow for that and supplies plain rings only.
    Rings(17.0f, 2.5f, 40);
    chart.push_back(Ring(ItemType::ColorRing, 117.5f, 90.0f, 40.0f));
    const std::vector<Placed> first = Place();
    ASSERT_GT(Count(first, "cross"), 2);
    ASSERT_GT(Count(first, "single"), 2);
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_LE(first[i - 1].time, first[i].time) << "sorted by time";
    for (const Placed& p : first) {
        EXPECT_TRUE(p.dir == 1 || p.dir == -1) << p;
        if (p.kind != "single") {
            EXPECT_GE(p.offset, 0.0f) << p;
            EXPECT_LE(p.offset, 89.0f) << p;
        }
    }
    // One bound single ray is enough here: binding can pass over a ray even when a ring has
    // exactly its time.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const Placed& p) { return p.kind == "single" && p.bound; }));
    for (int i = 0; i < 17; ++i) e::Random::value();  // other draws in between
    EXPECT_EQ(Place(), first);
    // The draws above moved the shared generator on, and this reseeds it. Equal results after both
    // show that placement does not depend on the state the generator happens to be in.
    e::Random::InitState(12345);
    EXPECT_EQ(Place(), first);
}

TEST_F(ItemManagerBlockerTest, DifficultyOneGetsNoCrossesAndAtMostThreeSingleRays) {
    // The 4 s gaps would give plenty of midpoints for crosses, so finding none is the effect of
    // the difficulty and not of the chart.
    Rings(1.0f, 4.0f, 40);
    song.Hard = 1;
    const std::vector<Placed> placed = Place();
    EXPECT_EQ(Count(placed, "cross"), 0);
    EXPECT_EQ(Count(placed, "single"), 3);
    EXPECT_FALSE(mLog.Contains("avlTime")) << "the crosses are not even looked for";
    for (std::size_t i = 1; i < placed.size(); ++i)
        EXPECT_GE(placed[i].time - placed[i - 1].time, saved.SingleRayInter) << placed[i];
}

TEST_F(ItemManagerBlockerTest, CrossCandidatesAreWideGapsMidpointsAndColourRings) {
    // Two notes, the first a plain ring at 10 and the second `gap` seconds later, with the
    // candidate list that the build must log.
    struct Case {
        float gap;
        ItemType later;
        const char* candidates;
    };
    // A gap of exactly 2 s is wide enough and gives its midpoint, 10 + 2 / 2 = 11; 1.99 s is not.
    // A colour ring after a narrow gap is a candidate at its own time, 11.99, but after a wide gap
    // only the midpoint 11.25 is listed and the colour ring at 12.5 is not.
    const Case cases[] = {
        {2.0f, ItemType::Ring2DRingforge, "avlTime: 11, count: 1"},
        {1.99f, ItemType::Ring2DRingforge, "avlTime: , count: 0"},
        {1.99f, ItemType::ColorRing, "avlTime: 11.99, count: 1"},
        {2.5f, ItemType::ColorRing, "avlTime: 11.25, count: 1"},
    };
    for (const Case& c : cases) {
        chart.clear();
        // The log collects over the cases, so without this a line from an earlier case could
        // satisfy a later check.
        mLog.Clear();
        chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
        chart.push_back(Ring(c.later, 10.0f + c.gap, 90.0f, 40.0f));
        Place();
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, c.candidates)) << c.candidates;
    }
}

TEST_F(ItemManagerBlockerTest, NotesAfterASpiralAndInsideBlackHolesGiveNoCandidates) {
    chart.push_back(Ring(ItemType::Ring2DRingforge, 1.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::ScrewRing2D, 5.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));  // after the spiral
    chart.push_back(Ring(ItemType::BlackHoleRing, 15.0f, 90.0f, 0.0f));     // the section's ends lie inside it
    chart.push_back(Ring(ItemType::Ring2DRingforge, 20.0f, 90.0f, 40.0f));  // inside
    chart.push_back(Ring(ItemType::BlackHoleRingEnd, 25.0f, 90.0f, 0.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 30.0f, 90.0f, 40.0f));
    // Without crosses there is no margin around them to thin out the single-ray candidates, so the
    // list below shows the rule for plain rings alone.
    mesh->FourRayCount[3] = 0;
    Place();
    EXPECT_FALSE(mLog.Contains("avlTime")) << "no crosses for a count of 0";
    // The entries are joined by a backslash and the letter n, not by a line break, hence the
    // doubled backslash.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "avlData: 1 0 0 1 90 40\\n1 0 0 10 90 40\\n1 0 0 30 90 40, count: 3"))
        << "single-ray candidates: plain rings outside the section";
    *mesh = saved;
    mLog.Clear();
    Place();
    // 3 is the midpoint of 1 and 5, and 27.5 that of 25 and 30. The gap from 5 to 10 starts at the
    // spiral, the one from 10 to 15 ends at the section's start, which counts as inside, and those
    // from 15 to 25 lie within the section.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "avlTime: 3, 27.5, count: 2"));
}

TEST_F(ItemManagerBlockerTest, SingleRaysKeepClearOfCrossesUntilTheLastCross) {
    // Crosses at the midpoints 5 and 15 (two candidates for up to 15 crosses: both, in order).
    chart.push_back(Ring(ItemType::Ring2DRingforge, 0.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 20.0f, 90.0f, 40.0f));
    // The 1 s spacing adds no further cross candidates, so 15 stays the last cross.
    Rings(21.0f, 1.0f, 20);  // 21 .. 40, after the last cross
    const std::vector<Placed> placed = Place();
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "fourRayTime: 5, 15, count: 2"));
    // 0 is within 3 s of nothing but lies before the first cross's margin; 10 lies 5 s from both crosses.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "avlData: 1 0 0 10 90 40\\n1 0 0 20 ")) << "0 is no candidate";
    // The rings at 10 and 20 plus the 20 rings from 21 to 40. Those after the last cross all
    // count, however many there are.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, ", count: 22"));
    EXPECT_EQ(Count(placed, "cross"), 2);
    for (const Placed& p : placed) {
        if (p.kind == "cross") {
            EXPECT_FALSE(p.bound) << p << ": a midpoint has no item";
        }
    }
}

TEST_F(ItemManagerBlockerTest, NothingIsPlacedWithoutCandidatesOrWithACountOfZero) {
    // A lone note has no gap and so no cross, but a plain ring can still carry a single ray.
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    std::vector<Placed> placed = Place();
    EXPECT_EQ(Count(placed, "cross"), 0);
    EXPECT_EQ(Count(placed, "single"), 1);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "avlTime: , count: 0"));

    mesh->SingleRayCount[3] = 0;
    mesh->FourRayCount[3] = 0;
    // These 4 s gaps offer candidates for both kinds, so the empty result comes from the two zero
    // counts.
    Rings(12.0f, 4.0f, 10);
    EXPECT_TRUE(Place().empty());

    *mesh = saved;
    chart.clear();
    // A colour ring gives no single ray, and it becomes a cross candidate only with a note before
    // it. Compare the 1.99 s case above, where the ring in front makes it one.
    chart.push_back(Ring(ItemType::ColorRing, 10.0f, 90.0f, 40.0f));  // no plain ring, no gap
    EXPECT_TRUE(Place().empty());
}

TEST_F(ItemManagerBlockerTest, TheDeveloperSwitchMakesFansOfTheCrossesAtAColourRingBoundToIt) {
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    // The gap of 1 s has no midpoint candidate, so the only cross position is the colour ring's
    // own time, 11. That is also why an item exists to bind to.
    chart.push_back(Ring(ItemType::ColorRing, 11.0f, 90.0f, 40.0f));
    DataManager::SetIsUseSpecBlocker(true);
    std::vector<Placed> placed = Place();
    ASSERT_EQ(Count(placed, "fan"), 1);
    EXPECT_EQ(Count(placed, "cross"), 0);
    for (const Placed& p : placed)
        if (p.kind == "fan") {
            EXPECT_FLOAT_EQ(p.time, 11.0f);
            EXPECT_TRUE(p.bound) << "bound to the colour ring";
        }
}

// Items and blockers are walked side by side. The item at 0 meets the ray at 0 and binds it. The
// item at 10 meets the cross at 5, which uses up its one comparison, so the ray at 10 stays
// unbound although the times are equal.
TEST_F(ItemManagerBlockerTest, BindingComparesEachItemWithOneBlockerOnly) {
    // One cross at the midpoint 5, then both rings are single-ray candidates (nothing after the last cross is
    // kept clear of it).
    chart.push_back(Ring(ItemType::Ring2DRingforge, 0.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    const std::vector<Placed> placed = Place();
    // With a single cross the ring at 0 keeps its ray, whereas the two crosses at 5 and 15 in the
    // test above rule it out.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].kind, "single");
    EXPECT_TRUE(placed[0].bound);
    EXPECT_EQ(placed[1].kind, "cross");
    EXPECT_FALSE(placed[1].bound);
    // The ring at 10 is later than the cross: the cross is passed and the ray at 10 is not looked at.
    EXPECT_EQ(placed[2].kind, "single");
    EXPECT_FLOAT_EQ(placed[2].time, 10.0f);
    EXPECT_FALSE(placed[2].bound);
}

TEST_F(ItemManagerBlockerTest, DifficultyIndexIsTheDisplayedDifficultyLessOneClampedToTheTables) {
    struct Case {
        int hard;
        int index;
    };
    // Difficulty 2 gives 2 - 1 = 1; 9 gives 8, clamped to 3; -1 gives -2, clamped to 0. Difficulty
    // 0 is the exception: clamping alone would give index 0, yet it uses the last one.
    const Case cases[] = {{0, 3}, {1, 0}, {2, 1}, {4, 3}, {5, 3}, {9, 3}, {-1, 0}};
    for (const Case& c : cases) {
        song.Hard = c.hard;
        EXPECT_EQ(ItemManager::BlockerDifficulty(&song), c.index) << c.hard;
    }
    EXPECT_EQ(ItemManager::BlockerDifficulty(nullptr), 3) << "no song counts as difficulty 0";
    song.Hard = 1;
    song.SetChallengeMode(1);  // the harder chart shows difficulty 4
    EXPECT_EQ(ItemManager::BlockerDifficulty(&song), 3);
}

TEST_F(ItemManagerBlockerTest, ShippedTemplatesGiveBlockersWithTheirRays) {
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    chart.push_back(Ring(ItemType::ColorRing, 11.0f, 90.0f, 40.0f));
    for (const bool fan : {false, true}) {
        DataManager::SetIsUseSpecBlocker(fan);
        Place();
        Frames(1);  // the fan clones its rays on start
        EXPECT_FALSE(mLog.Contains("has no blocker component"));
        // The plain ring at 10 gives the single ray, and the colour ring at 11 gives the cross or,
        // with the switch on, the fan.
        ASSERT_EQ(items()->rayBlockers.size(), 2u);
        for (const auto& ref : items()->rayBlockers) {
            ASSERT_TRUE(ref && ref->obj) << "a template copy";
            const int rays = static_cast<int>(ref->obj->GetComponentsInChildren<e::ParticleSystem>(true).size());
            const bool single = dynamic_cast<SingleRayBlocker*>(ref.get()) != nullptr;
            // The number of particle systems under the copy is the number of rays: 1 for a single
            // ray, 3 for a cross and 10 for a fan.
            EXPECT_EQ(rays, single ? 1 : fan ? 10 : 3) << ref->gameObject()->name();
            EXPECT_EQ(ref->transform()->parent(), items()->RootObj()->transform());
        }
    }
}

}  // namespace
