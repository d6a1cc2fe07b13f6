#pragma once
// Scene-held companion of the log. It collects and saves nothing yet; it exists so that a scene or a template
// may carry it.
#include "core/MonoSingleton.h"

class GameLogManager : public MonoSingleton<GameLogManager> {};
