// The light-up of the planet in close-up, frame by frame at 60 per second.
#include <gtest/gtest.h>

#include <cmath>

#include "PlanetTestSupport.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::GameObject;
using engine::ObjectPool;
using engine::Vector3;

namespace {

using PlanetManagerTest = planettest::PlanetMapTest;

// The map opened close up on level 3's planet (radius 1.5 at (0, 0, 8)).
void OpenCloseUp(PlanetManagerTest& t, float planetScale = 1.0f) {
    // The level is chosen before the map is built, because the map picks its planet when it
    // starts. Level 3 is the planet at index 1.
    DataManager::CurPlanetId = 3;
    t.BuildMap();
    // Scaled before the first frame, so the planet already has its own scale when the close-up
    // opens.
    t.map->planets[1]->transform()->SetLocalScale(Vector3::one() * planetScale);
    t.Frames(1);
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_EQ(t.map->curPlanet.get(), t.Unit(1));
}

// The fill of the light material, which a light-up raises from 0 to 1.
float Thore(const PlanetManagerTest& t) { return t.map->lightMat->GetFloat("_Thore"); }

TEST_F(PlanetManagerTest, TheLightUpDelayIsAFifthOfASecondPerPulse) {
    OpenCloseUp(*this);
    // The default of eight pulses gives 8 * 0.2 = 1.6 s, and five give 1.0 s.
    EXPECT_FLOAT_EQ(map->GetLightUpDelay(), 1.6f);
    map->planetScaleTimes = 5;
    EXPECT_FLOAT_EQ(map->GetLightUpDelay(), 1.0f);
    map->LightUp();
    EXPECT_FLOAT_EQ(map->GetLightUpDelay(), 1.0f);
    EXPECT_FLOAT_EQ(map->planetLightTime, 1.0f);
}

TEST_F(PlanetManagerTest, TheLightUpFillsPulsesAndHandsOverToTheCameraReturn) {
    OpenCloseUp(*this);
    Planet* planet = Unit(1);
    const auto burst = map->lightUpEffect;
    const auto glow = map->planetEffect;
    const auto spark = map->progressEffect;
    ASSERT_TRUE(burst && glow && spark);
    // The copies waiting in the pools before the light-up. The end of the test compares idle plus
    // spawned with these numbers.
    EXPECT_EQ(ObjectPool::CountIdle(burst), 1);
    EXPECT_EQ(ObjectPool::CountIdle(glow), 1);
    EXPECT_EQ(ObjectPool::CountIdle(spark), 2);

    map->LightUp();
    // The lower bound starts one radius below the planet's centre.
    EXPECT_FLOAT_EQ(map->lightMat->GetFloat("_MinY"), -1.5f);
    int pulses = 0;
    float previous = 1.0f, maxScale = 0.0f;
    bool rising = false;
    // 96 frames at 60 per second are the 1.6 s of the light-up.
    for (int frame = 1; frame <= 96; ++frame) {
        Frames(1);
        const float scale = planet->transform()->localScale().x;
        // A pulse is counted at the first fall after a rise: 1.0, 1.1, 1.05 counts one at the
        // third value. A last rise with no fall after it is added below.
        if (scale < previous && rising) ++pulses;
        rising = scale > previous;
        previous = scale;
        maxScale = std::max(maxScale, scale);
        // The fill is linear in time: 0.25 at frame 24, 0.5 at 48 and 0.75 at 72.
        if (frame == 24 || frame == 48 || frame == 72) {
            EXPECT_NEAR(Thore(*this), static_cast<float>(frame) / 96.0f, 1e-3f) << frame;
        }
        if (frame < 96) {
            EXPECT_TRUE(map->singleLight->gameObject()->activeSelf()) << frame;
        }
        // One frame before the end the planet still wears the light material; the swap to
        // planetLight belongs to frame 96.
        if (frame == 95) {
            EXPECT_EQ(planet->GetComponentInChildren<engine::Renderer>()->sharedMaterial(), map->lightMat);
        }
    }
    // At 1.6 s: filled, the pulses over, the light out, the planet lit and the burst on it.
    EXPECT_NEAR(Thore(*this), 1.0f, 1e-5f);
    EXPECT_EQ(pulses + (rising ? 1 : 0), 8);
    EXPECT_NEAR(maxScale, DataManager::LightScale(), 1e-3f);
    EXPECT_NEAR(planet->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(map->singleLight->intensity(), 0.0f);
    EXPECT_FALSE(map->singleLight->gameObject()->activeSelf());
    EXPECT_EQ(planet->GetComponentInChildren<engine::Renderer>()->sharedMaterial(), map->planetLight);
    ASSERT_EQ(ObjectPool::CountSpawned(burst), 1);
    EXPECT_EQ(ObjectPool::CountSpawned(glow), 1);
    GameObject* burstCopy = nullptr;
    GameObject* glowCopy = nullptr;
    for (auto* ps : engine::Object::FindObjectsOfType<engine::ParticleSystem>()) {
        // The copies are recognised by the template they were spawned from, not by name.
        if (ObjectPool::GetTemplate(ps->gameObject()) == burst) burstCopy = ps->gameObject();
        if (ObjectPool::GetTemplate(ps->gameObject()) == glow) glowCopy = ps->gameObject();
    }
    ASSERT_TRUE(burstCopy && glowCopy);
    EXPECT_EQ(burstCopy->transform()->position(), planet->transform()->position());
    // With a planet radius of 1.5 the burst is scaled to twice the radius and the glow to the
    // radius itself.
    EXPECT_EQ(burstCopy->transform()->localScale(), Vector3::one() * 3.0f);
    EXPECT_TRUE(burstCopy->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(glowCopy->transform()->parent(), planet->transform()->parent());
    EXPECT_EQ(glowCopy->transform()->localScale(), Vector3::one() * 1.5f);
    auto* glowRenderer = glowCopy->GetComponent<engine::Renderer>();
    EXPECT_NEAR(glowRenderer->material()->GetColor("_TintColor").a, 0.0f, 1e-5f);

    // The particles fade in by 2.1 s, when the camera return starts.
    Frames(29);
    // 96 + 29 = 125 frames are 2.08 s, just short of the camera return at 2.1 s. The two frames
    // that follow go past it.
    EXPECT_FALSE(map->animSun->activeSelf());
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0) << "the sparks are back";
    EXPECT_EQ(ObjectPool::CountIdle(spark), 2);
    Frames(2);
    EXPECT_EQ(glowRenderer->material()->GetColor("_TintColor"), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_TRUE(map->animSun->activeSelf()) << "CamMoveToNormal began";
    Frames(40);
    EXPECT_EQ(map->cam->transform()->position(), map->oriPos);
    EXPECT_FALSE(map->isFullMode);
    EXPECT_EQ(ObjectPool::CountIdle(burst) + ObjectPool::CountSpawned(burst), 1) << "no copy was made";
    EXPECT_EQ(ObjectPool::CountIdle(glow) + ObjectPool::CountSpawned(glow), 1);
    EXPECT_EQ(ObjectPool::CountIdle(spark) + ObjectPool::CountSpawned(spark), 2);
}

TEST_F(PlanetManagerTest, APlanetOfItsOwnScalePulsesBetweenItAndTheLightScale) {
    OpenCloseUp(*this, 2.0f);
    map->LightUp();
    // The lowest value starts above any scale reached here and the highest below, so the first
    // frame sets both.
    float lowest = 10.0f, highest = 0.0f;
    for (int frame = 0; frame < 96; ++frame) {
        Frames(1);
        lowest = std::min(lowest, Unit(1)->transform()->localScale().x);
        highest = std::max(highest, Unit(1)->transform()->localScale().x);
    }
    // The pulse runs downwards here, since the planet's own scale of 2 is larger than the light
    // scale. It still ends on its own scale.
    EXPECT_NEAR(lowest, DataManager::LightScale(), 1e-3f);
    EXPECT_NEAR(highest, 2.0f, 1e-4f);
    EXPECT_NEAR(Unit(1)->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(PlanetManagerTest, TheSparksClimbBothSidesOfTheOutline) {
    OpenCloseUp(*this);
    // Steps of 1/64 s over a 1 s light-up add up exactly, so the last step lands on the end.
    engine::Loop::UseFixedStep(1.0 / 64.0);
    // Five pulses last 1.0 s, which is 64 steps.
    map->planetScaleTimes = 5;
    const Vector3 centre = Unit(1)->transform()->position();
    const Vector3 right = map->cam->transform()->right();
    const float a = 1.5f;
    map->LightUp();
    // Plain pointers are kept because the map clears moveTarget1 when the climb ends, while the
    // end positions are still to be read.
    GameObject* one = map->moveTarget1.get();
    GameObject* two = map->moveTarget2.get();
    ASSERT_TRUE(one && two);
    // Both sparks start at the lowest point of the outline, one radius under the centre.
    EXPECT_EQ(one->transform()->position(), (centre - Vector3{0, a, 0}));
    EXPECT_EQ(two->transform()->position(), (centre - Vector3{0, a, 0}));
    EXPECT_EQ(one->transform()->localScale(), Vector3::one() * a);
    EXPECT_NEAR(Vector3::Dot(one->transform()->forward(), right), -1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(two->transform()->forward(), right), 1.0f, 1e-4f);
    // Half the time puts the height at 0.5 * 2a - a = 0, level with the centre, where the outline
    // is a full radius wide.
    Frames(32);
    EXPECT_EQ(one->transform()->position(), centre + right * a);
    EXPECT_EQ(two->transform()->position(), centre - right * a);
    // This makes 63 steps, one short of the end; the next one finishes the climb.
    Frames(31);
    EXPECT_TRUE(map->startMove);
    Frames(1);
    EXPECT_FALSE(map->startMove);
    EXPECT_FALSE(map->moveTarget1);
    EXPECT_EQ(one->transform()->position(), (centre + Vector3{0, a, 0})) << "both meet at the top";
    EXPECT_EQ(two->transform()->position(), (centre + Vector3{0, a, 0}));
}

TEST_F(PlanetManagerTest, AnOvershootingFrameStillPlacesTheSparks) {
    OpenCloseUp(*this);
    const Vector3 centre = Unit(1)->transform()->position();
    const Vector3 right = map->cam->transform()->right();
    map->LightUp();
    GameObject* one = map->moveTarget1.get();
    engine::Loop::UseFixedStep(0.7);
    // The limit on a frame's time is raised above 0.7 s so that it cannot cut the long steps
    // short.
    engine::Time::SetMaximumDeltaTime(1.0f);
    Frames(3);  // 2.1 s: past the 1.6 s of the tracing
    EXPECT_FALSE(map->startMove);
    // The height runs past the top: 2.1 / 1.6 * 3 - 1.5 = 2.4375. Then a * a - y * y is about
    // -3.69, whose root would not be a number, so the absolute value is taken and r is about 1.92.
    const float a = 1.5f, y = 2.1f / 1.6f * 2.0f * a - a;
    const float r = std::sqrt(std::fabs(a * a - y * y));
    const Vector3 at = one->transform()->position();
    EXPECT_TRUE(std::isfinite(at.x));
    EXPECT_LT(Vector3::Distance(at, centre + Vector3{0, y, 0} + right * r), 1e-3f);
}

TEST_F(PlanetManagerTest, LeavingTheSceneMidLightUpRunsNothingLater) {
    OpenCloseUp(*this);
    // Copied out because the map is gone by the time the pool is asked about it.
    const auto burst = map->lightUpEffect;
    GameObject* animSun = map->animSun.get();
    animSun->transform()->SetParent(nullptr);  // outlives the map, so a late camera return would show on it
    map->LightUp();
    // One second is inside the 1.6 s light-up. The two seconds after the destruction pass both the
    // burst at 1.6 s and the camera return at 2.1 s.
    Frames(60);
    engine::Object::Destroy(mapObject);
    Frames(120);
    EXPECT_EQ(ObjectPool::CountSpawned(burst), 0) << "no burst after the map went";
    EXPECT_FALSE(animSun->activeSelf());
}

TEST_F(PlanetManagerTest, LightUpOnTheFullMapDoesNothing) {
    StartFullMap();
    // A value that a light-up would overwrite, so finding it unchanged shows that none ran.
    map->lightMat->SetFloat("_Thore", 0.25f);
    map->LightUp();
    // 130 frames are about 2.17 s, longer than the light-up and the wait for the camera return.
    Frames(130);
    EXPECT_FLOAT_EQ(Thore(*this), 0.25f);
    EXPECT_FALSE(map->startMove);
    EXPECT_EQ(ObjectPool::CountSpawned(map->progressEffect), 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "LightUp needs a planet in close-up"));
}

}  // namespace
