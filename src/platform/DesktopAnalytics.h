#pragma once
// Desktop stand-ins of the analytics services. Every leg writes to one analytics sink (the JSON-lines writer,
// JsonLinesAnalyticsClient.h, or a RecordingAnalyticsSink in tests) with its service name:
//   "attribution"  DesktopAttributionClient: "additional_data", "start", "event" (texts); the install's
//                  conversion data is the setting's "conversionData" object, handed over a frame after Start
//   "tracking"     DesktopEventTrackingClient: "event" (with the super properties under the event's own),
//                  "first_event" once per check id, "user_set", "user_set_once" (only names never set),
//                  "super_properties"; nothing while tracking is off
// DesktopAnalyticsPlatform answers the dependency check with the setting's "dependencies" ("available" unless
// set), worked out on a worker thread and answered on the main thread. DesktopRemoteConfigSource reads a JSON
// object on a worker thread from a file (default "remote_config.json" in the data folder; a relative path is
// taken in the data folder) or an http(s) URL (through engine::WebRequest). DesktopTrackingAuthorization
// answers 0 (not determined) and a request changes nothing unless a test scripts the answer.
//
// Settings come from "DesktopAnalytics" (DesktopSettings.h); the ids are fake and reach no log or line.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsPlatform.h"
#include "platform/AttributionClient.h"
#include "platform/EventTrackingClient.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "platform/NotificationClient.h"

namespace engine {
class WebRequest;
}

namespace platform {

class DesktopAttributionClient : public IAttributionClient {
public:
    DesktopAttributionClient(std::shared_ptr<IAnalyticsSink> sink, nlohmann::json settings);
    void SetAdditionalData(const std::map<std::string, std::string>& data) override;
    void Start() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void SetConversionDataCallback(ConversionCallback callback) override { mConversion = std::move(callback); }
    bool started() const { return mStarted; }

private:
    std::shared_ptr<IAnalyticsSink> mSink;
    nlohmann::json mSettings;
    ConversionCallback mConversion;
    bool mStarted = false;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

class DesktopEventTrackingClient : public IEventTrackingClient {
public:
    DesktopEventTrackingClient(std::shared_ptr<IAnalyticsSink> sink, nlohmann::json settings);
    void Track(const std::string& name, const nlohmann::json& properties) override;
    void TrackFirst(const std::string& name, const nlohmann::json& properties, const std::string& firstCheckId) override;
    void UserSet(const nlohmann::json& properties) override;
    void UserSetOnce(const nlohmann::json& properties) override;
    void SetSuperProperties(const nlohmann::json& properties) override;
    nlohmann::json SuperProperties() const override { return mSuper; }
    void EnableTracking(bool enabled) override { mEnabled = enabled; }
    std::string DistinctId() const override { return mDistinctId; }
    std::string DeviceId() const override { return mDeviceId; }
    // The user properties as set so far.
    const nlohmann::json& userProperties() const { return mUser; }

private:
    void Write(const std::string& kind, const std::string& name, const nlohmann::json& params);

    std::shared_ptr<IAnalyticsSink> mSink;
    nlohmann::json mSuper = nlohmann::json::object();
    nlohmann::json mUser = nlohmann::json::object();
    bool mEnabled = true;
    std::string mDistinctId;
    std::string mDeviceId;
};

class DesktopAnalyticsPlatform : public IAnalyticsPlatform {
public:
    explicit DesktopAnalyticsPlatform(nlohmann::json settings) : mSettings(std::move(settings)) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;

private:
    nlohmann::json mSettings;
};

class DesktopRemoteConfigSource : public IRemoteConfigSource {
public:
    static constexpr const char* kDefaultFile = "remote_config.json";

    // `source`: a file path or an http(s) URL; empty: the default file in the data folder. The default file
    // is optional (its absence is logged as information); any other source that cannot be read is a warning.
    explicit DesktopRemoteConfigSource(std::string source = {});
    ~DesktopRemoteConfigSource() override;
    void Fetch(double cacheExpirySeconds, std::function<void(RemoteFetchStatus)> onDone) override;
    RemoteFetchStatus lastFetchStatus() const override { return mStatus; }
    nlohmann::json Values() const override { return mValues; }
    // The URL or path as it may be logged (a URL without its query and fragment).
    std::string LoggedSource() const;

private:
    void Finish(std::optional<nlohmann::json> values, const std::string& why,
                const std::function<void(RemoteFetchStatus)>& onDone, bool expected = false);

    std::string mSource;
    bool mDefaultSource = false;
    RemoteFetchStatus mStatus = RemoteFetchStatus::Pending;
    nlohmann::json mValues = nlohmann::json::object();
    std::shared_ptr<engine::WebRequest> mRequest;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

class DesktopTrackingAuthorization : public ITrackingAuthorization {
public:
    int Status() const override { return mStatus; }
    // Without a scripted answer nothing changes: a desktop has no authorisation prompt.
    void Request() override {
        if (scriptedAnswer) mStatus = *scriptedAnswer;
    }
    std::optional<int> scriptedAnswer;

private:
    int mStatus = 0;
};

// A URL without its query and fragment, for logs.
std::string UrlForLog(const std::string& url);

}  // namespace platform
