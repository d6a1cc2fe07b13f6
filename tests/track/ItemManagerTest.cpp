/*
 * Checks how the item manager turns a chart into items and how it lends out and takes back the
 * objects that show them. A test fills `chart`, calls Build and then steps the song time with At,
 * while the fake song and sink record what reaches them. Build can be called again at any point
 * and has to release what the previous one left behind. The object counter and the update registry
 * outlive a Build, so their values are compared with a reading taken earlier in the same test.
 */
#include "track/ItemManager.h"

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "core/UpdateManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "engine/pool/ObjectPool.h"
#include "track/DiamondRing.h"
#include "track/RayBlocker.h"

namespace e = engine;
using trackfakes::Fan;
using trackfakes::Note;

namespace {

class ItemManagerTest : public trackfakes::TrackTest {
protected:
    std::vector<float> Times() {
        std::vector<float> t;
        for (const auto& item : items()->Items()) t.push_back(item->CurTime());
        return t;
    }
};

// The ends have no real neighbour, so the nearest gap is mirrored: the first item gets 1.0 - 0.5 =
// 0.5 and the last 3.0 + 1.5 = 4.5. A lone item has no gap to mirror and uses 1000 s to either
// side, so 7 gives -993 and 1007.
TEST_F(ItemManagerTest, NeighbourTimesExtendPastBothEnds) {
    chart = {Note(ItemType::Diamond, 1.0f), Note(ItemType::Diamond, 1.5f), Note(ItemType::Diamond, 3.0f)};
    Build();
    ASSERT_EQ(items()->Items().size(), 3u);
    const float pre[] = {0.5f, 1.0f, 1.5f};
    const float next[] = {1.5f, 3.0f, 4.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(ItemAt(i)->PreRingTime(), pre[i]) << i;
        EXPECT_FLOAT_EQ(ItemAt(i)->NextRingTime(), next[i]) << i;
        // The index is written into the chart's own notes, so the build works on `chart` itself
        // and not on a copy.
        EXPECT_EQ(chart[static_cast<size_t>(i)].DataIndex, i);
    }

    chart = {Note(ItemType::Diamond, 7.0f)};
    Build();
    ASSERT_EQ(items()->Items().size(), 1u);
    EXPECT_FLOAT_EQ(ItemAt(0)->PreRingTime(), -993.0f);
    EXPECT_FLOAT_EQ(ItemAt(0)->NextRingTime(), 1007.0f);
}

TEST_F(ItemManagerTest, EndDiamondsFollowTheLastNoteInThePatternOfTheSongsPassed) {
    // Pattern 0 places this many diamonds; the other two patterns give 14 with the same setting.
    setting->GroupCount = 6;
    chart = {Note(ItemType::Diamond, 10.0f)};
    struct Case {
        int songsPassed;
        float firstTime, secondTime;
        float firstAngle, secondAngle;
        float extra, space;
        std::size_t count;
    };
    // The first end diamond comes 1 s after the last note, 10 + 1 = 11. The next follows 0.5 s
    // later in pattern 0 and 0.2 s later in the others. Its angle stays the same in pattern 0,
    // moves on by 10 degrees in pattern 1 and by 25 in pattern 2.
    const Case cases[] = {
        {0, 11.0f, 11.5f, 240.0f, 240.0f, 11.0f, 30.0f, 6},
        {1, 11.0f, 11.2f, 270.0f, 280.0f, 2.0f, 120.0f, 14},
        {5, 11.0f, 11.2f, 275.0f, 300.0f, 1.0f, 15.0f, 14},  // 5 mod 3 is pattern 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.songsPassed);
        // The pattern is read while building, so it has to be set before Build.
        ItemManager::diamondType = c.songsPassed;
        Build();
        // Item 0 is the chart's own diamond, so the end diamonds start at index 1 and continue its
        // numbering.
        ASSERT_EQ(items()->Items().size(), c.count + 1);
        const RingData* first = ItemAt(1)->RingDataGet();
        const RingData* second = ItemAt(2)->RingDataGet();
        EXPECT_EQ(first->Type, static_cast<int>(ItemType::Diamond));
        EXPECT_FLOAT_EQ(first->Time, c.firstTime);
        EXPECT_FLOAT_EQ(second->Time, c.secondTime);
        EXPECT_FLOAT_EQ(first->MidAngle, c.firstAngle);
        EXPECT_FLOAT_EQ(second->MidAngle, c.secondAngle);
        EXPECT_FLOAT_EQ(first->SupplyNum, c.extra);
        EXPECT_FLOAT_EQ(first->SupplySpace, c.space);
        EXPECT_FLOAT_EQ(first->AngleArea, 20.0f);
        EXPECT_EQ(first->DataIndex, 1);
    }
    // Pattern 2's angles wrap: the last of 14 is (275 + 25 x 13) mod 360 = 240.
    EXPECT_FLOAT_EQ(ItemAt(14)->RingDataGet()->MidAngle, 240.0f);

    // The pattern is a static value; putting it back to 0 also selects the pattern whose number
    // follows GroupCount.
    ItemManager::diamondType = 0;
    setting->GroupCount = 0;
    Build();
    EXPECT_EQ(items()->Items().size(), 1u);
}

// A section needs both of its notes. The end note of a complete section adds its time to the list
// but creates no item, so item indices run behind chart indices: chart[4], at 3.5, is item 2.
TEST_F(ItemManagerTest, UnpairedSectionNotesCreateNothingAndSectionTimesComeInPairs) {
    chart = {
        Note(ItemType::BlackHoleRingEnd, 1.0f),  // nothing open
        Note(ItemType::BlackHoleRing, 2.0f),
        Note(ItemType::Diamond, 2.5f),
        Note(ItemType::BlackHoleRingEnd, 3.0f),
        Note(ItemType::Diamond, 3.5f),
        Note(ItemType::LineRingNew, 4.0f),       // never closed
        Note(ItemType::Diamond, 5.0f),
    };
    Build();
    EXPECT_EQ(items()->blackHoleTimeList, (std::vector<float>{2.0f, 3.0f}));
    EXPECT_TRUE(items()->lineRingNewTimeList.empty());
    EXPECT_EQ(Times(), (std::vector<float>{2.0f, 2.5f, 3.5f, 5.0f}));
    EXPECT_TRUE(ItemAt(0)->m_IsBlackHole) << "the black-hole item itself";
    EXPECT_TRUE(ItemAt(1)->m_IsBlackHole);
    EXPECT_FALSE(ItemAt(2)->m_IsBlackHole);
    EXPECT_TRUE(ItemAt(2)->PreIsBlackHole()) << "the first item after a black-hole end";
    EXPECT_FALSE(ItemAt(3)->PreIsBlackHole());
    EXPECT_TRUE(items()->IsInBlackHole(chart[2]));
    EXPECT_FALSE(items()->IsInBlackHole(chart[4]));
    // The stray end at 1.0 and the unclosed start at 4.0. The proper end at 3.0 has no item
    // either, but it is not reported.
    EXPECT_EQ(mLog.Count("creates nothing"), 2);
}

TEST_F(ItemManagerTest, ShowUpdateRunsTheItemsOncePerSongTime) {
    chart = {Fan(5.0f, 270.0f, 2.0f, 30.0f, 20.0f)};
    Build();
    At(1.0f);
    At(5.0f);
    EXPECT_EQ(sink->Count("Diamond"), 1);
    song->angle = 300.0f;  // now at the next diamond of the fan, but the song time stands still
    // The fan's diamonds are 30 degrees apart, so the runner now stands at 270 + 30 = 300, where a
    // second run at time 5 would collect again. The manager compares the song time with m_OldTime
    // and skips the update.
    items()->ShowUpdate();
    EXPECT_EQ(sink->Count("Diamond"), 1);
    EXPECT_FLOAT_EQ(items()->m_OldTime, 5.0f);
}

TEST_F(ItemManagerTest, IdleObjectsAreParkedActiveAndReusedOldestFirst) {
    items()->BuildItem(chart);
    e::GameObject* a = items()->GetObj(ItemType::Diamond);
    e::GameObject* b = items()->GetObj(ItemType::Diamond);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), items()->RootObj()->transform());
    // A leftover rotation, to show that returning an object resets it before the next borrower
    // gets it.
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    items()->ReturnObj(ItemType::Diamond, a);
    items()->ReturnObj(ItemType::Diamond, b);
    // Idle objects are moved far out of view instead of being switched off, so code that borrows
    // one need not activate it.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 100000.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 100000.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, 100000.0f);
    EXPECT_FLOAT_EQ(a->transform()->localEulerAngles().z, 0.0f);
    const int made = ItemManager::m_Count;
    EXPECT_EQ(items()->GetObj(ItemType::Diamond), a);
    EXPECT_EQ(items()->GetObj(ItemType::Diamond), b);
    EXPECT_EQ(ItemManager::m_Count, made);
    e::GameObject* c = items()->GetObj(ItemType::Diamond);
    // The counter numbers the objects as they are made: it stood at `made` before this one was
    // created. Reusing `a` and `b` left it alone.
    EXPECT_EQ(c->name(), "Diamond" + std::to_string(made));
}

