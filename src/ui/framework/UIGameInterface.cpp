/*
 * Answers the game's requests to the interface by passing them on to the window manager and the
 * icon flights. Pop-ups are made by class name through a factory table that registrations fill, so
 * a class has to be added there before a request can name it.
 */
#include "ui/framework/UIGameInterface.h"

#include <map>
#include <memory>

#include "core/log/GameLog.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"

namespace window_opener {

namespace {
// A function-local static is built at its first use, so a registration that runs during static
// initialization still finds a constructed map.
std::map<std::string, PopWindowFactory, std::less<>>& Factories() {
    static std::map<std::string, PopWindowFactory, std::less<>> factories;
    return factories;
}
}  // namespace

// The returned pointer stays valid while more factories are added, since map entries do not move.
const PopWindowFactory* FindPopWindowFactory(std::string_view className) {
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : &it->second;
}

// The first factory of a name stays: adding the name again changes nothing and returns false.
bool AddPopWindowFactory(std::string className, PopWindowFactory factory) {
    return Factories().emplace(std::move(className), std::move(factory)).second;
}

}  // namespace window_opener

void UIGameInterface::Install() { GameInterface::Slot().Set(std::make_shared<UIGameInterface>()); }

bool UIGameInterface::AddSongListPopWnd(std::string_view className, int popUpConfigId,
                                        std::function<void()> openEvent) {
    const window_opener::PopWindowFactory* factory = window_opener::FindPopWindowFactory(className);
    if (!factory) {
        GameLog::Warn("AddSongListPopWnd: no window class named '{0}'", std::string(className));
        return false;
    }
    WindowManager::AddPopWnd((*factory)(popUpConfigId), PopListType::songlistWnd, std::move(openEvent));
    return true;
}

std::string UIGameInterface::ActiveWindowName() const {
    IWindow* active = WindowManager::ActiveWindow();
    return active ? active->PrefabName() : std::string();
}

void UIGameInterface::FlyResourceIcons(int kind, int count, engine::Vector3 from, float startAngle,
                                       std::function<void()> onLanded) {
    // The callback comes before the start angle here, the reverse of this method's own parameters.
    ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kind, count, from, std::move(onLanded),
                                                                               startAngle, {});
}
