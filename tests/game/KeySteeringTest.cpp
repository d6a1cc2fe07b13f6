// The desktop's steering keys feed the same drag steps as a finger: a steady rate while held, through the gate.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "game/UIInputManager.h"
#include "support/TestSupport.h"

namespace {

class KeySteering : public testsupport::EngineTest {};

TEST_F(KeySteering, HeldKeysDragAtASteadyRateWhileTheGateIsOpen) {
    using engine::KeyCode;
    struct Case {
        const char* name;
        std::vector<KeyCode> held;
        bool gateOpen;
        // The sum of the drag rates over one second, in screen widths, positive to the right.
        float widthsInASecond;
    } cases[] = {
        {"right arrow", {KeyCode::RightArrow}, true, 0.8f},
        {"D", {KeyCode::D}, true, 0.8f},
        {"left arrow", {KeyCode::LeftArrow}, true, -0.8f},
        {"A", {KeyCode::A}, true, -0.8f},
        {"both ways at once", {KeyCode::LeftArrow, KeyCode::D}, true, 0.0f},
        {"none", {}, true, 0.0f},
        {"gate closed", {KeyCode::RightArrow}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIInputManager* input = UIInputManager::Instance();
        input->SetEnable(c.gateOpen);
        float total = 0;
        // Holds a reference to total, which lives for one round of the loop, so the handler is
        // cleared at the end of the round.
        input->ui_dragHandler = [&](float rate) { total += rate; };
        for (KeyCode key : c.held) engine::Input::FeedKey(key, true);
        // At 0.8 widths per second each of the 60 frames should add about 0.0133.
        Frames(60);  // one second at the fixed step
        for (KeyCode key : c.held) engine::Input::FeedKey(key, false);
        // Gives the release a frame to take effect before the next case presses its own keys.
        Frames(1);
        // The tolerance is a little over two frames of movement, which allows for a step more or
        // less at the start or the end.
        EXPECT_NEAR(total, c.widthsInASecond, 0.03f);
        input->ui_dragHandler = nullptr;
    }
}

}  // namespace
