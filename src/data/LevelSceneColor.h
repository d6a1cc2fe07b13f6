#pragma once
// The scene-colour manager of the scenery. The player data start-up initialises it; its initialisation is the
// base one and has no further effect.
#include "core/Singleton.h"

class LevelSceneColor : public Singleton<LevelSceneColor> {};
