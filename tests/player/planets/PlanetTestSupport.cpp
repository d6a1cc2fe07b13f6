/*
 * Builds the world that the planet tests run in: asset files and a level table on disk, then a
 * scene wired by hand into a PlanetManager. SetUp and Relaunch both go through Prepare, which has
 * to run before a map starts because the manager loads its resources from those files. A test then
 * calls BuildMap, runs a frame so that the manager starts, and drives it with Tap and Seconds.
 * Music requests arrive through a hook and are collected as text lines.
 */
#include "PlanetTestSupport.h"

#include <cmath>
#include <sstream>

#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Primitives.h"
#include "player/planets/PlanetMusic.h"

namespace planettest {

using engine::GameObject;
using engine::Vector3;

namespace {

const char* kEffect = R"({"name": "%s", "components": [
    {"component": "ParticleSystem", "loop": false, "playOnAwake": false, "rateOverTime": 0},
    {"component": "ParticleSystemRenderer", "materials": ["Materials/glow"]}]})";

std::string Effect(const std::string& name) {
    // The template holds exactly one %s, two characters long, and the name takes its place.
    // Without it, find would return npos and replace would throw.
    std::string text = kEffect;
    text.replace(text.find("%s"), 2, name);
    return text;
}

GameObject* WithRenderer(const std::string& name, engine::Transform* parent, const char* shader,
                         const char* colorProperty, engine::Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Create(engine::PrimitiveType::Sphere));
    // A new material for each object, so that a colour change on the ring, say, cannot show on the
    // backdrop that uses the same shader.
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(colorProperty, color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

}  // namespace

void PlanetMapTest::SetUp() {
    AssetsFolderTest::SetUp();
    Prepare();
}

void PlanetMapTest::Relaunch() {
    AssetsFolderTest::Relaunch();
    // The data path and the resource index are set again before Prepare. Prepare writes the
    // default levels once more, so a test with rows of its own has to write them again after a
    // relaunch. The lines already in music stay.
    engine::Application::SetDataPath(mAssets.path());
    engine::Resources::Refresh();
    Prepare();
}

void PlanetMapTest::Prepare() {
    PlanetManager::Register();
    Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
    Write("Materials/glow.mat", R"({"shader": "Particles/Additive", "colors": {"_TintColor": [0.2, 0.4, 0.6, 0.8]}})");
    Write("Effect/SE_xq_dianliang.prefab", Effect("SE_xq_dianliang"));
    Write("Effect/SE_xingqiu_lizi.prefab", Effect("SE_xingqiu_lizi"));
    Write("Effect/SE_jindu.prefab", Effect("SE_jindu"));
    WriteLevels(DefaultLevels());
    DataManager::CurPlanetId = 0;
    PlanetMusic::SetHook([this](const PlanetMusic::Request& r) {
        std::ostringstream line;
        line << r.song->SongId << ' ' << r.song->File << ' ' << (r.loop ? "loop" : "once") << ' ' << r.volume;
        music.push_back(line.str());
    });
}

void PlanetMapTest::TearDown() {
    // The hook's lambda holds this fixture's pointer, so it has to go before the fixture does; a
    // later request would otherwise write into a destroyed object.
    PlanetMusic::SetHook(nullptr);
    DataManager::CurPlanetId = 0;
    AssetsFolderTest::TearDown();
}

void PlanetMapTest::WriteLevels(const std::vector<LevelRow>& rows) {
    // Two heading lines come before the rows, and the columns are separated by tabs: the row {2,
    // 3, "Planet_Pebble"} becomes "2", "3" and "Planet_Pebble" on one line.
    std::string text = "level\tstars\tmodel\nLevel\tStarCount\tPlanetPrefabName\n";
    for (const LevelRow& row : rows)
        text += std::to_string(row.level) + "\t" + std::to_string(row.stars) + "\t" + row.prefab + "\n";
    WriteTable(text);
    // The received mark is not a column of the text. It is set on the loaded items, so this has to
    // follow WriteTable, and each row must be found by its level.
    for (const LevelRow& row : rows) LevelManager::Instance()->GetItem(row.level)->SetReceived(row.received ? 1 : 0);
}

