// The input module's place in the frame: the fed device changes become the frame's readings first of all,
// and an engine reset forgets them.
#include "engine/core/Loop.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

[[maybe_unused]] const int kInputSlot = Loop::AddToSlot(EngineSlot::InputFeed, [] { Input::Update(); });
[[maybe_unused]] const int kInputReset = Engine::AddToResetSlot(ResetSlot::Input, [] { Input::Reset(); });

}  // namespace
}  // namespace engine

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_input_components() {}
