/*
 * Runs the planet map: it decides from the level rows which planets are lit and switches between
 * the whole map and one planet in close-up. InitPlanets has to come first, because the lookups,
 * taps and fades work on the lists it fills, which share one index per scene slot. ShowPlanet
 * jumps straight into a close-up, hiding the rest of the map and putting the planet under the
 * shared light material; CamMoveToNormal brings the map back with fades. ClickPlanet and
 * ExitPlanet leave the planets visible and change only the camera, the ring and the spinners,
 * holding isMoving until the flight ends.
 */
#include "player/planets/PlanetManager.h"

#include <algorithm>
#include <cmath>

#include "core/Const.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "player/planets/ISpinnerSwitch.h"
#include "player/planets/PlanetMusic.h"
#include "player/planets/PlanetSceneStar.h"
#include "resources/SoundManager.h"

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float kStoryMusicVolume = 0.7f;

void SetActive(const engine::Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

void PlayEffectSound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, 0.0f, 1.0f);
}

Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

// The strings are the keys under which scene data reaches the fields, so renaming one cuts off its
// stored value. The three ease settings are not registered and keep the defaults from the class.
void PlanetManager::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<Planet>("Planet")
        .Field("id", &Planet::id)
        .Field("size", &Planet::size)
        .Field("animSize", &Planet::animSize);
    ComponentRegistry::Add<PlanetManager>("PlanetManager")
        .Field("fixAngle", &PlanetManager::fixAngle)
        .Field("singleLight", &PlanetManager::singleLight)
        .Field("root", &PlanetManager::root)
        .Field("cam", &PlanetManager::cam)
        .Field("ring", &PlanetManager::ring)
        .Field("sun", &PlanetManager::sun)
        .Field("animSun", &PlanetManager::animSun)
        .Field("belt", &PlanetManager::belt)
        .Field("sceneEffect", &PlanetManager::sceneEffect)
        .Field("orbits", &PlanetManager::orbits)
        .Field("planets", &PlanetManager::planets)
        .Field("scaleCams", &PlanetManager::scaleCams)
        .Field("planetLight", &PlanetManager::planetLight)
        .Field("planetDark", &PlanetManager::planetDark)
        .Field("planetBg", &PlanetManager::planetBg)
        .Field("rock", &PlanetManager::rock)
        .Field("isUseRt", &PlanetManager::isUseRt)
        .Field("rtSize", &PlanetManager::rtSize)
        .Field("rtCam", &PlanetManager::rtCam)
        .Field("canvas", &PlanetManager::canvas)
        .Field("camMoveTime", &PlanetManager::camMoveTime)
        .Field("planetLightTime", &PlanetManager::planetLightTime)
        .Field("planetScaleTimes", &PlanetManager::planetScaleTimes)
        .Field("lightEffectTime", &PlanetManager::lightEffectTime)
        .Field("planetShowTime", &PlanetManager::planetShowTime)
        .Field("colorWhite", &PlanetManager::colorWhite)
        .Field("colorBlack", &PlanetManager::colorBlack)
        .Field("curPlanet", &PlanetManager::curPlanet);
    PlanetSceneStar::Register();
}

void PlanetManager::HookReset() {
    // The static local is initialised once per process, so the hook is added a single time however
    // many maps wake up. It clears the class-wide instance when the engine resets.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { sInstance.Reset(); });
        return true;
    }();
    (void)hooked;
}

void PlanetManager::Awake() {
    HookReset();
    sInstance = this;
}

void PlanetManager::OnDestroy() {
    // Only the current instance is cleared: if the next map has already woken when this one is
    // destroyed, its registration stays.
    if (sInstance.get() == this) sInstance.Reset();
    engine::QualitySettings::SetPixelLightCount(0);
}

