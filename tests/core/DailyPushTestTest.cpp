#include "core/DailyPushTest.h"

#include <memory>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

class DailyPushTest : public testsupport::EngineTest {};

TEST_F(DailyPushTest, RePushReachesTheInstalledScheduler) {
    ::DailyPushTest::Instance()->RePush();
    ASSERT_NE(::DailyPushTest::DefaultScheduler(), nullptr);
    EXPECT_EQ(::DailyPushTest::DefaultScheduler()->rePushCount(), 1);
    EXPECT_TRUE(mLog.Contains("daily reminders scheduled again"));

    struct Scheduler : IDailyPushScheduler {
        void RePush() override { ++count; }
        int count = 0;
    };
    auto scheduler = std::make_shared<Scheduler>();
    ::DailyPushTest::SetScheduler(scheduler);
    ::DailyPushTest::Instance()->RePush();
    ::DailyPushTest::Instance()->RePush();
    EXPECT_EQ(scheduler->count, 2);
    EXPECT_EQ(::DailyPushTest::DefaultScheduler(), nullptr);

    engine::Engine::Reset();
    ::DailyPushTest::Instance()->RePush();
    EXPECT_EQ(scheduler->count, 2);
    EXPECT_EQ(::DailyPushTest::DefaultScheduler()->rePushCount(), 1);
}

}  // namespace
