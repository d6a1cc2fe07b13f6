/*
 * Checks ring notes from layout to hit: how deep a runner angle lies in an arc, which result that
 * gives, how supply arcs fill the rest of the circle and what a hit sends out. Most tests fill
 * chart, call Build, then move the song clock with At or judge a time and an angle with Judge.
 * Arcs come from a pool, so idle objects are counted to see what has gone back. The second fixture
 * adds marker, arrow and effect templates and looks at the children hung on the arcs.
 */
#include "track/Ringforge.h"

#include <algorithm>
#include <cmath>

#include "RingFixture.h"
#include "core/ConstantData.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "track/ColorScheme.h"
#include "track/TrackColorComponents.h"
#include "data/tables/WeaponData.h"

namespace e = engine;
using trackfakes::Note;
using trackfakes::Ring;

namespace {

class RingforgeTest : public trackfakes::RingTest {};

// The rate is 1 in the middle of the arc and falls evenly to 0 at half its width, which the offset
// flag widens by 15 degrees. Distance is taken the shorter way round: 359 to 1 is 2 degrees, the
// half width is 5 + 15 = 20, so the rate is (20 - 2) / 20 = 0.9. Widths of 360 and 400 give 1 even
// away from the middle.
TEST_F(RingforgeTest, AngleTestFallsFromTheMiddleToTheEdgeAcrossZero) {
    struct Case {
        float cur, mid, width;
        bool offset;
        float rate;
    };
    const Case cases[] = {
        {359.0f, 1.0f, 10.0f, true, 0.9f},    // 2 degrees across 0, half width 5 + 15
        {21.0f, 1.0f, 10.0f, true, 0.0f},     // exactly on the edge: outside
        {200.0f, 0.0f, 360.0f, false, 1.0f},  // a whole circle
        {17.0f, 3.0f, 400.0f, false, 1.0f},
        {358.0f, 5.0f, 20.0f, false, 0.3f},   // runner past 0, arc after it
        {3.0f, 355.0f, 20.0f, false, 0.2f},   // runner after 0, arc before it
        {-2.0f, 5.0f, 20.0f, false, 0.3f},    // a negative angle is brought into range
        {365.0f, 0.0f, 20.0f, false, 0.5f},
        {161.0f, 100.0f, 120.0f, false, 0.0f},  // a supply arc's exact half width: 1 degree out
        {159.0f, 100.0f, 120.0f, false, 1.0f / 60.0f},
        {100.0f, 100.0f, 0.0f, false, 0.0f},  // nothing lies inside an arc without width
    };
    Ring2DRingforge ring;
    for (const Case& c : cases)
        EXPECT_NEAR(ring.IsInArea(c.cur, c.mid, c.width, c.offset), c.rate, 1e-5) << c.cur << " in " << c.mid;
}

// The rate within the 20 + 15 = 35 degree half width is compared with a bound that depends on the
// difficulty. At 12.25 degrees it is 22.75 / 35 = 0.65, so the same angle is Perfect at difficulty
// 1 and Normal at 2. Without a song, 33 degrees gives 2 / 35 = 0.057, below 0.1 but still a hit.
TEST_F(RingforgeTest, HitIsPerfectOrNormalByTheSongsPerfectArea) {
    struct Case {
        int hard;  // displayed difficulty; 0 for no song
        float offset;  // runner from the middle of a 40-degree arc (half width 35 with the allowance)
        CollisionResult result;
    };
    const Case cases[] = {
        {1, 12.25f, CollisionResult::Perfect},  // rate 0.65 >= 0.6
        {2, 12.25f, CollisionResult::Normal},   // < 0.7
        {3, 5.0f, CollisionResult::Perfect},    // 0.857 >= 0.8
        {3, 12.25f, CollisionResult::Normal},
        {4, 34.0f, CollisionResult::Perfect},   // no perfect area: every hit
        {0, 30.0f, CollisionResult::Perfect},   // no song: 0.143 >= 0.1
        {0, 33.0f, CollisionResult::Normal},
        {0, 36.0f, CollisionResult::Miss},
    };
    SongData playing;
    for (const Case& c : cases) {
        playing.Hard = c.hard;
        DataManager::PlaySong = c.hard ? &playing : nullptr;
        chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 90.0f, 40.0f)};
        Build();
        EXPECT_EQ(Judge(3.0f, 90.0f + c.offset), c.result) << c.hard << " at " << c.offset;
        const bool hit = c.result != CollisionResult::Miss;
        EXPECT_EQ(RingAt(0)->Obj() == nullptr, hit) << "a hit gives the target arc back at once";
        // After a miss nothing is idle, because the ring keeps its target arc while it is still in
        // view.
        EXPECT_EQ(IdleRings(), hit ? 1u : 0u);
    }
}

