/*
 * Compares a code with the three country sources in turn, stopping at the first match; an empty
 * code therefore matches as soon as a source reached is empty.
 */
#include "data/CountryCode.h"

#include "data/DataManager.h"
#include "platform/AndroidBridge.h"

bool CountryCode::IsCountryCode(std::string_view code) {
    return GetCountryCode() == code || GetSimCountryCode() == code || DataManager::CountryCodeByIp == code;
}

std::string CountryCode::GetCountryCode() { return DataManager::GetISOCountryCode(); }

std::string CountryCode::GetSimCountryCode() {
    if (auto* activity = platform::AndroidBridge::currentActivity()) {
        if (auto code = activity->CallString("GetSimCountryCode")) return *code;
    }
    return {};
}
