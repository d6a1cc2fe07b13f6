#include "core/AnalyticDataHelper.h"

#include <memory>
#include <string>
#include <vector>

#include "core/InMemoryAnalyticsTracker.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

class AnalyticDataHelper : public testsupport::EngineTest {};

TEST_F(AnalyticDataHelper, TrackLogsTheNameAndHandsTheEventOn) {
    ::AnalyticDataHelper::Track("unlock_item", {{"item_id", int64_t{4003}}, {"unlock_type", std::string("ad")}});
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "unlock_item"));
    const auto& events = ::AnalyticDataHelper::DefaultTracker()->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "unlock_item");
    EXPECT_EQ(std::get<int64_t>(events[0].properties.at("item_id")), 4003);
    EXPECT_EQ(std::get<std::string>(events[0].properties.at("unlock_type")), "ad");
}

TEST_F(AnalyticDataHelper, SwitchedOffItDoesNothingUntilReset) {
    ::AnalyticDataHelper::SetTrackingOn(false);
    ::AnalyticDataHelper::Track("quiet");
    EXPECT_FALSE(mLog.Contains("quiet"));
    EXPECT_TRUE(::AnalyticDataHelper::DefaultTracker()->events().empty());
    engine::Engine::Reset();
    EXPECT_TRUE(::AnalyticDataHelper::IsTrackingOn());
}

TEST_F(AnalyticDataHelper, AnInstalledTrackerReceivesTheEvents) {
    struct Recorder : IAnalyticsTracker {
        void Track(const std::string& name, const AnalyticProperties&) override { names.push_back(name); }
        std::vector<std::string> names;
    };
    auto recorder = std::make_shared<Recorder>();
    ::AnalyticDataHelper::SetTracker(recorder);
    EXPECT_EQ(::AnalyticDataHelper::DefaultTracker(), nullptr);
    ::AnalyticDataHelper::Track("a");
    ::AnalyticDataHelper::Track("b");
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnalyticDataHelper, TheInMemoryTrackerKeepsTheNewestEvents) {
    InMemoryAnalyticsTracker tracker(2);
    tracker.Track("1", {});
    tracker.Track("2", {});
    tracker.Track("3", {});
    ASSERT_EQ(tracker.events().size(), 2u);
    EXPECT_EQ(tracker.events().front().name, "2");
    EXPECT_EQ(tracker.events().back().name, "3");
}

}  // namespace
