#pragma once
// The developer panel's windows and components (developer builds only).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::devtools_panel {
void Register();
}  // namespace library::devtools_panel
