/*
 * Drives diamond notes through a test song: a test fills chart, calls Build, places the runner
 * through song->angle and moves time with At or Frames, then reads what reached the sink, the
 * message list, the account and the object pool. The runner angle has to be set before the time
 * step that reaches the note, since that step makes the judgement. SetUp supplies the account that
 * Keys reads and the listeners that fill messages.
 */
#include "track/DiamondRing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "core/ConstantData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "resources/SoundManager.h"

namespace e = engine;
using trackfakes::Fan;
using trackfakes::Note;

namespace {

class DiamondRingTest : public trackfakes::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        // A fresh account for each test keeps key counts from carrying over; Keys dereferences it,
        // so it may be called only until TearDown clears it.
        DataManager::mAccount = std::make_shared<Account>();
        // The lambda copies name, a pointer to a string literal, so it stays valid after the loop.
        // Both listeners append to one vector, which keeps the order of arrival.
        for (const char* name : {"DiamondHitCrush", "GetChestKey"})
            e::Messenger::AddListener(name, [this, name](const std::any&) { messages.push_back(name); });
    }
    // The cast gives null when the item is of another type, and the tests dereference the result
    // directly.
    DiamondRing* Diamond(int i) { return dynamic_cast<DiamondRing*>(ItemAt(i)); }
    void TearDown() override {
        DataManager::mAccount = nullptr;
        TrackTest::TearDown();
    }
    int Keys() const { return DataManager::mAccount->ChestKeyNum(); }
    // The collect sound ("diamondfly", shipped) plays on the effects source from 0.09 s: where that source
    // stands in it, or -1 while it does not play it.
    static float CollectSoundTime() {
        const e::AudioSource* source = SoundManager::Instance()->soundAudioSource;
        // The source and the clip are tested before they are dereferenced, so a missing one ends
        // in -1.
        if (!source || !source->isPlaying() || !source->clip() || source->clip()->name() != ConstantData::Fly_fly)
            return -1.0f;
        return source->time();
    }

    std::vector<std::string> messages;
};

