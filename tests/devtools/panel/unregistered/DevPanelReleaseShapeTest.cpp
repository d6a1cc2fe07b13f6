// What a release build has of the developer panel: the presets turn the developer option off for release
// only, and a program that links the panel without its registration call knows no developer window, makes
// no language switcher and opens nothing on the resource bar's hidden gesture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/ui/EventSystem.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/EventTriggerListener.h"

namespace {

// The preset's value of `variable`, following "inherits"; empty when no preset in the chain sets it.
std::string PresetValue(const nlohmann::json& presets, const std::string& name, const std::string& variable) {
    for (const auto& preset : presets)
        if (preset.value("name", "") == name) {
            const auto vars = preset.find("cacheVariables");
            if (vars != preset.end() && vars->contains(variable)) return (*vars)[variable].get<std::string>();
            if (preset.contains("inherits")) return PresetValue(presets, preset["inherits"].get<std::string>(), variable);
            return {};
        }
    return {};
}

TEST(DevPanelReleaseShape, TheDeveloperOptionIsOnInDevAndAsanAndOffInRelease) {
    const std::string text = testsupport::ReadText(std::string(RINGBEAT_TEST_SOURCE_DIR) + "/CMakePresets.json");
    const nlohmann::json presets = nlohmann::json::parse(text)["configurePresets"];
    EXPECT_EQ(PresetValue(presets, "dev", "RINGBEAT_EDITOR"), "ON");
    EXPECT_EQ(PresetValue(presets, "asan", "RINGBEAT_EDITOR"), "ON");
    EXPECT_EQ(PresetValue(presets, "release", "RINGBEAT_EDITOR"), "OFF");
}

class DevPanelUnregisteredTest : public chrometest::ChromeTest {};

TEST_F(DevPanelUnregisteredTest, WithoutTheRegistrationNoDeveloperWindowOrPartExistsAndTheGestureOpensNothing) {
    EXPECT_FALSE(WindowRegistry::Find("CheatWnd2"));
    EXPECT_FALSE(WindowRegistry::Find("SongDataTableChangeWnd"));
    Write("CheatWnd2.prefab",
          testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/CheatWnd2.prefab"));
    engine::Resources::Refresh();
    CreateSharedParts();
    EXPECT_EQ(Root().RZT(), nullptr) << "no language switcher";
    for (int i = 0; i < 10; ++i) {
        engine::PointerEventData data;
        EventTriggerListener::Get(Root().ResourceBar()->Control("GM"))->OnPointerClick(data);
        Frames(6);
    }
    for (const auto& window : WindowManager::AllWindows()) EXPECT_NE(window->ClassName(), "CheatWnd2");
}

}  // namespace
