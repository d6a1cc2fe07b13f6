/*
 * Start opens the first measuring window; Update counts frames, closes the window once the
 * interval has passed, and then refreshes the label if it is switched on and present.
 */
#include "devtools/panel/ShowFPS.h"

#include <charconv>

#include "core/GoldFingerManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/UIRoot.h"

namespace e = engine;

void ShowFPS::Register() {
    e::ComponentRegistry::Add<ShowFPS>("ShowFPS").Field("f_UpdateInterval", &ShowFPS::f_UpdateInterval);
}

void ShowFPS::Start() {
    f_LastInterval = e::Time::realtimeSinceStartup();
    i_Frames = 0;
    GoldFingerManager* gold = GoldFingerManager::Instance();
    gold->fpsMin = gold->FPSMin();
}

void ShowFPS::Update() {
    ++i_Frames;
    const float now = e::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // The divisor is the time really elapsed, not the interval: 31 frames over 0.52 s give
        // 59.62.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
    // Measuring comes before this exit, so a rate is already there when the switch is turned on.
    if (!GoldFingerManager::Instance()->showFps()) return;
    UIRoot* root = UIRoot::Instance();
    UIFps* fps = root ? root->Fps() : nullptr;
    if (!fps || !fps->fpsText) return;
    // Two decimals with ".", whatever the machine's locale.
    char buffer[48];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), f_Fps, std::chars_format::fixed, 2);
    // to_chars writes no terminating null, so the string is built up to end.
    if (error == std::errc()) fps->fpsText->SetText(std::string(buffer, end));
}
