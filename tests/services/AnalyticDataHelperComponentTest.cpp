// The event-tracking service's start: the stored switch, the start's events and properties, the cache's
// flush and the foreground clock.
#include "services/AnalyticDataHelperComponent.h"

#include <gtest/gtest.h>

#include "AnalyticDataHelperComponentFixture.h"
#include "engine/core/World.h"

namespace {

using helpertest::AnalyticDataHelperComponentTest;

// Follows the tracking service from its stored switch through its start to the pause and quit
// events. MakeReadyMain activates the tracking child and runs the frames in which it starts;
// InitTableTrack later releases what was cached before that. The tests read the outcome from the
// sink, and clear it when the start's own records would get in the way. With the switch at 0
// neither step sends anything.
TEST_F(AnalyticDataHelperComponentTest, TheFirstRunStoresTheSwitchAndStartsTheService) {
    MakeReadyMain();
    EXPECT_EQ(AnalyticDataHelperComponent::IsOpenState(), 1);
    EXPECT_TRUE(AnalyticDataHelper::IsStart());
    // Each entry is kind, space, name; the user property records have no name, which leaves the
    // trailing space.
    const std::vector<std::string> start{"first_event device_active", "user_set_once ", "user_set ",
                                         "event game_start", "event kestra_open"};
    EXPECT_EQ(Tracked(), start);
    EXPECT_EQ(Params("event", "kestra_open")["kestra_resume_from_background"], false);
    EXPECT_TRUE(Params("event", "game_start")["is_first"].is_boolean());
    // The log may say that an id was set, but must not contain the id itself.
    EXPECT_TRUE(mLog.Contains("device id set True"));
    EXPECT_FALSE(mLog.Contains("fake-device"));
    EXPECT_FALSE(mLog.Contains("fake-distinct"));

    // The new run gets a fresh sink, so the list below holds this run's records alone.
    NextRun();
    MakeReadyMain();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"user_set_once ", "user_set ", "event game_start",
                                                   "event kestra_open"}))
        << "no first-time event on a later run";
}

TEST_F(AnalyticDataHelperComponentTest, SwitchedOffNothingIsSentAndTheCacheIsKept) {
    // The switch is stored before the object exists, so the start finds it off.
    AnalyticDataHelperComponent::SetIsOpenState(0);
    MakeReadyMain();
    AnalyticDataHelper::Track("dropped");
    AnalyticDataHelper::TrackOrCache("kept", {{"n", int64_t{1}}});
    // While the service is not started, this call must leave the cached event in place.
    AnalyticDataHelper::ClearCache();
    InitTableTrack();
    Frames(3);
    EXPECT_FALSE(AnalyticDataHelper::IsStart());
    EXPECT_TRUE(Tracked().empty());
    EXPECT_TRUE(Names("attribution", "start").empty());
    ASSERT_EQ(AnalyticDataHelper::CachedEvents().size(), 1u);
    EXPECT_EQ(AnalyticDataHelper::CachedEvents()[0].name, "kept");
}

TEST_F(AnalyticDataHelperComponentTest, EventsCachedBeforeTheStartGoOutInOrderAtTheTableTracking) {
    engine::GameObject* main = MakeMain();
    TrackingChild(main)->SetActive(true);  // created: tracking on, not started
    AnalyticDataHelper::TrackOrCache("first", {{"n", int64_t{1}}});
    AnalyticDataHelper::TrackOrCache("second");
    EXPECT_EQ(AnalyticDataHelper::CachedEvents().size(), 2u);
    Frames(1);
    // Clearing after the start frame proves the flush belongs to InitTableTrack: events sent by
    // the start itself would be missing from the check below.
    sink->records.clear();
    InitTableTrack();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"event first", "event second"}));
    EXPECT_EQ(Params("event", "first")["n"], 1);
    EXPECT_TRUE(AnalyticDataHelper::CachedEvents().empty());
    AnalyticDataHelper::TrackOrCache("third");
    EXPECT_EQ(Tracked().back(), "event third") << "after the start it sends at once";
}

TEST_F(AnalyticDataHelperComponentTest, EachForegroundStretchIsTrackedAtItsPause) {
    SetLocalTime(2026, 3, 7);
    MakeReadyMain();
    sink->records.clear();
    const double stretches[] = {10, 20};
    for (double seconds : stretches) {
        AdvanceSeconds(seconds);
        engine::World::SendApplicationPause(true);
        // The hour in the background must not count: the next stretch is reported as 20 seconds,
        // not 3620.
        AdvanceSeconds(3600);
        engine::World::SendApplicationPause(false);
    }
    AdvanceSeconds(7);
    // Quitting closes the last stretch without a pause, which gives the third kestra_end with 7
    // seconds.
    engine::World::SendApplicationQuit();
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"event kestra_end", "event kestra_open", "event kestra_end",
                                                   "event kestra_open", "event kestra_end"}));
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 0)["kestra_duration"].get<double>(), 10.0);
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 1)["kestra_duration"].get<double>(), 20.0);
    EXPECT_DOUBLE_EQ(Params("event", "kestra_end", 2)["kestra_duration"].get<double>(), 7.0);
    // The start's own kestra_open was cleared above, so index 0 is the first resume.
    EXPECT_EQ(Params("event", "kestra_open", 0)["kestra_resume_from_background"], true);
    EXPECT_EQ(Params("event", "kestra_open", 1)["kestra_resume_from_background"], true);
}

}  // namespace
