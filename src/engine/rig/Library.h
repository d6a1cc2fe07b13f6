#pragma once
// The rig module's registration: its component types, known by name to templates once this has run.
// Idempotent; the program runs it through library::engine::Register (engine/Library.h).
namespace library::engine_rig {
void Register();
}  // namespace library::engine_rig