void PlanetManager::Start() {
    engine::QualitySettings::SetPixelLightCount(2);
    // Saved before ShowPlanet moves the camera, since this is the full-map pose that ExitPlanet
    // and CamMoveToNormal fly back to.
    if (Camera* c = cam.get()) {
        oriPos = c->transform()->position();
        oriAngle = c->transform()->eulerAngles();
    }
    InitPlanets();
    LoadEffect();

    const int id = DataManager::CurPlanetId;
    if (id < 1) {
        isFullMode = true;
        return;
    }
    isFullMode = false;
    const LevelData* row = LevelManager::Instance()->GetItem(id);
    // An empty name would match the first planet by containment: it names no planet.
    Planet* planet = row && !row->PlanetPrefabName.empty() ? FindPlanet(row->PlanetPrefabName) : nullptr;
    if (!planet) {
        engine::Log::Warning("PlanetManager: planet level " + std::to_string(id) +
                             (row ? " names no planet of the map ('" + row->PlanetPrefabName + "')"
                                  : " has no level row") +
                             ", the full map is shown");
        isFullMode = true;
        return;
    }
    // ShowPlanet searches again by id and takes the first match, so the planet found by name opens
    // only if no earlier one has the same id.
    ShowPlanet(planet->id);
    StartStoryMusic();
}

void PlanetManager::StartStoryMusic() {
    auto song = std::make_shared<SongData>();
    song->SongId = Const::PlotMusicId;
    song->File = Const::PlotMusicName;
    PlanetMusic::Request request;
    request.song = std::move(song);
    request.loop = true;
    request.startTime = 0.0f;
    request.endTime = -1.0f;
    request.volume = kStoryMusicVolume;
    PlanetMusic::Start(request);
}

void PlanetManager::InitPlanets() {
    planetUnits.clear();
    planetCams.clear();
    unlockDatas.clear();
    scaleCamOffsets.clear();
    const std::vector<LevelData>& rows = LevelManager::Instance()->GetAllItem();
    // Each pass appends one entry to all four lists, even for an empty slot or an object without a
    // Planet. Skipping one would shift the indices, and a tap would then read another planet's
    // state or pose.
    for (std::size_t i = 0; i < planets.size(); ++i) {
        GameObject* go = planets[i].get();
        Planet* unit = go ? go->GetComponent<Planet>() : nullptr;
        planetUnits.emplace_back(unit);
        planetCams.emplace_back(go ? go->GetComponentInChildren<Camera>(true) : nullptr);
        Vector3 offset;
        // Kept relative to the planet so that ClickPlanet can add it to wherever the planet is by
        // then. A planet at (10, 0, 0) with its pose at (10, 2, -5) gives (0, 2, -5).
        if (i < scaleCams.size() && scaleCams[i] && go) offset = scaleCams[i]->position() - go->transform()->position();
        scaleCamOffsets.push_back(offset);

        bool lit = false;
        const LevelData* deciding = nullptr;
        if (go) {
            for (const LevelData& row : rows) {
                if (row.StarCount == 0) continue;
                // The object's name only has to contain the row's, so a row "P7" fits an object
                // "P7(Clone)". The first fitting row with stars decides, which makes the table's
                // order matter when one name contains another.
                if (go->name().find(row.PlanetPrefabName) == std::string::npos) continue;
                deciding = &row;
                break;
            }
            if (deciding) lit = deciding->Received() != 0;
            else engine::Log::Warning("PlanetManager: no level row with stars names the planet '" + go->name() +
                                      "', it stays unlit");
        }
        unlockDatas.push_back(lit);
        if (unit) SetPlanetState(unit, lit);
    }
}

Planet* PlanetManager::FindPlanet(std::string_view name) const {
    for (const engine::Ref<Planet>& unit : planetUnits)
        if (Planet* p = unit.get(); p && p->gameObject()->name().find(name) != std::string::npos) return p;
    return nullptr;
}

Planet* PlanetManager::FindPlanet(int id) const {
    for (const engine::Ref<Planet>& unit : planetUnits)
        if (Planet* p = unit.get(); p && p->id == id) return p;
    return nullptr;
}

int PlanetManager::IndexOf(const Planet* planet) const {
    // Without this check a null planet would equal the first empty slot and return its index.
    if (!planet) return -1;
    for (std::size_t i = 0; i < planetUnits.size(); ++i)
        if (planetUnits[i].get() == planet) return static_cast<int>(i);
    return -1;
}

void PlanetManager::SetPlanetState(Planet* planet, bool lit) const {
    if (!planet) return;
    const engine::MaterialPtr& material = lit ? planetLight : planetDark;
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(material);
}

