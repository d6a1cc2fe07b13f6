#include "data/LevelSceneColor.h"

#include <gtest/gtest.h>

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "engine/core/Random.h"
#include "support/TestSupport.h"

namespace {

using Mode = LevelSceneColor::ColorMode;

class LevelSceneColorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        chooser.SetColorMode(Mode::ALL);
    }
    void TearDown() override {
        if (auto tuning = Utils::DefineValueTools()) tuning->GuideMode = false;
        EngineTest::TearDown();
    }
    LevelSceneColor chooser;
};

TEST_F(LevelSceneColorTest, TutorialModeAlwaysStartsInColourThree) {
    auto tuning = Utils::DefineValueTools();
    ASSERT_TRUE(tuning);
    tuning->GuideMode = true;
    for (Mode m : {Mode::ALL, Mode::Filter, static_cast<Mode>(7)}) {
        chooser.SetColorMode(m);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(chooser.GetRandomStartColor(), 3);
    }
    EXPECT_EQ(chooser.priColor, 3);
}

TEST_F(LevelSceneColorTest, DrawsStayInThePlayedIndexesAndAreStored) {
    for (Mode m : {Mode::ALL, Mode::Filter, static_cast<Mode>(7)}) {
        chooser.SetColorMode(m);
        for (int i = 0; i < 50; ++i) {
            const int c = chooser.GetRandomStartColor();
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 4);
            EXPECT_EQ(chooser.priColor, c);
        }
    }
}

TEST_F(LevelSceneColorTest, FilterAvoidsThePreviousColourUnlessTenDrawsHitIt) {
    EXPECT_EQ(chooser.SetColorMode(Mode::Filter), &chooser);
    // Over many seeds a Filter draw never repeats the previous colour, except when all ten draws hit it; find
    // each case from the same seed on the shared generator, replayed with raw draws.
    for (int seed = 0; seed < 400; ++seed) {
        chooser.priColor = seed % 5;
        engine::Random::InitState(seed);
        int hits = 0;
        while (hits < 10 && engine::Random::Range(0, 5) == chooser.priColor) ++hits;
        engine::Random::InitState(seed);
        const int c = chooser.GetRandomStartColor();
        if (hits == 10) {
            EXPECT_EQ(c, seed % 5);
        } else {
            EXPECT_NE(c, seed % 5) << "seed " << seed;
        }
    }
}

TEST_F(LevelSceneColorTest, ThePreviousColourCarriesAcrossLevels) {
    LevelSceneColor* shared = LevelSceneColor::Instance();
    shared->SetColorMode(Mode::ALL);
    const int first = shared->GetRandomStartColor();
    // The next level's chooser is the same one: it still knows the colour and avoids it.
    shared->SetColorMode(Mode::Filter);
    engine::Random::InitState(11);
    EXPECT_EQ(LevelSceneColor::Instance()->priColor, first);
    for (int i = 0; i < 20; ++i) {
        const int prev = shared->priColor;
        EXPECT_NE(shared->GetRandomStartColor(), prev);
    }
}

}  // namespace
