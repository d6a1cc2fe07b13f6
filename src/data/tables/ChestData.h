#pragma once
// A prize of the chest ("ChestData"). The jackpot row carries Rate: comma-separated percentages, one per
// opening, the chance that the n-th opening gives the jackpot (FirstSpecialRate instead the first time the
// chest window is shown).
#include <string>

#include "data/tables/SignRewardData.h"

class ChestData : public SignRewardData {
public:
    std::string Rate;
    std::string FirstSpecialRate;
    int InsteadAmount = 0;  // diamonds instead of the jackpot's character when it is already owned

    static void RegisterFields(TableFields<ChestData>& f) {
        RegisterSignFields(f);
        f.Add("Rate", &ChestData::Rate);
        f.Add("FirstSpecialRate", &ChestData::FirstSpecialRate);
        f.Add("InsteadAmount", &ChestData::InsteadAmount);
    }
};
