#pragma once
// The analytics services over the desktop clients, every leg writing to one RecordingAnalyticsSink; the
// analytics platform's dependency answer and the remote configuration are scripted. Install again after each
// Relaunch (a launch forgets the installed clients).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "platform/DesktopAnalytics.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "services/AnalyticsServices.h"
#include "services/FirebaseSDK.h"
#include "support/JsonSupport.h"
#include "support/TestSupport.h"

namespace testsupport {

// Answers the dependency check with `answer`, from a worker thread when `fromWorker`.
class ScriptedPlatform : public platform::IAnalyticsPlatform {
public:
    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> onDone) override {
        ++checks;
        if (fromWorker) std::thread([onDone, a = answer] { onDone(a); }).join();
        else pending = [onDone, a = answer] { onDone(a); };
    }
    platform::DependencyStatus answer = platform::DependencyStatus::Available;
    bool fromWorker = true;
    std::function<void()> pending;  // a main-thread answer, given when the test calls it
    int checks = 0;
};

// A fetch that ends when the test says so, with the values and the status it was given.
class ScriptedRemoteConfig : public platform::IRemoteConfigSource {
public:
    void Fetch(double, std::function<void(platform::RemoteFetchStatus)> onDone) override {
        ++fetches;
        mOnDone = std::move(onDone);
        if (answerAtOnce) Finish();
    }
    void Finish() {
        if (!mOnDone) return;
        mStatus = status;
        auto done = std::move(mOnDone);
        mOnDone = nullptr;
        done(mStatus);
    }
    platform::RemoteFetchStatus lastFetchStatus() const override { return mStatus; }
    nlohmann::json Values() const override { return values; }

    nlohmann::json values = nlohmann::json::object();
    platform::RemoteFetchStatus status = platform::RemoteFetchStatus::Failure;  // offline
    bool answerAtOnce = true;
    int fetches = 0;

private:
    std::function<void(platform::RemoteFetchStatus)> mOnDone;
    platform::RemoteFetchStatus mStatus = platform::RemoteFetchStatus::Pending;
};

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest();
    void SetUp() override;

    void Install();

    // A launch on the same data folder: what was stored is saved first, as the game does when it goes away.
    void NextRun();

    // An object carrying the persistent components, as the main object does.
    engine::GameObject* MakeMain();
    engine::GameObject* TrackingChild(engine::GameObject* main);
    // The main object with the platform READY and the tracking child active (started at the next frame).
    engine::GameObject* MakeReadyMain();

    // Records of one service and kind, names in order.
    std::vector<std::string> Names(const std::string& service, const std::string& kind = "event") const;

    // Local noon of a day, as the injected clock.
    static void SetLocalTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    static void SetUtcTicks(int64_t ticks);
    static void AdvanceSeconds(double seconds);

    // The platform's event leg, written to the same sink as "platform" lines.
    class SinkEvents : public platform::IAnalyticsClient {
    public:
        explicit SinkEvents(std::shared_ptr<platform::IAnalyticsSink> s) : mSink(std::move(s)) {}
        void LogEvent(const std::string& name, const platform::AnalyticsParams* params, bool) override {
            mSink->Write({0, "platform", "event", name, platform::AnalyticsParamsJson(params)});
        }

    private:
        std::shared_ptr<platform::IAnalyticsSink> mSink;
    };

    nlohmann::json settings = {{"distinctId", "fake-distinct"},
                               {"deviceId", "fake-device"},
                               {"conversionData", {{"af_status", "Non-organic"}, {"af_channel", "ch"},
                                                   {"media_source", "src"}}}};
    std::shared_ptr<ScriptedPlatform> dependencies = std::make_shared<ScriptedPlatform>();
    std::shared_ptr<ScriptedRemoteConfig> remote = std::make_shared<ScriptedRemoteConfig>();
    std::shared_ptr<platform::RecordingAnalyticsSink> sink;
    std::shared_ptr<platform::DesktopAttributionClient> attribution;
    std::shared_ptr<platform::DesktopEventTrackingClient> tracking;
    std::shared_ptr<platform::DesktopTrackingAuthorization> authorization;
    static inline std::shared_ptr<int64_t> sClock;
};

}  // namespace testsupport