void PlanetMapTest::WriteTable(const std::string& text) {
    Write("Tables/LevelData.txt", text);
    engine::Resources::UnloadUnusedAssets();  // the table's earlier text is cached
    // Reload comes last, once the new file is written and the cached text dropped; earlier it
    // would read the old rows.
    LevelManager::Instance()->Reload();
}

std::vector<LevelRow> PlanetMapTest::DefaultLevels() {
    // Level 1 has no prefab and so no planet in the default map. Level 3 is the one planet level
    // not yet received, which gives tests both states.
    return {{1, 0, "", false},
            {2, 3, "Planet_Pebble", true},
            {3, 6, "Planet_Tide", false},
            {4, 9, "Planet_Cinder", true}};
}

std::vector<PlanetSetup> PlanetMapTest::DefaultPlanets() {
    // The ids match the levels 2 to 4 of DefaultLevels, and each name is that level's prefab name
    // with "(Clone)" added.
    return {{"Planet_Pebble(Clone)", 2, {-6, 0, 4}, 1.0f},
            {"Planet_Tide(Clone)", 3, {0, 0, 8}, 1.5f},
            {"Planet_Cinder(Clone)", 4, {6, 2, 4}, 0.8f}};
}

PlanetManager* PlanetMapTest::BuildMap(const std::vector<PlanetSetup>& planets, bool withSpinners) {
    mapObject = GameObject::Create("PlanetMap");
    engine::Transform* top = mapObject->transform();

    GameObject* camera = GameObject::Create("Main Camera", top);
    camera->SetTag(engine::Camera::kMainCameraTag);
    // Tilted 30 degrees down from a height of 20, the view axis meets y = 0 at about z = 4.6,
    // among the default planets at z 4 and 8.
    camera->transform()->SetPosition({0, 20, -30});
    camera->transform()->SetEulerAngles({30, 0, 0});
    auto* cam = camera->AddComponent<engine::Camera>();

    GameObject* light = GameObject::Create("CloseUpLight", top);
    light->AddComponent<engine::Light>()->SetIntensity(1.2f);
    light->SetActive(false);

    GameObject* system = GameObject::Create("System", top);
    GameObject* sun = WithRenderer("Sun", system->transform(), "Unlit/Color", "_Color", {1, 0.8f, 0.4f, 1});
    GameObject* animSun = WithRenderer("AnimSun", system->transform(), "Unlit/Color", "_Color", {1, 0.9f, 0.5f, 1});
    animSun->SetActive(false);
    GameObject* belt = WithRenderer("Belt", system->transform(), "Unlit/Color", "_Color", {0.5f, 0.4f, 0.2f, 1});
    GameObject* ring =
        WithRenderer("Ring", system->transform(), "Particles/Additive", "_TintColor", {0.6f, 0.7f, 1, 0.235f});
    GameObject* bg = WithRenderer("Backdrop", top, "Particles/Additive", "_TintColor", {0.2f, 0.1f, 0.4f, 0.6f});
    GameObject* rock = GameObject::Create("Rock", top);
    WithRenderer("Stone", rock->transform(), "Custom/SimpleLit", "_Color", {0.5f, 0.5f, 0.5f, 1});
    rock->SetActive(false);
    GameObject* dust = GameObject::Create("Dust", top);
    auto* particles = dust->AddComponent<engine::ParticleSystem>();
    dust->SetActive(false);

    auto lit = std::make_shared<engine::Material>("Standard");
    lit->SetName("lit");
    auto dark = std::make_shared<engine::Material>("Custom/SimpleLit");
    dark->SetName("dark");

    // The manager is added before its references are set. That works because Start waits for the
    // first frame, so the fields below must be filled before a test calls Frames.
    map = mapObject->AddComponent<PlanetManager>();
    map->cam = cam;
    map->singleLight = light->GetComponent<engine::Light>();
    map->root = system->transform();
    map->sun = sun;
    map->animSun = animSun;
    map->belt = belt;
    map->ring = ring;
    map->planetBg = bg;
    map->rock = rock;
    map->sceneEffect = particles;
    map->planetLight = lit;
    map->planetDark = dark;

    // These are raw pointers into the previous map, so a second build must not keep them.
    spinners.clear();
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const PlanetSetup& setup = planets[i];
        GameObject* orbit = GameObject::Create("Orbit" + std::to_string(i + 1), system->transform());
        if (withSpinners) spinners.push_back(orbit->AddComponent<FakeSpinner>());
        map->orbits.emplace_back(orbit);

        GameObject* planet = GameObject::Create(setup.name, orbit->transform());
        planet->transform()->SetPosition(setup.position);
        auto* unit = planet->AddComponent<Planet>();
        unit->id = setup.id;
        unit->size = setup.size;
        unit->animSize = setup.size;
        planet->AddComponent<engine::SphereCollider>()->SetRadius(setup.size);
        GameObject* body = WithRenderer("Body", planet->transform(), "Custom/SimpleLit", "_Color", engine::Color::white());
        // Scale gives a width and the collider takes a radius, hence the factor of two: size 1.5
        // gets scale 3 and radius 1.5, so a mesh one unit across fills its collider.
        body->transform()->SetLocalScale(Vector3::one() * (2.0f * setup.size));
        GameObject* closeUp = GameObject::Create("CloseUpCam", planet->transform());
        closeUp->transform()->SetLocalPosition({0, 0.5f, -4});
        closeUp->transform()->SetLocalEulerAngles({5, 0, 0});
        closeUp->AddComponent<engine::Camera>();
        closeUp->SetActive(false);
        map->planets.emplace_back(planet);
        // A planet without a pose adds no entry, so the indices of scaleCams and planets can
        // differ. If the second of three planets has none, ScaleCam3 sits at index 1. With one,
        // Planet_Pebble at (-6, 0, 4) gets its pose at (-6, 3, -2).
        if (setup.scaleCam) {
            GameObject* pose = GameObject::Create("ScaleCam" + std::to_string(i + 1), top);
            pose->transform()->SetPosition(setup.position + Vector3{0, 3, -6});
            pose->transform()->SetEulerAngles({25, 10, 0});
            map->scaleCams.emplace_back(pose->transform());
        }
    }
    return map;
}

