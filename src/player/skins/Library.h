#pragma once
// The skins library's component types (the skin showcase and the shown models).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::player_skins {
void Register();
}  // namespace library::player_skins
