/*
 * Runs the dial from its template and checks which range the needle reads, the rate that goes with
 * it, and when the swing resumes after an application pause. On each frame the needle's angle is
 * taken as signed degrees and matched to a range; its index goes to `pointer` and the toggle at
 * that index switches on.
 */
#include <gtest/gtest.h>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "support/TestSupport.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/WidgetComponents.h"

using engine::GameObject;

// The shipped dial: ranges (-71, -46) ×2, (-46, -23) ×3, (-23, 1) ×5, their toggles in one group.
class ComRotateListenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done before the template is loaded and instantiated, so its widget components can be
        // created. A failed ASSERT in SetUp keeps the test body from running with a null dial.
        WidgetComponents::Register();
        auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("UIWidgets/PerfectMulList");
        ASSERT_NE(tmpl, nullptr);
        GameObject* go = engine::Object::Instantiate(tmpl);
        ASSERT_NE(go, nullptr);
        dial = go->GetComponent<ComRotateListen>();
        ASSERT_NE(dial, nullptr);
        ASSERT_EQ(dial->Ranges.size(), 3u);
        ASSERT_EQ(dial->tgs.size(), 3u);
    }
    // Stops the swing and puts the needle at `z` degrees for one frame.
    void Hold(float z) {
        // Pausing comes first, because a running swing would overwrite the angle during the frame
        // that follows.
        dial->sequence.Pause();
        dial->rotateNode.get()->SetLocalEulerAngles({0, 0, z});
        Frames(1);
    }
    bool On(int range) const { return dial->tgs[static_cast<size_t>(range)].get()->isOn(); }
    ComRotateListen* dial = nullptr;
};

TEST_F(ComRotateListenTest, TheNeedleSwingsToMinus70AndBackEverySecond) {
    Frames(60);
    // At -70 the needle is inside (-71, -46), which is index 0; back at 0 it is inside (-23, 1),
    // index 2 with rate 5.
    EXPECT_NEAR(ComRotateListen::SignedAngle(dial->rotateNode.get()->localEulerAngles().z), -70.0f, 1.0f);
    EXPECT_EQ(dial->pointer, 0);
    EXPECT_TRUE(On(0));
    EXPECT_FALSE(On(2));  // the group switched the authored one off
    Frames(60);
    EXPECT_NEAR(ComRotateListen::SignedAngle(dial->rotateNode.get()->localEulerAngles().z), 0.0f, 1.0f);
    EXPECT_EQ(dial->pointer, 2);
    EXPECT_FLOAT_EQ(dial->CurRate(), 5.0f);
}

TEST_F(ComRotateListenTest, ReadsTheRangeStrictlyHoldingTheNeedle) {
    // The order of the cases matters, since a needle in no range keeps the previous index: -46
    // expects 0 because 300 came before it, and 90 expects 2 because -10 did.
    struct Case {
        float z;
        int pointer;
        float rate;
    } cases[] = {
        {-30.0f, 1, 3.0f},
        {300.0f, 0, 2.0f},   // read as -60
        {-46.0f, 0, 2.0f},   // on a boundary: neither range, the last one is kept
        {-10.0f, 2, 5.0f},
        {90.0f, 2, 5.0f},    // outside the dial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Hold(c.z);
        EXPECT_EQ(dial->pointer, c.pointer);
        EXPECT_FLOAT_EQ(dial->CurRate(), c.rate);
        EXPECT_TRUE(On(c.pointer));
    }
}

TEST_F(ComRotateListenTest, TheLastContainingRangeWins) {
    dial->Ranges[1] = {-80.0f, 0.0f};
    dial->Ranges[2] = {-50.0f, 10.0f};
    // -60 lies in ranges 0 and 1, so 1 wins; -20 lies in 1 and 2, so 2 wins.
    Hold(-60.0f);
    EXPECT_EQ(dial->pointer, 1);
    Hold(-20.0f);
    EXPECT_EQ(dial->pointer, 2);
}

TEST_F(ComRotateListenTest, ComingBackFromTheBackgroundResumesTheSwingASecondLaterUnlessPaid) {
    struct Case {
        const char* what;
        bool successBefore, successDuring, resumes;
    } cases[] = {
        {"not paid", false, false, true},
        {"paid before", true, false, false},
        {"paid during the second", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dial->success = c.successBefore;
        Hold(-30.0f);
        engine::World::SendApplicationPause(true);
        engine::World::SendApplicationPause(false);
        Frames(30);
        EXPECT_FALSE(dial->sequence.IsPlaying());
        EXPECT_EQ(dial->pointer, 1);  // paused: the last range stays
        // Changed half a second in: `success` is looked at again when the wait ends, at about
        // frame 60 of the 65 run here.
        dial->success = dial->success || c.successDuring;
        Frames(35);
        EXPECT_EQ(dial->sequence.IsPlaying(), c.resumes);
    }
}
