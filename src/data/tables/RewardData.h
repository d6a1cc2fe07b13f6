#pragma once
// A reward of "RewardData_play_default", due when the player has won `play` songs.
#include "data/ITableItem.h"
#include "data/TableFields.h"

class RewardData : public ITableItem {
public:
    int play = 0;         // won songs at which the reward comes due (key)
    int reward_type = 0;  // 1: a character (reward_id), 2: a board (reward_id)
    int reward_id = 0;
    int amount = 0;
    int adv = 0;
    int page = 0;

    int Key() const override { return play; }

    static void RegisterFields(TableFields<RewardData>& f) {
        f.Add("play", &RewardData::play);
        f.Add("reward_type", &RewardData::reward_type);
        f.Add("reward_id", &RewardData::reward_id);
        f.Add("amount", &RewardData::amount);
        f.Add("adv", &RewardData::adv);
        f.Add("page", &RewardData::page);
    }
};
