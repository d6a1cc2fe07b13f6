#pragma once
// Where the player is, as far as the song table and other country-dependent choices ask: the device
// locale's country, the SIM card's country (through the activity) and the country the network look-up
// found (DataManager::CountryCodeByIp, empty until it answers).
#include <string>
#include <string_view>

class CountryCode {
public:
    // True when any of the three equals `code` exactly (case-sensitive).
    static bool IsCountryCode(std::string_view code);
    // The device locale's country code ("Error" when the locale cannot be asked).
    static std::string GetCountryCode();
    // The SIM card's country code from the activity; empty without an activity or a SIM card.
    static std::string GetSimCountryCode();
};
