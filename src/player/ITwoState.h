#pragma once
// The two-state interface lives with the skin code, the lowest library that switches such parts.
#include "player/skins/ITwoState.h"
