/*
 * Turns a Space or Enter press into a tap. PressOnKey polls the keys, Current walks the open
 * windows from the end of the list and looks up each visible one's template in a fixed table, and
 * Tappable decides whether a button can be hit and delivers the tap over the next frames.
 */
#include "ui/framework/MainButtons.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/Tappable.h"
#include "ui/framework/WindowManager.h"

namespace e = engine;

namespace {

const std::map<std::string, std::vector<std::string>, std::less<>>& Table() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> table{
        {"SongListWnd", {"listener"}},
        {"PlotWnd", {"SkipBtn"}},
        {"GuildWnd", {"CloseBtn"}},
        {"TutorialWnd", {"CommonBtnItem"}},
        {"PrepareWnd", {"startBtn"}},
        {"DIYSongCofirmWnd", {"CommonBtnItem"}},
        {"ReviveWnd", {"reviveAdBtn"}},
        {"SettlementWndNew2", {"nextBtn", "backBtn"}},
        {"LevelRewardWnd", {"CloseArea"}},
        {"PlanetWnd", {"btn_lightup"}},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& MainButtons::Of(std::string_view windowTemplate) {
    static const std::vector<std::string> none;
    const auto& table = Table();
    const auto it = table.find(windowTemplate);
    return it == table.end() ? none : it->second;
}

e::GameObject* MainButtons::Current() {
    // The walk below takes the list's end as the topmost window, so a pending sort has to run
    // first.
    if (WindowManager::IsSortingOrderDirty()) WindowManager::Sort();
    const auto& open = WindowManager::AllWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const IWindow* window = it->get();
        if (!window->Visible()) continue;
        const std::string name = window->PrefabName();
        // A window with no reachable button does not end the search: "SettlementWndNew2" tries
        // nextBtn, then backBtn, then the windows below it.
        for (const std::string& button : Of(name))
            if (e::GameObject* go = Tappable::Find(name, button)) return go;
    }
    return nullptr;
}

bool MainButtons::PressOnKey() {
    const bool space = e::Input::GetKeyDown(e::KeyCode::Space);
    // Only Enter gives way to a selected object; Space presses regardless.
    const bool enter = e::Input::GetKeyDown(e::KeyCode::Return) && !e::EventSystem::currentSelectedGameObject();
    if (!space && !enter) return false;
    return Tappable::TapNextFrame(Current());
}
