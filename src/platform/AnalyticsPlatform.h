#pragma once
// The mobile analytics platform besides its events (AnalyticsClient.h): the check of its dependencies and its
// remote configuration. Both answer on the main thread at a frame step after the work ran on a worker thread.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

// "available", "disabled", "invalid", "missing", "other".
std::string_view DependencyStatusName(DependencyStatus status);
// The status of one of those names; UnavailableOther for any other text.
DependencyStatus DependencyStatusFromText(std::string_view text);

class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
};

enum class RemoteFetchStatus { Success, Failure, Throttled, Pending };

// The remote configuration: a fetch, then the keys and values of the last successful fetch.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    // `onDone` gets the fetch's status; the values read afterwards are the fetched ones when it succeeded.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(RemoteFetchStatus)> onDone) = 0;
    virtual RemoteFetchStatus lastFetchStatus() const = 0;
    // The active keys and values (a JSON object of texts, numbers and booleans).
    virtual nlohmann::json Values() const = 0;
};

}  // namespace platform
