#pragma once
// The back key of the home windows (the song lists and the player level): off the songs tab the main menu
// takes it back to the songs tab; on it, a second press within 1.5 s of the last one that did not quit ends
// the game (engine::Application::Quit, after the current frame, preferences saved), and any other press shows
// the "exit_tips" toast. Time is the local wall clock in milliseconds (engine::DateTime::Now ticks / 10 000),
// so tests set it through DateTime::SetClock.
#include <cstdint>

class HomeBackKey {
public:
    static constexpr int64_t kQuitWindowMs = 1500;

    // Milliseconds of the last press that did not quit; 0 after Reset (every window opening).
    int64_t BackTick = 0;

    void Reset() { BackTick = 0; }
    void Press();
    static int64_t NowMs();
};
