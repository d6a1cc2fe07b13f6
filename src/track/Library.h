#pragma once
// The track library's component types (scenery, track colours, scene behaviours, the ray blocker).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::track {
void Register();
}  // namespace library::track
