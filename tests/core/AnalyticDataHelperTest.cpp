/*
 * Drives the static analytics helper and reads the results back from the in-memory tracker it uses
 * by default. One group of tests covers direct tracking, the on/off switch and a replaced tracker;
 * the other covers events held back until the start flag is set, user properties and numbers kept
 * as text. Tracker, switches and cache are reached through static functions, so a call in one step
 * changes what later steps see, and the order of calls within a test matters.
 */
#include "core/AnalyticDataHelper.h"

#include <memory>
#include <string>
#include <vector>

#include "core/AdAnalticData.h"
#include "core/CryptoPrefs.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

// The fixture has the same name as the class under test, so test bodies must write
// ::AnalyticDataHelper; the bare name would mean the fixture.
class AnalyticDataHelper : public testsupport::EngineTest {};

TEST_F(AnalyticDataHelper, TrackLogsTheNameAndHandsTheEventOn) {
    ::AnalyticDataHelper::Track("unlock_item", {{"item_id", int64_t{4003}}, {"unlock_type", std::string("ad")}});
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "unlock_item"));
    const auto& events = ::AnalyticDataHelper::DefaultTracker()->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "unlock_item");
    // std::get throws if the property holds another alternative, so the values must be passed as
    // int64_t and std::string, not as int and a literal.
    EXPECT_EQ(std::get<int64_t>(events[0].properties.at("item_id")), 4003);
    EXPECT_EQ(std::get<std::string>(events[0].properties.at("unlock_type")), "ad");
}

TEST_F(AnalyticDataHelper, SwitchedOffItDoesNothingUntilReset) {
    ::AnalyticDataHelper::SetTrackingOn(false);
    ::AnalyticDataHelper::Track("quiet");
    // The switch silences the log line as well as the tracker, so both are checked.
    EXPECT_FALSE(mLog.Contains("quiet"));
    EXPECT_TRUE(::AnalyticDataHelper::DefaultTracker()->events().empty());
    // The switch outlives the calls that follow it; an engine reset is what turns tracking back on
    // here.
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
    // DefaultTracker() answers null once another tracker is installed, so callers may only
    // dereference it while the built-in one is in place.
    EXPECT_EQ(::AnalyticDataHelper::DefaultTracker(), nullptr);
    ::AnalyticDataHelper::Track("a");
    ::AnalyticDataHelper::Track("b");
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnalyticDataHelper, TheInMemoryTrackerKeepsTheNewestEvents) {
    // Capacity 2: the third event pushes out "1", leaving "2" and "3", oldest first.
    InMemoryAnalyticsTracker tracker(2);
    tracker.Track("1", {});
    tracker.Track("2", {});
    tracker.Track("3", {});
    ASSERT_EQ(tracker.events().size(), 2u);
    EXPECT_EQ(tracker.events().front().name, "2");
    EXPECT_EQ(tracker.events().back().name, "3");
}

}  // namespace

namespace {

class AnalyticDataHelperTest : public testsupport::EngineTest {
protected:
    // Event names in the order the default tracker received them. That tracker must still be
    // installed, as the pointer is used unchecked.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : ::AnalyticDataHelper::DefaultTracker()->events()) names.push_back(e.name);
        return names;
    }
};

