/*
 * Shows each scenery row in turn through SceneModel and checks that its template carries the parts
 * the game reaches for. The host is given a camera, preloads the scenes and gets a runner to
 * follow before the first row is shown. Every scene is then coloured, played and flashed for 90
 * frames. Fog and sky colours are collected along the way, so the end of the test can check that
 * no two rows look alike and that nothing was logged as a warning or an error.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/tables/SceneDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "support/TestSupport.h"
#include "track/GroupAlphaAction.h"
#include "track/ModifyColor.h"
#include "track/SceneAction.h"
#include "track/SceneModel.h"
#include "track/SceneMotions.h"
#include "track/SceneMonoData.h"
#include "track/SceneSurfaces.h"
#include "track/SceneryComponents.h"
#include "track/UVMoveOnce.h"

namespace e = engine;

namespace {

// Turns a colour into a set key by cutting each channel to a whole step of 255, so 0.5 becomes
// 127. Colours closer than a step can share a key, and alpha is left out.
std::string Rgb(e::Color c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "," + std::to_string(static_cast<int>(c.g * 255)) + "," +
           std::to_string(static_cast<int>(c.b * 255));
}

class ShippedScenery : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneryComponents::Register();
        camera = e::GameObject::Create("Main Camera");
        camera->AddComponent<e::Camera>();
    }
    void TearDown() override {
        // The scene assets are held in a static member and would outlive the test, so they are
        // dropped before the engine is torn down.
        SceneModel::_sceneAsset.clear();
        EngineTest::TearDown();
    }
    e::GameObject* camera = nullptr;
};

TEST_F(ShippedScenery, EverySceneryRowHasItsTemplateWithEveryPart) {
    SceneModel* host = SceneModel::Instance();
    host->cameraNode = camera->transform();
    // The preload is a routine, so a frame is stepped before the rows are used.
    host->StartRoutine(host->PreLoadAll());
    Frames(1);
    const auto& rows = SceneDataManager::Instance()->GetAllItem();
    ASSERT_EQ(rows.size(), 4u);
    e::GameObject* runner = e::GameObject::Create("runner");
    runner->transform()->SetPosition({0, 1.6f, 40});
    // Set once, before any scene is shown; each scene's own follower must pick this target up when
    // the scene becomes current.
    host->SetFollowNode(runner->transform());
    std::set<std::string> fogColours, skies;
    int fanOuts = 0;
    for (const SceneData& row : rows) {
        SCOPED_TRACE(row.Name);
        host->SetSceneMonoData(row.Name);
        SceneMonoData* smd = host->Current();
        ASSERT_NE(smd, nullptr);
        ASSERT_NE(smd->m_SkyboxMat, nullptr);
        EXPECT_EQ(smd->m_SkyboxMat->shaderName(), "Skybox/Gradient");
        EXPECT_TRUE(e::RenderSettings::current().fog);
        fogColours.insert(Rgb(e::RenderSettings::current().fogColor));
        skies.insert(Rgb(smd->m_SkyboxMat->GetColor("_TopColor")));
        EXPECT_EQ(smd->GetComponentsInChildren<e::Light>(true).size(), 1u);
        ASSERT_NE(host->modifySceneColor.get(), nullptr);
        host->modifySceneColor->Init();
        ASSERT_NE(host->modifySceneColor->mat, nullptr);
        EXPECT_EQ(host->modifySceneColor->mat->shaderName(), ModifyUVColor::kShader);
        EXPECT_NE(smd->GetComponentInChildren<LowPhoneGO>(true), nullptr);
        EXPECT_FALSE(smd->GetComponentsInChildren<e::ParticleSystem>(true).empty());
        bool blocks = false, shared = false;
        // A scene needs at least one action of each kind; the flags gather over the whole list, so
        // their order does not matter.
        for (auto& action : smd->m_SceneActions) {
            blocks |= dynamic_cast<SceneRenderMatAction*>(action.get()) != nullptr;
            shared |= dynamic_cast<SceneColorMulMatAction*>(action.get()) != nullptr;
        }
        EXPECT_TRUE(blocks && shared);
        auto* flash = smd->GetComponentInChildren<GroupAlphaAction>(true);
        ASSERT_NE(flash, nullptr);
        EXPECT_NE(flash->GetComponent<SceneActionListen>(), nullptr);
        EXPECT_FALSE(flash->alphaActionList.empty());
        ASSERT_NE(smd->m_MoverOnce.get(), nullptr);
        // The fan-out is optional in a scene, so it is checked where found and counted; exactly
        // one of the four rows has it.
        if (auto* fan = dynamic_cast<MoveOnceBling*>(smd->m_MoverOnce.get())) {
            ++fanOuts;
            ASSERT_EQ(fan->subBlingbling.size(), 2u);
            for (auto& sub : fan->subBlingbling) EXPECT_NE(sub.get(), nullptr);
        }

        // Spinning props, a scrolling surface and a follower the host points at the runner.
        EXPECT_FALSE(smd->GetComponentsInChildren<RotateSimple>(true).empty());
        EXPECT_NE(smd->GetComponentInChildren<UVMover>(true), nullptr);
        auto* follower = smd->GetComponentInChildren<FollowTarget>(true);
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(host->f_target.get(), follower);
        EXPECT_EQ(follower->target.get(), runner->transform());

        // A level's colouring, colour changes and flashes play on it without a complaint.
        Frames(1);
        host->InitSceneColor(0);
        host->PlaySceneAction(2);
        e::Messenger::Send("FlashEffect");
        // Gives the flash and colour changes time to play and the follower time to reach the
        // runner, which stands still at z = 40.
        Frames(90);
        EXPECT_LT(e::Vector3::Distance(follower->transform()->position(), runner->transform()->position()), 1e-3f);
    }
    e::GameObject* other = e::GameObject::Create("other");
    // Changing the target must reach the follower of the scene already shown, with no frame in
    // between.
    host->SetFollowNode(other->transform());
    EXPECT_EQ(host->f_target->target.get(), other->transform());
    EXPECT_EQ(fogColours.size(), 4u);
    EXPECT_EQ(skies.size(), 4u);
    EXPECT_EQ(fanOuts, 1);
    EXPECT_TRUE(mLog.Lines(e::LogLevel::Error).empty());
    EXPECT_TRUE(mLog.Lines(e::LogLevel::Warning).empty());
    EXPECT_NE(e::Resources::Load<e::GameObjectTemplate>("SceneObj/SceneStar"), nullptr);
}

}  // namespace
