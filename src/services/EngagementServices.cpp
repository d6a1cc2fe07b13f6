/*
 * Holds the ad and notification clients and the ad unit settings in one process-wide State behind
 * static accessors. Install stores the clients, registers the component types and hooks
 * MainScript, so that main objects set up afterwards get the reminder component. The settings are
 * loaded from their asset on the first call of settings() and kept until an engine reset replaces
 * the whole State.
 */
#include "services/EngagementServices.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "game/MainScript.h"
#include "services/DailyPush.h"
#include "services/DailyPushNotify.h"
#include "services/DailyPushTestComponent.h"
#include "services/OpenAdEventer.h"
#include "services/OpenAdManager.h"
#include "services/OpenAdPlayer.h"
#include "services/PushCallbacks.h"
#include "services/SplashOpenAd.h"

namespace {

// The warning in ReadSettings spells this number out in its text, so the two change together.
constexpr size_t kAppOpenUnits = 3;

struct State {
    EngagementClients clients;
    bool installed = false;
    bool settingsRead = false;
    OpenAdSettings settings;
};

State& S() {
    static State s;
    return s;
}

// A reset is a new process: the clients, the settings and the drivers' process-wide flags start over.
[[maybe_unused]] const bool kResetHooked = [] {
    // Assigning a fresh State also clears installed, so a MainScript setup callback that runs
    // before the next Install adds nothing.
    engine::Engine::AddResetHook([] {
        S() = State{};
        OpenAdManager::pauseOnOther = false;
        OpenAdManager::isLaunchGame = true;
        OpenAdPlayer::pauseOnOther = false;
        OpenAdPlayer::isLaunchGame = true;
    });
    return true;
}();

OpenAdSettings ReadSettings() {
    OpenAdSettings settings;
    auto asset = engine::Resources::Load<engine::JsonAsset>("Setting/OpenAds");
    const nlohmann::json data = asset ? asset->data() : nlohmann::json();
    if (!data.is_object()) GameLog::Warn("[OpenAd] the setting OpenAds is missing; the ad units stay unset");
    if (data.is_object()) {
        // Entries that are not strings are dropped and later ones move up: ["a", 5, "b"] yields
        // "a", "b" and, after the resize below, an empty third id.
        if (auto it = data.find("appOpenUnits"); it != data.end() && it->is_array())
            for (const auto& unit : *it)
                if (unit.is_string()) settings.appOpenUnits.push_back(unit.get<std::string>());
        if (auto it = data.find("splashAppId"); it != data.end() && it->is_string()) settings.splashAppId = *it;
        if (auto it = data.find("splashSlotId"); it != data.end() && it->is_string()) settings.splashSlotId = *it;
    }
    if (settings.appOpenUnits.size() != kAppOpenUnits)
        GameLog::Warn("[OpenAd] the setting OpenAds names {0} app-open units, not 3; the others stay unset",
                      static_cast<int>(settings.appOpenUnits.size()));
    // The list has three entries from here on: a short one is padded with empty strings, a longer
    // one loses its tail.
    settings.appOpenUnits.resize(kAppOpenUnits);
    return settings;
}

}  // namespace

const EngagementClients& EngagementServices::clients() { return S().clients; }

void EngagementServices::SetClients(EngagementClients clients) {
    RegisterComponents();
    S().clients = std::move(clients);
}

const OpenAdSettings& EngagementServices::settings() {
    State& s = S();
    if (!s.settingsRead) {
        s.settings = ReadSettings();
        // Set even when the asset was missing, so the load and its warnings happen once per State.
        s.settingsRead = true;
    }
    return s.settings;
}

void EngagementServices::RegisterComponents() {
    static const bool registered = [] {
        DailyPushTestComponent::Register();
        DailyPushNotify::Register();
        DailyPush::Register();
        AndroidCallback::Register();
        IOSCallback::Register();
        OpenAdEventer::Register();
        OpenAdManager::Register();
        OpenAdPlayer::Register();
        SplashOpenAd::Register();
        return true;
    }();
    (void)registered;
}

void EngagementServices::AddPersistentComponents(engine::GameObject& main) {
    if (!main.GetComponent<DailyPushTestComponent>()) main.AddComponent<DailyPushTestComponent>();
}

void EngagementServices::Install(EngagementClients clients) {
    SetClients(std::move(clients));
    S().installed = true;
    static const bool hooked = [] {
        MainScript::AddPersistentSetup([](MainScript& main) {
            // installed is read when a main object is set up, not when the hook is added. The
            // static guard around the hook keeps a repeated Install from adding it twice.
            if (S().installed) AddPersistentComponents(*main.gameObject());
        });
        return true;
    }();
    (void)hooked;
}
