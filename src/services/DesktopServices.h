#pragma once
// Start-up of the outside services on the desktop: the ad callback executor goes into its start-up slot, the
// one analytics writer (platform/JsonLinesAnalyticsClient.h) takes every analytics leg (the analytics
// platform's events through AnalyticHelper, attribution, event tracking through AnalyticDataHelper, the
// social platform's client), the activity stand-in gets the notification schedule, and the desktop stand-ins
// of the other outside clients are made for the layers that drive them (clients()); the app-open, splash and
// notification clients go to the reminder and app-open drivers (EngagementServices.h), and the ad facade is
// made with the boot over the simulated mediation client and native-ad connector (AdServices.h).
//
// The app calls Install once at start-up, after the data folder is chosen; Engine::Shutdown releases the
// clients, and Engine::Reset puts the core's recording defaults back in its slots.
#include <memory>

#include "platform/DesktopAdClients.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopMediationClient.h"
#include "services/DesktopNotifications.h"

class DesktopServices {
public:
    DesktopServices() = delete;

    struct Clients {
        std::shared_ptr<platform::JsonLinesAnalyticsClient> analytics;
        std::shared_ptr<platform::DesktopAttributionClient> attribution;
        std::shared_ptr<platform::DesktopEventTrackingClient> tracking;
        std::shared_ptr<platform::DesktopAnalyticsPlatform> analyticsPlatform;
        std::shared_ptr<platform::DesktopRemoteConfigSource> remoteConfig;
        std::shared_ptr<DesktopNotifications> notifications;
        std::shared_ptr<platform::DesktopTrackingAuthorization> trackingAuthorization;
        std::shared_ptr<platform::DesktopMediationClient> mediation;
        std::shared_ptr<platform::DesktopNativeAdConnector> nativeAds;
        std::shared_ptr<platform::DesktopAppOpenAdClient> appOpenAds;
        std::shared_ptr<platform::DesktopSplashAdClient> splashAds;
    };

    static void Install();
    // The installed clients (all empty before Install and after shutdown).
    static const Clients& clients();
};
