#pragma once
// Makes the colour components known to templates by name ("MonoColorScheme", "ModifyColorrrrr", ...). Start-up
// calls Register once, before the first template that names one of them is loaded; calling it again is harmless.
class TrackColorComponents {
public:
    static void Register();
};