// The target arc covers 225 to 315 degrees. Three gaps of 10 come off the 270 degrees left over,
// and the remaining 240 are split into two arcs of 120. The first runs from 315 + 10 = 325 to 85,
// the second from 95 to 215, and the last gap closes the circle at 225.
TEST_F(RingforgeTest, SupplyArcsShareTheRestOfTheCircle) {
    chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 270.0f, 90.0f, 2.0f, 10.0f, 1)};
    Build();
    At(2.0f);
    Ringforge* ring = RingAt(0);
    ASSERT_EQ(ring->m_GoLst.size(), 3u);
    // Each entry is a supply arc's start angle and width. The target arc has no entry here, which
    // is why m_GoLst is one longer.
    ASSERT_EQ(ring->m_SupplyLst.size(), 2u);
    EXPECT_FLOAT_EQ(ring->m_SupplyLst[0].first, 325.0f);
    EXPECT_FLOAT_EQ(std::fmod(ring->m_SupplyLst[1].first, 360.0f), 95.0f);
    EXPECT_FLOAT_EQ(ring->m_SupplyLst[1].second, 120.0f);
    EXPECT_EQ(ring->m_GoLst[0].get(), ring->Obj());

    // Kept for its identity: the hit takes this arc out of m_GoLst, and it is looked for in the
    // pool afterwards.
    e::GameObject* first = ring->m_GoLst[1].get();  // 325 to 85 degrees
    song->angle = 30.0f;
    At(3.0f);
    EXPECT_EQ(sink->results[0].result, CollisionResult::WrongColor);
    EXPECT_EQ(song->wrong, &chart[0]);
    EXPECT_EQ(ring->m_GoLst.size(), 2u);
    EXPECT_EQ(std::count_if(ring->m_GoLst.begin(), ring->m_GoLst.end(), [&](auto& arc) { return arc.get() == first; }),
              0);
    ASSERT_EQ(IdleRings(), 1u);
    EXPECT_EQ(items()->IdleList("Ring")->front().get(), first) << "exactly the hit supply arc went back";

    // Leaving the view gives back the rest, each once.
    At(7.0f);
    EXPECT_TRUE(ring->m_GoLst.empty());
    EXPECT_EQ(IdleRings(), 3u);
}

// The target arc is tested before the supply arcs. At 214 the runner is 56 degrees from the
// target's middle, inside 45 + 15 = 60, and also inside the supply arc that ends at 215, yet the
// result is Normal and not WrongColor. Supply arcs get no allowance, so 86 already misses the one
// ending at 85. A ring with no arcs at all gives None.
TEST_F(RingforgeTest, GapsAndEmptyRingsFallBackToMissOrNone) {
    struct Case {
        float width, supplies, angle;
        CollisionResult result;
    };
    const Case cases[] = {
        {90.0f, 2.0f, 86.0f, CollisionResult::Miss},   // 1 degree past a supply arc, in a gap
        {90.0f, 2.0f, 214.0f, CollisionResult::Normal},  // in the target arc's allowance
        {0.0f, 0.0f, 10.0f, CollisionResult::None},
        {0.0f, 1.0f, 200.0f, CollisionResult::WrongColor},
    };
    for (const Case& c : cases) {
        chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 270.0f, c.width, c.supplies, 10.0f)};
        Build();
        EXPECT_EQ(Judge(3.0f, c.angle), c.result) << c.width << " at " << c.angle;
    }
    EXPECT_EQ(song->wrong, &chart[0]);
}

