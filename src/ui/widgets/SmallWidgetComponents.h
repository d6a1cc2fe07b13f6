#pragma once
// Makes the small widgets, themes, safe-area and sorting components and the small behaviours known to
// templates by name ("UITextureAnim", "ThemeChanged", "SetCanvasBounds", "CardTurnOver", ...). Start-up calls
// Register once with the other interface registrations; calling it again is harmless.
class SmallWidgetComponents {
public:
    static void Register();
};
