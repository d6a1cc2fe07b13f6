#pragma once
// Small steps every reward window takes: showing and hiding controls, binding a tap, and flying the reward's
// icons to the resource bar (4 icons, 0.15 s apart, leaving at 270 degrees; the bar refreshes its counters
// with "UpdateResource" 14 when the last one lands, unless the caller refreshes it itself).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace rewards {

// The resource bar's refresh mask of a reward: stars, diamonds and revive coins.
inline constexpr int kBarRefresh = 14;
inline constexpr int kIconCount = 4;
inline constexpr float kIconStartAngle = 270;

// Changes the object's active flag only when it differs; a missing object is skipped.
void SetShown(engine::GameObject* go, bool shown);
void SetShown(engine::Component* c, bool shown);
// A tap on the object runs `action` (replacing the object's tap handler); a missing object is skipped.
void OnTap(engine::GameObject* go, std::function<void()> action);
// Flies the icons of kind 0 (diamonds) or 1 (revive coins) from `from`; `onLanded` runs after the last.
void FlyToBar(int kind, engine::Vector3 from, std::function<void()> onLanded);
// The world position of the object; the origin for a missing one.
engine::Vector3 PositionOf(const engine::GameObject* go);
// The banner ad of the reward windows that show it while they are active.
void ShowBanner();
void HideBanner();
// The class name of the active window, the first part of an ad position; empty when none is active.
std::string ActiveWindowClassName();
// A time left as hours, minutes and seconds of two digits at least ("02:00:00", "168:00:00"); a negative
// time reads as 0.
std::string FormatTimeLeft(int64_t seconds);
// Stops the routines a window started on the interface root and forgets them.
void StopRoutines(std::vector<engine::RoutineHandle>& routines);

}  // namespace rewards
