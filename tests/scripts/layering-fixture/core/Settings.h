#pragma once
// Allowed: the game's core sits above the whole engine.
#include "engine/audio/Mixer.h"
