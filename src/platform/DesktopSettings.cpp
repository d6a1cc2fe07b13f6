/*
 * Looks a setting up by name, first in the data folder and then among the assets. The sources are
 * not merged: a valid data-folder object replaces the asset whole, so keys it leaves out do not
 * come from the asset.
 */
#include "platform/DesktopSettings.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {

nlohmann::json DesktopSettings::Load(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / (name + ".json");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file);
        // With exceptions off, bad text gives a discarded value, which fails is_object() just as
        // an array does.
        nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (data.is_object()) return data;
        engine::Log::Warning("[DesktopSettings] " + file.string() + " is no JSON object; the built-in setting is used");
    }
    if (auto asset = engine::Resources::Load<engine::JsonAsset>("Setting/" + name); asset && asset->data().is_object())
        return asset->data();
    return nlohmann::json::object();
}

}  // namespace platform
