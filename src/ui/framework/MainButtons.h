#pragma once
// The keyboard's main-button press: Space or Enter presses the main action of the topmost window that has one
// and shows it — the home screen's and the preparation window's tap to start, a tip's or a confirmation's Go, the story's skip, the
// revive offer's continue, the results' next song — as a tap on that button would: only while it shows, takes
// taps and nothing covers it (Tappable.h). Windows that ask the player to choose between offers have no main
// button; Escape stays the back key (BackWnd.h). With an object selected by the event system, Enter submits
// that object instead.
//
// The back-key overlay's key listener calls Press once a frame.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class MainButtons {
public:
    // The main buttons of a window's template, first choice first; empty when it has none.
    static const std::vector<std::string>& Of(std::string_view windowTemplate);
    // The button Space or Enter would press now: of the open windows from the topmost down, the first main
    // button that a tap reaches; null when there is none.
    static engine::GameObject* Current();
    // Presses Current when Space or Enter went down this frame (Enter only while nothing is selected); true when
    // a press went out.
    static bool PressOnKey();
};