TEST_F(ItemManagerTest, ColourRingObjectReturnedAfterASkinSwitchJoinsTheNewTemplate) {
    RingSkinData* other = nullptr;
    for (auto& row : RingSkinDataManager::Instance()->GetAllItem())
        if (row.ColorName != items()->TemplateName(ItemType::ColorRing)) other = &row;
    ASSERT_NE(other, nullptr) << "the shipped ring skins need two colour-ring templates";
    const std::string before = items()->TemplateName(ItemType::ColorRing);
    e::GameObject* ring = items()->GetObj(ItemType::ColorRing);
    ItemManager::SwitchRing(other->Id);
    EXPECT_EQ(items()->TemplateName(ItemType::ColorRing), other->ColorName);
    EXPECT_EQ(song->calls.back(), "ForceSwitchRing:" + other->ColorName);
    // Idle lists are kept by template name, not by item type. The ring was made from the old
    // template, but it is filed under the name that is current when it comes back.
    items()->ReturnObj(ItemType::ColorRing, ring);
    ASSERT_NE(items()->IdleList(other->ColorName), nullptr);
    EXPECT_EQ(items()->IdleList(other->ColorName)->size(), 1u);
    EXPECT_TRUE(items()->IdleList(before)->empty());

    song->calls.clear();
    ItemManager::SwitchRing(-12345);  // no such row
    EXPECT_TRUE(song->calls.empty());
    EXPECT_EQ(items()->TemplateName(ItemType::ColorRing), other->ColorName);
}

