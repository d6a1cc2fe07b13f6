/*
 * Checks how fed mouse, key, touch, wheel and text events become readings that hold for one whole
 * frame. Feeding only queues a change; the next Loop::Step takes it up, and the getters then give
 * the same values until the following step. Most tests therefore feed, step and read in turn. Some
 * events are fed as SDL events, which take the same way as the direct calls.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "support/TestSupport.h"

using engine::Input;
using engine::KeyCode;
using engine::Loop;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testsupport::EngineTest {};

// What one button or key should read in a single frame.
struct Reading {
    bool down, held, up;
};

// Press, hold, release over three frames: down, held and up each read in exactly their frame, and the
// readings stay put through the frame whatever is fed meanwhile.
TEST_F(InputTest, PressHoldReleaseReadOncePerFrame) {
    // The release is fed after the readings of frame 1, so the up edge shows in frame 2. Down and
    // held are true together in the first frame, while up comes with held already false.
    const Reading expected[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    Input::FeedMousePosition({100, 200});
    Input::FeedMouseButton(0, true);
    Input::FeedKey(KeyCode::Space, true);
    for (int frame = 0; frame < 4; ++frame) {
        Loop::Step();
        SCOPED_TRACE(frame);
        const Reading& r = expected[frame];
        EXPECT_EQ(Input::GetMouseButtonDown(0), r.down);
        EXPECT_EQ(Input::GetMouseButton(0), r.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), r.up);
        EXPECT_EQ(Input::pointerDown(), r.down);
        EXPECT_EQ(Input::pointerUp(), r.up);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), r.down);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), r.held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), r.up);
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
        if (frame == 1) {
            Input::FeedMouseButton(0, false);
            Input::FeedKey(KeyCode::Space, false);
            EXPECT_TRUE(Input::GetMouseButton(0)) << "fed changes wait for the next frame";
        }
    }
}

// Both changes are queued before one step. Taking them together would leave the button up and hide
// the tap, so the release is held back until the second frame.
TEST_F(InputTest, TapWithinOneFrameStillReadsDownThenUp) {
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    Loop::Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Loop::Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Without a touch screen the held left button is touch 0, with its phases and deltas; the first touch's
// position is what the pointer reads.
TEST_F(InputTest, HeldMouseButtonIsTouchZero) {
    Loop::Step();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::FeedMousePosition({10, 20});
    Input::FeedMouseButton(0, true);
    Loop::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::FeedMousePosition({15, 28});
    Loop::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way since the frame before: from (10, 20) to (15, 28).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 8}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{15, 28}));
    Loop::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedMouseButton(0, false);
    Loop::Step();
    // The ended touch is still listed for this one frame, so code that polls can see the end; the
    // count drops in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Loop::Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchScreenFingersAndTheMouseKeptApart) {
    Input::SetTouchSupported(true);
    Input::FeedMouseButton(0, true);
    Input::FeedTouch(7, {1, 2});
    Input::FeedTouch(9, {30, 40});
    Loop::Step();
    ASSERT_EQ(Input::touchCount(), 2) << "the mouse is no touch on a touch screen";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{30, 40}));
    Input::FeedTouchEnd(7);
    Input::FeedTouch(9, {31, 40});
    Loop::Step();
    // A lifted finger keeps its index in the frame it ends and leaves after that. Finger 9 then
    // moves from index 1 to index 0, so only the fingerId follows a finger from frame to frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Loop::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "outside the range reads a default touch";
}

TEST_F(InputTest, WheelIsReadForOneFrameAndResetForgetsEverything) {
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 2});
    Input::FeedKey(KeyCode::A, true);
    Loop::Step();
    // Wheel movements fed before the same step add up: 1 + 2 = 3.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    Loop::Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    engine::Engine::Reset();
    // The reset takes effect at once, without a step, although no release of the key was fed.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, TypedTextIsReadForOneFrameWithBackspacesAndReturns) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in an array of fixed size; snprintf cuts longer text to fit and
    // always ends it with a zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "hé");
    Input::FeedSdlEvent(e, 540, 960);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Input::FeedSdlEvent(key, 540, 960);
    // SDL marks the key-down events of a held key with a repeat value other than 0.
    key.key.repeat = 1;  // a held backspace keeps deleting
    Input::FeedSdlEvent(key, 540, 960);
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_RETURN;
    Input::FeedSdlEvent(key, 540, 960);
    Input::FeedText("x");
    EXPECT_EQ(Input::inputString(), "");  // not before the frame
    Loop::Step();
    // The string keeps the order of feeding across the kinds of event: typed text, one \b for each
    // backspace including the repeat, \n for the return key, and then the text fed directly.
    EXPECT_EQ(Input::inputString(), "hé\b\b\nx");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    Loop::Step();
    EXPECT_EQ(Input::inputString(), "");
}
