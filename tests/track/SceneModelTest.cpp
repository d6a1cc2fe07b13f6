/*
 * Drives the scene host through sceneries that the fixture writes to a content folder for each
 * test, and checks pooling, fog and light, the muting switch, colour and tunnel calls, and
 * destruction. A test takes the shared SceneModel, loads a scenery by name and reads the outcome
 * from the host, the scenery's components or the global render settings. The host needs its camera
 * node before the first load, because a scenery is parented under it. The parameterised suite at
 * the end runs one test on three phone tiers.
 */
#include "track/SceneModel.h"

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "platform/DeviceInfo.h"
#include "player/ITwoState.h"
#include "SceneryFixture.h"
#include "track/ModifyColor.h"
#include "track/SceneAction.h"
#include "track/SceneMonoData.h"
#include "track/SceneStates.h"
#include "track/UVMoveOnce.h"

namespace e = engine;

namespace {

// Reads one key of the shipped Scene gradient, the same gradient the wipe and the colour action in
// Test_A name. The index is not checked: the tests ask for keys 0, 2 and 4, so the gradient must
// hold at least five.
e::Color SceneKey(int i) {
    return Utils::ColorTools()->GetGradient(GradientType::Scene)->colorKeys()[static_cast<size_t>(i)].color;
}

class SceneModelTest : public sceneryfixture::SceneryFolderTest {
protected:
    SceneModel* Host() {
        SceneModel* host = SceneModel::Instance();
        host->cameraNode = camera->transform();
        return host;
    }
    // Asks the host afresh each time, so a pointer kept from an earlier call still names the
    // former scenery after a switch.
    SceneMonoData* Current() { return SceneModel::Instance()->Current(); }
};

// Loads A, then the planet, then A again. Pointer equality shows that the third load returns the
// first object, and the spawn count of 1 shows that no second copy was made.
TEST_F(SceneModelTest, SwitchingBackReusesThePooledSceneryAtTheOriginWithItsSettings) {
    SceneModel* host = Host();
    Preload(host);
    host->SetSceneMonoData("Test_A");
    SceneMonoData* a = Current();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), camera->transform());
    EXPECT_TRUE(e::RenderSettings::current().fog);
    EXPECT_EQ(e::RenderSettings::current().fogColor, e::Color::red());
    EXPECT_EQ(e::RenderSettings::current().fogMode, e::FogMode::Linear);
    EXPECT_EQ(e::RenderSettings::current().skybox, a->m_SkyboxMat);
    // Moved off the origin so that the zero position found after the return has to come from a
    // reset.
    a->transform()->SetLocalPosition({3, 4, 5});

    host->SetSceneMonoData("Test_Planet");
    SceneMonoData* planet = Current();
    ASSERT_NE(planet, a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), e::ObjectPool::root());
    EXPECT_EQ(e::RenderSettings::current().fogColor, e::Color::blue());
    EXPECT_EQ(host->modifySceneColor.get(), nullptr);  // the planet has no wipe child

    host->SetSceneMonoData("Test_A");
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(a->transform()->localPosition(), e::Vector3::zero());
    EXPECT_EQ(a->transform()->parent(), camera->transform());
    // The planet left the fog blue, so red here means the settings are applied again when a pooled
    // scenery returns.
    EXPECT_EQ(e::RenderSettings::current().fogColor, e::Color::red());
    ASSERT_NE(host->modifySceneColor.get(), nullptr);
    EXPECT_EQ(host->modifySceneColor->gameObject()->name(), "ModifyUVColor");
    EXPECT_EQ(e::ObjectPool::CountSpawned(SceneModel::_sceneAsset.at("Test_A")), 1);
}

TEST_F(SceneModelTest, AnUnknownSceneryKeepsTheCurrentOne) {
    SceneModel* host = Host();
    Preload(host);
    host->SetSceneMonoData("Test_A");
    SceneMonoData* a = Current();
    // No prefab has this name. The load logs an error with the resource path, the Scene folder
    // plus the name, and the old scenery stays active.
    host->SetSceneMonoData("Scene_Missing");
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Scene/Scene_Missing"));
    // The cast picks the overload that takes a scenery component instead of a name; null leaves
    // the current one in place.
    host->SetSceneMonoData(static_cast<SceneMonoData*>(nullptr));
    EXPECT_EQ(Current(), a);
}

