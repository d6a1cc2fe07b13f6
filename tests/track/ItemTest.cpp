/*
 * Follows single items through their life: an item borrows an object when it comes into view, is
 * judged once the song reaches its time and gives the object back afterwards. The song time passed
 * to At drives all of this, so the size of a step matters as much as its end. The later tests
 * build an Item by hand and check how it reads the action text of its note.
 */
#include "track/Item.h"

#include <gtest/gtest.h>

#include <any>

#include "TrackFixture.h"
#include "engine/core/Messages.h"

namespace e = engine;
using trackfakes::Note;

namespace {

class ItemTest : public trackfakes::TrackTest {
protected:
    // The diamonds of these tests sit far from the runner (270) unless placed at it: a missed diamond keeps
    // its object for the whole view window.
    static constexpr float kAway = 90.0f;
};

TEST_F(ItemTest, ItemReachedInItsFirstFrameInViewIsJudgedAndNeverShown) {
    chart = {Note(ItemType::Diamond, 2.0f, kAway)};
    Build();
    const int made = ItemManager::m_Count;
    // The first update already lies past the note's time of 2, as after a long frame. Judging must
    // not depend on the item having been shown before.
    At(2.5f);
    EXPECT_TRUE(ItemAt(0)->IsUse());
    EXPECT_TRUE(ItemAt(0)->IsInUse()) << "judged";
    EXPECT_EQ(ItemAt(0)->Obj(), nullptr);
    At(3.0f);
    EXPECT_EQ(ItemAt(0)->Obj(), nullptr);
    EXPECT_EQ(ItemManager::m_Count, made) << "no object was borrowed";
}

// Both ends belong to the window: 10 - 5 = 5 shows the object and 10 + 3 = 13 still keeps it,
// while 13.01 is out.
TEST_F(ItemTest, ViewWindowRunsFromFiveSecondsBeforeToThreeAfter) {
    chart = {Note(ItemType::Diamond, 10.0f, kAway)};
    Build();
    At(4.9f);
    EXPECT_EQ(ItemAt(0)->Obj(), nullptr);
    At(5.0f);
    ASSERT_NE(ItemAt(0)->Obj(), nullptr);
    // The object stands at the distance the song covers by the note's own time, not at one
    // measured from the current time.
    EXPECT_FLOAT_EQ(ItemAt(0)->Obj()->transform()->localPosition().z, song->speed * 10.0f);
    At(10.0f);
    EXPECT_TRUE(ItemAt(0)->IsUse());
    At(13.0f);
    EXPECT_NE(ItemAt(0)->Obj(), nullptr) << "a missed diamond stays until 3 s after its time";
    At(13.01f);
    EXPECT_EQ(ItemAt(0)->Obj(), nullptr);
}

TEST_F(ItemTest, ItemsAtOrBeforeTheReviveTimeStayHiddenAndAreNeverJudged) {
    chart = {Note(ItemType::Diamond, 4.0f, 270.0f), Note(ItemType::Diamond, 8.0f, 270.0f)};
    Build();
    At(3.0f);
    ASSERT_NE(ItemAt(0)->Obj(), nullptr);
    song->revive = 4.0f;  // a revive at the first item's very time
    At(4.1f);
    // The object was already on show at 3, so the revive has to take it back and not just prevent
    // new ones.
    EXPECT_EQ(ItemAt(0)->Obj(), nullptr);
    EXPECT_FALSE(ItemAt(0)->IsUse());
    At(5.0f);
    At(8.0f);
    EXPECT_FALSE(ItemAt(0)->IsUse());
    EXPECT_TRUE(ItemAt(1)->IsUse());
    EXPECT_EQ(sink->Count("Diamond"), 1) << "only the item after the revive time was judged";
}

// A note at 0 is the edge case of the at-or-before rule above: if "no revive yet" were read as a
// revive at 0, this note would be hidden and go unjudged.
TEST_F(ItemTest, ANoteAtTheVeryStartIsPlayedWhenNoReviveHappened) {
    chart = {Note(ItemType::Diamond, 0.0f, 270.0f)};
    Build();
    At(-0.5f);  // in view while the song starts
    ASSERT_NE(ItemAt(0)->Obj(), nullptr);
    At(0.0f);
    EXPECT_TRUE(ItemAt(0)->IsUse());
    EXPECT_EQ(sink->Count("Diamond"), 1);
}

TEST_F(ItemTest, AttachRingCarriesTheNextItemAndNoneForTheLast) {
    chart = {Note(ItemType::Diamond, 1.0f, kAway), Note(ItemType::Diamond, 2.0f, kAway)};
    Build();
    std::vector<AttachRingMessage> sent;
    // Each item sends its message when the song reaches it. The last one still sends, with a null
    // `next`, so receivers have to check for that.
    e::Messenger::AddListener("AttachRing", [&](const std::any& data) {
        sent.push_back(std::any_cast<AttachRingMessage>(data));
    });
    At(1.0f);
    At(2.0f);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sender, ItemAt(0));
    EXPECT_EQ(sent[0].next, ItemAt(1));
    EXPECT_EQ(sent[1].sender, ItemAt(1));
    EXPECT_EQ(sent[1].next, nullptr);
}

