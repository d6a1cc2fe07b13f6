#pragma once
// The settings windows and their components.
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::ui_home_settings {
void Register();
// The settings windows' components (SettingsComponents.cpp).
void RegisterSettingsComponents();
}  // namespace library::ui_home_settings
