#pragma once
// Makes the player's scene components known to templates by name ("PlayerController", ...) and their
// argument-less animation operations callable by animation events, and the skin components. Start-up calls Register once, before the
// first template that names one of them is loaded; calling it again is harmless.
class PlayerComponents {
public:
    static void Register();
};
