#pragma once
// The data library's component types (the localized texts).
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::data {
void Register();
}  // namespace library::data
