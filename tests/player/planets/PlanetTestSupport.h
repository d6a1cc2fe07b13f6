#pragma once
// A small planet map built in code for the planet tests: a camera looking at a sun with planets around it,
// the ring, backdrop, rock, close-up light and particles, and a level table the test writes. The resources
// the map loads (the light material, the effect templates) are written into the test's own assets folder.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "player/planets/ISpinnerSwitch.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"

namespace planettest {

// A spinner as the scenery's rotating component would be: it only records the switch.
class FakeSpinner : public engine::Behaviour, public ISpinnerSwitch {
public:
    bool spinning = true;
    void SetSpinnerEnabled(bool on) override { spinning = on; }
    bool IsSpinnerEnabled() const override { return spinning; }
};

struct PlanetSetup {
    std::string name;  // the object's name ("Planet_Pebble(Clone)")
    int id = 0;
    engine::Vector3 position;
    float size = 1.0f;
    bool scaleCam = true;  // gets an entry in scaleCams
};

struct LevelRow {
    int level = 0;
    int stars = 0;
    std::string prefab;
    bool received = false;
};

// Its members are open to the tests' case tables.
class PlanetMapTest : public testsupport::AssetsFolderTest {
public:
    using testsupport::AssetsFolderTest::Frames;
    void SetUp() override;
    void TearDown() override;
    void Prepare();

    // A new launch (fresh engine, the device tier asked anew) with this test's assets, table and music hook.
    void Relaunch();
    // Writes Tables/LevelData.txt with the rows (and marks the received ones).
    void WriteLevels(const std::vector<LevelRow>& rows);
    // Writes Tables/LevelData.txt as given and reloads the level table.
    void WriteTable(const std::string& text);
    // The map with these planets (the default: three planets of levels 2 to 4); `spinners` puts a FakeSpinner
    // on each orbit. The manager's Start has not run yet: Frames(1) runs it.
    PlanetManager* BuildMap(const std::vector<PlanetSetup>& planets, bool spinners = false);
    PlanetManager* BuildMap() { return BuildMap(DefaultPlanets()); }
    static std::vector<PlanetSetup> DefaultPlanets();
    static std::vector<LevelRow> DefaultLevels();

    Planet* Unit(int index) const { return map->planetUnits[static_cast<std::size_t>(index)].get(); }
    // The material the first renderer under the object draws with, shared or its own copy.
    static std::shared_ptr<engine::Material> Shared(engine::GameObject* go);
    static engine::Color Own(engine::GameObject* go, const char* property);
    // Builds the default map and starts it on the full map.
    void StartFullMap();
    // Taps the planet at this index where the camera sees its centre.
    Planet* Tap(int index);

    // The screen point of a world position as the map's camera sees it.
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    // Frames for this many seconds at the fixed 60 per second (rounded up).
    void Seconds(float seconds);

    PlanetManager* map = nullptr;
    engine::GameObject* mapObject = nullptr;
    std::vector<FakeSpinner*> spinners;
    std::vector<std::string> music;  // every request the music hook got: "id file loop volume"
};

}  // namespace planettest
