#pragma once
// Makes the pointer and two-state widget components known to templates by name ("EventTriggerListener",
// "ComToggle", ...). Start-up calls Register once, before the first template that names one is loaded;
// calling it again is harmless.
class WidgetComponents {
public:
    static void Register();

private:
    // The effect pool, the further two-state and multi-state widgets and the needle
    // (StateWidgetComponents.cpp).
    static void RegisterEffectAndStateWidgets();
    // The bars (SliderWidgetComponents.cpp).
    static void RegisterSliders();
    // The action buttons and their variants (ButtonComponents.cpp).
    static void RegisterButtons();
};
