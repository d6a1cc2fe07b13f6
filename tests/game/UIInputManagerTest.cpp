/*
 * Feeds touches and keys frame by frame and checks the steering steps that the window drag sends
 * out. Each fixture helper feeds one input and runs one loop step, so the recorded list can be
 * read as a frame-by-frame history. A step is the horizontal movement since the last recorded
 * position divided by the screen width. The drag works only while its gate is open, which is why
 * most tests begin with Open().
 */
#include "game/UIInputManager.h"

#include <vector>

#include "core/EMessageType.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/ScoreManager.h"
#include "support/TestSupport.h"

namespace {

// The touch machine through the window drag, whose gate is `isInputEnable` alone; each call runs one frame.
class UIInputManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected steps and the jump limit rest on this width: movement is divided by 1080,
        // and more than 540 px in one frame counts as a jump.
        engine::Screen::SetResolution(1080, 1920);
        engine::Input::SetTouchSupported(true);
    }
    UIInputManager* Open() {
        UIInputManager* input = UIInputManager::Instance();
        // The gate starts closed, so without this no step would be sent.
        input->SetEnable(true);
        input->SetDragHandler([this](float rate) { steps.push_back(rate); });
        return input;
    }
    void Touch(float x, float y = 500, int finger = 0) {
        engine::Input::FeedTouch(finger, {x, y});
        engine::Loop::Step();
    }
    void Lift(int finger = 0) {
        engine::Input::FeedTouchEnd(finger);
        engine::Loop::Step();
    }
    std::vector<float> steps;
};

}  // namespace

TEST_F(UIInputManagerTest, StepsAreTheHorizontalMovementOverTheScreenWidth) {
    UIInputManager* input = Open();
    // The factor of 1000 tells the two receivers apart in the shared list. Three frames give six
    // entries, in pairs: 54 px of 1080 is 0.05 for the first and 50 for the second.
    input->SetUIDragHandler([this](float rate) { steps.push_back(rate * 1000); });
    Touch(100);
    Touch(154, 540);  // vertical movement does not steer
    Touch(100, 540);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_FLOAT_EQ(steps[0], 0.0f);  // the first frame of a touch only records it
    EXPECT_FLOAT_EQ(steps[2], 0.05f);
    EXPECT_FLOAT_EQ(steps[3], 50.0f);  // the second receiver follows the first
    EXPECT_FLOAT_EQ(steps[4], -0.05f);
}

TEST_F(UIInputManagerTest, AJumpOfMoreThanHalfTheWidthIsIgnoredAndLaterStepsMeasureFromBefore) {
    Open();
    Touch(100);
    Touch(700);  // 600 px > 540
    Touch(150);
    // The jump sends nothing, not even a zero, and 700 is not recorded. The last step is therefore
    // 150 - 100 = 50 px; measured from 700 it would be a jump again.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 50.0f / 1080}));
}

TEST_F(UIInputManagerTest, ANewTouchStartsFromItsOwnPosition) {
    Open();
    Touch(100);
    Touch(200);
    Lift();              // the ended touch is still read in this frame
    engine::Loop::Step();  // no touch
    Touch(800);
    Touch(810);
    // The third entry is the lifting frame, where the finger has not moved. The empty frame sends
    // nothing, and 800 starts again with a zero.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 100.0f / 1080, 0.0f, 0.0f, 10.0f / 1080}));
}

TEST_F(UIInputManagerTest, ASecondFingerNeverSteers) {
    Open();
    Touch(100);
    Touch(500, 500, 1);
    Touch(900, 500, 1);
    // The first finger rests at 100 throughout, so each frame gives 0. Following the second finger
    // would have shown its move of 400 px.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(UIInputManagerTest, ATouchAtTheOriginCountsAsNewOnTheNextFrame) {
    Open();
    Touch(0, 0);
    Touch(30, 0);
    Touch(40, 0);
    // A zero position doubles as the mark for "no touch yet". The touch at the origin is therefore
    // taken as new once more at 30, and the first real step is 40 - 30 = 10 px.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.0f, 10.0f / 1080}));
}

TEST_F(UIInputManagerTest, TheGateClosesTheDragButNotThePressAndRelease) {
    UIInputManager* input = Open();
    std::vector<std::string> pointer;
    input->SetDownHandler([&](engine::Vector3 p) { pointer.push_back("down " + std::to_string(int(p.x))); });
    input->SetUpHandler([&](engine::Vector3 p) { pointer.push_back("up " + std::to_string(int(p.x))); });
    input->SetEnable(false);
    Touch(100);
    Touch(150);
    Lift();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(pointer, (std::vector<std::string>{"down 100", "up 150"}));
    // With the gate closed the drag records no position, so opening it later cannot produce a step
    // from an old one.
    EXPECT_EQ(input->lastPosition, engine::Vector3::zero());

    // "InputIsEnable" opens it again; the held touch starts anew.
    Touch(200);
    engine::Messenger::Send(EMessageType::InputIsEnable, true);
    EXPECT_TRUE(input->isInputEnable);
    Touch(260);
    Touch(300);
    // 260 is only recorded, and 300 gives 40 px. Had 200 been kept from before the opening, a step
    // of 60 px would come first.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 40.0f / 1080}));
    engine::Messenger::Send(EMessageType::InputIsEnable, false);
    Touch(400);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(UIInputManagerTest, StartsClosed) {
    UIInputManager* input = UIInputManager::Instance();
    input->SetDragHandler([this](float rate) { steps.push_back(rate); });
    Touch(100);
    Touch(200);
    EXPECT_FALSE(input->isInputEnable);
    EXPECT_TRUE(steps.empty());
}

TEST_F(UIInputManagerTest, AResizeSetsTheLargestStepFromTheNewWidth) {
    engine::Screen::SetResolution(540, 960);
    UIInputManager* input = Open();
    // The limit is kept as a square, half the width times itself: 270 * 270 here, 540 * 540 after
    // the resize.
    EXPECT_FLOAT_EQ(input->maxMoveLen, 540.0f * 540 / 4);
    Touch(100);
    Touch(500);  // 400 px > 270: a jump on this screen
    EXPECT_EQ(steps, (std::vector<float>{0.0f}));
    engine::Screen::SetResolution(1080, 1920);
    Touch(500);
    EXPECT_FLOAT_EQ(input->maxMoveLen, 1080.0f * 1080 / 4);
    // The same 400 px from 100 to 500 now pass, since the refused jump left 100 as the last
    // position and the limit has grown to 540.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 400.0f / 1080}));
}

TEST_F(UIInputManagerTest, DesktopKeysSwitchTheScoreKeepersNoDamage) {
    Open();
    engine::Input::FeedKey(engine::KeyCode::X, true);
    // The key takes effect in the frame this touch runs.
    Touch(100);
    EXPECT_TRUE(ScoreManager::Instance()->noDamage);
    // X is released in the same frame as G goes down, so just one of the two keys is held when the
    // frame reads them.
    engine::Input::FeedKey(engine::KeyCode::X, false);
    engine::Input::FeedKey(engine::KeyCode::G, true);
    Lift();
    EXPECT_FALSE(ScoreManager::Instance()->noDamage);
}
