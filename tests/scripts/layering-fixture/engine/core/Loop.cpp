#include "engine/core/Clock.h"

// Runs back up: the engine core may not use the game's core.
#include "core/Settings.h"