// With width 0 and no supply arcs there is nothing to hit, so the sound does not wait for a
// result: it has played by 2.95, before the ring's time of 3. Reaching that time must not play it
// again.
TEST_F(RingforgeTest, RingWithoutTargetArcPlaysItsHitSoundEarly) {
    chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 0.0f, 0.0f)};
    Build();
    At(2.0f);
    EXPECT_EQ(Sounds("hit_normal"), 0);
    At(2.95f);
    EXPECT_EQ(Sounds("hit_normal"), 1);
    At(3.0f);
    EXPECT_EQ(sink->results[0].result, CollisionResult::None);
    EXPECT_EQ(Sounds("hit_normal"), 1) << "once per ring";
    EXPECT_TRUE(messages.empty());
}

// A ring between the two black-hole items is built twice, at its own angle and half a circle away,
// here 0 and 180 degrees. One target and one supply arc on each side make four. The hit on one
// side gives back both target arcs together, while the supply arcs stay until the ring leaves the
// view.
TEST_F(RingforgeTest, BlackHoleCopyMirrorsTheRing) {
    chart = {Note(ItemType::BlackHoleRing, 1.0f), Ring(ItemType::Ring2DRingforge, 3.0f, 0.0f, 40.0f, 1.0f, 20.0f),
             Note(ItemType::BlackHoleRingEnd, 5.0f)};
    Build();
    Ringforge* ring = RingAt(1);  // after the black-hole item
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->m_IsBlackHole);
    EXPECT_FLOAT_EQ(ring->GetAngle(), 180.0f);  // the mirror side of 0 is the nearer one
    At(2.0f);
    ASSERT_EQ(ring->m_GoLst.size(), 4u);
    EXPECT_EQ(ring->m_GoLst[0].get(), ring->m_BlackHoleObj.get()) << "the copy is built first";
    EXPECT_EQ(ring->m_GoLst[2].get(), ring->Obj());
    // 5 degrees from the mirrored middle and far outside the arc at 0, so this Perfect can come
    // from the copy alone.
    song->angle = 185.0f;
    At(3.0f);
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    EXPECT_EQ(ring->Obj(), nullptr);
    EXPECT_EQ(ring->m_BlackHoleObj, nullptr);
    EXPECT_EQ(ring->m_GoLst.size(), 2u);
    EXPECT_EQ(IdleRings(), 2u) << "both target arcs";
    At(7.0f);
    EXPECT_EQ(IdleRings(), 4u) << "leaving the view gives back the supply arcs, and the target arcs not again";
}