TEST_F(AnalyticDataHelperTest, TrackOrCacheWaitsForTheStartAndKeepsTheOrder) {
    ::AnalyticDataHelper::TrackOrCache("a", {{"n", int64_t{1}}});
    ::AnalyticDataHelper::TrackOrCache("b");
    EXPECT_TRUE(Sent().empty()) << "not started";
    ::AnalyticDataHelper::SetIsStart(true);
    ::AnalyticDataHelper::TrackOrCache("c");
    // "a" and "b" were held back and still come out ahead of "c". As the check follows "c", it
    // leaves open whether SetIsStart or the next TrackOrCache sends them.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(std::get<int64_t>(::AnalyticDataHelper::DefaultTracker()->events()[0].properties.at("n")), 1);
    EXPECT_TRUE(::AnalyticDataHelper::CachedEvents().empty());

    ::AnalyticDataHelper::SetOpenTrack(false);
    ::AnalyticDataHelper::TrackOrCache("d");
    ::AnalyticDataHelper::ClearCache();
    // "d" goes to the cache instead of the tracker, and ClearCache leaves it there.
    EXPECT_EQ(::AnalyticDataHelper::CachedEvents().size(), 1u) << "switched off the cache is kept";
    ::AnalyticDataHelper::UserSetOnce({{"p", int64_t{1}}});
    ::AnalyticDataHelper::SetThisOpenGameTime(3.5);
    EXPECT_TRUE(::AnalyticDataHelper::DefaultTracker()->userProperties().empty());
    // Still the three events from before the switch: neither "d" nor the game time call added one.
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(AnalyticDataHelperTest, TheCacheIsBoundedWithOneWarning) {
    for (size_t i = 0; i < ::AnalyticDataHelper::kCacheLimit + 5; ++i)
        ::AnalyticDataHelper::TrackOrCache("e" + std::to_string(i));
    EXPECT_EQ(::AnalyticDataHelper::CachedEvents().size(), ::AnalyticDataHelper::kCacheLimit);
    // Names count from e0, so a last name of e999 means 1000 are kept; e1000 to e1004 are lost. A
    // full cache refuses new events, where the in-memory tracker drops its oldest.
    EXPECT_EQ(::AnalyticDataHelper::CachedEvents().back().name, "e999");
    // Five events are refused but only the first refusal is logged.
    EXPECT_EQ(mLog.Count("later ones are dropped"), 1);
}

TEST_F(AnalyticDataHelperTest, UserPropertiesAndTheForegroundTime) {
    ::AnalyticDataHelper::SetUserProperty(UserProperty::total_star, int64_t{12});
    ::AnalyticDataHelper::UserSetOnce({{"total_star", int64_t{1}}, {"first", std::string("x")}});
    const auto& user = ::AnalyticDataHelper::DefaultTracker()->userProperties();
    // The first write goes by enumerator and the second by text, so this also shows that the
    // enumerator's name is the property key.
    EXPECT_EQ(std::get<int64_t>(user.at("total_star")), 12) << "set once keeps what is set";
    EXPECT_EQ(std::get<std::string>(user.at("first")), "x");
    ::AnalyticDataHelper::SetThisOpenGameTime(12.5);
    const auto& last = ::AnalyticDataHelper::DefaultTracker()->events().back();
    // Setting the game time sends an event of its own, with the seconds as a double.
    EXPECT_EQ(last.name, "kestra_end");
    EXPECT_DOUBLE_EQ(std::get<double>(last.properties.at("kestra_duration")), 12.5);
    ::AnalyticDataHelper::Track(Event_DataType::page_show);
    EXPECT_EQ(Sent().back(), "page_show");
}

TEST_F(AnalyticDataHelperTest, DoublesReadBackExactly) {
    // Compared with EXPECT_EQ, not with a tolerance: the stored text must carry enough digits to
    // rebuild the same double, even for 1/3 or a tiny negative value.
    const double values[] = {0.1, 1.0 / 3.0, -2.5e-300, 123456789.123456789, 0.0};
    for (double v : values) {
        ::AnalyticDataHelper::SetDouble("d", v);
        EXPECT_EQ(::AnalyticDataHelper::GetDouble("d"), v) << ::AnalyticDataHelper::DoubleToString(v);
    }
    EXPECT_EQ(::AnalyticDataHelper::GetDouble("never", 7.25), 7.25);
    EXPECT_EQ(::AnalyticDataHelper::GetDouble("never"), 0.0);
    CryptoPrefs::SetString("empty", "");
    // The default is for a missing entry only; one that is present but empty reads as 0.
    EXPECT_EQ(::AnalyticDataHelper::GetDouble("empty", 7.25), 0.0);
    CryptoPrefs::SetString("bad", "1.5x");
    // The whole text has to parse: "1.5x" gives 0, not the leading 1.5.
    EXPECT_EQ(::AnalyticDataHelper::GetDouble("bad", 7.25), 0.0);
}

TEST_F(AnalyticDataHelperTest, AnAdEventsPropertyMap) {
    const AdAnalticData data("SongListWnd", 3, 1);
    const AnalyticProperties plain = data.GetPostData();
    // Without a reason the map has just three entries; "fail_reason" appears only when one is
    // passed.
    EXPECT_EQ(plain.size(), 3u);
    EXPECT_EQ(std::get<std::string>(plain.at("page")), "SongListWnd");
    EXPECT_EQ(std::get<int64_t>(plain.at("event_situation")), 3);
    EXPECT_EQ(std::get<int64_t>(plain.at("ads_type")), 1);
    EXPECT_EQ(std::get<std::string>(data.GetPostData("no_fill").at("fail_reason")), "no_fill");
}

}  // namespace
