#pragma once
// The app-open and splash ad drivers and the daily reminders, put in place once at start-up:
//
//   EngagementServices::Install({appOpenClient, splashClient, notificationClient});
//
// Install keeps the three outside clients for the components that drive them, registers their template
// components ("DailyPushTest", "DailyPushNotify", "DailyPush", "AndroidCallback", "IOSCallback",
// "OpenAdEventer", "OpenAdManager", "OpenAdPlayer", "SplashOpenAd") and gives every persistent main object
// (MainScript) made afterwards the reminder scheduler "DailyPushTest", so reminders are scheduled from the
// first start. The other components sit on no shipped scene: a second scheduler would post every reminder
// twice, and the facade's mediation client already shows the cold-start and return app-open ads.
//
// The ids of the ad units are settings: "Setting/OpenAds" ({"appOpenUnits": [three ids], "splashAppId",
// "splashSlotId"}); a missing or short setting leaves ids empty (logged). Engine::Reset forgets the clients.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/AppOpenAdClient.h"
#include "platform/NotificationClient.h"
#include "platform/SplashAdClient.h"

namespace engine {
class GameObject;
}

struct EngagementClients {
    std::shared_ptr<platform::IAppOpenAdClient> appOpen;
    std::shared_ptr<platform::ISplashAdClient> splash;
    std::shared_ptr<platform::INotificationClient> notifications;
};

struct OpenAdSettings {
    std::vector<std::string> appOpenUnits;  // three, tried in turn
    std::string splashAppId;
    std::string splashSlotId;
};

class EngagementServices {
public:
    EngagementServices() = delete;

    static void Install(EngagementClients clients);
    static const EngagementClients& clients();
    // Clients for tests and tools that place the components themselves (no persistent set-up).
    static void SetClients(EngagementClients clients);
    // The unit settings, read once per run.
    static const OpenAdSettings& settings();

    static void RegisterComponents();
    static void AddPersistentComponents(engine::GameObject& main);
};
