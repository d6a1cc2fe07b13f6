/*
 * Opens a window by its class name through WindowRegistry; an unknown name is logged as a warning
 * and onOpen is then dropped.
 */
#include <string>

#include "core/log/GameLog.h"
#include "game/GlobalFunc.h"

void GlobalFunc::OpenWnd(std::string_view wnd, std::function<void()> onOpen) {
    const WindowRegistry::Entry* type = typen(wnd);
    if (!type) {
        GameLog::Warn("OpenWnd: no window class named '{0}'", std::string(wnd));
        return;
    }
    type->open(onOpen);
}

const WindowRegistry::Entry* GlobalFunc::typen(std::string_view typeName) { return WindowRegistry::Find(typeName); }
