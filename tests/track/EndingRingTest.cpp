/*
 * Adds an ending item behind a one-note chart and follows it from its appearance to its time at 8
 * s. Reaching it must detach the camera, return the object to the "Ending" pool and announce a
 * ring that has no successor.
 */
#include "track/EndingRing.h"

#include <gtest/gtest.h>

#include <any>

#include "TrackFixture.h"
#include "engine/core/Messages.h"
#include "track/Item.h"

namespace e = engine;
using trackfakes::Note;

namespace {

class EndingRingTest : public trackfakes::TrackTest {};

TEST_F(EndingRingTest, EndingIsLastStopsTheSpeedCameraAndReturnsItsObject) {
    chart = {Note(ItemType::Diamond, 2.0f, 90.0f)};
    Build();
    RingData ending = Note(ItemType::EndingItem, 8.0f);
    // The index goes in as -1 and CreateItem writes the real one back: 1, right after the single
    // chart note.
    ending.DataIndex = -1;
    items()->CreateItem(ItemType::EndingItem, ending, ending.DataIndex);
    ASSERT_EQ(ending.DataIndex, 1);
    Item* item = ItemAt(1);
    EXPECT_NE(dynamic_cast<EndingRing*>(item), nullptr);
    EXPECT_FLOAT_EQ(item->GetAngle(), -90.0f);

    std::vector<AttachRingMessage> sent;
    e::Messenger::AddListener("AttachRing", [&](const std::any& d) { sent.push_back(std::any_cast<AttachRingMessage>(d)); });
    At(4.0f);
    ASSERT_NE(item->Obj(), nullptr);
    EXPECT_EQ(item->Obj()->name(), "EndingItem");
    EXPECT_FLOAT_EQ(item->Obj()->transform()->localPosition().z, song->speed * 8.0f);
    // The pointer is kept now because the item lets go of its object at 8 s; the pool must then
    // hold this same object.
    e::GameObject* obj = item->Obj();
    At(8.0f);
    EXPECT_TRUE(item->IsInUse());
    EXPECT_EQ(song->calls.back(), "Follow:none");
    EXPECT_EQ(item->Obj(), nullptr);
    EXPECT_EQ(items()->IdleList("Ending")->front().get(), obj);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().sender, item);
    EXPECT_EQ(sent.back().next, nullptr);
}

}  // namespace
