#pragma once
// The outside clients the settings windows ask: the ad-mediation client's consent flow (about page) and the
// platform's app-tracking authorisation (tracking pre-prompt). Unless a client is set here (tests, another
// platform), the desktop services' stand-ins answer; without those either, the consent flow does not apply
// and tracking counts as not authorised. Engine::Reset forgets what was set.
#include <memory>

namespace platform {
class IMediationClient;
class ITrackingAuthorization;
}  // namespace platform

class SettingsPlatform {
public:
    SettingsPlatform() = delete;

    // The platform's value of an authorised app-tracking status.
    static constexpr int kTrackingAuthorized = 3;

    static platform::IMediationClient* ConsentClient();
    static void SetConsentClient(std::shared_ptr<platform::IMediationClient> client);
    static platform::ITrackingAuthorization* TrackingAuthorization();
    static void SetTrackingAuthorization(std::shared_ptr<platform::ITrackingAuthorization> authorization);
};
