#pragma once
// The window framework's windows (back key, hint box, mask, network and load-failure dialogs) and the interface root.
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::ui_framework {
void Register();
}  // namespace library::ui_framework
