#include "ui/home/PlanetListWnd.h"

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/LevelUpWnd.h"

RINGBEAT_REGISTER_WINDOW(PlanetListWnd);

bool PlanetListWnd::OnOpen() {
    DataManager::FixedOpenLevelTime = engine::Time::fixedTime();
    return Window::OnOpen();
}

void PlanetListWnd::OnActive() {
    LevelUpWnd::MarkPlanetSeen();
    Window::OnActive();
}
