#pragma once
// The country codes for which native ads stand in on the ad channel, kept as comma-separated text in the
// plain preference "<app version>_Code" (default "BR,MX"); the downloaded ad settings write it.
//
//   NativeCodeManager::SetNativeCode("BR,MX,ID");
//   NativeCodeManager::IsNativeAdvChannel();   // the IP country is one of them
//
// Main thread only; Engine::Reset forgets the cached list.
#include <string>
#include <string_view>

class NativeCodeManager {
public:
    NativeCodeManager() = delete;

    static std::string NativeCode();
    // Stores the text and splits it at "," into the cached list.
    static void SetNativeCode(std::string_view code);
    // False when the stored text or the IP country (DataManager::CountryCodeByIp) is empty; otherwise whether
    // any code equals the IP country.
    static bool IsNativeAdvChannel();
};
