/*
 * Holds the process-wide slot for the native-ad manager and the fallback that only logs show
 * requests.
 */
#include "game/NativeAds.h"

#include "core/log/GameLog.h"

ServiceSlot<INativeAds, NoNativeAds>& NativeAds::Slot() {
    static ServiceSlot<INativeAds, NoNativeAds> slot;
    return slot;
}

void NoNativeAds::ShowNativeAd(const std::string& adUnitId) {
    GameLog::Info("ShowNativeAd {0}: no native-ad manager", adUnitId);
}
