/*
 * Drives a black-hole section along a song clock and checks what it sends, when, and when its
 * objects are given back. Listeners set up in SetUp and the loop in Play write messages and
 * controller calls into one log, stamped with the song time, and Lines picks entries out by name.
 * A test builds the chart first and then moves the clock with At or Play. Events show up on the
 * first frame at or after their time, so with frames at 9.01, 9.06 and so on, something due at 10
 * s is stamped 10.01.
 */
#include "track/BlackHoleRing.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <string>
#include <vector>

#include "RingFixture.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "player/RoleAction.h"

namespace e = engine;
using trackfakes::Note;
using trackfakes::Ring;

namespace {

// Messages of a black-hole section, each with the song time it was sent at: "<time> <name>[ data]".
class BlackHoleRingTest : public trackfakes::RingTest {
protected:
    void SetUp() override {
        RingTest::SetUp();
        // The rate is a static that one test changes, so it is saved here and put back in
        // TearDown, which also runs after a failure.
        savedRate = DataManager::TimeRate;
        for (const char* name : {"TriggerArea", "JumpTrigger", "FlashStart", "FlashEffect", "AttachRing"})
            e::Messenger::AddListener(name, [this, name](const std::any& data) {
                std::string line = Stamp() + " " + name;
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // a message with a different payload is logged by name alone.
                if (const auto* text = std::any_cast<std::string>(&data)) line += " " + *text;
                if (const auto* attach = std::any_cast<AttachRingMessage>(&data))
                    line += " " + ItemTypeName(attach->sender->RingType());
                log.push_back(line);
            });
        // The song's controller calls, stamped the same way.
        song->calls.clear();
    }
    void TearDown() override {
        DataManager::TimeRate = savedRate;
        RingTest::TearDown();
    }
    // Two decimals hide the rounding of float times, so the stamps can be compared as exact text.
    std::string Stamp() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(song->passed));
        return text;
    }
    // Section 10 s to 14 s; the start note flashes a section start, the end note a single flash.
    void BuildSection(std::vector<RingData> inside = {}) {
        // The start note comes first, so the section is item 0 and the notes inside follow from
        // item 1. An ordinary ring at 16 s closes the chart, two seconds after the end.
        chart = {Note(ItemType::BlackHoleRing, 10.0f, 270.0f, "flicker_start")};
        for (auto& note : inside) chart.push_back(note);
        chart.push_back(Note(ItemType::BlackHoleRingEnd, 14.0f, 270.0f, "flicker"));
        chart.push_back(Ring(ItemType::Ring2DRingforge, 16.0f, 0.0f, 40.0f));
        Build();
    }
    // Null when item 0 is of another type, or once a later Build has put something else there.
    BlackHoleRing* Hole() { return dynamic_cast<BlackHoleRing*>(ItemAt(0)); }
    // Frames every 1/20 s from `from` to `to`, both included; the controller calls are stamped as they come.
    void Play(float from, float to) {
        // Times are computed from the index, not summed up, so rounding errors do not grow, and
        // the small margin keeps a last frame that rounds just above `to`. That end gets a frame
        // only if it lies on the grid: from 9.01 to 17.5 the last one is 17.46.
        for (int i = 0; from + 0.05f * static_cast<float>(i) <= to + 1e-4f; ++i) {
            // Calls from this position on were made during this frame. They are added after At
            // returns, so within a frame the messages come before the controller calls in the log.
            const std::size_t before = song->calls.size();
            At(from + 0.05f * static_cast<float>(i));
            for (std::size_t k = before; k < song->calls.size(); ++k) log.push_back(Stamp() + " " + song->calls[k]);
        }
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> found;
        // The space in front ties the match to the start of a word. The end is left open, so a
        // name can be searched with its data, as in "TriggerArea blackhole".
        for (const auto& line : log)
            if (line.find(" " + name) != std::string::npos) found.push_back(line);
        return found;
    }
    // Read from a throwaway action, so the tests that use it follow the delay in force.
    float BlackDelay() const { return BlackHoleEndAction(0.0f, 0.0f, 0).ActionDelay(); }

    std::vector<std::string> log;
    float savedRate = 1.0f;
};

TEST_F(BlackHoleRingTest, SectionRunsFromItsStartToItsEndAndClearsAwayThreeSecondsLater) {
    BuildSection();
    BlackHoleRing* hole = Hole();
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->m_IsBlackHole);
    At(9.0f);
    ASSERT_NE(hole->Obj(), nullptr);
    ASSERT_NE(hole->EndObj(), nullptr);
    EXPECT_NE(hole->Obj(), hole->EndObj());
    // Objects are placed at their note's time multiplied by the speed. Both already exist at 9 s,
    // although the end is still five seconds away.
    EXPECT_FLOAT_EQ(hole->Obj()->transform()->localPosition().z, 10.0f * song->speed);
    EXPECT_FLOAT_EQ(hole->EndObj()->transform()->localPosition().z, 14.0f * song->speed);

    Play(9.01f, 17.5f);
    EXPECT_EQ(Lines("ShowBlackHole"), (std::vector<std::string>{"10.01 ShowBlackHole"}));
    EXPECT_EQ(Lines("HideBlackHole"), (std::vector<std::string>{"14.01 HideBlackHole"}));
    EXPECT_EQ(Lines("AttachRing"),
              (std::vector<std::string>{"10.01 AttachRing BlackHoleRing", "16.01 AttachRing Ring2DRingforge"}));
    EXPECT_EQ(Lines("FlashStart"), (std::vector<std::string>{"10.01 FlashStart"})) << "the start note's actions";
    EXPECT_EQ(Lines("FlashEffect"), (std::vector<std::string>{"14.01 FlashEffect"})) << "the end note's actions";
    // The jump in and the jump out, each its delay (0.2 s shipped) ahead of its time.
    ASSERT_FLOAT_EQ(BlackDelay(), 0.2f);
    // 10 - 0.2 = 9.8 s and 14 - 0.2 = 13.8 s, each reached by the frame 0.01 s later.
    EXPECT_EQ(Lines("TriggerArea blackhole"),
              (std::vector<std::string>{"9.81 TriggerArea blackhole", "13.81 TriggerArea blackhole"}));
    EXPECT_EQ(Lines("JumpTrigger").size(), 2u);
}

