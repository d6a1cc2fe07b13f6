#pragma once
// UIResourceBar: the shared top bar (counters, player node, profile), one per run, held by the interface
// root and shown or hidden by each window's style as it becomes active. This first version carries the
// switches the style step uses; the counters and their message listeners come with the bar's own screens.
#include <string>

#include "ui/widgets/UIItem.h"

class UIResourceBar : public UIItem {
public:
    std::string PrefabName() const override { return "UIResourceBar"; }

    // Activates or deactivates "HideNode" (looked up on each call).
    void SetAllState(bool state);
    // Writes the state of the player node's two-state component (on "PlayerComGroup").
    void SetPlayerNodeState(bool state);
    // The profile has no switch of its own yet.
    void ShowProfile(bool show) {}
    // Starts hearing the bar's messages; the bar has no listeners of its own yet.
    void AddMessageListener() {}
};
