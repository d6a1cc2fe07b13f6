#pragma once
// UIMainMenu: the shared bottom tab bar (songs, planet, shop), one per run, held by the interface root and
// shown or hidden by each window's style as it becomes active. This first version is the part itself; the
// tabs' behaviour comes with the menu's own screens.
#include <string>

#include "ui/widgets/UIItem.h"

class UIMainMenu : public UIItem {
public:
    std::string PrefabName() const override { return "UIMainMenu"; }
};
