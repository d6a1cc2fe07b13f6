/*
 * Splits a placement's card ids, lets NativeAdDataManager pick a card, remembers the pick and
 * starts its icon download.
 */
#include "data/tables/NativeShowData.h"

#include "data/TableUtil.h"
#include "data/tables/NativeAdDataManager.h"

NativeData* NativeShowData::RequestNative() {
    if (ads.empty()) {
        // Cleared so that an earlier pick is not reported.
        usedNativeData = nullptr;
        return nullptr;
    }
    usedNativeData = NativeAdDataManager::Instance()->RequestAd(TableUtil::StringArray(ads));
    if (usedNativeData) usedNativeData->RequestDownload();
    return usedNativeData;
}
