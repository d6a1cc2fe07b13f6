#pragma once
// UIGameInterface: the game's view of the window manager and the reward-icon flights (IGameInterface in
// game/GameWindows.h), answered by this library. The app's boot installs it:
//
//   UIGameInterface::Install();
//
// Pop-up requests make a new, unopened window of the named class (a class its library's
// registration listed) and queue it in the song list's queue; the active window's name is its template
// name; flights go to ResourceTrackMoverManager.
#include <functional>
#include <string>
#include <string_view>

#include "game/GameWindows.h"

class UIGameInterface : public IGameInterface {
public:
    static void Install();

    bool AddSongListPopWnd(std::string_view className, int popUpConfigId, std::function<void()> openEvent) override;
    std::string ActiveWindowName() const override;
    void FlyResourceIcons(int kind, int count, engine::Vector3 from, float startAngle,
                          std::function<void()> onLanded) override;
};
