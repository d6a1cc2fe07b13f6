/*
 * Builds a small content folder on disk for every test, so the real loading path runs on known
 * data. SetUp registers the component types, writes settings, table, materials and prefabs, and
 * creates the camera that tests hand to the host. TearDown resets the static members of
 * SceneModel, which outlive a test. The numbers in the prefabs are the inputs for the values the
 * tests expect, so the two have to change together.
 */
#pragma once
// A content folder of small sceneries for the host and state tests:
//  - "Test_A" (row 2007): red fog, a light, the wipe child "Sky/ModifyUVColor", seven props under a
//    LowPhoneGO group, three particle systems (maxima 100, 30, 50), a pulse mover, a colour action and a
//    tunnel toggle;
//  - "Test_Planet" (row 2008): blue fog only; "Test_Bare" (row 2009): nothing but its SceneMonoData;
//  - the star "SceneObj/SceneStar", the shipped colour settings and tuning values.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "player/ITwoState.h"
#include "support/TestSupport.h"
#include "track/SceneModel.h"
#include "track/SceneryComponents.h"

namespace sceneryfixture {

// A tunnel toggle that just stores its value. Being a Behaviour too, it can sit in a prefab and
// can host routines for the state tests.
class FakeToggle : public engine::Behaviour, public ITwoState {
public:
    bool IsAtive() const override { return on; }
    void SetIsAtive(bool v) override { on = v; }
    // Starts on, so a test that finds it off knows that SetIsAtive was called.
    bool on = true;
};

// Each "ref" names a child object further down, so renaming a child means changing its reference
// too. The prop numbers follow z, from Prop_0 at -5 to Prop_6 at 90, while the list order is mixed
// on purpose for the depth sort. The particle systems are compared by index, so their order 100,
// 30, 50 matters. The raw string ends at the first closing parenthesis followed by a quote, so the
// JSON must not contain that pair.
inline const char* kSceneA = R"({
  "name": "Test_A",
  "components": [{"component": "SceneMonoData", "m_SkyboxMat": "Mat/Sky", "m_Fog": true, "m_FogColor": "#FF0000",
                  "m_FogMode": "Linear", "m_MoverOnce": {"ref": "Mover"}, "m_SceneActions": [{"ref": "Actions"}],
                  "blackHoleToggle": {"ref": "Tunnel"}}],
  "children": [
    {"name": "Light", "components": [{"component": "Light", "cullingMask": -1}]},
    {"name": "Sky", "components": [{"component": "MeshRenderer", "materials": ["Mat/Band"]}],
     "children": [{"name": "ModifyUVColor", "components": [
        {"component": "MeshRenderer", "materials": ["Mat/Wipe"]},
        {"component": "ModifyUVColor", "gradientType": "Scene", "startValue": 0, "endValue": 1, "times": 1}]}]},
    {"name": "Props", "components": [{"component": "LowPhoneGO"}], "children": [
      {"name": "Prop_4", "transform": {"position": [0, 0, 40]}}, {"name": "Prop_0", "transform": {"position": [0, 0, -5]}},
      {"name": "Prop_6", "transform": {"position": [0, 0, 90]}}, {"name": "Prop_2", "transform": {"position": [0, 0, 20]}},
      {"name": "Prop_1", "transform": {"position": [0, 0, 10]}}, {"name": "Prop_5", "transform": {"position": [0, 0, 50]}},
      {"name": "Prop_3", "transform": {"position": [0, 0, 30]}}]},
    {"name": "Fx", "components": [{"component": "ParticleSystem", "maxParticles": 100}], "children": [
      {"name": "Fx2", "components": [{"component": "ParticleSystem", "maxParticles": 30}]},
      {"name": "Fx3", "components": [{"component": "ParticleSystem", "maxParticles": 50}]}]},
    {"name": "Mover", "components": [{"component": "MoveFaceBling", "blingDatas": "Mat/Face", "_duration": 0.1}]},
    {"name": "Actions", "components": [{"component": "SceneColorMulMatAction", "gradientType": "Scene",
      "duration": 0.3, "materials": ["Mat/Band"], "rendererColoPropertyName": ["_TintColor"]}]},
    {"name": "Tunnel", "components": [{"component": "FakeToggle"}]}
  ]
})";

class SceneryFolderTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        SceneryComponents::Register();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // toggle type is added a single time.
        static const bool registered = [] {
            engine::ComponentRegistry::Add<FakeToggle>("FakeToggle");
            return true;
        }();
        (void)registered;
        // Copied from the shipped assets instead of being made up, so the colours the tests
        // compare come from the real gradient.
        for (const char* setting : {"Setting/ColorSO.json", "Setting/DefineValueSetting.json"})
            Write(setting, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + setting));
        // Two heading lines come first, then three rows whose last column names the next scenery,
        // forming a ring: 2007 to 2008 to 2009 and back to 2007.
        Write("Tables/SceneData_random.txt",
              "id\tscenery\tnext\nId\tName\tNextScene\n2007\tTest_A\t2008\n2008\tTest_Planet\t2009\n"
              "2009\tTest_Bare\t2007\n");
        Write("Mat/Sky.mat", R"({"shader": "Skybox/Gradient"})");
        Write("Mat/Wipe.mat", R"({"shader": "Unlit/TexturetWithModifyColor"})");
        Write("Mat/Face.mat", R"({"shader": "Particles/Additive"})");
        Write("Mat/Band.mat", R"({"shader": "Particles/Additive"})");
        // The file name has to match the table's scenery name, since sceneries are loaded as
        // Scene/ plus that name.
        Write("Scene/Test_A.prefab", kSceneA);
        Write("Scene/Test_Planet.prefab", R"({"name": "Test_Planet", "components": [
            {"component": "SceneMonoData", "m_Fog": true, "m_FogColor": "#0000FF"}]})");
        Write("Scene/Test_Bare.prefab", R"({"name": "Test_Bare", "components": [{"component": "SceneMonoData"}]})");
        Write("SceneObj/SceneStar.prefab", R"({"name": "SceneStar", "components": [
            {"component": "MeshRenderer", "materials": ["Mat/Band"]}]})");
        camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // Both are static: templates from this test's folder must not reach the next test, and the
        // tunnel flag returns to true because some tests leave it false.
        SceneModel::_sceneAsset.clear();
        SceneModel::isInTimeTuel = true;
        AssetsFolderTest::TearDown();
    }
    // Runs the host's preload to its end.
    void Preload(SceneModel* host) {
        // The routine needs one frame to finish, so a scenery can be switched to as soon as this
        // returns.
        host->StartRoutine(host->PreLoadAll());
        Frames(1);
    }
    engine::GameObject* camera = nullptr;
};

}  // namespace sceneryfixture
