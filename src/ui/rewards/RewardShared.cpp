/*
 * Gathers the small steps the reward windows have in common, as free functions in one namespace.
 * The functions keep no state: handles, positions and callbacks come from the caller, and the ad
 * facade, the active window and the interface root are looked up at each call.
 */
#include "ui/rewards/RewardShared.h"

#include <cstdio>

#include "game/AdsManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"

namespace rewards {

void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
    if (c) SetShown(c->gameObject(), shown);
}

void OnTap(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    // The action moves into the handler, so whatever it captures must stay alive as long as the
    // object can be tapped.
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](engine::GameObject*,
                                                                                 engine::PointerEventData&) {
        if (action) action();
    };
}

void FlyToBar(int kind, engine::Vector3 from, std::function<void()> onLanded) {
    ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kind, kIconCount, from,
                                                                               std::move(onLanded), kIconStartAngle, {});
}

engine::Vector3 PositionOf(const engine::GameObject* go) {
    return go ? go->transform()->position() : engine::Vector3{};
}

// Through the ad facade, which keeps the banner's state and its cap; a window never makes the facade.
void ShowBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
}

void HideBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner();
}

std::string ActiveWindowClassName() {
    const IWindow* active = WindowManager::ActiveWindow();
    return active ? active->ClassName() : std::string();
}

// Hours are not folded into days: 93784 seconds give 26 hours, 3 minutes and 4 seconds,
// "26:03:04".
std::string FormatTimeLeft(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// The list is emptied even without a root, so a second call, such as a destructor's after a close,
// has nothing left to stop.
void StopRoutines(std::vector<engine::RoutineHandle>& routines) {
    if (UIRoot* root = UIRoot::Instance())
        for (engine::RoutineHandle handle : routines) root->StopRoutine(handle);
    routines.clear();
}

}  // namespace rewards
