/*
 * Tests the planet models shown in interface windows, from the level row to the finished progress
 * animation. CreateUIPlant turns a row into a record holding a model under the slot,
 * SetUIPlantProgress writes the light values into one material that the lit models share, and
 * RunAnimaPlanet animates both as a routine on the host. The sparks of that animation come from a
 * pool and are held by the controller, not by the record, which is why removing one model can
 * affect another's animation.
 */
#include "player/planets/PlatModelController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PlanetTestSupport.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::GameObject;
using engine::ObjectPool;
using engine::Vector3;

namespace {

// A window that runs the progress animation as its own routine.
class Host : public engine::Behaviour {};

class PlatModelControllerTest : public planettest::PlanetMapTest {
protected:
    void SetUp() override {
        PlanetMapTest::SetUp();
        // The size 0.8 and animSize 0.6 differ so that the tests can tell which one a result came
        // from: the sparks use the first, the light's span the second.
        const char* planet = R"({"name": "%s", "components": [{"component": "Planet", "id": 2, "size": 0.8, "animSize": 0.6}],
            "children": [{"name": "Body", "transform": {"position": [0, 0, 0], "scale": [1.6, 1.6, 1.6]},
              "components": [{"component": "MeshFilter", "mesh": "Meshes/Sphere"},
                             {"component": "MeshRenderer", "materials": ["Materials/glow"]}]}]})";
        Write("Planet/Planet_Pebble.prefab", Named(planet, "Planet_Pebble"));
        Write("Planet/Planet_Tide.prefab", Named(planet, "Planet_Tide"));
        Write("Planet/Planet_Bare.prefab", R"({"name": "Planet_Bare"})");
        Write("Meshes/Sphere.mesh", R"({"primitive": "Sphere"})");
        // Rows 2 and 3 lead to usable prefabs. Row 4 names a prefab that is not written, and row 5
        // one without a Planet component; both serve the failure cases. Row 2 has different main
        // and settle values, so a mix-up of the two poses shows.
        WriteTable(
              "level\tstars\tmodel\tmx\tmy\tmz\tms\tsx\tsy\tsz\tss\tsp\n"
              "Level\tStarCount\tPlanetPrefabName\tMainRotateX\tMainRotateY\tMainRotateZ\tMainScale\t"
              "SettleRotateX\tSettleRotateY\tSettleRotateZ\tSettleScale\tSettlePosY\n"
              "2\t3\tPlanet_Pebble\t10\t20\t30\t2\t5\t15\t25\t3\t4\n"
              "3\t6\tPlanet_Tide\t0\t0\t0\t1\t0\t0\t0\t2\t1\n"
              "4\t9\tPlanet_Gone\t0\t0\t0\t1\t0\t0\t0\t1\t0\n"
              "5\t12\tPlanet_Bare\t0\t0\t0\t1\t0\t0\t0\t1\t0\n");
        slot = GameObject::Create("slot")->transform();
        // The slot's height of 5 separates world from local height in the light's base value.
        slot->SetPosition({0, 5, 0});
        host = GameObject::Create("window")->AddComponent<Host>();
        controller = PlatModelController::Instance();
    }
    static std::string Named(std::string text, const char* name) {
        text.replace(text.find("%s"), 2, name);
        return text;
    }
    // Needs the light material to be loaded, so the tests call SetUIPlantProgress before they read
    // this.
    float Thore() const { return controller->lightMat->GetFloat("_Thore"); }

    engine::Transform* slot = nullptr;
    Host* host = nullptr;
    PlatModelController* controller = nullptr;
};

