// The analytics services fixture's set-up over the desktop clients, compiled once for the test files that share it.
#include "AnalyticsFixture.h"

namespace testsupport {

// Builds the analytics services over desktop clients and gives the tests a clock they move by
// hand. SetUp installs once, NextRun installs again after a relaunch, and MakeMain or
// MakeReadyMain then create the object that carries the components. The clients share one sink,
// which Names reads.
AnalyticsTest::AnalyticsTest() = default;

void AnalyticsTest::SetUp() {
    EngineTest::SetUp();
    Install();
}

// Each call makes a new sink and new clients, so earlier records are gone; the scripted platform
// and remote configuration are reused and keep their state.
void AnalyticsTest::Install() {
    sink = std::make_shared<platform::RecordingAnalyticsSink>();
    attribution = std::make_shared<platform::DesktopAttributionClient>(sink, settings);
    tracking = std::make_shared<platform::DesktopEventTrackingClient>(sink, settings);
    authorization = std::make_shared<platform::DesktopTrackingAuthorization>();
    AnalyticsServices::Install({std::make_shared<SinkEvents>(sink), attribution, tracking, dependencies, remote,
                                authorization, settings});
}

void AnalyticsTest::NextRun() {
    engine::PlayerPrefs::Save();
    Relaunch();
    Install();
}

// Runs no frame, so a test can still act between creation and start.
engine::GameObject* AnalyticsTest::MakeMain() {
    engine::GameObject* main = engine::GameObject::Create("MainScript");
    AnalyticsServices::AddPersistentComponents(*main);
    return main;
}

engine::GameObject* AnalyticsTest::TrackingChild(engine::GameObject* main) {
    return main->transform()->Find("SDKManager/EventTracking")->gameObject();
}

engine::GameObject* AnalyticsTest::MakeReadyMain() {
    engine::GameObject* main = MakeMain();
    TrackingChild(main)->SetActive(true);
    Frames(2);
    return main;
}

std::vector<std::string> AnalyticsTest::Names(const std::string& service, const std::string& kind) const {
    std::vector<std::string> names;
    for (const auto& r : sink->records)
        if (r.service == service && r.kind == kind) names.push_back(r.name);
    return names;
}

void AnalyticsTest::SetLocalTime(int year, int month, int day, int hour, int minute, int second) {
    // Converted from local time, so the tests see the same local date in whatever time zone they
    // run.
    const engine::DateTime local(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
    SetUtcTicks(local.ToUniversalTime().Ticks());
}

void AnalyticsTest::SetUtcTicks(int64_t ticks) {
    // The clock function and sClock share this counter, which is how AdvanceSeconds moves the time
    // the engine reads.
    auto clock = std::make_shared<int64_t>(ticks);
    sClock = clock;
    engine::DateTime::SetClock([clock] { return *clock; });
}

// Needs SetLocalTime or SetUtcTicks first, since sClock is empty until then.
void AnalyticsTest::AdvanceSeconds(double seconds) {
    *sClock += static_cast<int64_t>(seconds * engine::DateTime::TicksPerSecond);
}
}  // namespace testsupport
