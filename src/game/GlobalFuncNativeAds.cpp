/*
 * Stamps the time a native ad closed before refreshing the ad schedule, and passes
 * reward-interstitial requests to the current Android activity; the request is tracked even
 * without an activity.
 */
#include "core/AnalyticDataHelper.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"

void GlobalFunc::OnNativeClose(std::string_view) {
    DataManager::LastNativeShowTime = engine::DateTime::Now();
    DataManager::UpdateShowAdTime();
}

void GlobalFunc::ShowInterRewardAd() {
    AnalyticDataHelper::Track("rwd_adi_request");
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->Call("ShowInterRewardAd");
}