TEST_F(SceneModelTest, TheSceneryLightLeavesOutTheInterfaceModelLayer) {
    SceneModel* host = Host();
    host->SetSceneMonoData("Test_A");
    auto* light = Current()->GetComponentInChildren<e::Light>();
    ASSERT_NE(light, nullptr);
    // The prefab authors the mask as -1, all bits set. Keeping the low 31 bits and clearing bit 9
    // gives 0x7FFFFDFF.
    EXPECT_EQ(light->cullingMask(), 0x7FFFFFFF & ~(1 << 9));
}

TEST_F(SceneModelTest, TheMutingSwitchTurnsOffFogRenderersAndStars) {
    // Set before the load, since the fog and renderers are checked right after it.
    DataManager::SetLvMuConst(1);
    SceneModel* host = Host();
    host->SetSceneMonoData("Test_A");
    EXPECT_FALSE(e::RenderSettings::current().fog);
    auto renderers = Current()->GetComponentsInChildren<e::Renderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (auto* r : renderers) EXPECT_FALSE(r->enabled()) << r->gameObject()->name();

    auto machine = SceneStates::PreloadSceneState();
    EXPECT_EQ(machine->StateCount(), 3u);
    machine->Start("Test_Planet");
    // A null state would also make the cast below yield null, so this check is what gives that
    // comparison a meaning.
    ASSERT_NE(machine->RunState(), nullptr);
    EXPECT_EQ(dynamic_cast<PlanetState*>(machine->RunState().get()), nullptr);

    DataManager::SetLvMuConst(0);
    // Built anew after the switch is back at 0, so the result holds whether the kind of state is
    // chosen at preload or at start.
    auto normal = SceneStates::PreloadSceneState();
    normal->Start("Test_Planet");
    EXPECT_NE(dynamic_cast<PlanetState*>(normal->RunState().get()), nullptr);
    normal->Start("Test_A");
    EXPECT_EQ(dynamic_cast<PlanetState*>(normal->RunState().get()), nullptr);
}

// Test_Bare has no wipe, actions, mover or toggle, so each call here must pass over a missing
// part. The colour index still follows the calls: 1, then 2, then 3.
TEST_F(SceneModelTest, ABareScenerySkipsWhatItLacks) {
    SceneModel* host = Host();
    host->SetSceneMonoData("Test_Bare");
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(host->modifySceneColor.get(), nullptr);
    host->InitSceneColor(1);
    host->ModifySceneColor(2, true);
    host->ModifySceneColor(2, false);
    host->PlaySceneAction(3);
    host->PlayerMoveOnce(3);
    host->SetBlackHoleScene(false);
    Frames(2);
    EXPECT_EQ(Current()->colorIndex, 3);
    EXPECT_FALSE(SceneModel::isInTimeTuel);
}

TEST_F(SceneModelTest, ColourAndTunnelOperationsReachTheCurrentScenery) {
    SceneModel* host = Host();
    host->SetSceneMonoData("Test_A");
    SceneMonoData* a = Current();
    auto* uv = host->modifySceneColor.get();
    ASSERT_NE(uv, nullptr);
    auto* action = a->GetComponentInChildren<SceneColorMulMatAction>();
    auto* mover = dynamic_cast<MoveFaceBling*>(a->m_MoverOnce.get());
    ITwoState* toggle = a->Toggle();
    ASSERT_TRUE(action && mover && toggle);
    std::vector<bool> tunnelCalls;
    DataManager::TimeStateChangeEvent = [&](bool s) { tunnelCalls.push_back(s); };

    // InitSceneColor passes this flag on: the toggle, which starts on, goes off, and the tunnel
    // callback receives one false.
    SceneModel::isInTimeTuel = false;
    host->InitSceneColor(2);
    EXPECT_EQ(uv->mat->GetColor("_Color0"), SceneKey(2));
    EXPECT_EQ(action->colorIndex, 2);
    EXPECT_FALSE(action->IsFading());  // an initial play: at once
    EXPECT_FALSE(mover->IsPlaying());  // initial plays do not move
    EXPECT_FALSE(toggle->IsAtive());
    EXPECT_EQ(tunnelCalls, std::vector<bool>{false});

    host->PlaySceneAction(3);
    EXPECT_TRUE(action->IsFading());
    EXPECT_TRUE(mover->IsPlaying());
    // Long enough for the mover's 0.1 duration to run out; otherwise it would still be playing
    // when the next check expects it idle.
    Frames(40);
    // With this off, PlaySceneAction leaves the mover alone, while a direct PlayerMoveOnce still
    // starts it.
    a->useMoveOnce = false;
    host->PlaySceneAction(1);
    EXPECT_FALSE(mover->IsPlaying());
    host->PlayerMoveOnce(1);
    EXPECT_TRUE(mover->IsPlaying());

    host->ModifySceneColor(4, false);
    EXPECT_EQ(uv->mat->GetColor("_Color0"), SceneKey(4));
    // An animated change puts the target in _Color1 and keeps the old colour in _Color0 until the
    // wipe ends. The prefab sets times to 1, so a single frame finishes it and _Color0 becomes key
    // 0.
    host->ModifySceneColor(0, true);  // a one-step wipe
    EXPECT_EQ(uv->mat->GetColor("_Color1"), SceneKey(0));
    EXPECT_EQ(uv->mat->GetColor("_Color0"), SceneKey(4));
    Frames(1);
    EXPECT_EQ(uv->mat->GetColor("_Color0"), SceneKey(0));

    host->SetBlackHoleScene(true);
    EXPECT_TRUE(toggle->IsAtive());
    EXPECT_TRUE(SceneModel::isInTimeTuel);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(tunnelCalls, (std::vector<bool>{false, true}));
}

