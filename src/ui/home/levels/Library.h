#pragma once
// The level windows, the planet windows and the level-unlock cells.
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::ui_home_levels {
void Register();
// The level windows' cells (LevelsComponents.cpp).
void RegisterLevelComponents();
}  // namespace library::ui_home_levels
