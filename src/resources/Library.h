#pragma once
// The resources library's component types and loaders (the sprite manager, the skin avatar model).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::resources {
void Register();
}  // namespace library::resources
