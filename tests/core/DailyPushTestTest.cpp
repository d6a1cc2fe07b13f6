/*
 * Exercises a push component that exists once and hands RePush to an installable scheduler. Until
 * a scheduler is installed, a default one counts the requests and only logs them.
 */
#include "core/DailyPushTest.h"

#include <memory>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"

namespace {

// The fixture shares its name with the component under test, so the tests write ::DailyPushTest
// when they mean the component.
class DailyPushTest : public testsupport::EngineTest {};

TEST_F(DailyPushTest, IsOneComponentKeptAcrossSceneLoads) {
    ::DailyPushTest* instance = ::DailyPushTest::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject()->sceneHandle(), -1);  // survives scene loads
    EXPECT_EQ(::DailyPushTest::Instance(), instance);
    // A second one removes itself at creation.
    EXPECT_EQ(engine::GameObject::Create("another")->AddComponent<::DailyPushTest>(), nullptr);
    EXPECT_EQ(::DailyPushTest::Instance(), instance);
}

TEST_F(DailyPushTest, RePushReachesTheInstalledScheduler) {
    ::DailyPushTest::Instance()->RePush();
    ASSERT_NE(::DailyPushTest::DefaultScheduler(), nullptr);
    EXPECT_EQ(::DailyPushTest::DefaultScheduler()->rePushCount(), 1);
    // The stand-in says what it did: it kept the request and scheduled nothing.
    EXPECT_TRUE(mLog.Contains("no scheduler installed; request kept"));
    EXPECT_FALSE(mLog.Contains("scheduled again"));

    struct Scheduler : IDailyPushScheduler {
        void RePush() override { ++count; }
        int count = 0;
    };
    auto scheduler = std::make_shared<Scheduler>();
    ::DailyPushTest::SetScheduler(scheduler);
    ::DailyPushTest::Instance()->RePush();
    ::DailyPushTest::Instance()->RePush();
    EXPECT_EQ(scheduler->count, 2);
    // Installing a scheduler removes the default one, so the accessor answers null.
    EXPECT_EQ(::DailyPushTest::DefaultScheduler(), nullptr);

    // Reset drops the installed scheduler. Its count stays at 2, and a fresh default starts again
    // from zero.
    engine::Engine::Reset();
    ::DailyPushTest::Instance()->RePush();
    EXPECT_EQ(scheduler->count, 2);
    EXPECT_EQ(::DailyPushTest::DefaultScheduler()->rePushCount(), 1);
}

}  // namespace
