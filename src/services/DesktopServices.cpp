/*
 * Builds the desktop's outside clients and hands them to the layers that use them. One static
 * Clients record keeps shared references, filled by Install and read through clients(). The order
 * in Install matters: the analytics writer comes before the clients that write through it, and
 * each group is created before the installer that receives it. A shutdown hook empties the record
 * again.
 */
#include "services/DesktopServices.h"

#include <string>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "engine/core/Loop.h"
#include "platform/AndroidBridge.h"
#include "platform/DesktopSettings.h"
#include "services/AdServices.h"
#include "services/AdsEventExecutor.h"
#include "services/AnalyticsServices.h"
#include "services/DesktopAnalyticsServices.h"
#include "services/EngagementServices.h"

namespace {

DesktopServices::Clients& Installed() {
    // A function-local static is built at first use, so it does not depend on the initialization
    // order of other source files.
    static DesktopServices::Clients clients;
    return clients;
}

}  // namespace

const DesktopServices::Clients& DesktopServices::clients() { return Installed(); }

void DesktopServices::Install() {
    // The static initializer runs once, so a repeated Install adds no second hook. The hook drops
    // only this record's references; a client that another layer still shares lives until that
    // layer lets go.
    static const int shutdownHook = engine::Engine::AddShutdownHook([] { Installed() = Clients{}; });
    (void)shutdownHook;
    Clients& c = Installed();
    const nlohmann::json analyticsSettings = platform::DesktopSettings::Load("DesktopAnalytics");

    // Attribution, tracking and the social client all receive this same writer, so it must exist
    // before them.
    c.analytics = std::make_shared<platform::JsonLinesAnalyticsClient>();
    c.attribution = std::make_shared<platform::DesktopAttributionClient>(c.analytics, analyticsSettings);
    c.tracking = std::make_shared<platform::DesktopEventTrackingClient>(c.analytics, analyticsSettings);
    StartupServices::SocialClient().Set(std::make_shared<DesktopSocialAppClient>(c.analytics));
    c.analyticsPlatform = std::make_shared<platform::DesktopAnalyticsPlatform>(analyticsSettings);
    const auto remote = analyticsSettings.find("remoteConfig");
    // Reading a JSON value of another type as a string would throw, hence the type test; a missing
    // or non-string setting passes an empty string.
    c.remoteConfig = std::make_shared<platform::DesktopRemoteConfigSource>(
        remote != analyticsSettings.end() && remote->is_string() ? remote->get<std::string>() : std::string());
    c.trackingAuthorization = std::make_shared<platform::DesktopTrackingAuthorization>();

    // ---- analytics services: the event sender behind AnalyticHelper, the tracking tracker, the boot's slots
    AnalyticsServices::Install({c.analytics, c.attribution, c.tracking, c.analyticsPlatform, c.remoteConfig,
                                c.trackingAuthorization, analyticsSettings});

    StartupServices::AdsEvents().Set(std::make_shared<AdsEventExecutorService>());
    // The constructor reads the stored schedule, so the data folder must be settled by now. The
    // activity and the engagement services get this same object, which keeps both kinds of
    // reminder in one list.
    c.notifications = std::make_shared<DesktopNotifications>();
    if (auto* activity = platform::AndroidBridge::currentActivity()) activity->SetNotifications(c.notifications);
    c.mediation = std::make_shared<platform::DesktopMediationClient>();
    c.nativeAds = std::make_shared<platform::DesktopNativeAdConnector>();
    c.appOpenAds = std::make_shared<platform::DesktopAppOpenAdClient>();
    c.splashAds = std::make_shared<platform::DesktopSplashAdClient>();
    EngagementServices::Install({c.appOpenAds, c.splashAds, c.notifications});
    // The ad facade with the mediation network over the simulated client, made with the boot.
    AdServices::Install(c.mediation, c.nativeAds);
}
