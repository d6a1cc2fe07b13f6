#pragma once
// The window opener: GlobalFunc's class forms and the line that makes a window class known by name.
//
//   GlobalFunc::OpenWnd<ShopWnd>([] { ... });   // shown when open (visible or hidden), opened otherwise
//   window_opener::Register<ShopWnd>();          // in its library's registration function (Library.cpp)
//   GlobalFunc::OpenWnd("ShopWnd", nullptr);     // then by the exact class name
//
// The callback runs only when the window is open afterwards (a window whose template is missing stays
// closed). The class form logs "<class>_startTime:", "_endTime:" and "_delta:" at debug level.
//
// Developer-only windows register from the developer tools' one registration call (DevPanel::Register,
// window_opener::Register<CheatWnd2>()), which only developer builds link and make.
//
// Registration is explicit: each library's registration function (library::<name>::Register) lists its
// window classes, and the program calls those functions at start-up, so every listed class is linked in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/GameLog.h"
#include "engine/core/Time.h"
#include "game/GlobalFunc.h"
#include "game/WindowRegistry.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowManager.h"

namespace window_opener {

// Shows T's instance when it is open, opens it otherwise; then onOpen when it is open.
template <typename T>
void OpenStep(const std::function<void()>& onOpen) {
    std::shared_ptr<T> window = T::Instance();  // first: reading Instance may replace a stale instance
    IWindow& view = *window;                    // the most derived Show and Open
    if (T::Exist())
        view.Show();
    else
        view.Open();
    if (onOpen && window->WndObject()) onOpen();
}

template <typename T>
WindowRegistry::Entry RegistryEntry() {
    return {std::string(T::WindowClassName), [](const std::function<void()>& onOpen) { OpenStep<T>(onOpen); },
            [] { return WindowManager::HasWindowOf(typeid(T)); }};
}

// Makes a window instance of a registered class that is not open yet, for a pop-up queue; a pop-up
// configuration id other than 0 replaces the class's own.
using PopWindowFactory = std::function<std::shared_ptr<IWindow>(int popUpConfigId)>;
// The factory of that exact class name, or null.
const PopWindowFactory* FindPopWindowFactory(std::string_view className);
bool AddPopWindowFactory(std::string className, PopWindowFactory factory);

template <typename T>
bool Register() {
    const bool added = WindowRegistry::Add(RegistryEntry<T>());
    if (added)
        AddPopWindowFactory(std::string(T::WindowClassName), [](int popUpConfigId) -> std::shared_ptr<IWindow> {
            std::shared_ptr<T> window = T::Instance();
            if (popUpConfigId != 0) window->SetPopUpConfigID(popUpConfigId);
            return window;
        });
    return added;
}

}  // namespace window_opener

template <typename T>
void GlobalFunc::PreloadWnd(std::function<void()> onLoad) {
    if (onLoad) onLoad();
}

template <typename T>
void GlobalFunc::OpenWnd(std::function<void()> onOpen) {
    const std::string name(T::WindowClassName);
    const float start = engine::Time::realtimeSinceStartup();
    GameLog::Debug("{0}_startTime:{1}", name, start);
    PreloadWnd<T>([&onOpen] { window_opener::OpenStep<T>(onOpen); });
    const float end = engine::Time::realtimeSinceStartup();
    GameLog::Debug("{0}_endTime:{1}", name, end);
    GameLog::Debug("{0}_delta:{1}", name, end - start);
}