TEST_F(PlatModelControllerTest, ModelsTakeTheMainOrTheSettlePoseOnTheInterfaceLayer) {
    // The expected values are row 2 of the table. The settle pose takes its height from
    // SettlePosY, here 4; the main pose has no such column and stays at 0.
    struct Case {
        bool main;
        float y, scale;
        Vector3 euler;
    } cases[] = {{true, 0, 2, {10, 20, 30}}, {false, 4, 3, {5, 15, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main ? "main" : "settle");
        auto model = controller->CreateUIPlant(slot, 2, c.main);
        ASSERT_TRUE(model->obj);
        engine::Transform* t = model->obj->transform();
        EXPECT_EQ(t->parent(), slot);
        EXPECT_EQ(t->localPosition(), (Vector3{0, c.y, 0}));
        EXPECT_EQ(t->localScale(), Vector3::one() * c.scale);
        EXPECT_TRUE(t->localRotation() == engine::Quaternion::Euler(c.euler));
        // The layer has to reach the children as well, inactive ones included, not just the root
        // checked below.
        for (auto* r : model->obj->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(r->gameObject()->layer(), engine::LayerMask::kUI);
        EXPECT_EQ(model->obj->layer(), engine::LayerMask::kUI);
        EXPECT_EQ(model->id, 2);
    }
    // Numbers only grow, also past a removed model.
    ASSERT_EQ(controller->PlanetModels.size(), 2u);
    EXPECT_EQ(controller->PlanetModels[0]->guid, 1);
    EXPECT_EQ(controller->PlanetModels[1]->guid, 2);
    controller->PlanetModels[1]->Del();
    EXPECT_EQ(controller->PlanetModels.size(), 1u);
    EXPECT_EQ(controller->CreateUIPlant(slot, 3, true)->guid, 3);
    // CreateGuid returns the number and then moves on: after the models 1, 2 and 3 it hands out 4,
    // and CurrentGuid already shows 5, the next one to be given.
    EXPECT_EQ(PlatModelController::CreateGuid(), 4);
    EXPECT_EQ(PlatModelController::CurrentGuid(), 5);
}

TEST_F(PlatModelControllerTest, ProgressLightsEveryModelThroughTheOneSharedMaterial) {
    auto first = controller->CreateUIPlant(slot, 2, false);  // world scale 3, at height 5 + 4
    auto second = controller->CreateUIPlant(slot, 3, true);
    controller->SetUIPlantProgress(*first, 0.0f);
    ASSERT_TRUE(controller->lightMat);
    EXPECT_EQ(controller->lightMat, engine::Resources::Load<engine::Material>(PlanetManager::kLightMaterialPath))
        << "the planet map's close-up shares it";
    // With no progress the lower bound is a fixed -100, not one worked out from the model as in
    // the next step.
    EXPECT_FLOAT_EQ(controller->lightMat->GetFloat("_MinY"), -100.0f);
    EXPECT_FLOAT_EQ(Thore(), 0.0f);

    controller->SetUIPlantProgress(*first, 0.5f);
    const auto& m = *controller->lightMat;
    const float g = 145.0f / 255.0f;
    EXPECT_FLOAT_EQ(m.GetFloat("_Thore"), 0.5f);
    // The span is animSize times the world scale to either side: 0.6 * 3 = 1.8, so -1.8 to 1.8.
    // The base is the model's world height, slot 5 plus settle position 4.
    EXPECT_NEAR(m.GetFloat("_MinY"), -0.6f * 3.0f, 1e-5f);
    EXPECT_NEAR(m.GetFloat("_MaxY"), 0.6f * 3.0f, 1e-5f);
    EXPECT_NEAR(m.GetFloat("_BaseY"), 9.0f, 1e-5f);
    EXPECT_EQ(m.GetColor("_Color"), (Color{g, g, g, 1}));
    controller->SetUIPlantProgress(*second, 0.3f);
    for (const auto& model : {first, second})
        for (auto* r : model->obj->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(r->sharedMaterial(), controller->lightMat);
    EXPECT_FLOAT_EQ(Thore(), 0.3f) << "the progress set last shows on both";
}

TEST_F(PlatModelControllerTest, APlanetWithoutAModelGivesAnEmptyRecordTheOperationsLeaveAlone) {
    // Three ways to end up without a model: no row for the id, a row whose prefab cannot be
    // loaded, and a prefab that loads but has no Planet. Each logs its own error and still returns
    // a record, so callers test obj and not the pointer.
    struct Case {
        int id;
        const char* error;
    } cases[] = {{7, "planet 7 has no level row"},
                 {4, "planet 4 has no model ('Planet/Planet_Gone')"},
                 {5, "the model of planet 5 ('Planet/Planet_Bare') has no Planet"}};
    // A working model first, so that the light material exists and its 0.25 would show a change
    // made through an empty record.
    auto shown = controller->CreateUIPlant(slot, 2, true);
    controller->SetUIPlantProgress(*shown, 0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto empty = controller->CreateUIPlant(slot, c.id, true);
        EXPECT_FALSE(empty->obj);
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, c.error));
        controller->SetUIPlantProgress(*empty, 0.9f);
        auto handle = host->StartRoutine(controller->RunAnimaPlanet(empty, 1.0f, 8));
        // No frame has passed since the start, so the routine must have ended within StartRoutine
        // itself.
        EXPECT_FALSE(host->IsRoutineRunning(handle));
        empty->Del();
        Frames(2);
        EXPECT_FLOAT_EQ(Thore(), 0.25f);
        EXPECT_EQ(ObjectPool::CountSpawned(controller->progressEffect), 0);
    }
    EXPECT_TRUE(shown->obj);
    EXPECT_EQ(slot->childCount(), 1) << "a template without a Planet leaves no copy behind";
}

TEST_F(PlatModelControllerTest, TheProgressAnimationPulsesAndTracesForAFifthOfASecondPerCount) {
    auto model = controller->CreateUIPlant(slot, 2, true);  // main pose, scale 2; settle scale 3
    controller->SetUIPlantProgress(*model, 0.25f);
    auto handle = host->StartRoutine(controller->RunAnimaPlanet(model, 0.75f, 8));
    // The sparks are already there although no frame has run: StartRoutine carries the routine up
    // to its first wait. The raw pointers are kept because the controller's own references are
    // cleared at the end.
    GameObject* one = controller->moveTarget1.get();
    GameObject* two = controller->moveTarget2.get();
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->layer(), engine::LayerMask::kUI);
    EXPECT_EQ(one->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 22);
    // Planet size times the model's scale in the main pose: 0.8 * 2 = 1.6, the same distance that
    // the sparks keep from the centre half-way.
    EXPECT_EQ(one->transform()->localScale(), Vector3::one() * (0.8f * 2.0f));
    EXPECT_NEAR(one->transform()->forward().x, -1.0f, 1e-5f);
    EXPECT_NEAR(two->transform()->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(controller->lightMat->GetFloat("_MinY"), -1.2f, 1e-5f);

    const float target = DataManager::LightScale() * 3.0f;
    float highest = 0.0f;
    int peaks = 0;
    bool rising = false;
    float previous = model->obj->transform()->localScale().x;
    // Eight counts of 0.2 seconds make 1.6 seconds, or 96 frames. The loop stops at 93, with the
    // routine still running but the eighth peak already passed; the six frames after it lead past
    // the end.
    for (int frame = 1; frame <= 93; ++frame) {
        Frames(1);
        const float scale = model->obj->transform()->localScale().x;
        // A peak is counted on the first frame that shrinks right after one that grew. An
        // unchanged scale clears rising, so a flat stretch would not count.
        if (rising && scale < previous) ++peaks;
        rising = scale > previous;
        previous = scale;
        highest = std::max(highest, scale);
        if (frame == 48) {
            // Half-way: 0.5 of the light, the sparks at the centre's height, one planet size to either side.
            EXPECT_NEAR(Thore(), 0.5f, 2e-3f);
            const Vector3 centre = model->obj->transform()->position();
            EXPECT_LT(Vector3::Distance(one->transform()->position(), centre + Vector3{1.6f, 0, 0}), 0.02f);
            EXPECT_LT(Vector3::Distance(two->transform()->position(), centre - Vector3{1.6f, 0, 0}), 0.02f);
        }
    }
    EXPECT_TRUE(host->IsRoutineRunning(handle)) << "1.55 s";
    Frames(6);
    EXPECT_FALSE(host->IsRoutineRunning(handle)) << "1.65 s";
    EXPECT_EQ(peaks, 8);
    EXPECT_NEAR(highest, target, 2e-3f) << "the main pose still pulses towards the settle scale";
    EXPECT_FLOAT_EQ(Thore(), 0.75f);
    EXPECT_FALSE(controller->moveTarget1);
    EXPECT_EQ(ObjectPool::CountSpawned(controller->progressEffect), 0);
    // Both sparks are back in the pool for reuse, not destroyed.
    EXPECT_EQ(ObjectPool::CountIdle(controller->progressEffect), 2);

    // No count: over at once, nothing touched.
    const Vector3 scale = model->obj->transform()->localScale();
    // The target of 0.1 must not be applied either: with a count of zero the light stays at 0.75.
    auto none = host->StartRoutine(controller->RunAnimaPlanet(model, 0.1f, 0));
    EXPECT_FALSE(host->IsRoutineRunning(none));
    Frames(10);
    EXPECT_FLOAT_EQ(Thore(), 0.75f);
    EXPECT_EQ(model->obj->transform()->localScale(), scale);
    EXPECT_EQ(ObjectPool::CountSpawned(controller->progressEffect), 0);
}

TEST_F(PlatModelControllerTest, RemovingAModelMidAnimationReturnsTheSparks) {
    auto animated = controller->CreateUIPlant(slot, 2, false);
    auto other = controller->CreateUIPlant(slot, 3, true);
    controller->SetUIPlantProgress(*animated, 0.0f);
    host->StartRoutine(controller->RunAnimaPlanet(animated, 1.0f, 8));
    Frames(20);
    other->Del();
    EXPECT_EQ(ObjectPool::CountSpawned(controller->progressEffect), 0) << "another record's Del returns them";
    EXPECT_FALSE(controller->moveTarget1);
    // With the 20 frames before, this makes 100, past the 96 that the animation takes. The light
    // reaches its target even though the sparks went early.
    Frames(80);
    EXPECT_FLOAT_EQ(Thore(), 1.0f);

    // The animating record itself: its spark steps stop, the light still fills.
    controller->SetUIPlantProgress(*animated, 0.0f);
    host->StartRoutine(controller->RunAnimaPlanet(animated, 1.0f, 8));
    Frames(20);
    GameObject* spark = controller->moveTarget1.get();
    ASSERT_TRUE(spark);
    animated->Del();
    // One frame lets the removal settle before the position is noted. The spark can still be read
    // through the raw pointer because it went back to the pool.
    Frames(1);
    EXPECT_FALSE(animated->obj);
    const Vector3 parked = spark->transform()->position();
    Frames(90);
    EXPECT_EQ(spark->transform()->position(), parked) << "no step moved a spark after the model went";
    EXPECT_FLOAT_EQ(Thore(), 1.0f);
    EXPECT_TRUE(controller->PlanetModels.empty());
}

}  // namespace