int PlanetManager::PlayAnim(const std::vector<engine::Ref<GameObject>>& objects, bool on) {
    int found = 0;
    for (const engine::Ref<GameObject>& object : objects) {
        GameObject* go = object.get();
        if (!go) continue;
        if (ISpinnerSwitch* spinner = go->GetComponent<ISpinnerSwitch>()) {
            spinner->SetSpinnerEnabled(on);
            ++found;
        }
    }
    return found;
}

// Works on the ground plane, so height differences do not affect the yaw. With the sun at the
// origin, the camera looking along +z and fixAngle -15, a planet at (0, 0, 5) has an angle of 0
// and gives 180 + 0 - 15 = 165. One at (5, 0, 0) has an angle of 90 and a cross product pointing
// down, so the sign is negative and the result is 180 - 90 - 15 = 75.
float PlanetManager::CalcAngle(const engine::Transform* t) const {
    Vector3 d = t->position() - (sun ? sun->transform()->position() : Vector3::zero());
    d.y = 0.0f;
    Vector3 f = cam ? cam->transform()->forward() : Vector3::forward();
    f.y = 0.0f;
    f = f.normalized();
    const float angle = Vector3::Angle(d, f);
    const float sign = Vector3::Dot(Vector3::up(), Vector3::Cross(d, f)) >= 0.0f ? 1.0f : -1.0f;
    return 180.0f + sign * angle + fixAngle;
}

void PlanetManager::ShowPlanet(int id) {
    Planet* planet = FindPlanet(id);
    if (!planet) {
        engine::Log::Warning("PlanetManager: no planet with id " + std::to_string(id) + " to show");
        return;
    }
    if (sceneEffect) sceneEffect->gameObject()->SetActive(true);
    SetActive(sun, false);
    SetActive(animSun, false);
    SetActive(belt, false);
    SetActive(ring, false);
    PlayAnim(orbits, false);
    // Hides the whole list first and then shows the chosen planet again, so the order of these two
    // steps matters.
    for (const engine::Ref<GameObject>& p : planets) SetActive(p, false);
    planet->gameObject()->SetActive(true);
    SetActive(planetBg, false);
    SetActive(rock, true);

    curPlanet = planet;
    if (singleLight) singleLight->gameObject()->SetActive(true);
    // CalcAngle uses the camera's present direction, so this has to happen before the camera takes
    // the close-up pose below.
    if (root) root->SetEulerAngles({0.0f, CalcAngle(planet->transform()), 0.0f});

    Tween::DelayedCall(kRockSeconds, [this] {
        if (rock && rock->activeInHierarchy()) rock->SetActive(false);
    }).SetLink(gameObject());

    // The close-up camera is a child of the planet, so its pose is read only after the root has
    // been turned.
    const int index = IndexOf(planet);
    Camera* closeUp = index >= 0 ? planetCams[static_cast<std::size_t>(index)].get() : nullptr;
    if (cam && closeUp) {
        cam->transform()->SetPosition(closeUp->transform()->position());
        cam->transform()->SetEulerAngles(closeUp->transform()->eulerAngles());
    }

    if (isUseRt) {
        const int side = Utils::GetPhoneLevel() > 2 ? 1024 : 512;
        rt = std::make_shared<engine::RenderTexture>(side, side);
        if (Camera* target = rtCam.get()) {
            target->SetTargetTexture(rt);
            target->gameObject()->SetActive(true);
            target->SetEnabled(true);
            const float screenFov = cam ? cam->fieldOfView() : target->fieldOfView();
            // Turns the screen's vertical field of view into the one for a square texture that
            // spans rtSize of the screen's width. At 60 degrees, an aspect of 0.5 and rtSize 1,
            // the half tangent 0.577 becomes 0.289, which gives about 32 degrees. The height is
            // held at 1 or more to avoid dividing by zero.
            const float halfTan = std::tan(screenFov * 0.5f * engine::Mathf::Deg2Rad);
            const float aspect = static_cast<float>(engine::Screen::width()) /
                                 static_cast<float>(std::max(1, engine::Screen::height()));
            target->SetFieldOfView(2.0f * std::atan(rtSize * halfTan * aspect) * engine::Mathf::Rad2Deg);
            if (closeUp) {
                target->transform()->SetPosition(closeUp->transform()->position());
                target->transform()->SetEulerAngles(closeUp->transform()->eulerAngles());
            }
        }
        // Moves the planet and its children to the layer for the texture view; CamMoveToNormal
        // puts them back on the default layer.
        Util::ChangeChildrenLayer(planet->transform(), engine::LayerMask::kUIObject3D);
    }
    SetPlanetBlack(planet);
}

