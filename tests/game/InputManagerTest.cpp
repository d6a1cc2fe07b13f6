#include "game/InputManager.h"

#include <memory>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/ISongPlayState.h"
#include "support/TestSupport.h"

namespace {

class FakeController : public ISongPlayState {
public:
    // mLife has a default initialiser, which runs before this body, so the pointer handed over is
    // already a live one.
    FakeController() { ISongPlayState::SetCurrent(this, mLife); }
    bool playing = true;
    bool isPlaying() const override { return playing; }
    // Drops the shared pointer while the object itself still exists, which imitates a controller
    // that has gone away.
    void Destroy() { mLife.reset(); }

private:
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

// The in-song steering steps only while the controller plays; the shared touch machine is tested through
// UIInputManager.
class InputManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The width sets the scale of the rates: 54 pixels out of 1080 are 0.05.
        engine::Screen::SetResolution(1080, 1920);
        engine::Input::SetTouchSupported(true);
        input = InputManager::Instance();
        input->SetDragHandler([this](float rate) { steps.push_back(rate); });
        input->SetDownHandler([this](engine::Vector3) { ++presses; });
    }
    void Touch(float x) {
        engine::Input::FeedTouch(0, {x, 300});
        engine::Loop::Step();
    }
    InputManager* input = nullptr;
    std::vector<float> steps;
    int presses = 0;
};

}  // namespace

TEST_F(InputManagerTest, StepsOnlyWhileTheControllerPlays) {
    EXPECT_TRUE(input->isInputEnable);
    Touch(100);  // no controller
    Touch(154);
    EXPECT_TRUE(steps.empty());
    // The press is reported even with no controller, and the second position belongs to the same
    // touch, so it adds none.
    EXPECT_EQ(presses, 1);

    FakeController controller;
    Touch(200);
    Touch(254);
    // The first position only sets the starting point and gives 0, although the finger was already
    // at 154. The second gives (254 - 200) / 1080 = 0.05.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.05f}));

    controller.playing = false;  // paused or over: the touch is forgotten
    Touch(300);
    // Because the position was forgotten, the touch at 310 after the pause starts again with 0
    // instead of jumping from 254.
    EXPECT_EQ(input->lastPosition, engine::Vector3::zero());
    controller.playing = true;
    Touch(310);
    input->isInputEnable = false;
    Touch(400);
    input->isInputEnable = true;
    controller.Destroy();
    Touch(500);
    // Only the touch at 310 added a step. The one at 400 met the closed gate and the one at 500 a
    // destroyed controller.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.05f, 0.0f}));
}