TEST_F(SceneModelTest, DestroyingTheHostDestroysTheCurrentScenery) {
    SceneModel* host = Host();
    host->SetSceneMonoData("Test_A");
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    e::Ref<e::GameObject> scenery = Current()->gameObject();
    e::Object::Destroy(host->gameObject());
    Frames(2);
    EXPECT_FALSE(scenery);
}

// Phone tiers: particle maxima and prop groups thin out on the weaker ones.
class SceneMonoDataTest : public sceneryfixture::SceneryFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneMonoDataTest, WeakerPhonesThinParticlesFromTheirAuthoredMaximaAndProps) {
    const int tier = GetParam();
    // The three sizes fall in tiers 1, 2 and 3, which the assertion below confirms before the
    // tables are indexed by tier. The override precedes the load so that particles and props see
    // the same tier.
    platform::DeviceInfo::SetSystemMemorySizeOverride(tier == 1 ? 2000 : tier == 2 ? 3500 : 8000);
    ASSERT_EQ(Utils::GetPhoneLevel(), tier);
    SceneModel* host = SceneModel::Instance();
    host->cameraNode = camera->transform();
    host->SetSceneMonoData("Test_A");
    SceneMonoData* a = host->Current();
    Frames(1);  // the prop group starts

    // authored maxima 100, 30 and 50; rounding sends halves to the even neighbour
    const std::map<int, std::vector<int>> expected = {{1, {3, 1, 2}}, {2, {15, 4, 8}}, {3, {100, 30, 50}}};
    // The second round must give the same numbers. Scaling the already thinned value would shrink
    // it again: on tier 2 the first maximum goes from 100 to 15, and the same ratio would then
    // give about 2.
    for (int round = 0; round < 2; ++round) {
        a->InitSceneColor(0);
        auto systems = a->GetComponentsInChildren<e::ParticleSystem>(true);
        ASSERT_EQ(systems.size(), 3u);
        for (size_t i = 0; i < systems.size(); ++i)
            EXPECT_EQ(systems[i]->maxParticles(), expected.at(tier)[i]) << "system " << i << " round " << round;
    }

    // The props are named by their depth rank; their order among the children is shuffled.
    const std::map<int, std::vector<int>> kept = {{1, {0, 3, 6}}, {2, {0, 2, 4, 6}}, {3, {0, 1, 2, 3, 4, 5, 6}}};
    // Collects the numbers of the props still active, dropping the five characters of "Prop_". By
    // depth rank, tier 1 keeps every third prop, tier 2 every second and tier 3 all seven. Sorting
    // is needed because the children are stored out of order.
    std::vector<int> shown;
    for (e::Transform* prop : a->transform()->Find("Props")->children())
        if (prop->gameObject()->activeSelf()) shown.push_back(std::stoi(prop->gameObject()->name().substr(5)));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, kept.at(tier));
}

INSTANTIATE_TEST_SUITE_P(Tiers, SceneMonoDataTest, ::testing::Values(1, 2, 3));

}  // namespace
