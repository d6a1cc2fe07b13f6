#pragma once
// The planets library's component types (the planet manager and its stars).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::player_planets {
void Register();
}  // namespace library::player_planets