TEST_F(ItemManagerTest, RebuildGivesTheOldBlockersBackToTheirPool) {
    e::GameObject* original = e::GameObject::Create("BlockerTemplate");
    original->SetActive(false);
    Build();
    for (float t : {3.0f, 1.0f}) {
        // The copies hang below the manager's root, which the next Build replaces. They have to go
        // back to the pool first, or they would be destroyed together with the old root.
        e::GameObject* copy = e::ObjectPool::Spawn(original, items()->RootObj()->transform());
        auto* blocker = copy->AddComponent<RayBlocker>();
        blocker->time = t;
        items()->rayBlockers.emplace_back(blocker);
    }
    Build();
    Frames(1);  // the old root goes at the end of the frame
    EXPECT_TRUE(items()->rayBlockers.empty());
    // Counted after the frame in which the old root goes, so the copies have survived it.
    EXPECT_EQ(e::ObjectPool::CountIdle(original), 2);
    EXPECT_EQ(e::ObjectPool::CountSpawned(original), 0);
}

TEST_F(ItemManagerTest, RebuildDuringAFansRepeatsEndsThemQuietly) {
    chart = {Fan(2.0f, 90.0f, 4.0f, 30.0f, 20.0f)};  // the runner (270) is away from every diamond
    Build();
    At(1.0f);
    Frames(1);
    // The baseline for both later checks: the reached fan adds one entry to the registry, and the
    // rebuild has to take that entry out again.
    const int before = UpdateManager::Instance()->UpdateCount();
    At(2.0f);
    Frames(1);
    EXPECT_EQ(UpdateManager::Instance()->UpdateCount(), before + 1) << "the fan's repeats are scheduled";
    chart = {Note(ItemType::Diamond, 9.0f)};
    Build();
    song->angle = 90.0f;  // a repeat of the dropped fan would now collect its middle diamond
    Frames(1);            // the old root, and the binding with it, lives to the end of this frame
    EXPECT_EQ(sink->Count("Diamond"), 0);
    EXPECT_EQ(UpdateManager::Instance()->UpdateCount(), before) << "the registry forgot the repeats";
}

TEST_F(ItemManagerTest, MissingTemplateIsLoggedOnceAndServedByPlaceholders) {
    // Registering the same missing template twice must still give a single log line, which the
    // last check counts.
    items()->AddResourceObj(ItemType::Diamond, "NoSuchDiamond");
    items()->AddResourceObj(ItemType::Diamond, "NoSuchDiamond");
    chart = {Note(ItemType::Diamond, 6.0f, 270.0f), Note(ItemType::Diamond, 7.0f, 270.0f)};
    Build();
    // The first diamond is due at 6, so at 2 it is already in view and needs an object. The
    // placeholder only stands in for its looks: both diamonds lie at the runner's angle and are
    // collected as usual.
    At(2.0f);
    ASSERT_NE(ItemAt(0)->Obj(), nullptr);
    EXPECT_EQ(ItemAt(0)->Obj()->name(), "Diamond");
    At(6.0f);
    At(7.0f);
    EXPECT_EQ(sink->Count("Diamond"), 2);
    EXPECT_EQ(mLog.Count("NoSuchDiamond"), 1);
}

}  // namespace
