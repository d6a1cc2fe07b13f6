/*
 * Checks the end-of-song animation held by a Gamer, which slides the runner's model from the hold
 * line to the centre. IsEnd carries its state: -1 not started, 0 running, 1 finished.
 * IsAnimationEnd both advances and reports, so the tests set the song time by hand and then call
 * it.
 */
#include "game/EndAnima.h"

#include <gtest/gtest.h>

#include "GamerTestSupport.h"
#include "engine/core/Time.h"
#include "player/Player.h"
#include "player/skins/SkinTemplates.h"
#include "track/ItemManager.h"
#include "track/ItemType.h"

namespace e = engine;

namespace {

// A controller with a shipped runner whose model rests at the hold-line offset 1.375, raised a little.
class EndAnimaTest : public gamertest::GamerFixture {
protected:
    // The runner templates are loaded before LoadPlayer asks for one by name. The height of 0.4
    // lets the tests see that the slide keeps y while ResetAnim sets it to 0.
    void SetUp() override {
        GamerFixture::SetUp();
        SkinTemplates::PreloadPlayers();
        MakeGamer({1});
        gamer->SetSpeedOrDis(20);
        gamer->LoadPlayer("Runner_Nova", true);
        ASSERT_NE(gamer->player(), nullptr);
        gamer->player()->SetPosX(1.375f);
        model = gamer->player()->transform()->GetChild(0);
        model->SetLocalPosition({1.375f, 0.4f, 0.5f});
    }
    EndAnima& anim() { return gamer->endAnima(); }
    e::Transform* model = nullptr;
};

TEST_F(EndAnimaTest, InitAppendsTheEndingItemAtEndTime) {
    gamer->SetEndTime(7.5f);
    // A finished state, so that the return to -1 is visible.
    anim().IsEnd = 1;
    anim().Init();
    EXPECT_EQ(anim().IsEnd, -1);
    const auto& items = ItemManager::Instance()->Items();
    ASSERT_FALSE(items.empty());
    const RingData* note = items.back()->RingDataGet();
    EXPECT_EQ(note->Type, static_cast<int>(ItemType::EndingItem));
    EXPECT_FLOAT_EQ(note->Time, 7.5f);
    EXPECT_EQ(note->DataIndex, static_cast<int>(items.size()) - 1);
}

TEST_F(EndAnimaTest, SlidesTheModelToTheCentreAndFinishesOneAndAHalfSecondsIn) {
    gamertest::StandIns windows;
    windows.ingame.open = windows.ingame.visible = true;
    gamer->SetPassedTime(10);
    EXPECT_FALSE(anim().IsAnimationEnd());  // starts
    EXPECT_EQ(anim().IsEnd, 0);
    EXPECT_FLOAT_EQ(anim().PlayX, 1.375f);
    EXPECT_EQ(gamertest::Calls(), std::vector<std::string>{"IngameWnd.Cheer"});

    // The slide is linear over one second: a quarter in, 1.375 x 0.75 = 1.03125. After that the
    // model rests at 0 until the end.
    const std::pair<float, float> slide[] = {{10.25f, 1.03125f}, {10.5f, 0.6875f}, {11.0f, 0.0f}, {11.5f, 0.0f}};
    for (auto [t, x] : slide) {
        gamer->SetPassedTime(t);
        EXPECT_FALSE(anim().IsAnimationEnd());
        EXPECT_NEAR(model->localPosition().x, x, 1e-5) << "at " << t;
        EXPECT_FLOAT_EQ(model->localPosition().y, 0.4f);
        EXPECT_EQ(anim().IsEnd, 0) << "at " << t;  // 11.5 is not past start + 1.5
    }
    EXPECT_FLOAT_EQ(gamer->player()->speed, 10.0f);  // half the level's speed
    gamer->SetPassedTime(11.51f);
    // The call that passes 1.5 s sets IsEnd but still returns false; the next one returns true.
    EXPECT_FALSE(anim().IsAnimationEnd());
    EXPECT_EQ(anim().IsEnd, 1);
    EXPECT_TRUE(anim().IsAnimationEnd());

    e::Time::SetTimeScale(1.2f);
    anim().ResetAnim();
    EXPECT_FLOAT_EQ(e::Time::timeScale(), 1.0f);
    EXPECT_EQ(model->localPosition(), (e::Vector3{1.375f, 0.0f, 0.5f}));
}

TEST_F(EndAnimaTest, ResetOfARunThatNeverPassedChangesNothing) {
    anim().Init();
    // An odd time scale that must survive, since IsEnd is still -1.
    e::Time::SetTimeScale(1.2f);
    anim().ResetAnim();
    EXPECT_FLOAT_EQ(e::Time::timeScale(), 1.2f);
    EXPECT_EQ(model->localPosition(), (e::Vector3{1.375f, 0.4f, 0.5f}));
}

}  // namespace