std::shared_ptr<engine::Material> PlanetMapTest::Shared(GameObject* go) {
    // Passing true includes inactive objects, so the hidden rock or AnimSun can be read too. The
    // object needs a renderer on it or below it, as the result is used unchecked.
    return go->GetComponentInChildren<engine::Renderer>(true)->sharedMaterial();
}

engine::Color PlanetMapTest::Own(GameObject* go, const char* property) {
    return go->GetComponentInChildren<engine::Renderer>(true)->material()->GetColor(property);
}

void PlanetMapTest::StartFullMap() {
    BuildMap();
    Frames(1);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(map->isFullMode);
}

Planet* PlanetMapTest::Tap(int index) {
    // Unit reads planetUnits, which BuildMap leaves to the manager, so the map must have started
    // before a tap.
    const engine::Vector2 at = ScreenOf(Unit(index)->transform()->position());
    return map->ClickPlanet(at.x, at.y);
}

engine::Vector2 PlanetMapTest::ScreenOf(Vector3 world) const {
    const Vector3 p = map->cam->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// The small subtraction keeps a rounding error from adding a frame: 2 seconds gives 120 frames
// even if the product lands just above 120, while 0.51 seconds gives 30.6 and so 31.
void PlanetMapTest::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

}  // namespace planettest
