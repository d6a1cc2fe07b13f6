#pragma once
// Makes the pointer and two-state widget components known to templates by name ("EventTriggerListener",
// "ComToggle", ...). Start-up calls Register once, before the first template that names one is loaded;
// calling it again is harmless.
class WidgetComponents {
public:
    static void Register();

private:
    // The effect pool, the further two-state and multi-state widgets, the needle and the bars.
    static void RegisterEffectAndStateWidgets();
    // The action buttons and their variants (ButtonComponents.cpp).
    static void RegisterButtons();
};
