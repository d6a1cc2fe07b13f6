/*
 * Keeps the ad clients handed over at start-up and builds the ad object from them whenever a
 * persistent main object is set up. Install only stores the clients and registers the setup
 * callback; the object itself comes from CreateFacade, which the callback or a direct caller runs.
 * Network searches the scene for the facade on each call, so no pointer to it is kept here.
 */
#include "services/AdServices.h"

#include <utility>

#include "core/log/GameLog.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "game/AdsManager.h"
#include "game/MainScript.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "services/AdMax.h"

namespace {

struct State {
    std::shared_ptr<platform::IMediationClient> mediation;
    std::shared_ptr<platform::INativeAdConnector> nativeAds;
    bool installed = false;
};

State& S() { return engine::ResetWithEngine<State>(); }

}  // namespace

void AdServices::Install(std::shared_ptr<platform::IMediationClient> mediation,
                         std::shared_ptr<platform::INativeAdConnector> nativeAds) {
    State& s = S();
    s.mediation = std::move(mediation);
    s.nativeAds = std::move(nativeAds);
    s.installed = true;
    // The static initialiser runs once per process, so a repeated Install replaces the clients
    // without adding a second callback. The callback reads the state when it runs, and does
    // nothing while no clients are installed.
    static const bool hooked = [] {
        MainScript::AddPersistentSetup([](MainScript&) {
            if (AdServices::installed()) CreateFacade(S().mediation, S().nativeAds);
        });
        return true;
    }();
    (void)hooked;
}

bool AdServices::installed() { return S().installed; }

AdsManager* AdServices::CreateFacade(std::shared_ptr<platform::IMediationClient> mediation,
                                     std::shared_ptr<platform::INativeAdConnector> nativeAds) {
    // An existing facade wins: the clients passed in are dropped, and a network of another type is
    // only logged.
    if (AdsManager* existing = engine::Object::FindObjectOfType<AdsManager>()) {
        if (!dynamic_cast<AdMax*>(existing->mAdNetwork.get()))
            GameLog::Warn("AdServices: the ad facade exists already without the mediation network");
        return existing;
    }
    engine::GameObject* go = engine::GameObject::Create("AdsManager");
    engine::Object::DontDestroyOnLoad(go);
    AdMax* network = go->AddComponent<AdMax>();
    network->client = std::move(mediation);
    network->nativeConnector = std::move(nativeAds);
    AdsManager* ads = go->AddComponent<AdsManager>();
    ads->mAdNetwork = network;
    // The activity's rewarded interstitial loads once its answers have an object to reach.
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity()) activity->StartAds();
    return AdsManager::Instance();
}

AdMax* AdServices::Network() {
    AdsManager* ads = engine::Object::FindObjectOfType<AdsManager>();
    // Null means either no facade or one whose network is another type.
    return ads ? dynamic_cast<AdMax*>(ads->mAdNetwork.get()) : nullptr;
}
