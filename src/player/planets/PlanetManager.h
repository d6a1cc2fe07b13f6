#pragma once
// PlanetManager: the scene component that owns the planet map (one in the planet scene). While it lives it is
// the class-wide Instance, so other screens can tell whether the map is loaded and reach `curPlanet`, the
// planet of the current or last close-up (flying stars land on it).
//
// At start it marks every planet lit or unlit (lit once the reward of its planet level was received) and
// shows the full map, or, when DataManager::CurPlanetId names a planet level, that level's planet in close-up
// with the story music. The planet window drives it afterwards:
//
//   if (Planet* p = PlanetManager::Instance()->ClickPlanet(x, y)) ...   // a tap on a lit planet of the map
//   PlanetManager::Instance()->ExitPlanet();                            // back to the whole map
//
// Two modes: full map (`isFullMode`, planets can be tapped) and close-up. `isMoving` guards the camera moves
// of ClickPlanet and ExitPlanet against each other; CamMoveToNormal (the end of a light-up) neither sets nor
// waits for it and leaves `isFullMode` as it was.
//
// Every delayed call and tween callback the map starts is linked to its object, so leaving the scene cancels
// them before anything they touch is gone.
//
// Scene data that does not match the level table: a planet no row with stars names stays unlit (a warning
// names it); a CurPlanetId without a row, with an empty PlanetPrefabName or one that names no planet of the
// map opens the full map (a warning); a planet without a `scaleCams` entry cannot be tapped into a close-up.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "player/planets/Planet.h"

namespace engine {
class Canvas;
class GameObjectTemplate;
class Renderer;
class Light;
class ParticleSystem;
}  // namespace engine

class PlanetManager : public engine::Behaviour {
public:
    // The live map, or null outside the planet scene.
    static PlanetManager* Instance() { return sInstance.get(); }

    // Makes "Planet", "PlanetManager" and "PlanetSceneStar" known to templates (a second call is harmless).
    static void Register();

    // ---- settings (the scene sets them; these are the defaults) ----
    float fixAngle = -15.0f;  // degrees added to the close-up yaw
    engine::Ref<engine::Light> singleLight;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> ring;  // tinted through its material's "_TintColor"
    engine::Ref<engine::GameObject> sun;
    engine::Ref<engine::GameObject> animSun;
    engine::Ref<engine::GameObject> belt;
    engine::Ref<engine::ParticleSystem> sceneEffect;
    std::vector<engine::Ref<engine::GameObject>> orbits;   // each carries a spinner (ISpinnerSwitch)
    std::vector<engine::Ref<engine::GameObject>> planets;  // each with a Planet and a child close-up camera
    std::vector<engine::Ref<engine::Transform>> scaleCams;  // the tap close-up pose of each planet
    engine::MaterialPtr planetLight;
    engine::MaterialPtr planetDark;
    engine::Ref<engine::GameObject> planetBg;  // tinted through "_TintColor"
    engine::Ref<engine::GameObject> rock;
    bool isUseRt = false;
    float rtSize = 1.0f;
    engine::Ref<engine::Camera> rtCam;
    engine::Ref<engine::Canvas> canvas;
    float camMoveTime = 0.5f;
    engine::Ease camMoveEase = engine::Ease::OutQuad;
    float planetLightTime = 0.5f;
    int planetScaleTimes = 8;
    float lightEffectTime = 0.5f;
    engine::Ease lightEffectEase = engine::Ease::OutQuad;
    float planetShowTime = 0.5f;
    engine::Ease planetShowEase = engine::Ease::OutQuad;
    engine::Color colorWhite{1.0f, 1.0f, 224.0f / 255.0f, 1.0f};
    engine::Color colorBlack{38.0f / 255.0f, 38.0f / 255.0f, 38.0f / 255.0f, 1.0f};

