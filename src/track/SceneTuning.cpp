/*
 * Adjusts a scene once, as its objects start: one component alternates between two objects, the
 * other refits a camera's field of view to the screen. The alternation runs on a static counter
 * shared by the instances, so the order in which they start decides what is shown. The refit reads
 * the camera's present angle and writes the result back, so a second run would start from the
 * fitted angle.
 */
#include "track/SceneTuning.h"

#include <cmath>

#include "core/log/GameLog.h"
#include "engine/core/Loop.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

int ABSwitch::count = 0;

namespace {
// Engine::Reset (between tests) starts the count again, as a new process would.
void HookCountReset() {
    // The flag keeps it to one hook, however many instances start.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::AddResetHook([] { ABSwitch::count = 0; });
}
}  // namespace

void ABSwitch::Start() {
    HookCountReset();
    const bool even = count % 2 == 0;
    if (engine::GameObject* go = a.get(); go && go->activeSelf() != even) go->SetActive(even);
    if (engine::GameObject* go = b.get(); go && go->activeSelf() == even) go->SetActive(!even);
    ++count;
}

float FOVScaler::FittedFieldOfView(float fov, float screenWidth, float screenHeight) {
    if (engine::Transform* t = target.get()) d = engine::Vector3::Distance(transform()->position(), t->position());
    // `l` is half the height seen at distance `d`. From 60 degrees, a 1080 x 1920 design on a 1080
    // x 2400 screen scales it by 2.222 / 1.778 = 1.25, giving about 71.6 degrees.
    l = d * std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
    const float design = sHeight / sWidth;
    const float screen = screenHeight / screenWidth;
    if (lowAspectSupport || design < screen) l = l * screen / design;
    return 2 * std::atan2(l, d) * engine::Mathf::Rad2Deg;
}

void FOVScaler::Start() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        GameLog::Warn("FOVScaler: no camera on {0}", gameObject()->name());
        return;
    }
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w <= 0 || h <= 0 || sWidth <= 0 || sHeight <= 0) return;
    camera->SetFieldOfView(FittedFieldOfView(camera->fieldOfView(), static_cast<float>(w), static_cast<float>(h)));
}
