/*
 * Checks how ray blockers turn, show, hide and judge the runner at song times the test chooses.
 * Most tests write the clock and the runner's angle into the fake song and call Step() directly;
 * judgements are then read from the sink and the hit time from the song. Frames are run only for
 * what needs them: Start, tweens and the order of updates. A blocker bound to a ring also depends
 * on the item manager, which must have given that ring its object before the blocker is stepped.
 */
#include "track/RayBlocker.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RingFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

namespace e = engine;
using trackfakes::Ring;

namespace {

// An alpha of 0.75 tells a restored tint from a fully faded one (0) and from a plain opaque one
// (1).
const e::Color kTint{1.0f, 0.25f, 0.25f, 0.75f};

class RayBlockerTest : public trackfakes::RingTest {
protected:
    // A blocker made in code under a fresh object, with `rays` particle-system rays under its `obj`.
    template <typename Kind>
    Kind* Make(int rays = 1) {
        e::GameObject* root = e::GameObject::Create("blocker");
        auto* blocker = root->AddComponent<Kind>();
        e::GameObject* shown = e::GameObject::Create("Rays", root->transform());
        for (int i = 0; i < rays; ++i) {
            e::GameObject* ray = e::GameObject::Create("Ray" + std::to_string(i), shown->transform());
            ray->AddComponent<e::ParticleSystem>();
            // A material per ray, so a fade on one cannot show up on another through sharing.
            auto material = std::make_shared<e::Material>("Particles/Additive");
            material->SetColor(RayBlocker::kTintColor, kTint);
            ray->AddComponent<e::ParticleSystemRenderer>()->SetSharedMaterial(material);
        }
        // Set before a test calls Init(), which already switches this object off.
        blocker->obj = shown;
        return blocker;
    }
    // One step of `blocker` at song time `t` with the runner at `angle`.
    void StepAt(RayBlocker* blocker, float t, float angle) {
        // Both values are written before Step(), which reads them. No frame runs here, so tweens
        // stand still until a test calls Frames().
        song->passed = t;
        song->angle = angle;
        blocker->Step();
    }
    int Scores(CollisionResult r) const {
        int n = 0;
        // A ring's judgement sends a diamond report beside its score; filtering on "Score" keeps
        // it to one count per judgement.
        for (const auto& j : sink->results) n += j.kind == "Score" && j.result == r ? 1 : 0;
        return n;
    }
    static float Rotation(const RayBlocker* blocker) {
        const float z = blocker->transform()->localEulerAngles().z;
        // Brings the angle into 0 to 360, for example -30 to 330, so it compares with the expected
        // values.
        return std::fmod(z + 360.0f, 360.0f);
    }
    static std::vector<float> Alphas(RayBlocker* blocker) {
        std::vector<float> out;
        // One alpha per ray, so comparing the whole vector checks the number of rays as well as
        // their fade.
        for (auto* rays : blocker->obj->GetComponentsInChildren<e::ParticleSystem>(true))
            out.push_back(rays->GetComponent<e::ParticleSystemRenderer>()->material()->GetColor(RayBlocker::kTintColor).a);
        return out;
    }
};

TEST_F(RayBlockerTest, SingleRayStandsAtTheEdgeOfItsSweepAtItsTimeAndCrossesInOnePeriod) {
    // A ring 40 degrees wide at 90: the sweep is 40 + 2 x (20 - 10) = 60 wide; speed 40 gives 2 s a sweep.
    auto* ray = Make<SingleRayBlocker>();
    ray->Init(10.0f, 90.0f, 40.0f, 40.0f, 1);
    EXPECT_FLOAT_EQ(ray->period, 2.0f);
    EXPECT_FLOAT_EQ(ray->angle, 60.0f);
    EXPECT_FALSE(ray->isShow);
    EXPECT_FALSE(ray->obj->activeSelf());
    EXPECT_EQ(ray->gameObject()->name(), "blocker 10");
    EXPECT_FLOAT_EQ(ray->transform()->localPosition().z, 100.0f) << "at its time's depth";
    struct Case {
        float t;
        int dir;
        float rotation;
    };
    // The sweep runs from 60 to 120 and back at 30 degrees a second. At 12.5 the ray is half a
    // second past the far edge: 120 - 15 = 105. Times before 10 mirror those after it, and dir -1
    // starts from 120.
    const Case cases[] = {
        {10.0f, 1, 60.0f}, {11.0f, 1, 90.0f},   {12.0f, 1, 120.0f}, {12.5f, 1, 105.0f},  // and back
        {9.0f, 1, 90.0f},  {8.0f, 1, 120.0f},   {10.0f, -1, 120.0f}, {12.0f, -1, 60.0f},
    };
    for (const Case& c : cases) {
        ray->dir = c.dir;
        ray->hasTrigger = true;  // turning only
        StepAt(ray, c.t, 0.0f);
        EXPECT_NEAR(Rotation(ray), c.rotation, 1e-3f) << "t " << c.t << " dir " << c.dir;
    }
}

TEST_F(RayBlockerTest, RaysCatchTheRunnerOnlyAlongTheirOwnDirections) {
    struct Case {
        const char* kind;
        float runnerFromRay;
        bool caught;
    };
    // A ray catches within about 15 degrees either side. The cross has rays at 0, 120 and 240, so
    // 254 is 14 away and caught while 256 is 16 away and missed. The fan covers 0 to 270 in steps
    // of 30 and leaves a gap around 300 and 330.
    const Case cases[] = {
        {"single", 0.0f, true},   {"single", 14.9f, true},  {"single", -14.9f, true}, {"single", 15.5f, false},
        {"single", 180.0f, false}, {"cross", 0.0f, true},   {"cross", 120.0f, true},  {"cross", 240.0f, true},
        {"cross", 90.0f, false},  {"cross", 180.0f, false}, {"cross", 254.0f, true},  {"cross", 256.0f, false},
        {"fan", 0.0f, true},      {"fan", 30.0f, true},     {"fan", 150.0f, true},    {"fan", 270.0f, true},
        {"fan", 300.0f, false},   {"fan", 330.0f, false},   {"fan", 290.0f, false}, {"fan", 275.0f, true},
    };
    for (const Case& c : cases) {
        // The cases share one sink and one song, so the last case's hit has to be wiped before the
        // next is counted.
        sink->results.clear();
        song->rayTriggerTime = 0;
        RayBlocker* blocker = nullptr;
        if (std::string(c.kind) == "single") {
            auto* single = Make<SingleRayBlocker>();
            single->Init(10.25f, 90.0f, 40.0f, 20.0f, 1);
            blocker = single;
        } else {
            auto* cross = std::string(c.kind) == "cross" ? Make<FourRayBlocker>() : Make<SpecRayBlocker>();
            cross->Init(10.25f, 0.0f, 30.0f, 1);
            // Written after Init(), so the runner's angle can be worked out from 37 whatever
            // Init() left there.
            cross->offsetAngle = 37.0f;  // its rotation at its time
            blocker = cross;
        }
        const float at = std::string(c.kind) == "single" ? 60.0f : 37.0f;
        StepAt(blocker, 10.0f, 0.0f);  // shown before its time: nothing judged yet
        // Adding 360 first keeps negative offsets in range: the single ray at -14.9 puts the
        // runner at 45.1, and the fan at 330 gives 727, which wraps to 7.
        StepAt(blocker, 10.25f, std::fmod(at + c.runnerFromRay + 360.0f, 360.0f));
        const CollisionResult kind = std::string(c.kind) == "single" ? CollisionResult::SingleRay : CollisionResult::FourRay;
        EXPECT_EQ(Scores(kind), c.caught ? 1 : 0) << c.kind << " " << c.runnerFromRay;
        // Seconds times 1000, so 10.25 becomes 10250; a miss leaves the 0 set above.
        EXPECT_EQ(song->rayTriggerTime, c.caught ? 10250 : 0) << c.kind << " " << c.runnerFromRay;
        // Set on a miss as well: the one judgement is used up, and a runner who steps into the ray
        // later is not caught.
        EXPECT_TRUE(blocker->hasTrigger);
        // It judges once.
        StepAt(blocker, 10.26f, song->angle);
        EXPECT_EQ(static_cast<int>(sink->results.size()), c.caught ? 1 : 0) << c.kind << " " << c.runnerFromRay;
    }
}

TEST_F(RayBlockerTest, TriggerTimeIsWholeMillisecondsHalvesToEvenAndTheBlackHoleFlagIsPassed) {
    song->blackPlayer = true;
    auto* ray = Make<SingleRayBlocker>();
    // Sixteenths are exact in a float, so both times are true ties. 10062.5 goes down to 10062 and
    // 10187.5 up to 10188; rounding halves up would give 10063 for the first, and cutting off
    // would give 10187 for the second.
    ray->Init(10.0625f, 90.0f, 40.0f, 20.0f, 1);  // 10062.5 ms
    ray->Trigger();
    EXPECT_EQ(song->rayTriggerTime, 10062);
    ray->time = 10.1875f;  // 10187.5 ms
    ray->Trigger();
    EXPECT_EQ(song->rayTriggerTime, 10188);
    ASSERT_EQ(sink->results.size(), 2u);
    EXPECT_EQ(sink->results[0].result, CollisionResult::SingleRay);
    EXPECT_TRUE(sink->results[0].blackHole);
}

TEST_F(RayBlockerTest, FanClonesItsFirstRayIntoTenDirectionsOnStart) {
    auto* fan = Make<SpecRayBlocker>();
    Frames(1);  // Start
    const e::Transform* rays = fan->obj->transform();
    ASSERT_EQ(rays->childCount(), 10);
    // Child 0 is the original ray, so the clones start at 1. They run from 120 (30 - 270 + 360)
    // for the first round to 0 for the ninth.
    for (int i = 1; i <= 9; ++i) {
        const float z = std::fmod(rays->GetChild(i)->localEulerAngles().z + 360.0f, 360.0f);
        EXPECT_NEAR(z, std::fmod(30.0f * static_cast<float>(i) - 270.0f + 360.0f, 360.0f), 1e-3f) << i;
    }
    Frames(1);
    EXPECT_EQ(rays->childCount(), 10) << "once per object";
}

TEST_F(RayBlockerTest, BoundBlockerFadesOutWithItsRingAndNeverJudgesOnceHidden) {
    chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
    Build();
    auto* ray = Make<SingleRayBlocker>();
    ray->Init(10.0f, 90.0f, 40.0f, 20.0f, 1);
    ray->bindItem = items()->Items()[0];
    // Has to come before StepAt(): the blocker shows only while its ring holds an object, and this
    // is what gives it one.
    At(9.0f);
    StepAt(ray, 9.0f, 60.0f);
    EXPECT_TRUE(ray->isShow) << "its ring holds its object";
    EXPECT_EQ(Alphas(ray), std::vector<float>{kTint.a});

    // The ring is judged first in this frame and gives its object back: the blocker hides and never judges.
    song->angle = 90.0f;
    At(10.0f);
    // Drops the ring's own reports, so that whatever is counted below comes from the ray.
    sink->results.clear();
    StepAt(ray, 10.0f, 60.0f);
    EXPECT_FALSE(ray->isShow);
    EXPECT_TRUE(ray->obj->activeSelf()) << "it fades, it is not switched off";
    EXPECT_TRUE(ray->colorCache.has_value());
    EXPECT_EQ(Scores(CollisionResult::SingleRay), 0);
    Frames(12);  // 0.2 s of tweening
    EXPECT_EQ(Alphas(ray), std::vector<float>{0.0f});
    // The runner still stands at 60 and the ray's time has passed, yet a hidden blocker does not
    // even mark itself as judged.
    StepAt(ray, 10.5f, 60.0f);
    EXPECT_FALSE(ray->hasTrigger);
    EXPECT_EQ(Scores(CollisionResult::SingleRay), 0);

    // Shown again (a bound item with an object), the cached tint comes back.
    ray->bindItem.reset();
    StepAt(ray, 10.5f, 200.0f);
    EXPECT_TRUE(ray->isShow);
    EXPECT_EQ(Alphas(ray), std::vector<float>{kTint.a});
}

TEST_F(RayBlockerTest, AfterAReviveBlockersAtOrBeforeTheReviveTimeStayHidden) {
    song->revive = 10.0f;
    auto* at = Make<SingleRayBlocker>();
    at->Init(10.0f, 90.0f, 40.0f, 20.0f, 1);
    auto* after = Make<SingleRayBlocker>();
    after->Init(10.2f, 90.0f, 40.0f, 20.0f, 1);
    // 10.0 shows the later ray ahead of its time and 10.2 judges it. The runner stands at 60,
    // where both sweeps start, so the earlier ray would catch him too if it were judged.
    for (float t : {10.0f, 10.2f, 10.5f}) {
        StepAt(at, t, 60.0f);
        StepAt(after, t, 60.0f);
    }
    EXPECT_FALSE(at->isShow);
    EXPECT_FALSE(at->hasTrigger);
    EXPECT_TRUE(after->hasTrigger);
    EXPECT_EQ(Scores(CollisionResult::SingleRay), 1) << "only the later one";
}

TEST_F(RayBlockerTest, NothingIsShownBeforeTheSongStartsOrOutsideTheViewWindow) {
    auto* ray = Make<FourRayBlocker>();
    ray->Init(10.0f, 0.0f, 30.0f, 1);
    // 4.0 is six seconds ahead of the blocker's time and 13.5 is three and a half behind it. The
    // loop below shows that five ahead and 2.9 behind are still inside the window.
    for (float t : {0.0f, 4.0f, 13.5f}) {
        StepAt(ray, t, 0.0f);
        EXPECT_FALSE(ray->isShow) << t;
    }
    for (float t : {5.0f, 12.9f}) {
        // Marked as judged, so the step at 12.9 tests showing only.
        ray->hasTrigger = true;
        StepAt(ray, t, 0.0f);
        EXPECT_TRUE(ray->isShow) << t;
    }
}

// Runs the item manager in its Update and then moves the song clock on, as the in-song controller does.
class TrackDriver : public e::Behaviour {
public:
    trackfakes::FakeSong* song = nullptr;
    std::vector<float> times;  // the clock after each frame
    // Index of the next clock value; once the list is used up the clock stays at its last value.
    std::size_t next = 0;

protected:
    void Update() override {
        // Runs before the clock moves, so a frame judges at the time the frame before it set.
        ItemManager::Instance()->ShowUpdate();
        if (next < times.size()) song->passed = times[next++];
    }
};

TEST_F(RayBlockerTest, ARingAndItsBoundRayBothJudgeInTheFrameOfTheirTimeWhicheverWasMadeFirst) {
    for (const bool driverFirst : {true, false}) {
        const char* order = driverFirst ? "controller made first" : "controller made last";
        // Both orders run in one test, so the reports and the chart of the first round must go
        // before the second.
        sink->results.clear();
        chart.clear();
        chart.push_back(Ring(ItemType::Ring2DRingforge, 10.0f, 90.0f, 40.0f));
        TrackDriver* driver = nullptr;
        if (driverFirst) driver = e::GameObject::Create("driver")->AddComponent<TrackDriver>();
        Build();
        auto* ray = Make<SingleRayBlocker>();
        ray->Init(10.0f, 90.0f, 40.0f, 20.0f, 1);
        ray->bindItem = items()->Items()[0];
        if (!driverFirst) driver = e::GameObject::Create("driver")->AddComponent<TrackDriver>();
        driver->song = song.get();
        // The manager sees 9.0, 9.5 and 10.0 in the three frames. The ray must see the same times
        // and be judged before the ring gives its object back, or the binding would hide it first.
        driver->times = {9.5f, 10.0f, 10.5f};
        song->passed = 9.0f;
        song->angle = 65.0f;  // inside the ring and under the ray at its edge (60)
        Frames(2);
        EXPECT_TRUE(ray->isShow) << order;
        std::size_t before = sink->results.size();
        Frames(1);  // the frame at 10 s
        EXPECT_EQ(Scores(CollisionResult::SingleRay), 1) << order;
        // Either grade will do, as the test is about the frame and not the accuracy.
        EXPECT_EQ(Scores(CollisionResult::Normal) + Scores(CollisionResult::Perfect), 1) << order;
        EXPECT_EQ(sink->results.size(), before + 3) << order << ": ray, ring score and ring diamonds in one frame";
        e::Object::Destroy(driver->gameObject());
        e::Object::Destroy(ray->gameObject());
        // Lets the old driver and ray go before the next round; a second driver would run the item
        // manager twice a frame.
        Frames(1);
    }
}

}  // namespace
