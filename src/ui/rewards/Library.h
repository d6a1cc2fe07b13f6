#pragma once
// The reward windows, the song offers, the shops and their cells.
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::ui_rewards {
void Register();
}  // namespace library::ui_rewards
