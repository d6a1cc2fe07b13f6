#pragma once
// The services library's component types (analytics, push, open ads).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::services {
void Register();
}  // namespace library::services
