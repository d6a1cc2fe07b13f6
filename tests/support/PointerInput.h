#pragma once
// The mouse as a test drives it: each call feeds the device and runs one frame, so the interface events of
// that change have been sent when it returns. Points are screen pixels, origin bottom left.
#include "engine/core/Loop.h"
#include "engine/input/Input.h"

namespace testsupport {

inline void PointerPress(engine::Vector2 p) {
    engine::Input::FeedMousePosition(p);
    engine::Input::FeedMouseButton(0, true);
    engine::Loop::Step();
}
inline void PointerMoveTo(engine::Vector2 p) {
    engine::Input::FeedMousePosition(p);
    engine::Loop::Step();
}
inline void PointerRelease(engine::Vector2 p) {
    engine::Input::FeedMousePosition(p);
    engine::Input::FeedMouseButton(0, false);
    engine::Loop::Step();
}
inline void PointerTap(engine::Vector2 p) {
    PointerPress(p);
    PointerRelease(p);
}

}  // namespace testsupport
