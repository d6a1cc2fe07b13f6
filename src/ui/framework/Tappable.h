#pragma once
// What a tap on the interface reaches: a button found by its window's template name and its own name in the
// template, only while it shows, takes taps and is not covered, and a tap delivered to it as the event system
// delivers a finger's. The keyboard's main-button press (MainButtons.h) and the scripted player go through
// these, so neither can press what a finger could not.
//
//   if (GameObject* go = Tappable::Find("PrepareWnd", "startBtn")) Tappable::TapNextFrame(go);
#include <string_view>

namespace engine {
class GameObject;
}

class Tappable {
public:
    // The object `button` inside the open window whose template is `window`, while it shows (active in the
    // hierarchy), takes taps (no selectable on it or above it that is not interactable, no group that blocks)
    // and is not covered (a tap at its middle or near a corner hits it, not a window over it); null otherwise.
    // "1/btn0" is the first showing "btn0" below the first showing "1" (a list's second cell), a showing child
    // of a name before anything deeper. Nothing takes taps under the loading window while it shows.
    static engine::GameObject* Find(std::string_view window, std::string_view button);
    // Whether an object of that name shows (active in the hierarchy).
    static bool Shows(std::string_view window);
    // A tap on `button`: pressed in the next frame, released with its click in the frame after (handlers that
    // act on the press see it as they would a finger's). Nothing happens when the object is gone or hidden by
    // then. Needs the interface root, which runs the tap; false without one.
    static bool TapNextFrame(engine::GameObject* button);
};
