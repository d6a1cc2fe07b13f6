/*
 * Collects mouse, key, text and touch events as they arrive and turns them into a snapshot that
 * stays the same for a whole frame. FeedSdlEvent translates SDL events into the Feed calls, which
 * other code can also make directly. Update moves what was fed into the values that the getters
 * read, so it has to run once per frame, after the events and before the readers. The pointer
 * functions look at touch 0, which comes from a finger or, without touch support, from the left
 * mouse button.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A button or key: what was fed since the last frame, and what this frame reads.
struct Switch {
    bool fedHeld = false;
    bool fedPress = false;    // a press was fed since the last frame
    bool fedRelease = false;  // a release was fed since the last frame
    bool down = false, held = false, up = false;

    void Feed(bool pressed) {
        // Only changes count: feeding "pressed" again while held makes no new press. The flags
        // remember a change even if it is undone before the next frame.
        if (pressed && !fedHeld) fedPress = true;
        if (!pressed && fedHeld) fedRelease = true;
        fedHeld = pressed;
    }
    void Update() {
        down = fedPress;
        up = fedRelease;
        // A press and release within one frame reads down now and up on the next frame.
        if (down && up && !fedHeld) {
            up = false;
            // Leaving the flag set carries the release over. A quick tap reads down and held in
            // this frame, then up and not held in the next.
            fedRelease = true;
        } else {
            fedRelease = false;
        }
        // A tap that is already over still reads as held in the frame where it reads as down.
        held = fedHeld || down;
        fedPress = false;
    }
};

struct FedTouch {
    int fingerId = 0;
    Vector2 position;
    Vector2 lastPosition;  // at the last frame
    bool fresh = true;     // not yet read in a frame
    bool ended = false;
    bool canceled = false;
};

// Members starting with "fed" gather input between frames; their counterparts are what the current
// frame reads, replaced in Update.
struct State {
    std::array<Switch, Input::kMouseButtons> buttons;
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys;
    Vector2 fedMouse, mouse, lastMouse;
    Vector2 fedScroll, scroll;
    std::string fedText, text;
    bool mousePresent = false;
    bool touchSupported = false;
    std::vector<FedTouch> fedTouches;
    std::vector<Touch> touches;
    // Touch 0 made from the mouse: whether it is down (or was released this frame).
    bool mouseTouch = false;
};

State& S() {
    static State s;
    return s;
}

bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
// None itself is excluded, and so is Count, which is the array size and would index past the end.
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
const Switch& Key(KeyCode k) {
    // Invalid keys share this untouched switch, so they read as neither down, held nor up.
    static const Switch kNone;
    return ValidKey(k) ? S().keys[static_cast<size_t>(k)] : kNone;
}

KeyCode FromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        default: break;
    }
    // Relies on KeyCode listing A to Z in order without gaps: SDLK_c is 2 past SDLK_a and gives
    // the value of A plus 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(code - SDLK_a));
    return KeyCode::None;
}

// SDL's buttons are 1 (left), 2 (middle), 3 (right); ours 0 (left), 1 (right), 2 (middle).
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // FeedMouseButton drops -1, so other buttons have no effect there.
        default: return -1;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().buttons[b].down; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttons[b].held; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().buttons[b].up; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0.0f}; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

// The pointer functions read touch 0 alone; further fingers are ignored.
bool Input::pointerDown() { return touchCount() > 0 && GetTouch(0).phase == TouchPhase::Began; }
bool Input::pointerHeld() {
    if (touchCount() == 0) return false;
    TouchPhase p = GetTouch(0).phase;
    // The frame of the press counts as held, the frame of the release does not.
    return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}
bool Input::pointerUp() {
    if (touchCount() == 0) return false;
    TouchPhase p = GetTouch(0).phase;
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
// With no touch this follows the mouse, so hovering has a position too.
Vector2 Input::pointerPosition() { return touchCount() > 0 ? GetTouch(0).position : S().mouse; }
Vector2 Input::pointerDelta() {
    if (touchCount() > 0) return GetTouch(0).deltaPosition;
    return {S().mouse.x - S().lastMouse.x, S().mouse.y - S().lastMouse.y};
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch rather than an error.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}
bool Input::touchSupported() { return S().touchSupported; }
void Input::SetTouchSupported(bool on) { S().touchSupported = on; }

bool Input::GetKeyDown(KeyCode k) { return Key(k).down; }
bool Input::GetKey(KeyCode k) { return Key(k).held; }
bool Input::GetKeyUp(KeyCode k) { return Key(k).up; }

const std::string& Input::inputString() { return S().text; }

bool Input::mousePresent() { return S().mousePresent; }

void Input::FeedMousePosition(Vector2 p) {
    S().fedMouse = p;
    S().mousePresent = true;
}
void Input::FeedMouseButton(int b, bool pressed) {
    if (!ValidButton(b)) return;
    S().buttons[b].Feed(pressed);
    S().mousePresent = true;
}
void Input::FeedScroll(Vector2 d) {
    S().mousePresent = true;
    // Added up, since several wheel events may arrive in one frame: two of 1 read as 2.
    S().fedScroll.x += d.x;
    S().fedScroll.y += d.y;
}
void Input::FeedKey(KeyCode k, bool pressed) {
    if (ValidKey(k)) S().keys[static_cast<size_t>(k)].Feed(pressed);
}
void Input::FeedText(const std::string& utf8) { S().fedText += utf8; }
void Input::FeedTouch(int id, Vector2 p) {
    auto& list = S().fedTouches;
    // Ended touches are passed over: one stays listed until the next Update, and a new finger may
    // already reuse its id.
    auto it = std::find_if(list.begin(), list.end(), [id](const FedTouch& t) { return t.fingerId == id && !t.ended; });
    if (it == list.end()) {
        // The last position starts equal to the current one, so a new touch has no movement.
        list.push_back({id, p, p, true, false, false});
    } else {
        it->position = p;
    }
}
void Input::FeedTouchEnd(int id, bool canceled) {
    for (FedTouch& t : S().fedTouches) {
        if (t.fingerId == id && !t.ended) {
            // Only marked here; the entry must survive until Update has reported the end.
            t.ended = true;
            t.canceled = canceled;
        }
    }
}

void Input::FeedSdlEvent(const SDL_Event& e, int w, int h) {
    // SDL measures y down from the top, this class up from the bottom: in a window 600 high, 100
    // becomes 500.
    auto flip = [h](float x, float y) { return Vector2{x, static_cast<float>(h) - y}; };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events under this id; taking them would count a
            // finger twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                FeedMousePosition(flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry touches
            // The position goes first, so the press is read where the click happened even if no
            // motion event came before it.
            FeedMousePosition(flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            FeedMouseButton(ButtonFromSdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is kept from the key state but not from the text below, so holding
            // Backspace keeps deleting.
            if (e.key.repeat == 0) FeedKey(FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) {
                SDL_Keycode code = e.key.keysym.sym;
                // SDL's text events carry no Backspace or Return, so both are added to the text as
                // characters.
                if (code == SDLK_BACKSPACE) FeedText("\b");
                if (code == SDLK_RETURN || code == SDLK_KP_ENTER) FeedText("\n");
            }
            break;
        case SDL_TEXTINPUT:
            FeedText(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // From the first finger event on, touches come from fingers and the mouse no longer
            // produces touch 0.
            SetTouchSupported(true);
            // SDL gives finger positions as fractions of the window, so they are scaled to its
            // size before flipping.
            Vector2 p = flip(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            int id = static_cast<int>(e.tfinger.fingerId);
            FeedTouch(id, p);
            // Must follow FeedTouch, which records the final position. The other way round,
            // FeedTouch would find no active touch and add a new one that nothing ends.
            if (e.type == SDL_FINGERUP) FeedTouchEnd(id);
            break;
        }
        default:
            break;
    }
}

void Input::Update() {
    State& s = S();
    // Comes before the touch section, which reads the left button's new state.
    for (Switch& b : s.buttons) b.Update();
    for (Switch& k : s.keys) k.Update();
    // Saved before the new position overwrites it; the mouse deltas are the difference between the
    // two.
    s.lastMouse = s.mouse;
    s.mouse = s.fedMouse;
    s.scroll = s.fedScroll;
    s.fedScroll = {};
    s.text = std::move(s.fedText);
    // A moved-from string has unspecified contents, so it is cleared to keep old text out of the
    // next frame.
    s.fedText.clear();

    s.touches.clear();
    if (s.touchSupported) {
        for (FedTouch& t : s.fedTouches) {
            Touch out;
            out.fingerId = t.fingerId;
            out.position = t.position;
            out.deltaPosition = t.fresh ? Vector2{} : Vector2{t.position.x - t.lastPosition.x, t.position.y - t.lastPosition.y};
            // The end is tested first, so a touch that moved and lifted reports Ended or Canceled,
            // with its last movement still in the delta.
            if (t.ended) {
                out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            } else if (t.fresh) {
                out.phase = TouchPhase::Began;
            } else {
                out.phase = (out.deltaPosition.x != 0.0f || out.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                                          : TouchPhase::Stationary;
            }
            t.fresh = false;
            // Updated once per frame, so the delta covers all motion events since the previous
            // frame.
            t.lastPosition = t.position;
            s.touches.push_back(out);
        }
        // Ended touches are read for one frame, then forgotten.
        std::erase_if(s.fedTouches, [](const FedTouch& t) { return t.ended; });
    } else {
        const Switch& left = s.buttons[0];
        if (left.down || left.held || left.up) {
            Touch out;
            out.position = s.mouse;
            out.deltaPosition = left.down ? Vector2{} : Vector2{s.mouse.x - s.lastMouse.x, s.mouse.y - s.lastMouse.y};
            // If the button was released and pressed again within one frame, down and up are both
            // set and Began wins.
            if (left.down) out.phase = TouchPhase::Began;
            else if (left.up) out.phase = TouchPhase::Ended;
            else out.phase = (out.deltaPosition.x != 0.0f || out.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                                           : TouchPhase::Stationary;
            s.touches.push_back(out);
        }
    }
}

// Held state is dropped as well: a key still pressed reads as up until a new press is fed. Touch
// support is switched off again too.
void Input::Reset() { S() = State{}; }

}  // namespace engine
