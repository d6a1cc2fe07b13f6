#pragma once
// A daily sign-in reward of "SignRewardData" (also the base row of the chest table).
#include "data/ITableItem.h"
#include "data/TableFields.h"

class SignRewardData : public ITableItem {
public:
    int ID = 0;
    int RewardType = 0;  // 1 diamonds, 2 revive coins, 3 a character (RewardID), 4 a scene (RewardID)
    int RewardID = 0;
    int Amount = 0;  // diamonds or coins
    int Day = 0;     // day of the sign-in sequence

    int Key() const override { return ID; }

    template <typename Row>
    static void RegisterSignFields(TableFields<Row>& f) {
        f.Add("ID", &SignRewardData::ID);
        f.Add("RewardType", &SignRewardData::RewardType);
        f.Add("RewardID", &SignRewardData::RewardID);
        f.Add("Amount", &SignRewardData::Amount);
        f.Add("Day", &SignRewardData::Day);
    }
    static void RegisterFields(TableFields<SignRewardData>& f) { RegisterSignFields(f); }
};
