#pragma once
// Input: what the player's devices did this frame. A backend (or a test) feeds raw device changes at any time;
// once per frame, before the input hooks, the fed changes become this frame's readings, so everything in a
// frame reads the same state.
//
//  - Primary pointer: mouse button 0, or the first touch. Down and up are true for the one frame the change
//    was seen; a press and release fed between two frames still read down, then up on the next frame.
//  - Touches: count, positions, deltas and phases. Where there is no touch screen (`touchSupported` false),
//    a held mouse button 0 counts as touch 0.
//  - Wheel: the scroll fed since the last frame.
//  - Keys: pressed, held and released, like the buttons.
//  - Typed text: the characters typed since the last frame, in UTF-8, with '\b' for each backspace and '\n'
//    for each return (key repeats included), for text fields.
//
// Positions are screen pixels, origin bottom left.
//
//   Input::FeedMousePosition({540, 960});
//   Input::FeedMouseButton(0, true);
//   Loop::Step();                       // Input::GetMouseButtonDown(0) is true in this frame
#include <string>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Backspace,
    Count
};

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // Mouse.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // A mouse has shown itself: something fed a mouse position, button or wheel since the last reset. Without
    // one (a headless run, a touch screen) nothing hovers.
    static bool mousePresent();

    // Primary pointer (mouse button 0 or the first touch).
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vector2 pointerPosition();
    static Vector2 pointerDelta();

    // Touches (with touch 0 from the mouse where there is no touch screen).
    static int touchCount();
    // Touch `index`; a default touch outside the range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void SetTouchSupported(bool on);

    // Keys.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Text typed this frame (see above); empty when nothing was typed.
    static const std::string& inputString();

    // Feeding: raw device changes, read at the next frame's start. Buttons outside 0 .. kMouseButtons-1 and
    // KeyCode::None are ignored.
    static void FeedMousePosition(Vector2 position);
    static void FeedMouseButton(int button, bool pressed);
    static void FeedScroll(Vector2 delta);
    static void FeedKey(KeyCode key, bool pressed);
    // Typed text in UTF-8 ('\b' a backspace, '\n' a return), appended to this frame's inputString.
    static void FeedText(const std::string& utf8);
    // A finger touching (began or moved) or lifted.
    static void FeedTouch(int fingerId, Vector2 position);
    static void FeedTouchEnd(int fingerId, bool canceled = false);
    // One SDL event (mouse, wheel, keyboard, text input, finger); events of other kinds are left alone. `screenHeight`
    // turns SDL's top-left origin into the bottom-left one; finger coordinates are scaled by `screenWidth`.
    static void FeedSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight);

    // Turns the fed changes into this frame's readings (the loop's input slot).
    static void Update();
    // Back to no device activity, touch screen unknown (false) (Engine::Reset).
    static void Reset();
};

}  // namespace engine
