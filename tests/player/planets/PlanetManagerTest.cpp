/*
 * Drives the planet map through the fixture: a test writes level rows or sets
 * DataManager::CurPlanetId, builds the map, and runs a frame so that it starts. The map then opens
 * either whole or close up on one planet. Taps and ExitPlanet fly the camera between the two,
 * while CamMoveToNormal rebuilds the map around a planet it started on. The checks read flags,
 * materials and the log at chosen frames, so they depend on the lengths of the moves and fades.
 * The last test repeats the start with the shipped scene and level table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlanetTestSupport.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Scene.h"
#include "player/planets/PlanetScene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/Object.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/DeviceInfo.h"
#include "player/planets/PlanetMusic.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using planettest::LevelRow;
using planettest::PlanetSetup;

namespace {

using PlanetManagerTest = planettest::PlanetMapTest;

TEST_F(PlanetManagerTest, TheLiveMapIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
    engine::GameObject* scene = engine::GameObject::Create("PlanetScene");
    // The map is the instance as soon as the component is added; no frame has to run first.
    auto* map = scene->AddComponent<PlanetManager>();
    EXPECT_EQ(PlanetManager::Instance(), map);
    auto* planet = engine::GameObject::Create("Planet3")->AddComponent<Planet>();
    map->curPlanet = planet;
    EXPECT_EQ(PlanetManager::Instance()->curPlanet.get(), planet);

    // A manager that is not the instance leaves it alone when it goes.
    auto* other = engine::GameObject::Create("Other")->AddComponent<PlanetManager>();
    EXPECT_EQ(PlanetManager::Instance(), other) << "the newest map is the live one";
    // The older map is removed while the newer one is live, so its going must not clear the
    // instance. Immediate destruction lets the next line see the result without a frame.
    engine::Object::DestroyImmediate(map->gameObject());
    EXPECT_EQ(PlanetManager::Instance(), other);
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
}


// A planet belongs to a row when its name contains the row's name, so "Planet10" matches both
// "Planet1" and "Planet10" and the order of the rows decides. In the first case the row for
// "Planet1" has 3 stars and comes first; its reward is not received, so the planet stays dark
// although the later row is received.
TEST_F(PlanetManagerTest, PlanetsAreLitByTheFirstRowWithStarsWhoseNameTheirsContains) {
    struct Case {
        const char* what;
        std::vector<LevelRow> rows;
        bool lit;
    } cases[] = {
        {"the shorter name first decides", {{2, 3, "Planet1", false}, {3, 6, "Planet10", true}}, false},
        {"the longer name first decides", {{2, 3, "Planet10", true}, {3, 6, "Planet1", false}}, true},
        {"a row without stars never decides", {{1, 0, "Planet10", true}, {2, 3, "Planet1", false}}, false},
        {"a row without stars never lights", {{1, 0, "Planet10", true}}, false},
        {"the received reward lights", {{2, 3, "Planet1", true}}, true},
    };
    // Each case writes its own rows before the map is built, and its map is destroyed before the
    // next case builds another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLevels(c.rows);
        BuildMap({{"Planet10", 2, {0, 0, 5}, 1.0f}});
        Frames(1);
        // One entry per planet, in the order of the planets.
        ASSERT_EQ(map->unlockDatas.size(), 1u);
        EXPECT_EQ(map->unlockDatas[0], c.lit);
        EXPECT_EQ(Shared(map->planets[0].get()), c.lit ? map->planetLight : map->planetDark);
        engine::Object::DestroyImmediate(mapObject);
    }
}

TEST_F(PlanetManagerTest, APlanetNoRowNamesStaysUnlitWithAWarning) {
    BuildMap({{"Planet_Pebble(Clone)", 2, {0, 0, 5}, 1.0f}, {"Planet_Unknown", 9, {4, 0, 5}, 1.0f}});
    Frames(1);
    // The "(Clone)" ending does no harm, because the row's name only has to be contained in the
    // planet's.
    EXPECT_EQ(map->unlockDatas, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "'Planet_Unknown'"));
    // The warning is for the unmatched planet alone; the matched one must not appear in the log at
    // all.
    EXPECT_EQ(mLog.Count("Planet_Pebble(Clone)"), 0);
}

TEST_F(PlanetManagerTest, TheFullMapStartsWithoutMusicAndTwoPixelLightsOnlyWhileTheMapLives) {
    StartFullMap();
    EXPECT_TRUE(map->isFullMode);
    EXPECT_FALSE(map->curPlanet);
    EXPECT_TRUE(music.empty());
    // The count is a global quality setting. The map sets it to 2 and puts it to 0 when it is
    // destroyed, so it must not stay behind for other scenes.
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 2);
    EXPECT_EQ(map->oriPos, (Vector3{0, 20, -30}));
    // PlayAnim returns how many spinners it found, which is 0 here and 3 on a map built with them.
    EXPECT_EQ(PlanetManager::PlayAnim(map->orbits, true), 0) << "orbits without a spinner: the switch finds none";
    engine::Object::Destroy(mapObject);
    // Destroy is followed by a frame before its effects are read, unlike DestroyImmediate in the
    // other tests.
    Frames(1);
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 0);
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
}

TEST_F(PlanetManagerTest, APlanetLevelOpensItsPlanetCloseUpWithTheStoryMusic) {
    // Set before the map is built, as the choice between full map and close-up is made at its
    // start.
    DataManager::CurPlanetId = 3;
    BuildMap();
    Frames(1);
    EXPECT_FALSE(map->isFullMode);
    ASSERT_EQ(map->curPlanet.get(), Unit(1));
    EXPECT_EQ(music, (std::vector<std::string>{"789987 plot_guide loop 0.7"}));

    // The second half opens the same close-up without a hook. The one entry in music is left from
    // the first half, so a count of 1 means that nothing was added.
    PlanetMusic::SetHook(nullptr);
    engine::Object::DestroyImmediate(mapObject);
    BuildMap();
    Frames(1);
    EXPECT_EQ(map->curPlanet.get(), Unit(1));
    EXPECT_EQ(music.size(), 1u) << "no hook: nothing played";
    EXPECT_TRUE(mLog.Contains("no music hook registered, the close-up starts no music (plot_guide)"));
}

TEST_F(PlanetManagerTest, APlanetLevelTheMapCannotShowOpensTheFullMap) {
    struct Case {
        const char* what;
        int curPlanet;
        std::string prefab;  // of level 3
        const char* warning;
    } cases[] = {
        {"no row", 12, "Planet_Tide", "planet level 12 has no level row"},
        {"an empty name", 3, "", "planet level 3 names no planet of the map ('')"},
        {"a name of no planet", 3, "Planet_Gone", "names no planet of the map ('Planet_Gone')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the row of level 3 changes between the cases; level 2 keeps a valid name.
        WriteLevels({{2, 3, "Planet_Pebble", true}, {3, 6, c.prefab, false}});
        DataManager::CurPlanetId = c.curPlanet;
        // Cleared for each case, so the warning found afterwards comes from this map's start.
        mLog.Clear();
        BuildMap();
        Frames(1);
        EXPECT_TRUE(map->isFullMode);
        EXPECT_FALSE(map->curPlanet);
        EXPECT_TRUE(music.empty());
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_TRUE(map->sun->activeInHierarchy()) << "the map is shown whole";
        engine::Object::DestroyImmediate(mapObject);
    }
}

TEST_F(PlanetManagerTest, CalcAngleTurnsThePlanetToFaceTheCamera) {
    BuildMap();
    // The tilt must not count: only the camera's direction on the ground plane enters the expected
    // angles.
    map->cam->transform()->SetEulerAngles({30, 0, 0});  // forward along +z, tilted down
    // The sun stands away from the origin, so an angle measured from the origin instead of the sun
    // would give other results.
    map->sun->transform()->SetPosition({1, 5, 2});
    struct Case {
        const char* what;
        Vector3 at;
        float expected;  // 0: only the sign is checked below
    } cases[] = {
        {"straight behind the sun", {1, -3, 12}, 180 + map->fixAngle},
        {"at the sun", {1, 5, 2}, 180 + map->fixAngle},
        {"at the sun's height, in front", {1, 5, -8}, 180 + 180 + map->fixAngle},
    };
    // From the sun, {1, -3, 12} lies straight along +z once the height is ignored, so the turn is
    // 0 and only 180 + fixAngle remains. The point at the sun has no direction and also counts as
    // 0. {1, 5, -8} lies the opposite way and adds 180.
    for (const Case& c : cases) {
        GameObject* probe = GameObject::Create("probe");
        probe->transform()->SetPosition(c.at);
        EXPECT_NEAR(map->CalcAngle(probe->transform()), c.expected, 1e-3f) << c.what;
    }
    GameObject* left = GameObject::Create("left");
    left->transform()->SetPosition({-9, 0, 12});
    GameObject* right = GameObject::Create("right");
    right->transform()->SetPosition({11, 0, 12});
    // Taking off the constant part leaves the signed turn. The two probes are 10 to either side of
    // the sun and 10 beyond it, so the turn is 45 degrees each way.
    const float l = map->CalcAngle(left->transform()) - 180 - map->fixAngle;
    const float r = map->CalcAngle(right->transform()) - 180 - map->fixAngle;
    EXPECT_NEAR(l, -r, 1e-3f);
    EXPECT_NEAR(std::fabs(l), 45.0f, 1e-3f);
    EXPECT_LT(l * r, 0.0f) << "opposite sides turn opposite ways";
}

TEST_F(PlanetManagerTest, ShowPlanetShowsOnePlanetCloseUpAndPutsItUnderTheLightMaterial) {
    // The second argument builds the map with spinners, so that the test can see them stop.
    BuildMap(DefaultPlanets(), true);
    Frames(1);
    map->ShowPlanet(3);
    Planet* shown = Unit(1);
    EXPECT_EQ(map->curPlanet.get(), shown);
    EXPECT_TRUE(map->sceneEffect->gameObject()->activeSelf());
    for (GameObject* off : {map->sun.get(), map->animSun.get(), map->belt.get(), map->ring.get(), map->planetBg.get()})
        EXPECT_FALSE(off->activeSelf()) << off->name();
    EXPECT_FALSE(map->planets[0]->activeSelf());
    EXPECT_FALSE(map->planets[2]->activeSelf());
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_TRUE(map->rock->activeSelf());
    EXPECT_TRUE(map->singleLight->gameObject()->activeSelf());
    for (auto* spinner : spinners) EXPECT_FALSE(spinner->spinning);
    // The count is of the spinners found, not of those changed: the three were stopped already.
    EXPECT_EQ(PlanetManager::PlayAnim(map->orbits, false), 3);
    // Euler angles are read back between 0 and 360, so the expected angle is wrapped the same way:
    // -30 becomes 330.
    EXPECT_NEAR(map->root->eulerAngles().y, std::fmod(map->CalcAngle(shown->transform()) + 360.0f, 360.0f), 1e-3f);
    const engine::Transform* closeUp = map->planetCams[1]->transform();
    // The position is compared exactly, as the camera is placed on the close-up pose at once,
    // without a flight.
    EXPECT_EQ(map->cam->transform()->position(), closeUp->position());
    EXPECT_TRUE(map->cam->transform()->rotation() == closeUp->rotation());

    ASSERT_TRUE(map->lightMat);
    const auto& light = *map->lightMat;
    const float g = 224.0f / 255.0f;
    EXPECT_EQ(light.GetColor("_Color"), (Color{g, g, g, 1}));
    EXPECT_EQ(light.GetFloat("_Thore"), 0.0f);
    EXPECT_NEAR(light.GetFloat("_BaseY"), shown->transform()->position().y, 1e-4f);
    // The lower bound is 100 radii below the planet's centre here; LightUp later raises it to one
    // radius below.
    EXPECT_FLOAT_EQ(light.GetFloat("_MinY"), -150.0f);
    EXPECT_FLOAT_EQ(light.GetFloat("_MaxY"), 1.5f);
    EXPECT_EQ(Shared(shown->gameObject()), map->lightMat);
    EXPECT_EQ(shown->gameObject()->layer(), 0) << "no render-texture mode: layers stay";
    EXPECT_FALSE(map->rt);
}

TEST_F(PlanetManagerTest, TheRockGoesTwentySecondsAfterTheCloseUpBegins) {
    StartFullMap();
    map->ShowPlanet(2);
    // 19.9 s and then 0.2 s more put the two checks on either side of the 20 s.
    Seconds(19.9f);
    EXPECT_TRUE(map->rock->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(map->rock->activeSelf());
}

TEST_F(PlanetManagerTest, RenderTextureModeDrawsThePlanetIntoATextureSizedByTheDeviceTier) {
    engine::Screen::SetResolution(1080, 1920);
    struct Case {
        int memoryMb;
        int side;
    } cases[] = {{6000, 1024}, {3000, 512}, {2000, 512}};
    // The sides show a step between 3000 and 6000 MB of memory: 1024 above it, 512 below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        Relaunch();
        // Set again after Relaunch, because the field of view expected below depends on the 1080
        // to 1920 shape of the screen.
        engine::Screen::SetResolution(1080, 1920);
        platform::DeviceInfo::SetSystemMemorySizeOverride(c.memoryMb);
        BuildMap();
        GameObject* rtObject = GameObject::Create("RtCam", mapObject->transform());
        auto* rtCam = rtObject->AddComponent<engine::Camera>();
        // Switched off first, so finding it active later shows that ShowPlanet turned it on.
        rtObject->SetActive(false);
        map->rtCam = rtCam;
        map->isUseRt = true;
        map->rtSize = 1.2f;
        map->cam->SetFieldOfView(50);
        Frames(1);
        map->ShowPlanet(4);
        ASSERT_TRUE(map->rt);
        EXPECT_EQ(map->rt->width(), c.side);
        EXPECT_EQ(map->rt->height(), c.side);
        EXPECT_EQ(rtCam->targetTexture(), map->rt);
        EXPECT_TRUE(rtObject->activeSelf());
        // Half of the main camera's 50 degrees is 25. Its tangent, 0.466, times 1.2 and 1080 /
        // 1920 gives 0.315, which is the tangent of 17.5 degrees, so the texture camera ends up at
        // about 34.9 degrees.
        const float expected =
            2.0f * std::atan(1.2f * std::tan(25.0f * engine::Mathf::Deg2Rad) * 1080.0f / 1920.0f) * engine::Mathf::Rad2Deg;
        EXPECT_NEAR(rtCam->fieldOfView(), expected, 1e-3f);
        EXPECT_EQ(rtObject->transform()->position(), map->planetCams[2]->transform()->position());
        // Every renderer under the planet has to change layer, not just its root, while the other
        // planets stay on layer 0.
        for (auto* r : Unit(2)->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(r->gameObject()->layer(), engine::LayerMask::kUIObject3D);
        EXPECT_EQ(Unit(2)->gameObject()->layer(), engine::LayerMask::kUIObject3D);
        EXPECT_EQ(Unit(0)->gameObject()->layer(), 0);
        EXPECT_EQ(engine::LayerMask::NameToLayer("UIObject3D"), engine::LayerMask::kUIObject3D);
    }
}

TEST_F(PlanetManagerTest, ATapIsRefusedUnlessItHitsALitPlanetOfTheIdleFullMap) {
    struct Case {
        const char* what;
        std::function<void(PlanetManagerTest&)> prepare;
        int planet;  // -1: tap empty space
    } cases[] = {
        {"a close-up", [](PlanetManagerTest& t) { t.map->isFullMode = false; }, 0},
        {"a move", [](PlanetManagerTest& t) { t.map->isMoving = true; }, 0},
        {"a miss", [](PlanetManagerTest&) {}, -1},
        {"an unlit planet", [](PlanetManagerTest&) {}, 1},
        {"a hit on a child whose parent is the planet",
         [](PlanetManagerTest& t) {
             // The collider moves from the planet to a child, so the ray hits an object that is
             // not itself the planet. Such a hit is refused even though its parent is lit.
             engine::Object::DestroyImmediate(t.Unit(0)->gameObject()->GetComponent<engine::SphereCollider>());
             GameObject* shell = GameObject::Create("Shell", t.Unit(0)->transform());
             shell->transform()->SetLocalPosition(Vector3::zero());
             shell->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFullMap();
        c.prepare(*this);
        // Remembered before the tap, since an accepted one would start moving the camera.
        const Vector3 camAt = map->cam->transform()->position();
        Planet* tapped = c.planet >= 0 ? Tap(c.planet) : map->ClickPlanet(1.0f, 1.0f);
        EXPECT_EQ(tapped, nullptr);
        // 40 frames are longer than a whole flight, which is over within 31, so a move that did
        // start would show.
        Frames(40);
        EXPECT_EQ(map->cam->transform()->position(), camAt) << "the camera stays";
        EXPECT_FALSE(mLog.Contains("[enter_light]"));
        engine::Object::DestroyImmediate(mapObject);
    }
}

TEST_F(PlanetManagerTest, ATapOnALitPlanetFliesToItsCloseUpPose) {
    BuildMap(DefaultPlanets(), true);
    Frames(1);
    Planet* target = Unit(2);
    // Worked out before the tap, from the planet's place plus the offset of its close-up pose.
    const Vector3 expectedAt = target->transform()->position() + map->scaleCamOffsets[2];
    EXPECT_EQ(map->scaleCamOffsets[2], (Vector3{0, 3, -6}));
    EXPECT_EQ(Tap(2), target);
    EXPECT_TRUE(map->isMoving);
    EXPECT_TRUE(map->isFullMode);
    EXPECT_TRUE(mLog.Contains("[enter_light]"));
    for (auto* spinner : spinners) EXPECT_FALSE(spinner->spinning);
    // Planet 0 is lit, so only the running flight can be the reason for the refusal.
    EXPECT_EQ(Tap(0), nullptr) << "a second tap while flying";
    // 15 frames are a quarter of a second, about half of the flight, so the ring has to be between
    // its full alpha of 0.235 and 0.
    Frames(15);
    EXPECT_LT(Own(map->ring.get(), "_TintColor").a, 0.235f) << "the ring fades out";
    EXPECT_TRUE(map->isMoving);
    Frames(16);
    EXPECT_FALSE(map->isMoving);
    EXPECT_FALSE(map->isFullMode);
    EXPECT_EQ(map->cam->transform()->position(), expectedAt);
    EXPECT_TRUE(map->cam->transform()->rotation() == engine::Quaternion::Euler(25, 10, 0));
    EXPECT_NEAR(Own(map->ring.get(), "_TintColor").a, 0.0f, 1e-5f);
    // The faded ring stays active and is hidden by its alpha alone.
    EXPECT_TRUE(map->ring->activeSelf());
}

TEST_F(PlanetManagerTest, APlanetWithoutACloseUpPoseCannotBeTapped) {
    auto planets = DefaultPlanets();
    // Planet 2 is lit and could otherwise be tapped, so the absent pose is the only reason for the
    // refusal.
    planets[2].scaleCam = false;
    BuildMap(planets);
    Frames(1);
    EXPECT_EQ(Tap(2), nullptr);
    EXPECT_FALSE(map->isMoving);
    // The message is counted, so one tap must log it exactly once.
    EXPECT_EQ(mLog.Count("has no close-up pose"), 1);
}

TEST_F(PlanetManagerTest, ExitPlanetFliesBackAndOnlyItsEndSetsTheFullMap) {
    StartFullMap();
    ASSERT_EQ(Tap(0), Unit(0));
    EXPECT_FALSE(map->ExitPlanet()) << "refused during a move";
    Frames(31);
    ASSERT_FALSE(map->isFullMode);
    // Cleared so that the "[enter_global]" entry can only come from the ExitPlanet call that
    // follows.
    mLog.Clear();
    EXPECT_TRUE(map->ExitPlanet());
    EXPECT_TRUE(mLog.Contains("[enter_global]"));
    EXPECT_EQ(Own(map->ring.get(), "_TintColor").a, 0.0f);
    EXPECT_EQ(Tap(2), nullptr) << "refused while flying back, the planet is lit";
    // After 29 frames the flight back is still on; two more, 31 in all, pass its end. isFullMode
    // must change at the end and not at the call, or taps would be taken while the camera moves.
    Frames(29);
    EXPECT_FALSE(map->isFullMode);
    Frames(2);
    EXPECT_TRUE(map->isFullMode);
    EXPECT_FALSE(map->isMoving);
    EXPECT_EQ(map->cam->transform()->position(), map->oriPos);
    EXPECT_NEAR(Own(map->ring.get(), "_TintColor").a, 0.235f, 1e-5f);

    // From the full map, idle: the same move to where the camera already is.
    mLog.Clear();
    // The ring is given its full alpha again, so the 0 read after the call has to come from
    // ExitPlanet.
    map->ring->GetComponent<engine::Renderer>()->material()->SetColor("_TintColor", {0.6f, 0.7f, 1, 0.235f});
    EXPECT_TRUE(map->ExitPlanet());
    EXPECT_TRUE(mLog.Contains("[enter_global]"));
    EXPECT_EQ(Own(map->ring.get(), "_TintColor").a, 0.0f) << "the ring fades in from nothing again";
    Frames(31);
    EXPECT_TRUE(map->isFullMode);
    EXPECT_NEAR(Own(map->ring.get(), "_TintColor").a, 0.235f, 1e-5f);
}

TEST_F(PlanetManagerTest, CamMoveToNormalRebuildsTheMapAroundTheCloseUpPlanet) {
    DataManager::CurPlanetId = 2;
    BuildMap(DefaultPlanets(), true);
    Frames(1);
    ASSERT_EQ(map->curPlanet.get(), Unit(0));
    // These colours are read before the fades start, because the fades begin from black or
    // transparent and must end on exactly these values.
    const Color sunColor = Own(map->animSun.get(), "_Color");
    const Color bgTint = Own(map->planetBg.get(), "_TintColor");
    mLog.Clear();
    map->CamMoveToNormal();
    EXPECT_TRUE(mLog.Contains("[enter_global]"));
    EXPECT_TRUE(map->ring->activeSelf());
    EXPECT_TRUE(map->animSun->activeSelf());
    EXPECT_TRUE(map->belt->activeSelf());
    // During the fade animSun stands in for the sun. The two change places only when it ends.
    EXPECT_FALSE(map->sun->activeSelf());
    EXPECT_EQ(Own(map->animSun.get(), "_Color"), Color::black());
    EXPECT_FALSE(map->sceneEffect->gameObject()->activeSelf());
    EXPECT_EQ(Own(map->ring.get(), "_TintColor").a, 0.0f);
    for (auto* spinner : spinners) EXPECT_TRUE(spinner->spinning);
    for (const auto& p : map->planets) EXPECT_TRUE(p->activeSelf());
    EXPECT_TRUE(map->planetBg->activeSelf());
    EXPECT_EQ(Own(map->planetBg.get(), "_TintColor").a, 0.0f);
    EXPECT_EQ(Own(map->planets[1].get(), "_Color"), Color::black());
    EXPECT_EQ(Shared(map->planets[0].get()), map->lightMat) << "the close-up planet keeps its light material";

    // The steps follow the order of the fades: the rock is gone by 0.25 s, the sun, planets and
    // ring are done by 0.55 s, and the background and camera by 0.65 s.
    Seconds(0.25f);
    EXPECT_FALSE(map->rock->activeSelf()) << "the rock fades out and goes";
    EXPECT_EQ(Own(map->rock.get(), "_Color"), Color::black());
    Seconds(0.3f);
    EXPECT_TRUE(map->sun->activeSelf());
    EXPECT_FALSE(map->animSun->activeSelf());
    EXPECT_EQ(Own(map->animSun.get(), "_Color"), sunColor);
    // Despite its name colorBlack is a dark grey, 38 / 255 or about 0.15 per channel, so an unlit
    // planet stays visible. The next line pins that value.
    EXPECT_EQ(Own(map->planets[1].get(), "_Color"), map->colorBlack) << "unlit";
    EXPECT_EQ(Own(map->planets[1].get(), "_Color"), (Color{38 / 255.0f, 38 / 255.0f, 38 / 255.0f, 1}));
    EXPECT_EQ(Own(map->planets[2].get(), "_Color"), map->colorWhite) << "lit";
    EXPECT_NEAR(Own(map->ring.get(), "_TintColor").a, 0.235f, 1e-5f);
    Seconds(0.1f);
    EXPECT_EQ(Own(map->planetBg.get(), "_TintColor"), bgTint);
    EXPECT_EQ(map->cam->transform()->position(), map->oriPos);
    // CamMoveToNormal moves the camera but leaves isFullMode false, which is why the tap on a lit
    // planet is still refused below.
    EXPECT_FALSE(map->isFullMode) << "flags unchanged";
    EXPECT_FALSE(map->isMoving);
    EXPECT_EQ(Tap(2), nullptr) << "a map that started close up takes taps only after ExitPlanet";
}

TEST_F(PlanetManagerTest, CamMoveToNormalLeavesARockTheTimerTookAlone) {
    DataManager::CurPlanetId = 2;
    BuildMap();
    Frames(1);
    // Just past the 20 s after which the timer switches the rock off.
    Seconds(20.1f);
    ASSERT_FALSE(map->rock->activeSelf());
    // The rock is inactive by now, so the search has to include inactive objects.
    const auto stone = map->rock->GetComponentInChildren<engine::Renderer>(true);
    const Color before = stone->sharedMaterial()->GetColor("_Color");
    map->CamMoveToNormal();
    // Half a second is longer than the rock's fade, so a fade begun by mistake would have changed
    // its colour.
    Seconds(0.5f);
    EXPECT_FALSE(map->rock->activeSelf());
    EXPECT_EQ(stone->sharedMaterial()->GetColor("_Color"), before) << "nothing of it faded";
}

TEST_F(PlanetManagerTest, LeavingTheSceneMidFadeRunsNoCallback) {
    DataManager::CurPlanetId = 2;
    BuildMap();
    Frames(1);
    GameObject* sun = map->sun.get();
    sun->transform()->SetParent(nullptr);  // the sun outlives the map here, so its swap would show
    map->CamMoveToNormal();
    // Ten frames are about 0.17 s, well before the sun swap that ends the fade. The second that
    // follows the destruction would have covered it.
    Frames(10);
    engine::Object::Destroy(mapObject);
    Seconds(1.0f);
    EXPECT_FALSE(sun->activeSelf()) << "the sun swap never ran";
    EXPECT_EQ(PlanetManager::Instance(), nullptr);
}

TEST_F(PlanetManagerTest, TheShippedSceneHoldsEveryPlanetLevelOfTheTable) {
    UseShippedAssets();
    // Reloaded after the switch of assets, so that the rows come from the shipped table and not
    // from what an earlier read left behind.
    LevelManager::Instance()->Reload();
    // Only level 4 gets its reward marked as received, so exactly one planet of the scene has to
    // be unlocked.
    for (LevelData& row : LevelManager::Instance()->GetAllItem()) row.SetReceived(row.Level == 4 ? 1 : 0);
    DataManager::CurPlanetId = 5;
    // The scene is registered before it is loaded by name.
    PlanetScene::Register();
    engine::SceneManager::LoadScene(PlanetScene::kSceneName);
    Frames(2);
    PlanetManager* shipped = PlanetManager::Instance();
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->planetUnits.size(), 8u);
    ASSERT_EQ(shipped->scaleCams.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        Planet* unit = shipped->planetUnits[i].get();
        ASSERT_NE(unit, nullptr) << i;
        // Slots and levels run in step: slot 0 holds level 2 and slot 7 holds level 9. The cameras
        // and the unlock flags use the same index.
        EXPECT_EQ(unit->id, static_cast<int>(i) + 2);
        const LevelData* row = LevelManager::Instance()->GetItem(unit->id);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(unit->gameObject()->name().find(row->PlanetPrefabName), std::string::npos);
        EXPECT_NE(unit->gameObject()->GetComponent<engine::SphereCollider>(), nullptr);
        EXPECT_TRUE(shipped->planetCams[i]);
        EXPECT_EQ(shipped->unlockDatas[i], unit->id == 4) << unit->id;
    }
    EXPECT_FALSE(shipped->isFullMode);
    EXPECT_NE(shipped->curPlanet->gameObject()->name().find("Planet_Fern"), std::string::npos);
    // The main camera must not draw the layer that render-texture mode moves the planet to, or the
    // planet would appear both in the texture and in the scene.
    EXPECT_FALSE(engine::LayerMask(shipped->cam->cullingMask()).Contains(engine::LayerMask::kUIObject3D));
    EXPECT_TRUE(shipped->lightMat && shipped->lightUpEffect && shipped->planetEffect && shipped->progressEffect);
    // The whole list is compared with an empty one, so a failure prints the logged lines
    // themselves.
    EXPECT_EQ(mLog.Lines(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(mLog.Lines(engine::LogLevel::Warning), std::vector<std::string>{});
}

}  // namespace
