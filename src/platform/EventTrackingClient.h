#pragma once
// The event-tracking service: events with properties, first-time events, user properties (set and set
// once), super properties sent with every event, a switch for tracking, and the ids it knows the user by.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class IEventTrackingClient {
public:
    virtual ~IEventTrackingClient() = default;
    // `properties` is a JSON object (may be empty).
    virtual void Track(const std::string& name, const nlohmann::json& properties) = 0;
    // Sent once per `firstCheckId` (the event name when empty).
    virtual void TrackFirst(const std::string& name, const nlohmann::json& properties,
                            const std::string& firstCheckId) = 0;
    virtual void UserSet(const nlohmann::json& properties) = 0;
    virtual void UserSetOnce(const nlohmann::json& properties) = 0;
    virtual void SetSuperProperties(const nlohmann::json& properties) = 0;
    virtual nlohmann::json SuperProperties() const = 0;
    virtual void EnableTracking(bool enabled) = 0;
    virtual std::string DistinctId() const = 0;
    virtual std::string DeviceId() const = 0;
};

}  // namespace platform
