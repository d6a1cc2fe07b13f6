#pragma once
// The interface of the shipped content, booted headless as the game's boot makes it (the shop's template
// components registered, languages and player data read, the interface root and the back-key overlay made),
// for the window benchmarks. RINGBEAT_BENCH_ASSETS names the shipped assets.
//
//   BootShippedInterface(folder / "data", folder / "overlay");   // files in "overlay" lie over the shipped ones
//   ... open windows, run frames ...
//   TearDownShippedInterface(folder);
#include <filesystem>

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "ui/framework/BackWnd.h"
#include "ui/rewards/shop/ShopComponents.h"

namespace benchsupport {

inline void BootShippedInterface(const std::filesystem::path& data, const std::filesystem::path& overlay = {}) {
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::Application::SetDataPath(RINGBEAT_BENCH_ASSETS);
    if (!overlay.empty()) engine::Application::SetOverlayResourcesPath(overlay.string());
    engine::Application::SetPersistentDataPath(data.string());
    engine::Resources::Refresh();
    ShopComponents::Register();  // what the game's boot registers for the templates
    DataManager::SetIsPlotGame(1);
    LanguagesManager::Instance()->InitLanguage();
    DataManager::InitAllData();
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObjectTemplate>("UIRoot"));
    BackWnd::Instance()->Open();
}

// Saves what the run stored, resets the engine and removes `folder`.
inline void TearDownShippedInterface(const std::filesystem::path& folder) {
    DataManager::mAccount.reset();
    engine::PlayerPrefs::Save();
    engine::Engine::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace benchsupport
