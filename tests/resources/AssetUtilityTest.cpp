// The preload counter: waiters run once, when every expected result is in and the request queue is idle.
#include "AssetKitFixture.h"
#include "resources/AssetUtility.h"
#include "resources/NoteAssetManager.h"

namespace {

using namespace reskit_test;

class AssetUtilityTest : public AssetKitTest {
protected:
    void SetUp() override {
        AssetKitTest::SetUp();
        ShipAndStart({}, {{"notes/group.txt", "group chart"}});
        PutResource("Notes/a.txt", "A");
        PutResource("Notes/b.txt", "B");
    }
};

TEST_F(AssetUtilityTest, ShippedChartsCountInsideTheCallAndWaitersRunOnce) {
    auto* u = AssetUtility::Create();
    int runs = 0;
    u->WaitForFinish([&] { ++runs; });
    u->PreloadNote({"a", "b"});
    EXPECT_EQ(u->LoadCount(), 2);
    EXPECT_EQ(u->TotalCount(), 2);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_TRUE(u->Completed());
    EXPECT_EQ(runs, 1);
    Frames(30);
    EXPECT_EQ(runs, 1);  // the condition keeps holding; the waiter is gone
    EXPECT_TRUE(mLog.Contains("Load Notes: 2/2"));
}

TEST_F(AssetUtilityTest, WaitersHoldUntilEveryCountIsInAndTheQueueIsIdle) {
    server.SetFault("/Public/resources/notes/slow.txt", testsupport::ServerFault::HoldBody());
    PutRemote("resources/notes/slow.txt", "slow chart");
    auto* u = AssetUtility::Create();
    std::vector<int> order;
    u->WaitForFinish([&] { order.push_back(1); });
    u->WaitForFinish([&] { order.push_back(2); });
    u->PreloadNote({"group", "slow", "missing"});
    PumpUntil([&] { return u->LoadCount() == 2; });  // the group chart and the missing one
    Frames(10);
    EXPECT_FALSE(u->Completed());
    EXPECT_TRUE(order.empty());

    // Every count in, but a request is still running (the held one is the chart itself): still waiting.
    server.Release("/Public/resources/notes/slow.txt");
    PumpUntil([&] { return !order.empty(); });
    EXPECT_EQ(u->LoadCount(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(NoteAssetManager::Instance()->Load("slow")->text(), "slow chart");

    // Create resets the counts; with nothing started, a new waiter runs on the next idle frame.
    auto* again = AssetUtility::Create();
    EXPECT_EQ(again, u);
    EXPECT_EQ(again->TotalCount(), 0);
    EXPECT_FALSE(again->Completed());
    int later = 0;
    again->WaitForFinish([&] { ++later; });
    Frames(1);
    EXPECT_EQ(later, 1);
}

TEST_F(AssetUtilityTest, AWaiterIsHeldBackWhileTheQueueIsBusyEvenWithNothingCounted) {
    server.SetFault("/Public/other.txt", testsupport::ServerFault::HoldBody());
    PutRemote("other.txt", "x");
    bool answered = false;
    mgr->LoadFromRemote("other.txt", "", [&](const std::shared_ptr<engine::WebRequest>&, const std::string&) { answered = true; },
                        nullptr, false);
    Frames(1);  // the queue reports itself busy from its next update on
    auto* u = AssetUtility::Create();
    int runs = 0;
    u->WaitForFinish([&] { ++runs; });
    Frames(10);
    EXPECT_EQ(runs, 0);
    server.Release("/Public/other.txt");
    PumpUntil([&] { return runs == 1; });
    EXPECT_TRUE(answered);
}

TEST_F(AssetUtilityTest, UnitAndCommonEffectPreloadsCountEveryResult) {
    auto* u = AssetUtility::Create();
    int runs = 0;
    u->WaitForFinish([&] { ++runs; });
    u->PreloadCommonEffects();
    u->PreloadPlayer();  // unit 1001: no shared characters, one effect list and one sound entry
    EXPECT_EQ(u->TotalCount(), 3);
    PumpUntil([&] { return runs == 1; });
    EXPECT_EQ(u->LoadCount(), 3);
    EXPECT_TRUE(mLog.Contains("Load effects: 1/1"));
}

}  // namespace
