#pragma once
// Allowed: audio sits above the engine core.
#include "engine/core/Clock.h"
