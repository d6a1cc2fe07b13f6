/*
 * Checks two one-shot effects and the fan-out that triggers them together. MoveFaceBling pulses a
 * material's alpha up and back down, and UVMoverOnce sweeps an object from startPos to endPos and
 * then parks it at rejectPos. Both are started by JustDoIt and advance with the frames, so the
 * tests trigger one, step frames and read the material or the position.
 */
#include "track/UVMoveOnce.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "track/ModifyColor.h"

namespace e = engine;

namespace {

class MoveFaceBlingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bling = e::GameObject::Create("face")->AddComponent<MoveFaceBling>();
        mat = std::make_shared<e::Material>("Particles/Additive");
        // The colour channels all differ, so a pulse that touched more than alpha would show.
        mat->SetColor("_TintColor", {0.3f, 0.6f, 0.9f, 0.1f});
        bling->blingDatas = mat;
        bling->_duration = 0.25f;
        Frames(1);
    }
    float Alpha() const { return mat->GetColor("_TintColor").a; }
    MoveFaceBling* bling = nullptr;
    e::MaterialPtr mat;
};

TEST_F(MoveFaceBlingTest, APulseRisesToTheFaceAlphaAndFallsToRest) {
    // The pulse length comes from _duration, not from the 0.5 passed here: 0.25 s up and 0.25 s
    // down.
    bling->JustDoIt(0.5f, 2);
    float peak = 0;
    int frames = 0;
    // The limit of 100 frames ends the loop if the pulse never does.
    while (bling->IsPlaying() && frames < 100) {
        peak = std::max(peak, Alpha());
        EXPECT_FLOAT_EQ(mat->GetColor("_TintColor").g, 0.6f);
        Frames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(peak, 50 / 255.0f);
    EXPECT_FLOAT_EQ(Alpha(), 6 / 255.0f);
    EXPECT_NEAR(frames, 31, 1);  // two halves of 15 frames (16 when the float sum falls short)
}

TEST_F(MoveFaceBlingTest, ZeroDurationEndsInTheFirstFrame) {
    bling->_duration = 0;
    bling->JustDoIt(0.5f, 0);
    // No frame has run since the trigger: both halves finish inside JustDoIt.
    EXPECT_FALSE(bling->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 6 / 255.0f);
}

TEST_F(MoveFaceBlingTest, ATriggerDuringAPulseRisesFromTheAlphaReached) {
    bling->JustDoIt(0.5f, 0);
    // The rise takes 15 frames, so after 20 the alpha is on its way down, which the two asserts
    // confirm.
    Frames(20);  // falling
    const float reached = Alpha();
    ASSERT_LT(reached, 50 / 255.0f);
    ASSERT_GT(reached, 6 / 255.0f);
    bling->JustDoIt(0.5f, 0);
    EXPECT_FLOAT_EQ(bling->cacheColor, reached);
    EXPECT_GT(Alpha(), reached);
    // JustDoIt already made the first step, so 14 more complete the 15 of the rise.
    Frames(14);
    EXPECT_FLOAT_EQ(Alpha(), 50 / 255.0f);
}

class UVMoverOnceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenery = e::GameObject::Create("scenery");
        auto* go = e::GameObject::Create("sweep");
        // The parent lets a test deactivate the mover through an ancestor.
        go->transform()->SetParent(scenery->transform());
        mover = go->AddComponent<UVMoverOnce>();
        mover->startPos = {0, 2, 10};
        mover->endPos = {0, 2, 70};
        mover->testDuration = 0.5f;
        Frames(1);  // starts: parked
    }
    e::Vector3 At() const { return mover->transform()->localPosition(); }
    e::GameObject* scenery = nullptr;
    UVMoverOnce* mover = nullptr;
};

TEST_F(UVMoverOnceTest, ASweepRecoloursRunsTowardsTheEndAndParks) {
    EXPECT_EQ(At(), mover->rejectPos);
    // The sweep hands its colour index to this component on the same object.
    auto* mc = mover->gameObject()->AddComponent<ModifyColorrrrr>();
    mover->JustDoIt(0.5f, 3);
    EXPECT_EQ(mc->curIndex, 3);
    EXPECT_EQ(At(), mover->startPos);
    float lastZ = At().z;
    int frames = 0;
    while (mover->IsPlaying() && frames < 100) {
        Frames(1);
        ++frames;
        // In the frame that ends the sweep the object is already parked, so its position must not
        // be compared with the path.
        if (mover->IsPlaying()) {
            EXPECT_GT(At().z, lastZ);
            EXPECT_LT(At().z, mover->endPos.z);
            lastZ = At().z;
        }
    }
    EXPECT_EQ(At(), mover->rejectPos);
    EXPECT_EQ(mover->currentOffset, mover->rejectPos);
    // 60 units in 30 frames is 2 units a frame on average.
    EXPECT_GT(lastZ, 60.0f);  // short of the end by up to a step or so
}

TEST_F(UVMoverOnceTest, ZeroLengthShowsTheStartForOneFrame) {
    mover->testDuration = 0;
    mover->JustDoIt(0.5f, 0);
    EXPECT_EQ(At(), mover->startPos);
    Frames(1);
    EXPECT_EQ(At(), mover->rejectPos);
    EXPECT_FALSE(mover->IsPlaying());
}

TEST_F(UVMoverOnceTest, ATriggerRestartsFromTheStartAndDeactivationStopsWhereItWas) {
    mover->JustDoIt(0.5f, 0);
    Frames(10);
    mover->JustDoIt(0.5f, 1);
    EXPECT_EQ(At(), mover->startPos);
    Frames(10);
    const e::Vector3 reached = At();
    scenery->SetActive(false);
    // Longer than the 30 frames of a whole sweep. Deactivation drops the run for good: it neither
    // resumes nor parks the object afterwards.
    Frames(40);
    scenery->SetActive(true);
    Frames(2);
    EXPECT_EQ(At(), reached);
    EXPECT_FALSE(mover->IsPlaying());
}

TEST_F(UVMoverOnceTest, AFanOutTriggersEverySubMoverAndAnEmptyOneOnlyStoresTheIndex) {
    auto* fan = e::GameObject::Create("fan")->AddComponent<MoveOnceBling>();
    fan->JustDoIt(0.5f, 4);
    EXPECT_EQ(fan->colorIndex, 4);

    auto* face = e::GameObject::Create("face")->AddComponent<MoveFaceBling>();
    face->blingDatas = std::make_shared<e::Material>("Particles/Additive");
    // Must not be zero, or the pulse would be over before IsPlaying is asked.
    face->_duration = 0.1f;
    // The null in the middle has to be skipped for the face behind it to be triggered.
    fan->subBlingbling = {mover, nullptr, face};
    fan->JustDoIt(0.5f, 2);
    EXPECT_EQ(fan->colorIndex, 2);
    EXPECT_TRUE(mover->IsPlaying());
    EXPECT_TRUE(face->IsPlaying());
}

}  // namespace
