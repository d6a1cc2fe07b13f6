#pragma once
// A box of the blind-box table "BlindBoxData" (the blind box uses ids 9 to 16).
#include "data/ITableItem.h"
#include "data/TableFields.h"

class BlindBoxData : public ITableItem {
public:
    int Id = 0;
    int reward_type = 0;   // 0 diamonds, 1 revive coins; other values give nothing
    int reward_value = 0;  // the amount

    int Key() const override { return Id; }

    static void RegisterFields(TableFields<BlindBoxData>& f) {
        f.Add("Id", &BlindBoxData::Id);
        f.Add("reward_type", &BlindBoxData::reward_type);
        f.Add("reward_value", &BlindBoxData::reward_value);
    }
};
