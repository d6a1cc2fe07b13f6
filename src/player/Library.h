#pragma once
// The player library's component types (the runner, its parts and its state behaviours).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::player {
void Register();
}  // namespace library::player
