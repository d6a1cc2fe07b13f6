#include "platform/ScreenInfo.h"

#include "engine/render/Screen.h"

namespace platform {

// One screen size in the game: the engine's Screen holds it (and puts the phone figures back on reset).
int ScreenInfo::width() { return engine::Screen::width(); }
int ScreenInfo::height() { return engine::Screen::height(); }
float ScreenInfo::dpi() { return engine::Screen::dpi(); }

void ScreenInfo::SetScreen(int width, int height, float dpi) {
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetDpi(dpi);
}

}  // namespace platform