TEST_F(DiamondRingTest, AngleTestMeasuresTheShorterArcAgainstTheHalfWidth) {
    DiamondRing d;
    // 355 and 0 are 5 degrees apart across the wrap, so the result is 1 - 5 / 20 = 0.75.
    EXPECT_FLOAT_EQ(d.IsInArea(355.0f, 0.0f, 20.0f), 0.75f);
    EXPECT_FLOAT_EQ(d.IsInArea(30.0f, 390.0f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(d.IsInArea(-10.0f, 10.0f, 40.0f), 0.5f);
    // A gap equal to the third argument has already dropped to 0.
    EXPECT_FLOAT_EQ(d.IsInArea(0.0f, 20.0f, 20.0f), 0.0f);
    // 360 covers the full circle: the opposite side still gives 1, where 1 - 180 / 360 would be
    // 0.5.
    EXPECT_FLOAT_EQ(d.IsInArea(0.0f, 180.0f, 360.0f), 1.0f);
}

TEST_F(DiamondRingTest, SingleDiamondIsCollectedWithScoreKeyAndMessages) {
    chart = {Note(ItemType::Diamond, 3.0f, 0.0f)};
    Build();
    song->angle = 355.0f;
    const int keys = Keys();
    At(1.0f);
    ASSERT_NE(Diamond(0)->Obj(), nullptr);
    EXPECT_NEAR(Diamond(0)->Obj()->transform()->GetChild(0)->GetChild(0)->localScale().x, 0.3f, 1e-6);
    At(3.0f);
    ASSERT_EQ(sink->results.size(), 2u);
    EXPECT_EQ(sink->results[0].kind, "Diamond");
    EXPECT_EQ(sink->results[0].result, CollisionResult::Perfect);
    EXPECT_EQ(sink->results[0].itemType, ItemType::Diamond);
    EXPECT_EQ(sink->results[1].kind, "Score");
    EXPECT_EQ(sink->results[1].result, CollisionResult::Perfect);
    EXPECT_FALSE(sink->results[1].blackHole);
    EXPECT_EQ(messages, (std::vector<std::string>{"DiamondHitCrush", "GetChestKey"}));
    EXPECT_EQ(Keys(), keys + 1);
    EXPECT_TRUE(Diamond(0)->IsInUse());
    EXPECT_EQ(Diamond(0)->Obj(), nullptr) << "a collected diamond goes back at once";
    EXPECT_EQ(items()->IdleList("Diamond")->size(), 1u);
}

TEST_F(DiamondRingTest, MissedDiamondReportsNothing) {
    chart = {Note(ItemType::Diamond, 3.0f, 0.0f)};
    Build();
    // The shorter arc from 200 to the diamond at 0 is 160 degrees, far outside its area.
    song->angle = 200.0f;
    const int keys = Keys();
    At(1.0f);
    At(3.0f);
    EXPECT_TRUE(sink->results.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Keys(), keys);
    EXPECT_TRUE(Diamond(0)->IsInUse());
    EXPECT_NE(Diamond(0)->Obj(), nullptr);
}

TEST_F(DiamondRingTest, FanAlternatesAroundTheMiddleAndIsSweptOverItsRepeats) {
    chart = {Fan(3.0f, 240.0f, 11.0f, 30.0f, 20.0f)};
    Build();
    At(1.0f);
    DiamondRing* fan = Diamond(0);
    // From the middle 240 the angles go +30, -30, +60, -60 and so on. The count of 11 yields
    // twelve entries, the last being 240 + 180 = 420.
    EXPECT_EQ(fan->angleList, (std::vector<float>{240, 270, 210, 300, 180, 330, 150, 360, 120, 390, 90, 420}));
    ASSERT_EQ(fan->objList.size(), 12u);
    for (const auto& obj : fan->objList) {
        EXPECT_NEAR(obj->transform()->GetChild(0)->GetChild(0)->localScale().x, setting->DiamondSize, 1e-6);
        EXPECT_FLOAT_EQ(obj->transform()->localPosition().z, song->speed * 3.0f);
    }
    const int keys = Keys();
    song->angle = 30.0f;
    At(3.0f);
    EXPECT_EQ(sink->Count("Diamond"), 1) << "only the diamond at 390 lies within 20 degrees of 30";
    // A collected diamond's angle leaves the list, so a later repeat cannot collect it twice.
    EXPECT_EQ(fan->angleList.size(), 11u);
    EXPECT_EQ(std::count(fan->angleList.begin(), fan->angleList.end(), 390.0f), 0);

    song->angle = 90.0f;  // the sweep reaches the diamond at 90 on the next repeat
    Frames(1);
    Frames(1);
    song->angle = 180.0f;
    Frames(6);
    EXPECT_EQ(sink->Count("Diamond"), 3);
    EXPECT_EQ(sink->Count("Score"), 0) << "a fan reports only its diamonds";
    EXPECT_EQ(Keys(), keys + 3) << "one key per collecting call";
    // The diamond at 300 is still in the list, so an unchanged count shows that the sweep is over
    // and not that nothing was in reach.
    song->angle = 300.0f;
    Frames(2);
    EXPECT_EQ(sink->Count("Diamond"), 3) << "the repeats have ended";

    // The rest go back to the pool when the fan leaves the view.
    const std::size_t idle = items()->IdleList("Diamond")->size();
    At(6.5f);
    EXPECT_TRUE(fan->objList.empty());
    // Twelve diamonds less the three collected leave nine to return.
    EXPECT_EQ(items()->IdleList("Diamond")->size(), idle + 9);
}

TEST_F(DiamondRingTest, CollectSoundIsPlayedEarlyWhenLinedUp) {
    chart = {Note(ItemType::Diamond, 3.0f, 270.0f)};
    Build();
    At(1.0f);
    At(2.85f);
    EXPECT_LT(CollectSoundTime(), 0.0f);
    // The sound starts after 2.85 and by 2.9, about 0.1 s ahead of the note at 3.
    At(2.9f);
    EXPECT_NEAR(CollectSoundTime(), 0.09f, 0.02f);
    EXPECT_TRUE(Diamond(0)->hasPlaySound);
    SoundManager::Instance()->soundAudioSource->SetTime(0.25f);  // a mark a second start would move back
    At(3.0f);
    EXPECT_NEAR(CollectSoundTime(), 0.25f, 0.02f) << "not started again at the collection";
    EXPECT_EQ(sink->Count("Diamond"), 1);
}

TEST_F(DiamondRingTest, RunnerActionOnlyOutsideHoldLineSections) {
    chart = {Note(ItemType::Diamond, 3.0f, 0.0f), Note(ItemType::Diamond, 6.0f, 0.0f)};
    Build();
    // 5 and 7 bound one section: the note at 3 lies outside it, the note at 6 inside.
    items()->lineRingNewTimeList = {5.0f, 7.0f};
    At(2.0f);
    EXPECT_NE(Diamond(0)->m_roleAction, nullptr);
    EXPECT_EQ(Diamond(1)->m_roleAction, nullptr);
}

}  // namespace
