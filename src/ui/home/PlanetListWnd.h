#pragma once
// PlanetListWnd: the planet list window. This version is its frame: it clears the main menu's planet badge
// for good whenever it becomes active and notes when it opened (DataManager::FixedOpenLevelTime); the list of
// planets fills it later.
#include "ui/framework/Window.h"

class PlanetListWnd : public Window<PlanetListWnd> {
public:
    RINGBEAT_WINDOW(PlanetListWnd, "PlanetListWnd");

protected:
    bool OnOpen() override;
    void OnActive() override;
};
