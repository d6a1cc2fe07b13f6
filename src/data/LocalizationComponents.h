#pragma once
// Makes the localized components known to templates by name ("LocalizationText", ...). Start-up calls
// Register once, before the first template that names one of them is loaded; calling it again is harmless.
class LocalizationComponents {
public:
    static void Register();
};