    // ---- state ----
    std::vector<engine::Ref<Planet>> planetUnits;
    std::vector<engine::Ref<engine::Camera>> planetCams;
    std::vector<bool> unlockDatas;
    std::vector<engine::Vector3> scaleCamOffsets;
    engine::Ref<Planet> curPlanet;
    engine::Vector3 oriPos;
    engine::Vector3 oriAngle;
    std::shared_ptr<engine::RenderTexture> rt;
    engine::MaterialPtr lightMat;  // "Materials/planet_light2", shared with the planet models in windows
    bool isFullMode = false;
    bool isMoving = false;
    // The light-up's effect templates ("Effect/SE_xq_dianliang", "Effect/SE_xingqiu_lizi", "Effect/SE_jindu")
    // and its outline tracing: two sparks climbing the planet's outline while `startMove` holds.
    std::shared_ptr<engine::GameObjectTemplate> lightUpEffect;
    std::shared_ptr<engine::GameObjectTemplate> planetEffect;
    std::shared_ptr<engine::GameObjectTemplate> progressEffect;
    bool startMove = false;
    float startTime = 0.0f;
    engine::Ref<engine::GameObject> moveTarget1;
    engine::Ref<engine::GameObject> moveTarget2;

    // The ring's lit alpha.
    static constexpr float kRingAlpha = 0.235f;
    // Where the shared light material is shipped.
    static constexpr const char* kLightMaterialPath = "Materials/planet_light2";
    // Seconds a close-up keeps `rock` before it goes.
    static constexpr float kRockSeconds = 20.0f;

    // ---- the map ----
    void InitPlanets();
    void ShowPlanet(int id);
    // The first planet whose object's name contains `name`, or null.
    Planet* FindPlanet(std::string_view name) const;
    // The first planet with this id, or null.
    Planet* FindPlanet(int id) const;
    void SetPlanetState(Planet* planet, bool lit) const;
    // The yaw of `root` in degrees that turns the planet towards the camera.
    float CalcAngle(const engine::Transform* t) const;
    // The planet under the shared light material with nothing lit.
    void SetPlanetBlack(Planet* planet);
    // Switches the spinners of the objects on or off; answers how many it found.
    static int PlayAnim(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);
    // The index of the planet in planetUnits, or -1.
    int IndexOf(const Planet* planet) const;

    // ---- camera moves and fades ----
    // A tap at a screen point: flies to the lit planet hit on the full map; null when refused.
    Planet* ClickPlanet(float x, float y);
    // Flies back to the full-map pose; false while a move runs.
    bool ExitPlanet();
    // Restores the whole map after a close-up and flies the camera back (flags unchanged).
    void CamMoveToNormal();
    void SunFade();
    void RingFade(bool show);
    void PlanetFade(Planet* planet, bool lit, bool show);

    // ---- light-up of the planet in close-up ----
    static constexpr const char* kLightUpEffectPath = "Effect/SE_xq_dianliang";
    static constexpr const char* kPlanetEffectPath = "Effect/SE_xingqiu_lizi";
    static constexpr const char* kProgressEffectPath = "Effect/SE_jindu";
    // Loads the light material and the effect templates and prepares their pools (1, 1 and 2 copies).
    void LoadEffect();
    // Fills `curPlanet` with light from the bottom up while it pulses and two sparks trace its outline, then
    // lights it, bursts the effects on it and flies back to the map. Without a planet in close-up: an error.
    void LightUp();
    // planetScaleTimes x 0.2 seconds: the light-up's length.
    float GetLightUpDelay() const { return static_cast<float>(planetScaleTimes) * 0.2f; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void HookReset();
    // The material of the object's first renderer (its own instance), or null.
    static engine::MaterialPtr OwnMaterial(engine::GameObject* object);
    void StartStoryMusic();
    void TweenCamera(engine::Vector3 position, engine::Vector3 euler, std::function<void()> done);
    // One step of the outline tracing.
    void TraceOutline(float deltaTime);
    void PlaceSparks();
    void LightUpLit();
    void LightUpParticles();

    std::vector<engine::Ref<engine::Renderer>> mLightUpRenderers;

    static inline engine::Ref<PlanetManager> sInstance;
};