// Sets every value again because the material is shared and keeps what an earlier light-up left in
// it, such as _Thore at 1. It loads the material itself if LoadEffect has not done so.
void PlanetManager::SetPlanetBlack(Planet* planet) {
    if (!planet) return;
    if (!lightMat) lightMat = engine::Resources::Load<engine::Material>(kLightMaterialPath);
    if (!lightMat) {
        engine::Log::Error(std::string("PlanetManager: the light material '") + kLightMaterialPath + "' is missing");
        return;
    }
    const float g = 224.0f / 255.0f;
    lightMat->SetColor("_Color", Color{g, g, g, 1.0f});
    lightMat->SetFloat("_Thore", 0.0f);
    lightMat->SetFloat("_BaseY", planet->transform()->position().y);
    lightMat->SetFloat("_MinY", -100.0f * planet->animSize);
    lightMat->SetFloat("_MaxY", planet->animSize);
    // Assigned as the shared material, so that the later changes LightUp makes to lightMat show on
    // the planet. Per-renderer copies would not follow them.
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(lightMat);
}

// ---- camera moves and fades ----

engine::MaterialPtr PlanetManager::OwnMaterial(GameObject* object) {
    if (!object) return nullptr;
    engine::Renderer* r = object->GetComponent<engine::Renderer>();
    return r ? r->material() : nullptr;
}

// Both tweens have the same length, so hanging done on the rotation alone runs it once, at the end
// of the flight. Without a camera done is never called, which is why ExitPlanet sets its flags
// itself in that case.
void PlanetManager::TweenCamera(Vector3 position, Vector3 euler, std::function<void()> done) {
    if (!cam) return;
    engine::Transform* t = cam->transform();
    engine::DOMove(t, position, camMoveTime).SetEase(camMoveEase).SetLink(gameObject());
    Tween rotation = engine::DORotate(t, euler, camMoveTime, engine::RotateMode::Fast)
                         .SetEase(camMoveEase)
                         .SetLink(gameObject());
    if (done) rotation.OnComplete(std::move(done));
}

Planet* PlanetManager::ClickPlanet(float x, float y) {
    if (!isFullMode || isMoving || !cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({x, y, 0.0f}), hit)) return nullptr;
    // The Planet must sit on the same object as the collider that was hit. A miss stays null, and
    // IndexOf turns that into -1.
    Planet* planet = hit.collider ? hit.collider->gameObject()->GetComponent<Planet>() : nullptr;
    const int index = IndexOf(planet);
    if (index < 0 || !unlockDatas[static_cast<std::size_t>(index)]) return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= scaleCams.size() || !scaleCams[slot]) {
        engine::Log::Warning("PlanetManager: the planet '" + planet->gameObject()->name() +
                             "' has no close-up pose (scaleCams), it cannot be shown close up");
        return nullptr;
    }

    // All refusals come before this line, so a refused tap changes nothing and cannot leave
    // isMoving set.
    isMoving = true;
    PlayAnim(orbits, false);
    RingFade(false);
    PlayEffectSound("enter_light");
    // CamMoveToNormal flies the camera without setting isMoving, so its flight may still be
    // running here. Left alive, it would pull the camera against the new one.
    engine::DOKill(cam->transform());
    TweenCamera(planet->transform()->position() + scaleCamOffsets[slot], scaleCams[slot]->eulerAngles(), [this] {
        isMoving = false;
        isFullMode = false;
    });
    return planet;
}

bool PlanetManager::ExitPlanet() {
    if (isMoving) return false;
    isMoving = true;
    PlayAnim(orbits, true);
    RingFade(true);
    PlayEffectSound("enter_global");
    if (cam) engine::DOKill(cam->transform());
    TweenCamera(oriPos, oriAngle, [this] {
        isMoving = false;
        isFullMode = true;
    });
    if (!cam) {
        // Nothing to fly: the move is over at once.
        isMoving = false;
        isFullMode = true;
    }
    return true;
}

