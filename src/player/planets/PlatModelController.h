#pragma once
// PlatModelController: the player's next planet as a 3D model inside windows (the preparation screen, the song
// list and the revive offer show it in its main pose, the results window in its settle pose with the progress
// the song gained). One component kept across scene loads, made on first use.
//
//   auto model = PlatModelController::Instance()->CreateUIPlant(slot, LevelManager::Instance()->NextLevel(), true);
//   PlatModelController::Instance()->SetUIPlantProgress(*model, 0.4f);
//   ...
//   model->Del();   // when the window closes
//
// Every model and the planet map's close-up share the one light material "Materials/planet_light2": the
// progress set last shows on all of them. The controller has one pair of sparks: an animation started while
// another runs takes new sparks, both move those, and the first to end returns them to the pool.
//
// A planet id without a level row, or whose template under "Planet/" is missing or has no Planet, gives a
// record without a model (an error names the id); the operations on such a record do nothing.
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class GameObjectTemplate;
}
class Planet;

struct PlanetModelData {
    int id = 0;
    int guid = 0;
    engine::Ref<engine::GameObject> obj;  // none after Del (or when the model could not be made)
    // Del of the controller for this record.
    void Del();
};

class PlatModelController : public MonoSingleton<PlatModelController> {
public:
    static constexpr const char* kSparkPath = "Effect/SE_jindu";
    static constexpr int kSparkOrder = 22;

    std::vector<std::shared_ptr<PlanetModelData>> PlanetModels;
    engine::MaterialPtr lightMat;
    std::shared_ptr<engine::GameObjectTemplate> progressEffect;
    engine::Ref<engine::GameObject> moveTarget1;
    engine::Ref<engine::GameObject> moveTarget2;

    // The next model number, then one more (never reused while the game runs).
    static int CreateGuid();
    static int CurrentGuid() { return sCurrentGuid; }

    std::shared_ptr<PlanetModelData> CreateUIPlant(engine::Transform* parent, int planetId, bool isMain);
    void SetUIPlantProgress(const PlanetModelData& data, float progress);
    // Animates the progress from where the light material is to `end` over times x 0.2 seconds, the model
    // pulsing `times` times and two sparks climbing its outline. `addCount` is not used.
    engine::Routine RunAnimaPlanet(std::shared_ptr<PlanetModelData> data, float end, int times, int addCount = 0);
    void RecycleEffect();
    // The object and its children on layer "UI", its particles drawn in order 22.
    static void SetLayer(engine::Transform* t);
    void Del(PlanetModelData& data);

protected:
    void Awake() override;

private:
    bool EnsureLightMaterial();
    static Planet* PlanetOf(const PlanetModelData& data);
    // Engine::Reset starts the numbering at 1 again, as a new process would.
    static void HookGuidReset();

    static inline int sCurrentGuid = 1;
};
