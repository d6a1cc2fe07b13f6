/*
 * Binds the columns of one level row to its members and makes `lv` the row's key. The reward
 * members start at 0 and keep that value until a cell is loaded into them.
 */
#pragma once
// A player-level threshold of "RewardData_lv": the total stars must exceed `stars` to reach level `lv`.
#include "data/ITableItem.h"
#include "data/TableFields.h"

class LvRewardData : public ITableItem {
public:
    int lv = 0;
    // A strict limit: with stars = 50, a total of 50 is not enough and 51 is.
    int stars = 0;
    int reward_diamond = 0;
    int reward_song_id = 0;
    int reward_character_id = 0;
    int reward_board_id = 0;
    int reward_weapon_id = 0;
    int reward_attribute = 0;

    int Key() const override { return lv; }

    // Each column name is paired with its member here, so a new column needs both a member and a
    // line in this list.
    static void RegisterFields(TableFields<LvRewardData>& f) {
        f.Add("lv", &LvRewardData::lv);
        f.Add("stars", &LvRewardData::stars);
        f.Add("reward_diamond", &LvRewardData::reward_diamond);
        f.Add("reward_song_id", &LvRewardData::reward_song_id);
        f.Add("reward_character_id", &LvRewardData::reward_character_id);
        f.Add("reward_board_id", &LvRewardData::reward_board_id);
        f.Add("reward_weapon_id", &LvRewardData::reward_weapon_id);
        f.Add("reward_attribute", &LvRewardData::reward_attribute);
    }
};
