#pragma once
// The text module's registration: its component types, known by name to templates once this has run.
// Idempotent; the program runs it through library::engine::Register (engine/Library.h).
namespace library::engine_text {
void Register();
}  // namespace library::engine_text
