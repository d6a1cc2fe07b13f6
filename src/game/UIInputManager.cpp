/*
 * Hands the component registry a function that adds UIInputManager under its own name.
 */
#include "game/UIInputManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
void Register() { engine::ComponentRegistry::Add<UIInputManager>("UIInputManager"); }
const engine::detail::ModuleComponents kComponents(&Register);
}  // namespace
