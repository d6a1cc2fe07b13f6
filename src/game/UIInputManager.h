#pragma once
// The in-song steering gate: while `isInputEnable` is false the in-song input reports no horizontal drags.
// A touch surface turns it on while a finger is held on it. Engine::Reset puts it back to false.
class UIInputManager {
public:
    static bool isInputEnable();
    static void SetIsInputEnable(bool on);
};
