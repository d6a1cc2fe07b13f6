#pragma once
// The game's facade: one static class reached from scenes, windows and tools. Its operations are grouped by area,
// each area in a source file of its own (GlobalFunc<Area>.cpp) and a block of its own below.
#include <functional>
#include <string_view>

#include "game/NativeAdShowType.h"
#include "game/WindowRegistry.h"

class GlobalFunc {
public:
    GlobalFunc() = delete;

    // ---- Ring skins (GlobalFuncRingSkin.cpp) ----
    // Gives the ring skin row of `ringSkinId` to the running song's controller, when there is one, and to the
    // item manager, so rings already built take the new look at once; nothing for an id without a row.
    static void SwitchRing(int ringSkinId);

    // ---- Windows (GlobalFuncWindows.cpp; the class forms are defined in ui/framework/WindowOpener.h) ----
    // Shows window class T when it is open (visible or hidden), opens it otherwise, then runs onOpen when
    // the window is open; logs the time the opening took at debug level.
    template <typename T>
    static void OpenWnd(std::function<void()> onOpen = {});
    // Runs onLoad at once when given; it loads nothing.
    template <typename T>
    static void PreloadWnd(std::function<void()> onLoad = {});
    // The same by class name (a table row's text), through the window registry; an unknown name logs a
    // warning and opens nothing.
    static void OpenWnd(std::string_view wnd, std::function<void()> onOpen = {});
    // The window class of that exact name, or null.
    static const WindowRegistry::Entry* typen(std::string_view typeName);

    // ---- Device settings (GlobalFuncSettings.cpp) ----
    // Logs "OpenSetting" and asks the activity to open the device's system settings; nothing without one.
    static void OpenSetting();

    // ---- Ads (GlobalFuncWindows.cpp until the ad layer gives it its body) ----
    // Shows a native ad for the placement; for now it only logs the request.
    static void ShowNativeAd(NativeAdShowType placement);
};
