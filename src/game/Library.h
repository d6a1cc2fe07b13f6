#pragma once
// The game library's component types (the main script and the in-song components).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::game {
void Register();
}  // namespace library::game
