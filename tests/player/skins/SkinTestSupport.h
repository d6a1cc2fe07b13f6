#pragma once
// Fixture of the skin tests: weapon and board rows shipped per test, live templates in the template maps, and
// a colour component that records what it was told.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "data/DataTestSupport.h"
#include "engine/core/Object.h"
#include "player/skins/ColorTarget.h"
#include "player/skins/ITwoState.h"

namespace skintest {

// Stands in for the track's colour components: records each index it is given.
class RecordingColor : public ColorTarget {
public:
    int kindValue = static_cast<int>(ColorTargetKind::Scheme);  // copied with the model
    std::vector<int>* journal = nullptr;  // shared by the components of one model, to see the order
    std::vector<int> colors;
    static void Register() {
        engine::ComponentRegistry::Add<RecordingColor>("RecordingColor").Field("kind", &RecordingColor::kindValue);
    }
    ColorTargetKind kind() const override { return static_cast<ColorTargetKind>(kindValue); }
    void SetColor(int index) override {
        colors.push_back(index);
        if (journal) journal->push_back(kind() == ColorTargetKind::Scheme ? 1000 + index : index);
    }
    int last() const { return colors.empty() ? -1 : colors.back(); }
};

// Stands in for the interface's two-state widgets: keeps its authored state until written, records writes.
class RecordingTwoState : public engine::Behaviour, public ITwoState {
public:
    bool on = false;  // as authored; copied with the model
    std::vector<bool> writes;
    static void Register() {
        engine::ComponentRegistry::Add<RecordingTwoState>("RecordingTwoState").Field("on", &RecordingTwoState::on);
    }
    bool IsAtive() const override { return on; }
    void SetIsAtive(bool value) override {
        on = value;
        writes.push_back(value);
    }
};

class SkinTest : public datatest::ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        ShipTables();
    }
    void TearDown() override {
        DataManager::allWeapons.clear();
        DataManager::allCircle.clear();
        DataManager::allPlayers.clear();
        ShippedTest::TearDown();
    }
    virtual void ShipTables() {
        Ship("Tables/WeaponData.txt", datatest::TableText("Id\tModel", {"4001\tKnife_A", "4009\tKnife_Shadow",
                                                                        "4005\tNoTemplate"}));
        Ship("Tables/BoardData.txt",
             datatest::TableText("Id\tModel\tSceneX\tSceneY\tSceneZ", {"4001\tBoard_A\t150\t-20\t0"}));
    }

    // An inactive live template named `name` in `map`, with a scheme component on its root.
    engine::GameObject* Template(std::map<std::string, engine::Ref<engine::GameObject>>& map, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<RecordingColor>();
        go->SetActive(false);
        map[name] = go;
        return go;
    }
};

}  // namespace skintest
