#pragma once
// One price slot of the native-ad manager: the last price an ad unit reported for its loaded ad, as decimal
// text in US dollars per impression ("." as the decimal point), empty while the unit has no ad ready.
//
//   MaxPriceData slot("3f2a9c41d7e05b86", "", "native_1", true);
//   slot.Price = "0.0125";
//   double price = 0;
//   if (MaxPriceData::ParsePrice(slot.Price, price)) ...   // finite en-US numbers only
//
// `Flag` names the slot in log lines only. The mediation interstitial and rewarded slots have `Native` false.
#include <string>
#include <string_view>

class MaxPriceData {
public:
    MaxPriceData() = default;
    MaxPriceData(std::string unit, std::string price, std::string flag, bool native);

    std::string adUnitId;
    std::string Price;
    bool Native = false;
    std::string Flag;

    bool IsNullPrice() const { return Price.empty(); }
    void ResetPrice() { Price.clear(); }

    // A price text counts only when it reads as a finite en-US number: "nan", "inf" and other text do not
    // (the prices come from outside the game).
    static bool ParsePrice(std::string_view text, double& price);
};
