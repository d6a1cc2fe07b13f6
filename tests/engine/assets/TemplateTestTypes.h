#pragma once
// Component types of the template and copy tests, registered once per test.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/assets/TextAsset.h"

namespace templatetest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

struct Spinner : engine::Behaviour {
    enum class Mode { Loop, Once };
    float speed = 1.0f;
    int count = 0;
    std::string label;
    engine::Vector3 axis{0, 1, 0};
    engine::Color tint = engine::Color::white();
    Mode mode = Mode::Loop;
    engine::Transform* target = nullptr;
    engine::Ref<engine::Image> icon;
    std::vector<engine::GameObject*> items;
    std::shared_ptr<engine::TextAsset> text;
    std::shared_ptr<engine::GameObjectTemplate> prefab;
    std::vector<int> steps;
    int runtimeOnly = 0;  // not a field

    float speedAtAwake = -1.0f;
    bool targetAtAwake = false;
    void Awake() override {
        speedAtAwake = speed;
        targetAtAwake = target != nullptr;
        Events().push_back("Awake " + name());
    }
    void OnEnable() override { Events().push_back("OnEnable " + name()); }
};

// A component without an enabled switch.
struct Marker : engine::Component {
    int id = 0;
};

// Never registered.
struct Unlisted : engine::Behaviour {};

// Registers Spinner and Marker (in its own file: the registrations are the costly part to compile).
void RegisterTypes();

}  // namespace templatetest