TEST_F(ItemTest, NoteActionsSendOneFlashAndSceneEventsExceptForColourRings) {
    // "uvMover_2" is a token the scenery runs a scene event for: its mover sends "PlayerUVMoverColor".
    struct Case {
        ItemType type;
        std::string action;
        std::string flash;
        int sceneEvents;
    };
    // One flash is sent at most, and the order in the text does not decide which: "flicker_end"
    // stands first in three cases but yields to "flicker" and to "flicker_start". A colour ring
    // still flashes but leaves the scene events out. "hitA" causes no flash at all.
    const Case cases[] = {
        {ItemType::Diamond, "flicker_end|flicker|uvMover_2", "FlashEffect", 1},
        {ItemType::Diamond, "flicker_end|flicker_start", "FlashStart", 0},
        {ItemType::Diamond, "flicker_end", "FlashEnd", 0},
        {ItemType::Diamond, "hitA|uvMover_2", "", 1},
        {ItemType::ColorRing, "flicker|uvMover_2", "FlashEffect", 0},
    };
    std::vector<std::pair<std::string, int>> flashes;
    for (const char* name : {"FlashEffect", "FlashStart", "FlashEnd"}) {
        e::Messenger::AddListener(name, [&flashes, name](const std::any& data) {
            flashes.emplace_back(name, std::any_cast<int>(data));
        });
    }
    int events = 0;
    e::Messenger::AddListener("PlayerUVMoverColor", [&](const std::any&) { ++events; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        flashes.clear();
        events = 0;
        RingData note = Note(c.type, 1.0f, 0.0f, c.action);
        note.Index = 42;
        Item item;
        item.Init(c.type, &note);
        item.DoAction(note);
        if (c.flash.empty()) {
            EXPECT_TRUE(flashes.empty());
        } else {
            ASSERT_EQ(flashes.size(), 1u);
            EXPECT_EQ(flashes[0].first, c.flash);
            // The flash message carries the note's Index, so receivers can tell which note sent
            // it.
            EXPECT_EQ(flashes[0].second, 42);
        }
        EXPECT_EQ(events, c.sceneEvents);
    }
}

TEST_F(ItemTest, StarAndCheckPointsReadTheActionText) {
    struct Case {
        std::string action;
        bool star;
        bool check;
    };
    // The two checks match differently. A star needs a whole token "s" between the bars, so
    // "s_2007" is none, while a check point only needs "hitA" somewhere in the text.
    const Case cases[] = {
        {"", false, false},
        {"s", true, false},
        {"s_2007", false, false},   // a scene token only begins with "s"
        {"flicker|s", true, false},
        {"xhitAy", false, true},    // "hitA" inside a longer token
        {"s|hitA", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        RingData note = Note(ItemType::Diamond, 1.0f, 0.0f, c.action);
        Item item;
        item.Init(ItemType::Diamond, &note);
        EXPECT_EQ(item.IsStarPoint(), c.star);
        EXPECT_EQ(item.IsCheckPoint(), c.check);
    }
}

}  // namespace
