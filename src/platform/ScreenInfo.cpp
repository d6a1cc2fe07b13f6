#include "platform/ScreenInfo.h"

#include "engine/core/Loop.h"

namespace platform {
namespace {

struct State {
    int width = ScreenInfo::kDefaultWidth;
    int height = ScreenInfo::kDefaultHeight;
    float dpi = ScreenInfo::kDefaultDpi;
    bool hooked = false;
};
State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] {
            ScreenInfo::SetScreen(ScreenInfo::kDefaultWidth, ScreenInfo::kDefaultHeight, ScreenInfo::kDefaultDpi);
        });
    }
    return s;
}

}  // namespace

int ScreenInfo::width() { return S().width; }
int ScreenInfo::height() { return S().height; }
float ScreenInfo::dpi() { return S().dpi; }

void ScreenInfo::SetScreen(int width, int height, float dpi) {
    State& s = S();
    s.width = width;
    s.height = height;
    s.dpi = dpi;
}

}  // namespace platform
