/*
 * Wires the outside clients into the core helpers, the start-up slots and the persistent main
 * object. Install stores the clients in one shared State, builds the adapters over them and hooks
 * the creation of main objects; AddPersistentComponents then attaches the components to each one.
 * The adapters in the anonymous namespace let the boot reach components through their instance
 * references without knowing their types. Install has to run before a MainScript is made for that
 * object to receive the components through the hook.
 */
#include "services/AnalyticsServices.h"

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Loop.h"
#include "game/MainScript.h"
#include "services/ATTManager.h"
#include "services/AnalyticDataHelperComponent.h"
#include "services/AnalyticEventSender.h"
#include "services/AnalyticHelperComponent.h"
#include "services/AndroidTool.h"
#include "services/AttManagerUI.h"
#include "services/DesktopAnalyticsServices.h"
#include "services/FirebaseSDK.h"
#include "services/RemoteDataComponent.h"

namespace {

struct State {
    AnalyticsServiceClients clients;
    bool installed = false;
};

// The state is tied to the engine's lifetime, so a reset brings back empty clients and installed =
// false.
State& S() { return engine::ResetWithEngine<State>(); }

// The boot's two calls: AnalyticHelper's Initialize and the table tracking.
class AnalyticsSetup : public IAnalyticsSetup {
public:
    void Initialize() override {
        if (AnalyticHelperComponent* helper = AnalyticHelperComponent::instance.get()) helper->Initialize();
        else GameLog::Warn("AnalyticHelper: no instance to initialise");
    }
    void InitTableTrack() override {
        // Without the component there is no table tracking to set up, and the cache is cleared in
        // its place.
        if (AnalyticDataHelperComponent* helper = AnalyticDataHelperComponent::instance.get()) helper->InitTableTrack();
        else AnalyticDataHelper::ClearCache();
    }
};

// The analytics platform as the boot sees it: ready once FirebaseSDK is, its platform-only events, and the
// tracking-consent status.
class PlatformStatus : public IPlatformStatus {
public:
    bool IsReady() const override { return FirebaseSDK::Status() == FirebaseStatus::READY; }
    void LogEvent(const std::string& name) override {
        // Copying the shared pointer keeps the client alive for the whole call, even if the stored
        // clients are replaced during it.
        auto events = AnalyticsServices::clients().platformEvents;
        if (IsReady() && events) events->LogEvent(name, nullptr, false);
    }
    int TrackingConsentStatus() const override { return ATTManager::GetAuthorizationTrackingStatus(); }
};

// Returns the transform that carries the event tracking and creates whichever levels of the path
// are missing. An existing child comes back with its active state untouched; a new one is switched
// off before the caller adds its component.
engine::Transform* TrackingChild(engine::GameObject& main) {
    if (engine::Transform* child = main.transform()->Find("SDKManager/EventTracking")) return child;
    engine::Transform* sdk = main.transform()->Find("SDKManager");
    if (!sdk) sdk = engine::GameObject::Create("SDKManager", main.transform())->transform();
    engine::GameObject* tracking = engine::GameObject::Create("EventTracking", sdk);
    tracking->SetActive(false);
    return tracking->transform();
}

}  // namespace

const AnalyticsServiceClients& AnalyticsServices::clients() { return S().clients; }
bool AnalyticsServices::installed() { return S().installed; }

std::string AnalyticsServices::Setting(const char* name) {
    const nlohmann::json& settings = S().clients.settings;
    // Settings that are not an object, such as null or an array, read as if every name were
    // absent.
    if (!settings.is_object()) return {};
    auto it = settings.find(name);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void AnalyticsServices::RegisterComponents() {
    // The initialiser of a function-local static runs once per process, so repeated calls,
    // including those from a second Install, do not register the components again.
    static const bool registered = [] {
        engine::ComponentRegistry::Add<AnalyticHelperComponent>("AnalyticHelper")
            .Field("sessionTimeMinutes", &AnalyticHelperComponent::sessionTimeMinutes);
        engine::ComponentRegistry::Add<FirebaseSDK>("FirebaseSDK");
        engine::ComponentRegistry::Add<RemoteDataComponent>("RemoteData");
        AnalyticDataHelperComponent::Register();
        ATTManager::Register();
        AttManagerUI::Register();
        AndroidTool::Register();
        return true;
    }();
    (void)registered;
}

void AnalyticsServices::AddPersistentComponents(engine::GameObject& main) {
    engine::GameObject* services = engine::GameObject::Create("Services", main.transform());
    // The stored remote values first, so everything after reads them.
    services->AddComponent<RemoteDataComponent>();
    services->AddComponent<FirebaseSDK>();
    services->AddComponent<AnalyticHelperComponent>();
    services->AddComponent<ATTManager>();
    services->AddComponent<AndroidTool>();
    // This component goes on the tracking child and not under Services, because the boot controls
    // when that child becomes active.
    TrackingChild(main)->gameObject()->AddComponent<AnalyticDataHelperComponent>();
}

void AnalyticsServices::Install(AnalyticsServiceClients clients) {
    RegisterComponents();
    State& s = S();
    s.clients = std::move(clients);
    s.installed = true;
    // The arguments must come from s.clients, as the parameter was moved from above. The sender
    // gets its own copies of the two pointers, so replacing the clients takes a new Install, which
    // builds a new sender.
    AnalyticHelper::SetClient(std::make_shared<AnalyticEventSender>(s.clients.platformEvents, s.clients.attribution));
    // With no tracking client, the tracker set earlier, if there is one, stays in place.
    if (s.clients.tracking) AnalyticDataHelper::SetTracker(std::make_shared<EventTrackingTracker>(s.clients.tracking));
    StartupServices::Analytics().Set(std::make_shared<AnalyticsSetup>());
    StartupServices::Platform().Set(std::make_shared<PlatformStatus>());
    // The hook is added once and outlives an engine reset, whereas the installed flag does not.
    // Testing the flag inside the callback therefore keeps main objects made after a reset, but
    // before another Install, free of these components.
    static const bool hooked = [] {
        MainScript::AddPersistentSetup([](MainScript& main) {
            if (AnalyticsServices::installed()) AddPersistentComponents(*main.gameObject());
        });
        return true;
    }();
    (void)hooked;
}
