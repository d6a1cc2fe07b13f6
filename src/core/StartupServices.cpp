/*
 * Each accessor holds its slot in a function-local static, built on the first call and returned by
 * reference from then on, so a service installed through one call is seen by the next.
 * StartupServices.h only forward-declares ServiceSlot; using a slot takes core/ServiceSlot.h as
 * well.
 */
#include "core/StartupServices.h"

#include "core/ServiceSlot.h"

ServiceSlot<IAnalyticsSetup, RecordingAnalyticsSetup>& StartupServices::Analytics() {
    static ServiceSlot<IAnalyticsSetup, RecordingAnalyticsSetup> slot;
    return slot;
}

ServiceSlot<IAdsEventExecutor, RecordingAdsEventExecutor>& StartupServices::AdsEvents() {
    static ServiceSlot<IAdsEventExecutor, RecordingAdsEventExecutor> slot;
    return slot;
}

ServiceSlot<ISocialAppClient, RecordingSocialAppClient>& StartupServices::SocialClient() {
    static ServiceSlot<ISocialAppClient, RecordingSocialAppClient> slot;
    return slot;
}

ServiceSlot<IPlatformStatus, RecordingPlatformStatus>& StartupServices::Platform() {
    static ServiceSlot<IPlatformStatus, RecordingPlatformStatus> slot;
    return slot;
}

ServiceSlot<IAdsState, RecordingAdsState>& StartupServices::Ads() {
    static ServiceSlot<IAdsState, RecordingAdsState> slot;
    return slot;
}
