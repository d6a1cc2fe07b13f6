#pragma once
// What a scripted player does in the game, and only what a player could do: tap a button that shows and takes
// taps, found by its window's template name and its own name in the template (ui/framework/Tappable.h). The
// scripted song runs (SongRun.h) play through these; tests drive windows the same way.
//
//   if (ScriptedPlayer::Tap("PlotWnd", "SkipBtn")) ...  // the story's skip, clicked in the next frame
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {
class GameObject;
}

namespace app {

class ScriptedPlayer {
public:
    // The object `button` inside the open window whose template is `window`, while it shows (active in the
    // hierarchy), takes taps (no selectable on it or above it that is not interactable) and is not covered (a
    // tap at its middle hits it, not a window over it); null otherwise.
    // "1/btn0" is the first showing "btn0" below the first showing "1" (a list's second cell), a showing child
    // of a name before anything deeper. Nothing takes
    // taps under the loading window while it shows.
    static engine::GameObject* FindButton(std::string_view window, std::string_view button);
    // Whether the window's object shows.
    static bool Shows(std::string_view window);
    // A tap on the button, delivered in the next frame as the event system delivers a click; false when the
    // button does not show or does not take taps.
    static bool Tap(std::string_view window, std::string_view button);
};

// Taps like a person who waits a moment between taps: at most one tap every `gap` frames, given each frame.
class Tapper {
public:
    explicit Tapper(int gap = 10) : mGap(gap) {}
    // Once a frame, before it: taps the first of `buttons` ({window, button}) that can be tapped unless the last
    // tap was under `gap` frames ago; true when a tap went out.
    bool BeforeFrame(std::initializer_list<std::pair<std::string_view, std::string_view>> buttons);

private:
    int mGap;
    int mWait = 0;
};

}  // namespace app