// Init and Tirgger are called directly, so each row shows what one result sends. The star row is a
// Miss, 180 degrees off the arc, and still reports its star, but gives no key and no vibration.
// The knife message appears when a knife meets a LineRing. The vibration of 80 appears when the
// 1029_vib channel meets a hitA action or note type 5; the channel alone leaves it at 20.
TEST_F(RingforgeTest, HitsReportKeysMessagesAndVibrations) {
    struct Case {
        ItemType kind;
        int noteType;
        std::string action, channel;
        bool knife;
        float angle;
        std::vector<std::string> sent;
        long long vibration;  // 0: none
    };
    const std::string perfect = std::to_string(static_cast<int>(CollisionResult::Perfect));
    const Case cases[] = {
        {ItemType::Ring2DRingforge, 1, "", "", false, 90.0f, {"HitCrush " + perfect, "GetChestKey"}, 20},
        {ItemType::Ring2DRingforge, 1, "s", "", false, 270.0f, {"HitStarCrush"}, 0},  // a star, even on Miss
        {ItemType::Ring2DRingforge, 1, "hitA", "1029_vib", false, 90.0f, {"HitCrush " + perfect, "GetChestKey"}, 80},
        {ItemType::Ring2DRingforge, 1, "", "1029_vib", false, 90.0f, {"HitCrush " + perfect, "GetChestKey"}, 20},
        {ItemType::LineRing, 1, "", "", true, 90.0f, {"HitKnifeCrush " + perfect, "GetChestKey"}, 20},
        {ItemType::Ring2DRingforge, 1, "", "", true, 90.0f, {"HitCrush " + perfect, "GetChestKey"}, 20},
        {ItemType::Ring2DRingforge, 5, "", "1029_vib", false, 90.0f, {"HitCrush " + perfect, "GetChestKey"}, 80},
    };
    for (const Case& c : cases) {
        messages.clear();
        DataManager::SetChannel(c.channel);
        DataManager::SetSelectedWeaponId(c.knife ? 4009 : 4001);
        ASSERT_EQ(DataManager::SelectedWeaponData()->IsKnife(), c.knife);
        RingData note = Ring(ItemType::Ring2DRingforge, 3.0f, 90.0f, 40.0f, 0.0f, 0.0f, 0, c.action);
        note.Type = c.noteType;
        Ring2DRingforge ring;
        ring.Init(c.kind, &note);
        DataManager::mAccount->SetChestKeyNum(0);
        const int keys = 0;
        // Messages are cleared for each row but vibrations are not, so a new one shows as growth
        // of the list.
        const auto vibrations = Vibrations().size();
        const CollisionResult result = ring.GetCollisionResult(c.angle);
        ring.Tirgger(result, {1.0f, 2.0f, 3.0f});
        EXPECT_EQ(messages, c.sent) << c.action << c.channel;
        const bool hit = result == CollisionResult::Perfect;
        EXPECT_EQ(DataManager::mAccount->ChestKeyNum(), keys + (hit ? 1 : 0));
        EXPECT_EQ(items()->IsStar, c.action == "s");
        if (hit) {
            EXPECT_EQ(items()->IsCheck, c.action == "hitA");
        }
        ASSERT_EQ(Vibrations().size(), vibrations + (c.vibration ? 1 : 0));
        if (c.vibration) {
            EXPECT_EQ(Vibrations().back(), c.vibration);
        }
    }
    EXPECT_EQ(starAt, (e::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(RingforgeTest, RingJudgedAsItComesIntoViewHasNoArcs) {
    // A long frame takes the clock from before the ring's view straight to its time: it is judged before it is
    // built. Its values still decide, and the hit lies at its point on the track.
    struct Case {
        float angle;
        CollisionResult result;
    };
    // At 95 the rate is 30 / 35 = 0.857. Once built, the ring's supply arc would run from 110 + 10
    // = 120 over 300 degrees and cover 200, giving WrongColor; as no arc is laid out yet, the
    // result is Miss.
    const Case cases[] = {{95.0f, CollisionResult::Perfect}, {200.0f, CollisionResult::Miss}};  // 200: no supply arc
    for (const Case& c : cases) {
        messages.clear();
        chart = {Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f, 1.0f, 10.0f, 0, "s")};
        Build();
        song->angle = c.angle;
        At(1.0f);
        EXPECT_TRUE(sink->results.empty());
        At(10.0f);
        ASSERT_FALSE(sink->results.empty());
        EXPECT_EQ(sink->results.back().result, c.result) << c.angle;
        Ringforge* ring = RingAt(0);
        EXPECT_TRUE(ring->m_GoLst.empty());
        EXPECT_EQ(ring->Obj(), nullptr);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], "HitStarCrush");
        // There is no marker to take a position from, so the point comes from the note's time
        // multiplied by the song's speed, along z in the root object's space.
        EXPECT_EQ(starAt, items()->RootObj()->transform()->TransformPoint({0.0f, 0.0f, 10.0f * song->speed}));
        sink->results.clear();
    }
}

