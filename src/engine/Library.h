#pragma once
// The engine's registration: every module's component types, in a fixed order (the modules below first).
// The program calls this before anything loads a template; a second call does nothing.
#include "engine/animation/Library.h"
#include "engine/audio/Library.h"
#include "engine/physics/Library.h"
#include "engine/render/Library.h"
#include "engine/rig/Library.h"
#include "engine/text/Library.h"
#include "engine/ui/Library.h"

namespace library::engine {

inline void Register() {
    engine_text::Register();
    engine_audio::Register();
    engine_physics::Register();
    engine_animation::Register();
    engine_render::Register();
    engine_rig::Register();
    engine_ui::Register();
}

}  // namespace library::engine
