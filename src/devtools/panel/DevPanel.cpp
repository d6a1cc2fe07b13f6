/*
 * Connects the developer tools to the interface: windows go to the window opener, components get
 * registered, and two DevHooks callbacks are filled for the interface to run later.
 */
#include "devtools/panel/DevPanel.h"

#include "devtools/panel/CheatWnd2.h"
#include "devtools/panel/ShowFPS.h"
#include "devtools/panel/SongDataTableChangeWnd.h"
#include "devtools/panel/SongDataTableItem.h"
#include "devtools/panel/UIRZT.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/WindowOpener.h"

namespace e = engine;

void DevPanel::Register() {
    static const bool registered = [] {
        window_opener::Register<CheatWnd2>();
        window_opener::Register<SongDataTableChangeWnd>();
        SongDataTableItem::Register();
        ShowFPS::Register();
        return true;
    }();
    (void)registered;
    DevHooks::OpenDevPanel = [] { GlobalFunc::OpenWnd<CheatWnd2>(); };
    DevHooks::MakeRZT = [](e::Transform* parent) -> std::unique_ptr<UIItem> {
        std::unique_ptr<UIRZT> rzt = UIItem::Create<UIRZT>(parent);
        rzt->SetActive(false);
        // The counter is added only where the parent has none, so a second switcher under the same
        // parent brings no second counter.
        if (parent && !parent->gameObject()->GetComponent<ShowFPS>()) parent->gameObject()->AddComponent<ShowFPS>();
        return rzt;
    };
}