void PlanetManager::CamMoveToNormal() {
    PlayEffectSound("enter_global");
    if (isUseRt) {
        if (canvas) canvas->gameObject()->SetActive(false);
        if (rtCam) rtCam->gameObject()->SetActive(false);
        if (curPlanet) Util::ChangeChildrenLayer(curPlanet->transform(), engine::LayerMask::kDefault);
    }
    SetActive(ring, true);
    SunFade();
    if (sceneEffect) sceneEffect->gameObject()->SetActive(false);
    RingFade(true);
    PlayAnim(orbits, true);
    for (const engine::Ref<GameObject>& p : planets) SetActive(p, true);

    SetActive(planetBg, true);
    if (engine::MaterialPtr bg = OwnMaterial(planetBg.get())) {
        const Color tint = bg->GetColor("_TintColor");
        bg->SetColor("_TintColor", WithAlpha(tint, 0.0f));
        engine::DOColor(bg, tint, 0.6f, "_TintColor").SetLink(gameObject());
    }

    // The delay matches the 0.2 second fade, so the rock goes once it is black. The longer timer
    // from ShowPlanet may still fire later and then finds it inactive.
    if (rock && rock->activeInHierarchy()) {
        for (engine::Renderer* r : rock->GetComponentsInChildren<engine::Renderer>(true))
            engine::DOColor(r->material(), Color::black(), 0.2f).SetLink(gameObject());
        Tween::DelayedCall(0.2f, [this] {
            if (rock && rock->activeInHierarchy()) rock->SetActive(false);
        }).SetLink(gameObject());
    }

    for (std::size_t i = 0; i < planetUnits.size(); ++i) {
        Planet* unit = planetUnits[i].get();
        // The planet just lit keeps the material LightUpLit gave it and stays visible while the
        // others fade in around it.
        if (!unit || unit == curPlanet.get()) continue;
        PlanetFade(unit, unlockDatas[i], true);
    }
    TweenCamera(oriPos, oriAngle, nullptr);
}

// animSun takes the place of sun during the fade: it brightens from black to its own colour, then
// the two are swapped. The belt fades the same way but stays on afterwards.
void PlanetManager::SunFade() {
    SetActive(animSun, true);
    SetActive(belt, true);
    for (GameObject* object : {animSun.get(), belt.get()}) {
        engine::MaterialPtr m = OwnMaterial(object);
        if (!m) continue;
        const Color color = m->GetColor("_Color");
        m->SetColor("_Color", Color::black());
        engine::DOColor(m, color, planetShowTime, "_Color").SetEase(planetShowEase).SetLink(gameObject());
    }
    Tween::DelayedCall(planetShowTime, [this] {
        SetActive(animSun, false);
        SetActive(sun, true);
    }).SetLink(gameObject());
}

void PlanetManager::RingFade(bool show) {
    engine::MaterialPtr m = OwnMaterial(ring.get());
    if (!m) return;
    const Color tint = m->GetColor("_TintColor");
    // Both ends of the fade use fixed alphas, 0 to 0.235 when showing and the reverse when hiding.
    // Only the colour comes from the material, so a call in the middle of another fade does not
    // take a half-faded alpha as its target.
    m->SetColor("_TintColor", WithAlpha(tint, show ? 0.0f : kRingAlpha));
    engine::DOColor(m, WithAlpha(tint, show ? kRingAlpha : 0.0f), planetShowTime, "_TintColor")
        .SetEase(planetShowEase)
        .SetLink(gameObject());
}

void PlanetManager::PlanetFade(Planet* planet, bool lit, bool show) {
    if (!planet) return;
    const Color mapColor = lit ? colorWhite : colorBlack;
    for (engine::Renderer* r : planet->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Each renderer fades on its own material instance, so planets that share planetLight or
        // planetDark can end on different colours. The target comes from the settings and is not
        // read back from the material.
        engine::MaterialPtr m = r->material();
        if (!m) continue;
        m->SetColor("_Color", show ? Color::black() : mapColor);
        engine::DOColor(m, show ? mapColor : Color::black(), planetShowTime, "_Color")
            .SetEase(planetShowEase)
            .SetLink(gameObject());
    }
}
