/*
 * Decides which consent client and tracking authorisation callers get: one set here wins,
 * otherwise the one held by DesktopServices is returned.
 */
#include "ui/home/settings/SettingsPlatform.h"

#include "engine/core/Loop.h"
#include "platform/MediationClient.h"
#include "platform/NotificationClient.h"
#include "services/DesktopServices.h"

namespace {

struct Slots {
    std::shared_ptr<platform::IMediationClient> consent;
    std::shared_ptr<platform::ITrackingAuthorization> tracking;
};

Slots& S() {
    static Slots slots;
    // A static initializer runs once, so the reset hook is added a single time however often S()
    // is called.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { slots = {}; });
        return true;
    }();
    (void)hooked;
    return slots;
}

}  // namespace

// The returned pointer is borrowed; setting another client may destroy the object behind it, so
// fetch it again for each use.
platform::IMediationClient* SettingsPlatform::ConsentClient() {
    if (S().consent) return S().consent.get();
    return DesktopServices::clients().mediation.get();
}

void SettingsPlatform::SetConsentClient(std::shared_ptr<platform::IMediationClient> client) {
    S().consent = std::move(client);
}

platform::ITrackingAuthorization* SettingsPlatform::TrackingAuthorization() {
    if (S().tracking) return S().tracking.get();
    return DesktopServices::clients().trackingAuthorization.get();
}

void SettingsPlatform::SetTrackingAuthorization(std::shared_ptr<platform::ITrackingAuthorization> authorization) {
    S().tracking = std::move(authorization);
}