// The target arc leaves 260 degrees, but four supply arcs need five gaps of 70, which is 350, so
// no width is left to share out. The ring and its black-hole copy both have this layout, yet it is
// logged once. At 90 the runner is 90 degrees from both middles, and the target arcs reach 50 + 15
// = 65.
TEST_F(RingforgeTest, OverlappingSupplyArcsAreLoggedOnce) {
    chart = {Note(ItemType::BlackHoleRing, 1.0f), Ring(ItemType::Ring2DRingforge, 3.0f, 0.0f, 100.0f, 4.0f, 70.0f),
             Note(ItemType::BlackHoleRingEnd, 5.0f)};
    Build();
    At(2.0f);
    EXPECT_EQ(mLog.Count("supply arcs"), 1) << "one note, two arc sets";
    EXPECT_EQ(Judge(3.0f, 90.0f), CollisionResult::Miss);  // outside both target arcs; no supply arc has width
}

}  // namespace

namespace {

// The ring templates: markers and the guide arrow carry a colour scheme; each check effect names its width
// band in its child and holds two colour modifiers writing the root's particle colour.
class RingforgeMarkerTest : public trackfakes::RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        // Registered before the templates below, whose text names these components.
        TrackColorComponents::Register();
        ItemManager* m = items();
        m->PerfectPoint = Template(R"({"name": "PerfectPoint", "components": [{"component": "MonoColorScheme"}]})");
        m->PerfectPoint_03 = Template(R"({"name": "PerfectPoint_03", "components": [{"component": "MonoColorScheme"}]})");
        m->PerfectPoint_07 = Template(R"({"name": "PerfectPoint_07", "components": [{"component": "MonoColorScheme"}]})");
        m->TutorialArrow = Template(R"({"name": "TutorialArrow2", "components": [{"component": "MonoColorScheme"}]})");
        m->Check1 = Effect("narrow");
        m->Check2 = Effect("middle");
        m->Check3 = Effect("wide");
    }
    void TearDown() override {
        // These flags are static and would otherwise carry a guided first run into the next test.
        DataManager::hasInit = false;
        DataManager::isFirstOpen = false;
        RingTest::TearDown();
    }
    static e::ObjectPool::TemplatePtr Template(const std::string& text) {
        std::string error;
        auto t = e::GameObjectTemplate::FromText(text, "Marker.prefab", error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    // The band child tells the three effects apart. The list entries differ in their red part, so
    // the colour that arrives on the particle system shows which index was applied.
    static e::ObjectPool::TemplatePtr Effect(const std::string& band) {
        const std::string modifier = R"({"component": "ModifyColorrrrr2", "particleSystems": [{"ref": ""}],
            "colorLst": ["#000000", "#110000", "#220000", "#330000", "#440000"]})";
        return Template(R"({"name": "Check", "components": [{"component": "ParticleSystem"}], "children": [
            {"name": ")" + band + R"(", "components": [)" + modifier + R"(]},
            {"name": "second", "components": [)" + modifier + R"(]}]})");
    }
    static e::GameObject* Child(e::GameObject* obj, const std::string& name) {
        for (e::Transform* t : obj->transform()->children())
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static std::vector<std::string> Children(e::GameObject* obj) {
        std::vector<std::string> names;
        for (e::Transform* t : obj->transform()->children()) names.push_back(t->gameObject()->name());
        return names;
    }
    // The app's first run, playing the first guided song.
    void FirstRun(bool first) {
        DataManager::hasInit = true;
        DataManager::isFirstOpen = first;
        DataManager::PlaySong = SongDataManager::Instance()->GetSongBySortId(1);
        ASSERT_NE(DataManager::PlaySong, nullptr);
    }
};

