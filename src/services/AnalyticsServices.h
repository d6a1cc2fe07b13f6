#pragma once
// The analytics and platform services of the game, put in place once at start-up:
//
//   AnalyticsServices::Install({events, attribution, tracking, platform, remoteConfig, authorization, settings});
//
// Install makes AnalyticEventSender the analytics client behind AnalyticHelper (the analytics platform's leg
// waits for FirebaseSDK's READY, the attribution leg does not), sends AnalyticDataHelper's events to the
// event-tracking client, answers the start-up's analytics slots (AnalyticHelper's Initialize, the table
// tracking, the platform's readiness, the tracking-consent status) and registers the template components
// "AnalyticHelper", "AnalyticDataHelper", "FirebaseSDK", "RemoteData", "ATTManager", "AttManagerUI" and
// "AndroidTool". Every persistent main object (MainScript) made afterwards gets them: a child "Services"
// holding the first five but "AnalyticDataHelper", which goes on the main object's tracking child
// ("SDKManager/EventTracking", made inactive when the template lacks it) that the boot activates.
//
// The components reach their outside clients through clients(); a client left empty makes its leg do
// nothing (logged once where it matters). Engine::Reset forgets the clients. Main thread only.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsClient.h"
#include "platform/AnalyticsPlatform.h"
#include "platform/AttributionClient.h"
#include "platform/EventTrackingClient.h"
#include "platform/NotificationClient.h"

namespace engine {
class GameObject;
}

struct AnalyticsServiceClients {
    std::shared_ptr<platform::IAnalyticsClient> platformEvents;  // the analytics platform's event leg
    std::shared_ptr<platform::IAttributionClient> attribution;
    std::shared_ptr<platform::IEventTrackingClient> tracking;
    std::shared_ptr<platform::IAnalyticsPlatform> platform;  // the dependency check
    std::shared_ptr<platform::IRemoteConfigSource> remoteConfig;
    std::shared_ptr<platform::ITrackingAuthorization> trackingAuthorization;
    // "trackingSwitchHost", "trackingSwitchBucket" (the remote tracking switch) and "geolocationEndpoint"
    // (the country lookup); each empty by default, which sends no request.
    nlohmann::json settings = nlohmann::json::object();
};

class AnalyticsServices {
public:
    AnalyticsServices() = delete;

    static void Install(AnalyticsServiceClients clients);
    static const AnalyticsServiceClients& clients();
    static bool installed();
    // A text setting of clients().settings ("" when absent or not a text).
    static std::string Setting(const char* name);

    // Registers the template components (once per process).
    static void RegisterComponents();
    // Adds the persistent components to a main object (what Install arranges for every MainScript).
    static void AddPersistentComponents(engine::GameObject& main);
};
