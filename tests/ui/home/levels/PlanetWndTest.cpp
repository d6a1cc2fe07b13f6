/*
 * Builds a small planet map in code, opens the planet window over it and checks what the window
 * shows and when. A test first fixes the received levels and, for the light-up mode, the star
 * total and the planet ids in DataManager; then the map is built, one frame runs its Start, and
 * the window opens over it. From there frames are counted at 60 a second, so a timed step is
 * pinned by looking shortly before and after it. DataManager's values are shared by the whole
 * process and choose between light-up and galaxy mode, so they must be set before the opening and
 * cleared afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "LevelsFixture.h"
#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "player/planets/PlanetManager.h"
#include "ui/home/levels/LevelRewardWnd.h"
#include "ui/home/levels/PlanetWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/TrackMover.h"

using namespace levelstest;

namespace {

class PlanetWndTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        PlanetManager::Register();
        Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
        for (const char* effect : {"SE_xq_dianliang", "SE_xingqiu_lizi", "SE_jindu"})
            Write(std::string("Effect/") + effect + ".prefab",
                  std::string(R"({"name": ")") + effect + R"(", "components": [{"component": "ParticleSystem"}]})");
        ShipEffects();
    }
    void TearDown() override {
        // OpenLightUp sets these three and the galaxy tests count on finding them at 0; a value
        // left behind would carry a light-up into the next test.
        DataManager::CurPlanetId = 0;
        DataManager::CurShowLevel = 0;
        DataManager::FlyStates = 0;
        LevelsTest::TearDown();
    }

    // The planet map with the planets of levels 2 to 4 in a row before the camera; Start runs in the next frame.
    PlanetManager* BuildMap() {
        e::GameObject* top = e::GameObject::Create("PlanetMap");
        e::GameObject* camera = e::GameObject::Create("Main Camera", top->transform());
        camera->SetTag(e::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0, 0, -20});
        map = top->AddComponent<PlanetManager>();
        map->cam = camera->AddComponent<e::Camera>();
        map->root = top->transform();
        map->planetLight = std::make_shared<e::Material>("Standard");
        map->planetDark = std::make_shared<e::Material>("Custom/SimpleLit");
        for (int level = 2; level <= 4; ++level) {
            e::GameObject* planet = e::GameObject::Create("Planet_" + std::to_string(level) + "(Clone)", top->transform());
            // Level 2 stands at x = -6, level 3 at 0 and level 4 at 6. With a collider radius of
            // 1.5 this leaves a gap of 3 between neighbours, so a tap on one planet can't hit
            // another.
            planet->transform()->SetPosition({static_cast<float>(6 * (level - 3)), 0, 0});
            auto* unit = planet->AddComponent<Planet>();
            unit->id = level;
            planet->AddComponent<e::SphereCollider>()->SetRadius(1.5f);
            e::GameObject* body = e::GameObject::Create("Body", planet->transform());
            body->AddComponent<e::MeshFilter>()->SetSharedMesh(e::Primitives::Create(e::PrimitiveType::Sphere));
            body->AddComponent<e::MeshRenderer>()->SetSharedMaterial(map->planetDark);
            e::GameObject* closeUp = e::GameObject::Create("CloseUpCam", planet->transform());
            closeUp->transform()->SetLocalPosition({0, 0.5f, -4});
            closeUp->AddComponent<e::Camera>();
            closeUp->SetActive(false);
            // planets and scaleCams are filled in the same pass, so one index means the same level
            // in both: index 1 is level 3, whose pose lies at (0, 2, -6).
            map->planets.emplace_back(planet);
            e::GameObject* pose = e::GameObject::Create("ScaleCam" + std::to_string(level), top->transform());
            pose->transform()->SetPosition(planet->transform()->position() + e::Vector3{0, 2, -6});
            map->scaleCams.emplace_back(pose->transform());
        }
        return map;
    }
    // The map in light-up mode for `level` (the stars it needs, plus `extraStars`) and the window.
    PlanetWnd& OpenLightUp(int level, int extraStars) {
        // For level 3 the levels up to 2 count as received and the star total becomes 10 +
        // extraStars, so 0 is just enough and -1 leaves 9, one short.
        Receive(level - 1);
        DataManager::mAccount->SetTotalStar(LevelManager::Instance()->GetItem(level)->StarCount + extraStars);
        LevelManager::Instance()->CalLevelExp();
        DataManager::CurPlanetId = level;
        DataManager::CurShowLevel = level;
        DataManager::FlyStates = level;
        return OpenOverMap();
    }
    PlanetWnd& OpenOverMap() {
        BuildMap();
        // The frame before the opening runs the map's Start, so the window finds a started map;
        // the frame after it gives the window its first update. The returned reference belongs to
        // this opening, and a test that opens the window again must ask Instance() anew.
        Frames(1);
        GlobalFunc::OpenWnd<PlanetWnd>();
        Frames(1);
        return *PlanetWnd::Instance();
    }
    static e::Text* TextOf(PlanetWnd& wnd, const char* name) { return wnd.Control(name)->GetComponent<e::Text>(); }
    static float AlphaOf(PlanetWnd& wnd, const char* name) {
        return wnd.Control(name)->GetComponent<e::CanvasGroup>()->alpha();
    }
    static bool Shown(PlanetWnd& wnd, const char* name) { return wnd.Control(name)->activeSelf(); }
    static void Click(e::GameObject* go) {
        // A button is invoked directly and the method returns, so an object that also has a
        // listener gets one click, not two. Objects without a button get the pointer click through
        // their listener. Neither way goes through a raycast, so a click says nothing about
        // whether the control could be reached on screen.
        if (auto* button = go->GetComponent<e::Button>()) {
            button->onClick().Invoke();
            return;
        }
        e::PointerEventData tap;
        EventTriggerListener::Get(go)->onPointerClick(go, tap);
    }
    static int Pages(const std::string& page) {
        int n = 0;
        // Events without a "page" property are passed over. The property must hold a string, as
        // std::get throws for another type.
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events())
            if (ev.name == "page_show")
                if (auto it = ev.properties.find("page"); it != ev.properties.end() && std::get<std::string>(it->second) == page)
                    ++n;
        return n;
    }
    // Frames until the light-up's `at` seconds after the click that started it (`clickAt` frames counted).
    void RunTo(float at) {
        // Times are absolute and rounded to the nearest frame: 0.73 s is frame 44 and 0.77 s frame
        // 46, so the second call runs just 2 frames. Calls must go forward in time, and frames run
        // past this method are missing from mElapsed.
        const int target = static_cast<int>(std::lround(at * 60.0f));
        Frames(target - mElapsed);
        mElapsed = target;
    }
    void StartLightUp(PlanetWnd& wnd) {
        Click(wnd.Control("btn_lightup"));
        mElapsed = 0;
    }

    // Set by BuildMap and owned by the scene, so it dangles once the map object is destroyed,
    // until the next BuildMap.
    PlanetManager* map = nullptr;
    int mElapsed = 0;
};

// Each timed step is looked at one frame before and one frame after it is due. 0.75 s is frame 45,
// checked at 44 and 46; 2.35 s is frame 141, 3.35 s frame 201 and 7.35 s frame 441.
TEST_F(PlanetWndTest, LightUpModeShowsThePlanetAndItsStarsAndRunsTheTimedStepsFromTheTap) {
    PlanetWnd& wnd = OpenLightUp(3, 0);
    EXPECT_EQ(Pages("lightup"), 1);
    EXPECT_EQ(TextOf(wnd, "txt_planetname")->text(), "Tide");
    EXPECT_EQ(TextOf(wnd, "txt_starnum")->text(), "10/10");
    EXPECT_EQ(wnd.maxNum, 10);
    EXPECT_TRUE(Shown(wnd, "btn_lightup"));
    for (const char* hidden : {"plot", "btn_back", "bottom", "planet", "btn_small"}) EXPECT_FALSE(Shown(wnd, hidden)) << hidden;

    StartLightUp(wnd);
    EXPECT_FALSE(Shown(wnd, "btn_lightup"));
    EXPECT_EQ(LevelManager::Instance()->GetItem(3)->Received(), 1) << "the level is granted at the tap";
    EXPECT_EQ(LevelManager::Instance()->level, 3);
    // With the defaults: L = 1.6 s, camMoveTime and lightEffectTime 0.5 s.
    RunTo(0.73f);
    EXPECT_FALSE(map->startMove);
    RunTo(0.77f);
    EXPECT_TRUE(map->startMove) << "the planet lights up at 0.75 s";
    RunTo(2.33f);
    EXPECT_EQ(Pages("galaxy"), 0);
    RunTo(2.37f);
    EXPECT_EQ(Pages("galaxy"), 1) << "the page turns at 2.35 s";
    EXPECT_FLOAT_EQ(AlphaOf(wnd, "top"), 0);
    RunTo(3.33f);
    EXPECT_FALSE(Shown(wnd, "bottom"));
    RunTo(3.37f);
    EXPECT_TRUE(Shown(wnd, "bottom")) << "the closing step at 3.35 s";
    EXPECT_TRUE(Shown(wnd, "plot"));
    // The tap raised the level to 3 and the title counts 2 lit planets, so the number is one below
    // the level.
    EXPECT_EQ(TextOf(wnd, "txt_planetname")->text(), "Galaxy 2/6");
    RunTo(7.33f);
    EXPECT_TRUE(PlanetWnd::Exist());
    RunTo(7.37f);
    EXPECT_FALSE(PlanetWnd::Exist()) << "the reward window takes over at 7.35 s";
    EXPECT_TRUE(LevelRewardWnd::Exist());
    EXPECT_EQ(DataManager::CurPlanetId, 0);
    EXPECT_EQ(DataManager::CurShowLevel, 3) << "kept for the reward window";
}

TEST_F(PlanetWndTest, TenStarsFlyIntoThePlanetAFifteenthOfASecondApart) {
    // The values fit one star for each full 0.15 s: 1.6 s holds ten with 0.1 s left over, 1.5 s
    // exactly ten, and 0.1 s not even one. The exact multiple must not lose its last star to float
    // rounding.
    EXPECT_EQ(PlanetWnd::StarCount(1.6f), 10);
    EXPECT_EQ(PlanetWnd::StarCount(1.5f), 10);
    EXPECT_EQ(PlanetWnd::StarCount(0.1f), 0);
    PlanetWnd& wnd = OpenLightUp(3, 0);
    StartLightUp(wnd);
    std::map<int, int> firstSeen;  // star object -> frame
    for (int frame = 0; frame < 120; ++frame) {
        // The scene is searched before each frame is run. emplace leaves an existing entry alone,
        // so a star keeps the frame it was first seen in, and it still counts after it has gone.
        for (TrackMover* mover : e::Object::FindObjectsOfType<TrackMover>())
            if (mover->gameObject()->name().find("ReceivedFX3") != std::string::npos)
                firstSeen.emplace(mover->gameObject()->GetInstanceID(), frame);
        Frames(1);
    }
    ASSERT_EQ(firstSeen.size(), 10u);
    std::vector<int> frames;
    for (const auto& [id, frame] : firstSeen) frames.push_back(frame);
    // The map is ordered by instance id, which need not follow the order of appearance, so the
    // frames are sorted before the gaps are taken. A gap of 9 frames is 0.15 s, and one frame
    // either way allows for rounding.
    std::sort(frames.begin(), frames.end());
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 9, 1) << i;
}

TEST_F(PlanetWndTest, ATapAfterTheClosingStepOpensTheRewardWindowOnceAndTheLastTimerFindsNoWindow) {
    PlanetWnd& wnd = OpenLightUp(3, 0);
    StartLightUp(wnd);
    RunTo(3.4f);
    Click(wnd.Control("bottom"));
    EXPECT_FALSE(PlanetWnd::Exist());
    ASSERT_TRUE(LevelRewardWnd::Exist());
    // The reward window is closed by hand so that a second opening would show. The last timer
    // falls due at 7.35 s, and running to 8.0 s takes the test past it.
    LevelRewardWnd::Instance()->Close();
    RunTo(8.0f);
    EXPECT_FALSE(LevelRewardWnd::Exist()) << "the 4 s timer did nothing";
}

TEST_F(PlanetWndTest, TheTapHintStaysHiddenAtTheFirstLightUpOfALifeAndFadesInLater) {
    struct Case {
        bool first;
        float alpha;
    };
    // The order of the cases matters: the second light-up is a later one just because the first
    // has run in the same test. At 4.2 s, 0.85 s after the closing step, the hint has reached its
    // final alpha, 76/255 or about 0.3.
    for (const Case c : {Case{true, 0.0f}, Case{false, 76.0f / 255.0f}}) {
        SCOPED_TRACE(c.first);
        PlanetWnd& wnd = OpenLightUp(3, 0);
        StartLightUp(wnd);
        RunTo(4.2f);
        EXPECT_NEAR(TextOf(wnd, "txt_tap")->color().a, c.alpha, 0.01f);
        wnd.Close();
        // The next round builds its own map, so this one is destroyed, with a frame for that to
        // take effect. The received flags go back to 0 because the tap granted level 3, which the
        // next round must be able to grant again.
        e::Object::Destroy(map->gameObject());
        Frames(1);
        for (LevelData& row : LevelManager::Instance()->GetAllItem()) row.SetReceived(0);
    }
}

TEST_F(PlanetWndTest, StarsShortOfTheLevelStillAnimateButGrantNothing) {
    PlanetWnd& wnd = OpenLightUp(3, -1);
    EXPECT_EQ(TextOf(wnd, "txt_starnum")->text(), "9/10");
    StartLightUp(wnd);
    EXPECT_EQ(LevelManager::Instance()->GetItem(3)->Received(), 0);
    EXPECT_EQ(LevelManager::Instance()->level, 2);
    RunTo(3.4f);
    EXPECT_TRUE(Shown(wnd, "bottom"));
}

TEST_F(PlanetWndTest, GalaxyModeCountsTheLitPlanetsAndTellsTheNextStoryLineOfTheRun) {
    Receive(3);
    PlanetWnd& wnd = OpenOverMap();
    EXPECT_EQ(Pages("galaxy"), 1);
    EXPECT_TRUE(Shown(wnd, "plot"));
    EXPECT_TRUE(Shown(wnd, "btn_back"));
    EXPECT_FALSE(Shown(wnd, "btn_lightup"));
    EXPECT_EQ(TextOf(wnd, "txt_planetname")->text(), "Galaxy 2/6");
    EXPECT_EQ(TextOf(wnd, "txt_plot")->text(), "Line one");
    EXPECT_FLOAT_EQ(AlphaOf(wnd, "top"), 0) << "fading in after 0.25 s";
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(AlphaOf(wnd, "top"), 1);
    wnd.Close();
    // No frame runs between this opening and the check, so the story line must be set while the
    // window opens.
    GlobalFunc::OpenWnd<PlanetWnd>();
    EXPECT_EQ(TextOf(*PlanetWnd::Instance(), "txt_plot")->text(), "Line two") << "the run's counter goes on";
    EXPECT_EQ(PlanetWnd::PlotCount(), 2);

    PressBack();
    EXPECT_TRUE(PlanetWnd::Exist()) << "the back key is swallowed";
    EXPECT_TRUE(sceneLoads.empty());
}

TEST_F(PlanetWndTest, APickFliesToThePlanetAndNamesItAndTheSmallButtonIsDeadDuringTheFlight) {
    Receive(3);
    PlanetWnd& wnd = OpenOverMap();
    Seconds(1.0f);
    const e::Vector3 at = map->cam->WorldToScreenPoint(map->planets[1]->transform()->position());  // level 3
    e::PointerEventData tap;
    tap.position = {at.x, at.y};
    wnd.OnClickMap(tap);
    ASSERT_TRUE(map->isMoving);
    // Were this click obeyed, the camera would turn back and the title 0.55 s later would not be
    // "Tide".
    wnd.OnClickSmall();  // refused while the camera flies
    Seconds(0.55f);
    EXPECT_TRUE(Shown(wnd, "btn_small"));
    EXPECT_EQ(TextOf(wnd, "txt_planetname")->text(), "Tide");
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(AlphaOf(wnd, "btn_small"), 1);
    Click(wnd.Control("btn_small"));
    Seconds(0.55f);
    EXPECT_FALSE(Shown(wnd, "btn_small"));
    EXPECT_EQ(TextOf(wnd, "txt_planetname")->text(), "Galaxy 2/6");
}

TEST_F(PlanetWndTest, TheBackButtonReturnsToTheGameSceneWithTheRememberedTab) {
    DataManager::isLoadBack = false;
    PlanetWnd& wnd = OpenOverMap();
    Click(wnd.Control("btn_back"));
    // Checked before a frame runs: the flag is set within the click itself, while the scene load
    // is given five frames. TearDown does not reset this flag, so the test does so at its end.
    EXPECT_TRUE(DataManager::isLoadBack);
    Frames(5);
    EXPECT_EQ(sceneLoads, std::vector<std::string>{"Game"});
    EXPECT_FALSE(PlanetWnd::Exist());
    DataManager::isLoadBack = false;
}

}  // namespace