// The action picks the marker, and for hitA the width picks the effect. The marker sits at the
// arc's middle angle on the circle of radius perfectOuterRadious, is turned by that same angle and
// takes the note's colour index, 2. The effect hangs below the marker, not directly below the arc.
TEST_F(RingforgeMarkerTest, MarkerKindFollowsTheNote) {
    struct Case {
        std::string action;
        float width;
        std::string marker, effect;  // effect: the check effect's band child, empty for none
    };
    const Case cases[] = {
        {"", 40.0f, "PerfectPoint", ""},
        {"hitA", 60.0f, "PerfectPoint_03", "narrow"},
        {"hitA", 90.0f, "PerfectPoint_03", "middle"},
        {"hitA", 120.0f, "PerfectPoint_03", "wide"},
        {"s|hitA", 40.0f, "PerfectPoint_07", ""},  // a star wins over a check point
    };
    for (const Case& c : cases) {
        chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 100.0f, c.width, 1.0f, 10.0f, 2, c.action)};
        Build();
        At(2.0f);
        Ringforge* ring = RingAt(0);
        ASSERT_EQ(ring->m_GoLst.size(), 2u);
        EXPECT_EQ(Children(ring->Obj()), std::vector<std::string>{c.marker}) << c.action << c.width;
        EXPECT_TRUE(Children(ring->m_GoLst[1].get()).empty()) << "no marker on a supply arc";
        e::GameObject* marker = Child(ring->Obj(), c.marker);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetComponent<MonoColorScheme>()->curIndex(), 2);
        const float r = setting->perfectOuterRadious;
        const e::Vector3 at = marker->transform()->localPosition();
        EXPECT_NEAR(at.x, std::cos(100.0f * e::Mathf::Deg2Rad) * r, 1e-5);
        EXPECT_NEAR(at.y, std::sin(100.0f * e::Mathf::Deg2Rad) * r, 1e-5);
        EXPECT_NEAR(marker->transform()->localEulerAngles().z, 100.0f, 1e-3);
        e::GameObject* effect = Child(marker, "check_effect");
        EXPECT_EQ(effect != nullptr, !c.effect.empty()) << c.action << c.width;
        if (!effect) continue;
        EXPECT_NE(Child(effect, c.effect), nullptr) << c.width;
        EXPECT_EQ(effect->GetComponent<e::ParticleSystem>()->main.startColor, Utils::HexToColor("#220000"));
    }
}

TEST_F(RingforgeMarkerTest, StarPointHitLiesAtItsMarker) {
    chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0, "s")};
    Build();
    At(2.0f);
    // Read before the hit, because a hit gives the arc back and leaves Obj() null.
    const e::Vector3 expected = Child(RingAt(0)->Obj(), "PerfectPoint_07")->transform()->position();
    song->angle = 0.0f;
    At(3.0f);
    EXPECT_EQ(starAt, expected);
}

// Both rows play the same guided song and differ only in isFirstOpen, so that flag decides whether
// the arrow appears.
TEST_F(RingforgeMarkerTest, GuideArrowsOnlyOnTheNotesOwnArcInAGuidedRun) {
    struct Case {
        bool firstRun;
        bool arrow;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        FirstRun(c.firstRun);
        chart = {Ring(ItemType::Ring2DRingforge, 3.0f, 90.0f, 40.0f, 2.0f, 10.0f, 3)};
        Build();
        At(2.0f);
        Ringforge* ring = RingAt(0);
        e::GameObject* arrow = Child(ring->Obj(), "TutorialArrow2");
        ASSERT_EQ(arrow != nullptr, c.arrow);
        // Starts at 1 because index 0 is the target arc, which does carry children.
        for (std::size_t i = 1; i < ring->m_GoLst.size(); ++i)
            EXPECT_TRUE(Children(ring->m_GoLst[i].get()).empty());
        if (!arrow) continue;
        EXPECT_EQ(arrow->GetComponent<MonoColorScheme>()->curIndex(), 3);
        EXPECT_EQ(arrow->transform()->localPosition(), Child(ring->Obj(), "PerfectPoint")->transform()->localPosition());
    }
}

}  // namespace