TEST_F(BlackHoleRingTest, ObjectsGoBackOnlyOnceTheEndIsThreeSecondsBehind) {
    BuildSection();
    BlackHoleRing* hole = Hole();
    // The last frame before 14 + 3 = 17 s. The next step, 17.01, is the first one past it.
    Play(9.01f, 16.96f);
    EXPECT_NE(hole->Obj(), nullptr) << "the start left the view at 13 s; the objects stay";
    EXPECT_FALSE(hole->isEndBlackHole());
    EXPECT_TRUE(items()->IdleList("Blackhole")->empty());
    At(17.01f);
    EXPECT_EQ(hole->Obj(), nullptr);
    EXPECT_EQ(hole->EndObj(), nullptr);
    EXPECT_TRUE(hole->isEndBlackHole());
    // The start and the end object share one idle list, hence two entries.
    EXPECT_EQ(items()->IdleList("Blackhole")->size(), 2u);
    At(18.0f);
    EXPECT_EQ(items()->IdleList("Blackhole")->size(), 2u) << "given back once";
}

TEST_F(BlackHoleRingTest, EndJumpRunsItsDelayTimesTheTimeRateAhead) {
    // The lead is counted in song seconds: 0.2 x 1 puts the jump at 13.8 s and 0.2 x 2.5 = 0.5
    // puts it at 13.5 s. The rate is set before the section is built, and the section is built
    // anew for each rate.
    for (float rate : {1.0f, 2.5f}) {
        DataManager::TimeRate = rate;
        BuildSection();
        Play(9.01f, 11.01f);
        log.clear();  // past the jump in
        const float at = 14.0f - BlackDelay() * rate;
        // Stops just short of the jump, so the single frame at + 0.01 has to be the one that sets
        // it off.
        Play(11.06f, at - 0.02f);
        EXPECT_EQ(Lines("TriggerArea blackhole").size(), 0u) << rate;
        At(at + 0.01f);
        EXPECT_EQ(Lines("TriggerArea blackhole").size(), 1u) << rate;
        At(at + 0.5f);
        EXPECT_EQ(Lines("TriggerArea blackhole").size(), 1u) << "once, rate " << rate;
    }
}

TEST_F(BlackHoleRingTest, ReviveInsideTheSectionLeavesTheModeOnUntilTheEnd) {
    BuildSection();
    Play(9.01f, 12.01f);
    // A revive at 12 s puts the clock back 1.5 s.
    song->revive = 12.0f;
    // The clock resumes at 10.51, after the section's start at 10 s, so the start is not crossed
    // again and ShowBlackHole stays at one entry.
    Play(10.51f, 13.96f);
    EXPECT_TRUE(Hole()->IsModeOn());
    EXPECT_TRUE(Lines("HideBlackHole").empty());
    Play(14.01f, 14.01f);
    EXPECT_FALSE(Hole()->IsModeOn());
    EXPECT_EQ(Lines("ShowBlackHole").size(), 1u);
    EXPECT_EQ(Lines("HideBlackHole"), (std::vector<std::string>{"14.01 HideBlackHole"}));
}

TEST_F(BlackHoleRingTest, RingsInsideCarryTheFlagAndHitOnEitherCopy) {
    // Target 0 +- 20 degrees; its mirror is 180.
    BuildSection({Ring(ItemType::Ring2DRingforge, 11.0f, 0.0f, 40.0f),
                  Ring(ItemType::Ring2DRingforge, 12.0f, 0.0f, 40.0f)});
    // The end note makes no item of its own: five notes give four items, and item 3 is the ring at
    // 16 s.
    ASSERT_EQ(items()->Items().size(), 4u);
    EXPECT_TRUE(ItemAt(1)->m_IsBlackHole);
    EXPECT_TRUE(ItemAt(2)->m_IsBlackHole);
    EXPECT_FALSE(ItemAt(3)->m_IsBlackHole);
    // The first ring after the section no longer carries the flag but still reports what came
    // before it.
    EXPECT_TRUE(ItemAt(3)->PreIsBlackHole());
    Play(9.01f, 10.51f);
    song->angle = 0.0f;
    Play(10.56f, 11.01f);
    // Set between the rings at 11 s and 12 s, so the first is met at its target and the second at
    // its mirror. The angle then stays at 180 for the ring at 16 s, where only the target counts.
    song->angle = 180.0f;
    Play(11.06f, 16.01f);
    std::vector<CollisionResult> scores;
    // The sink also records results of other kinds, so only the scores are compared.
    for (const auto& r : sink->results)
        if (r.kind == "Score") scores.push_back(r.result);
    EXPECT_EQ(scores, (std::vector<CollisionResult>{CollisionResult::Perfect, CollisionResult::Perfect,
                                                    CollisionResult::Miss}))
        << "the ring after the section has no mirrored copy";
}

}  // namespace
