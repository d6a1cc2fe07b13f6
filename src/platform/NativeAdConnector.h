#pragma once
// The native-ad connector: the Android class outside the game that loads, prices and shows native ads of the
// mediation network's native units. The game calls it by method name; it answers with messages to the scene
// object "NativeSDK", one text each whose fields are separated by "*":
//   AdRequestLoadedCallBack  "price*<not read>*unit"
//   AdRequestErrorCallBack   "unit*<not read>*<not read>"
//   AdShowCallBack           "revenue*network*unit"
//   AdClickedCallBack        "<not read>*network*unit"
//   AdCloseCallBack          "<not read>*unit*<not read>"
// Prices and revenues are decimal texts with "." as the decimal point, in US dollars.
#include <string>

namespace platform {

class INativeAdConnector {
public:
    static constexpr const char* kAnswerObject = "NativeSDK";

    virtual ~INativeAdConnector() = default;
    // "initMaxNativeAd": prepares native ads; called once.
    virtual void InitMaxNativeAd() = 0;
    // "loadNativeAd": loads a native ad for the unit and reports its price.
    virtual void LoadNativeAd(const std::string& unit) = 0;
    // "showAd": shows the loaded native ad of the unit; `displayInterval` is the display cool-down in seconds.
    virtual void ShowAd(const std::string& unit, int displayInterval) = 0;
};

}  // namespace platform
