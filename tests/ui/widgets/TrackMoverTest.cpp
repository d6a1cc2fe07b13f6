/*
 * Flies icons to a target and checks steering, speed limits, the trail and what becomes of the
 * icon at the end. A test builds an icon, sets its speeds, calls StartMove and then steps frames
 * until the arrival callback has counted. With Scene_TF and no target the flight goes to the world
 * origin; with UI_TF it needs a transform. Icons without a callback show the other ending, in
 * which the icon returns to its pool or is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestSupport.h"
#include "ui/widgets/TrackMover.h"
#include "ui/widgets/WidgetComponents.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Flights in the world (Scene_TF flies to the origin), so no camera is involved.
class TrackMoverTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        // Makes the component names known, so that the prefab text in the pooling test can name
        // TrackMover.
        WidgetComponents::Register();
    }
    // An icon at `from` facing `facing`, with a particle renderer, and a trail on its first child when asked.
    TrackMover* Icon(Vector3 from, Vector3 facing, bool withTrail = false) {
        GameObject* go = GameObject::Create("Icon");
        go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<engine::ParticleSystemRenderer>();
        if (withTrail) {
            GameObject* child = GameObject::Create("Trail");
            // Passing false keeps the child's local values, so the trail sits exactly on the icon.
            child->transform()->SetParent(go->transform(), false);
            child->AddComponent<engine::TrailRenderer>()->SetTime(0.7f);
        }
        // Added after the renderer and the trail child, because the mover looks both up for
        // itself; the tests never assign them.
        auto* mover = go->AddComponent<TrackMover>();
        go->transform()->SetPosition(from);
        go->transform()->SetRotation(engine::Quaternion::LookRotation(facing));
        // Arrival is seen through this callback. The icon can still be read after it, as the trail
        // test does.
        mover->destroyEvent = [this] { ++mArrivals; };
        return mover;
    }
    static void Speeds(TrackMover& m, float move, float max, float min, float accel, float turn) {
        m.moveVelocity = move;
        m.maxVelocity = max;
        m.minVelocity = min;
        m.acceleration = accel;
        m.rotateVelocity = turn;
    }
    // Counts over the whole test, so a second icon adds to the first one's count.
    int mArrivals = 0;
};

TEST_F(TrackMoverTest, AnIconFacingItsTargetFliesStraightAndShrinksItsParticles) {
    TrackMover* m = Icon({0, 0, -30}, Vector3::forward());
    Speeds(*m, 20, 20, 1, 0, 90);
    const engine::Quaternion facing = m->transform()->rotation();
    m->StartMove(nullptr, EndType::Scene_TF);
    Frames(1);
    EXPECT_NEAR(m->renderer->minParticleSize(), 0.2f, 1e-5f) << "straight from the first frame";
    float lastSize = 1;
    // Thirty units at 20 a second take about 90 frames. The limit of 200 lets a mover that never
    // arrives fail the count below and not hang the test.
    for (int i = 0; i < 200 && mArrivals == 0; ++i) {
        EXPECT_EQ(m->transform()->rotation(), facing);
        EXPECT_NEAR(m->transform()->position().x, 0.0f, 1e-4f);
        // Read before the frame is stepped, so the value kept is the last one before arrival.
        lastSize = m->renderer->minParticleSize();
        Frames(1);
    }
    EXPECT_EQ(mArrivals, 1);
    EXPECT_LT(lastSize, 0.1f) << "the particles shrink on the way in";
}

TEST_F(TrackMoverTest, AnOvershootBrakesToTheLowestSpeedAndTurnsBack) {
    TrackMover* m = Icon({0, 0, -10}, Vector3::back());  // facing away from the origin
    Speeds(*m, 12, 12, 3, 30, 60);
    m->StartMove(nullptr, EndType::Scene_TF);
    float lowest = m->currentVelocity;
    // The icon has to slow down, turn by half a circle and fly back, hence the room of 1200
    // frames, or 20 seconds.
    for (int i = 0; i < 1200 && mArrivals == 0; ++i) {
        Frames(1);
        lowest = std::min(lowest, m->currentVelocity);
    }
    // The speed must touch minVelocity exactly and never pass below it, so braking is clamped
    // there.
    EXPECT_FLOAT_EQ(lowest, 3.0f);
    EXPECT_EQ(mArrivals, 1) << "it came round and landed";
}

TEST_F(TrackMoverTest, WithoutSpeedOrAccelerationAnIconNeverArrives) {
    TrackMover* m = Icon({0, 0, -10}, Vector3::forward());
    Speeds(*m, 0, 10, 0, 0, 90);
    m->StartMove(nullptr, EndType::Scene_TF);
    // Ten seconds without movement do not end the flight: there is no time limit that would finish
    // it.
    Frames(600);
    EXPECT_EQ(mArrivals, 0);
    EXPECT_EQ(m->transform()->position(), Vector3(0, 0, -10));
}

TEST_F(TrackMoverTest, TheTrailIsBackForTheFlightAndParkedAtTheEnd) {
    TrackMover* m = Icon({0, 0, -10}, Vector3::forward(), true);
    ASSERT_TRUE(m->trail);
    Speeds(*m, 10, 10, 1, 0, 90);
    engine::GameObject* go = m->gameObject();
    go->SetActive(false);  // parked as the pool parks it, trail off
    go->SetActive(true);
    GameObject* far = GameObject::Create("Far");  // no camera anywhere: the target is flown to as it stands
    // From -10 to 100 is 110 units, or 11 seconds at speed 10, so the flight is still under way
    // after four frames.
    far->transform()->SetPosition({0, 0, 100});
    m->StartMove(far->transform(), EndType::UI_TF);
    Frames(4);  // 0.067 s
    EXPECT_EQ(m->trail->gameObject()->layer(), TrackMover::kFlyingTrailLayer);
    // 0.7 is the time that Icon() gave the trail. Parking sets it to 0, so the mover must have
    // remembered the original value beforehand.
    EXPECT_FLOAT_EQ(m->trail->time(), 0.7f);
    m->Finish();
    EXPECT_EQ(m->trail->gameObject()->layer(), TrackMover::kParkedTrailLayer);
    EXPECT_FLOAT_EQ(m->trail->time(), 0.0f);
    EXPECT_EQ(mArrivals, 1);

    TrackMover* bare = Icon({0, 0, -1}, Vector3::forward());
    EXPECT_FALSE(bare->trail);
    Speeds(*bare, 10, 10, 1, 0, 90);
    bare->StartMove(nullptr, EndType::Scene_TF);
    // One unit at speed 10 takes about six frames. The count then goes from 1 to 2.
    Frames(30);
    EXPECT_EQ(mArrivals, 2) << "no trail, no trail steps";
}

TEST_F(TrackMoverTest, PooledIconsGoBackToTheirPoolAndNewCopiesAreDestroyed) {
    // Fields that the prefab leaves out keep the component's own defaults. No callback is set on
    // these icons, so the mover disposes of them itself.
    Write("Effect/Icon.prefab", R"({"name": "Icon", "components": [{"component": "TrackMover", "moveVelocity": 50,
        "maxVelocity": 50, "rotateVelocity": 90}]})");
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("Effect/Icon");
    ASSERT_TRUE(tmpl);
    GameObject* pooled = engine::ObjectPool::Spawn(tmpl, Vector3{0, 0, -1}, engine::Quaternion::identity());
    GameObject* copy = engine::Object::Instantiate(tmpl);
    copy->transform()->SetPosition({0, 0, -1});
    // The copy will be destroyed, and only a Ref can be asked about that afterwards. The pooled
    // icon is merely deactivated, so its raw pointer stays usable.
    const engine::Ref<GameObject> copyRef(copy);
    for (GameObject* icon : {pooled, copy}) icon->GetComponent<TrackMover>()->StartMove(nullptr, EndType::Scene_TF);
    // One unit at speed 50 takes 0.02 seconds, about two frames; five leave some room.
    Frames(5);
    EXPECT_EQ(engine::ObjectPool::CountIdle(tmpl), 1);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_FALSE(copyRef);
}

TEST_F(TrackMoverTest, ANullTargetFinishesAtOnce) {
    TrackMover* m = Icon({0, 0, -10}, Vector3::forward());
    // No frame is stepped: the callback has run by the time StartMove returns. The null target is
    // treated differently from Scene_TF, where it means the origin.
    m->StartMove(nullptr, EndType::UI_TF);
    EXPECT_EQ(mArrivals, 1);
}

}  // namespace
