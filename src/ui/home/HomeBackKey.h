#pragma once
// The back key of the main menu's tab windows (the song list and the player level): off the songs tab the
// main menu takes it back to the songs tab; on it, a second press within 1.5 s of the first quits the game,
// and the first shows the "exit_tips" toast.
#include <cstdint>

class HomeBackKey {
public:
    static constexpr int64_t kQuitWindowMs = 1500;
    void Press();

private:
    int64_t mLastPressMs = -1;
};
