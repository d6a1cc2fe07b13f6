#pragma once
// The mediation account's settings: the SDK key, the ad-unit ids (16 hexadecimal digits each) and the
// endpoint and token of the revenue-threshold download, from the setting asset "Setting/AdMax":
//
//   {"sdkKey": "...", "units": {"Reward_Android": "...", "Interstitial_android": "...", "BannerID": "...",
//    "OpenID": "...", "Reward_Android_Revive": ""}, "revenueTableEndpoint": "", "revenueTableToken": ""}
//
// A missing or mistyped entry reads as empty (an empty endpoint or token sends no download). The key is a
// secret of the account: it is handed to the client and never written to the log.
#include <string>

// The kinds of mediation ad units and their ids.
struct AdMaxType {
    std::string Reward_Android;
    std::string Interstitial_android;
    std::string BannerID;
    std::string OpenID;
    // Empty: the revive operations have no unit.
    std::string Reward_Android_Revive;
};

struct AdMaxSettings {
    static constexpr const char* kAsset = "Setting/AdMax";

    std::string appKey;
    AdMaxType units;
    std::string revenueTableEndpoint;
    std::string revenueTableToken;

    static AdMaxSettings Load();
};
