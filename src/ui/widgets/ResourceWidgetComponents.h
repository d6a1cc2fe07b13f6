#pragma once
// Makes the components of the resource bar, the main menu's tabs, the player head and the flying reward
// icons known to templates by name; WidgetComponents::Register calls it.
class ResourceWidgetComponents {
public:
    static void Register();
};
