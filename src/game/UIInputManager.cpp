#include "game/UIInputManager.h"

#include "engine/core/Loop.h"

namespace {
bool gInputEnable = false;
[[maybe_unused]] const int kReset = engine::Engine::AddResetHook([] { gInputEnable = false; });
}  // namespace

bool UIInputManager::isInputEnable() { return gInputEnable; }
void UIInputManager::SetIsInputEnable(bool on) { gInputEnable = on; }
